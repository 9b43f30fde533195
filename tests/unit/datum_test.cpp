/*
 * Checks the date arithmetic of platform on both sides of a year's end and the bounds within which
 * datumAus yields a date.
 */
#include "platform/datum.hpp"

#include <gtest/gtest.h>

#include "hilfen.hpp"

namespace {

using hilfen::datum;

TEST(Datum, JahrTagDesJahresUndTageAddieren) {
  EXPECT_EQ(platform::tagDesJahres(datum(2010, 1, 1)), 1);
  // 24 December is seven days before the end of a 365-day year: 365 - 7 = 358.
  EXPECT_EQ(platform::tagDesJahres(datum(2010, 12, 24)), 358);
  EXPECT_EQ(platform::tagDesJahres(datum(2008, 12, 31)), 366);
  EXPECT_EQ(platform::jahrVon(datum(977, 6, 1)), 977);
  EXPECT_EQ(platform::plusTage(datum(2007, 12, 31), 1), datum(2008, 1, 1));
  EXPECT_EQ(platform::plusTage(datum(2009, 1, 1), -1), datum(2008, 12, 31));
  EXPECT_EQ(platform::plusTage(datum(2010, 1, 1), 357), datum(2010, 12, 24));
}

TEST(Datum, DatumAusNurImBereich) {
  EXPECT_FALSE(platform::datumAus(0, 12, 31));
  EXPECT_FALSE(platform::datumAus(10000, 1, 1));
  // 2009 is no leap year, so its February ends at 28.
  EXPECT_FALSE(platform::datumAus(2009, 2, 29));
  EXPECT_FALSE(platform::datumAus(2010, 0, 1));
  EXPECT_FALSE(platform::datumAus(2010, 1, 0));
  EXPECT_TRUE(platform::datumAus(1, 1, 1));
  EXPECT_TRUE(platform::datumAus(9999, 12, 31));
}

}  // namespace
