#include "calendar/kalender.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "hilfen.hpp"

namespace {

using calendar::Aera;
using calendar::TAdat;
using hilfen::datum;
using hilfen::iso;
using namespace std::chrono;

// Every earthly day of the years 1..9999: its count gives back its values and its dates
// (31 December of a leap year shares the fifth Nameless Day with the 30th: that day has
// both dates, every other day one), and the next count is the next Aventurian day.
TEST(Kalender, JederIrdischeTagGegenDieRechnung) {
  int fehler = 0;
  for (sys_days d = datum(1, 1, 1); d <= datum(9999, 12, 31) && fehler < 10; d += days{1}) {
    const TAdat tag = calendar::aventurisch(d);
    const calendar::Tagesnummer nummer = calendar::tagesnummer(d);
    const bool schaltSilvester = platform::tagDesJahres(d) == 366;
    const bool schaltDreissigster = platform::tagDesJahres(d) == 365 && year_month_day{d}.year().is_leap();
    const auto irdisch = calendar::irdischeTage(nummer);
    const calendar::IrdischeTage erwartet{schaltSilvester ? d - days{1} : d, schaltDreissigster ? d + days{1} : d};
    if (calendar::tagAusNummer(nummer) != tag || irdisch != erwartet || calendar::tagesnummer(tag) != nummer) {
      ++fehler;
      ADD_FAILURE() << iso(d) << ": Nummer " << nummer << ", zurück "
                    << testing::PrintToString(calendar::tagAusNummer(nummer));
    }
  }
}

// The counts run through the whole range without a gap, the era turns at 1 vor / 1 nach,
// and every day reads back to its count, before the earthly year 1 too.
TEST(Kalender, NummernOhneLueckeUeberDenGanzenBereich) {
  EXPECT_EQ(calendar::tagAusNummer(calendar::ersterTag), (calendar::tageswerte(0, 0, 9999, Aera::vor)));
  EXPECT_EQ(calendar::tagAusNummer(calendar::letzterTag), (calendar::tageswerte(4, 12, 9999, Aera::nach)));
  int fehler = 0;
  for (calendar::Tagesnummer n = calendar::ersterTag; n <= calendar::letzterTag && fehler < 10; ++n) {
    const TAdat tag = calendar::tagAusNummer(n);
    if (calendar::tagesnummer(tag) != n || tag != calendar::tageswerte(tag.tag - 1, tag.mon, tag.jahr, tag.vor)) {
      ++fehler;
      ADD_FAILURE() << n << ": " << testing::PrintToString(tag);
    }
  }
  EXPECT_EQ(calendar::tagAusNummer(calendar::tagesnummer(datum(977, 12, 31)) + 1).vor, Aera::nach);
  EXPECT_FALSE(calendar::irdischeTage(calendar::tagesnummer(datum(1, 1, 1)) - 1));
  EXPECT_FALSE(calendar::irdischeTage(calendar::letzterTag));  // 9999 nach is the earthly year 10976
}

// The count jumps at the years' ends: 31 December 1989 is phase 0 (count 370),
// 1 January 1990 phase 0 again (count 0), and the new phase 1 begins on 9 January 1990.
TEST(Kalender, PhasenbeginnUeberDenJahreswechsel) {
  const calendar::Kalendertag silvester = calendar::kalendertag(calendar::tagesnummer(datum(1989, 12, 31)));
  const calendar::Kalendertag neujahr = calendar::kalendertag(calendar::tagesnummer(datum(1990, 1, 1)));
  EXPECT_EQ(silvester.tag.phase, 0);
  EXPECT_EQ(neujahr.tag.phase, 0);
  EXPECT_FALSE(neujahr.phasenbeginn);
  EXPECT_TRUE(calendar::kalendertag(calendar::tagesnummer(datum(1990, 1, 9))).phasenbeginn);
  EXPECT_FALSE(calendar::kalendertag(calendar::tagesnummer(datum(1990, 1, 8))).phasenbeginn);
  // From 1990 on the count falls by 363 at each year's end: in some years 1 Praios begins
  // a phase that the count alone would have begun days later.
  int beginneAmNeujahr = 0;
  for (int jahr = 1991; jahr < 2100; ++jahr) {
    beginneAmNeujahr += calendar::kalendertag(calendar::tagesnummer(datum(jahr, 1, 1))).phasenbeginn ? 1 : 0;
  }
  EXPECT_GT(beginneAmNeujahr, 0);
}

TEST(Kalender, NaechsterTagUndTageZwischen) {
  const calendar::Tagesnummer heiligabend = calendar::tagesnummer(datum(2010, 12, 24));
  // the next full moon ("Rad") begins after the day itself
  const auto rad = calendar::naechsterTag(
      heiligabend, [](const calendar::Kalendertag& t) { return t.phasenbeginn && t.tag.phase == 2; });
  ASSERT_TRUE(rad);
  EXPECT_GT(rad->nummer, heiligabend);
  EXPECT_EQ(rad->tag.phase, 2);
  EXPECT_NE(calendar::tagAusNummer(rad->nummer - 1).phase, 2);
  for (calendar::Tagesnummer n = heiligabend + 1; n < rad->nummer; ++n) {
    EXPECT_FALSE(calendar::kalendertag(n).phasenbeginn && calendar::kalendertag(n).tag.phase == 2) << n;
  }
  // a day that is its own wish is not counted: the next 1 Praios is a year on
  const calendar::Tagesnummer neujahr = calendar::tagesnummer(datum(2011, 1, 1));
  const auto praios =
      calendar::naechsterTag(neujahr, [](const calendar::Kalendertag& t) { return t.tag.tag == 1 && t.tag.mon == 0; });
  ASSERT_TRUE(praios);
  EXPECT_EQ(calendar::tageZwischen(neujahr, praios->nummer), 365);
  // nothing after the last day
  EXPECT_FALSE(calendar::naechsterTag(calendar::letzterTag, [](const calendar::Kalendertag&) { return true; }));
  EXPECT_EQ(calendar::tageZwischen(praios->nummer, neujahr), -365);
}

}  // namespace
