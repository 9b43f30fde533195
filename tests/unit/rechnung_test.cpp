/*
 * Checks the conversion between earthly dates and Aventurian days in both directions. Tables of
 * edge cases pin the forward result with its weekday, cycle and moon values, then the year offset,
 * the phase limits and the valid years are tested alone, and a second table covers the way back
 * with its missing dates and errors. A last test joins both directions by feeding the forward
 * result of each day in the earthly years 1 to 9999 into the reverse calculation. Months, weekdays
 * and phases count from 0, the day of the month from 1.
 */
#include "calendar/rechnung.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "hilfen.hpp"
#include "platform/konvertierung.hpp"

namespace {

using calendar::TAdat;
using hilfen::datum;
using hilfen::iso;

using calendar::Aera;

// ---- earthly to Aventurian

struct Vorwaerts {
  // The earthly date is held as plain numbers and only turned into a date in the test body, so a
  // failing case can print them directly.
  int jahr;
  int monat;
  int tag;
  TAdat erwartet;
};

void PrintTo(const Vorwaerts& f, std::ostream* os) { *os << f.tag << "." << f.monat << "." << f.jahr; }

class Aventurisch : public testing::TestWithParam<Vorwaerts> {};

// The whole structure is compared at once, so a wrong weekday or phase fails a case even where
// day, month and year are right.
TEST_P(Aventurisch, AchtWerte) {
  const auto& fall = GetParam();
  EXPECT_EQ(calendar::aventurisch(datum(fall.jahr, fall.monat, fall.tag)), fall.erwartet);
}

// The expected values can be worked out by hand. 24 December 2010 is 357 days after 1 January; 357
// is 11 times 30 plus 27, hence month 11 and day 28. 27 divided by 6 gives gruppe 4 and leaves
// sechs 3. With the year offset 20 the count is 377, which leaves 6 by 7, the weekday. The year is
// 2010 less 977; up to 977 it is 978 less the earthly year, so that no year 0 arises between the
// eras.
INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Aventurisch,
    testing::Values(
        Vorwaerts{
            2008,
            1,
            1,
            {.tag = 1, .mon = 0, .jahr = 1031, .wtag = 4, .sechs = 0, .gruppe = 0, .phase = 2, .vor = Aera::nach}},
        Vorwaerts{
            2007,
            6,
            19,
            {.tag = 20, .mon = 5, .jahr = 1030, .wtag = 4, .sechs = 1, .gruppe = 3, .phase = 2, .vor = Aera::nach}},
        Vorwaerts{
            2010,
            12,
            24,
            {.tag = 28, .mon = 11, .jahr = 1033, .wtag = 6, .sechs = 3, .gruppe = 4, .phase = 1, .vor = Aera::nach}},
        // day count 0: weekday 0 and phase 0; the first phase of 1990 spans eight days
        Vorwaerts{
            1990,
            1,
            1,
            {.tag = 1, .mon = 0, .jahr = 1013, .wtag = 0, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::nach}},
        Vorwaerts{
            1990,
            1,
            8,
            {.tag = 8, .mon = 0, .jahr = 1013, .wtag = 0, .sechs = 1, .gruppe = 1, .phase = 0, .vor = Aera::nach}},
        Vorwaerts{
            1990,
            1,
            9,
            {.tag = 9, .mon = 0, .jahr = 1013, .wtag = 1, .sechs = 2, .gruppe = 1, .phase = 1, .vor = Aera::nach}},
        // the year offset reduced into 1..7 before 1990
        Vorwaerts{
            1989,
            12,
            31,
            {.tag = 5, .mon = 12, .jahr = 1012, .wtag = 6, .sechs = 4, .gruppe = 0, .phase = 0, .vor = Aera::nach}},
        // the turn of the eras, and the first earthly day
        Vorwaerts{977,
                  1,
                  1,
                  {.tag = 1, .mon = 0, .jahr = 1, .wtag = 2, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor}},
        Vorwaerts{978,
                  1,
                  1,
                  {.tag = 1, .mon = 0, .jahr = 1, .wtag = 3, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::nach}},
        Vorwaerts{1,
                  1,
                  1,
                  {.tag = 1, .mon = 0, .jahr = 977, .wtag = 6, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor}},
        // 30 and 31 December of a leap year share the fifth Nameless Day
        Vorwaerts{
            2008,
            12,
            30,
            {.tag = 5, .mon = 12, .jahr = 1031, .wtag = 4, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach}},
        Vorwaerts{
            2008,
            12,
            31,
            {.tag = 5, .mon = 12, .jahr = 1031, .wtag = 4, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach}},
        Vorwaerts{
            2007,
            12,
            31,
            {.tag = 5, .mon = 12, .jahr = 1030, .wtag = 3, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach}},
        // 29 February is an ordinary day, the 30th of Rondra
        Vorwaerts{
            2008,
            2,
            29,
            {.tag = 30, .mon = 1, .jahr = 1031, .wtag = 0, .sechs = 5, .gruppe = 4, .phase = 2, .vor = Aera::nach}},
        Vorwaerts{
            2008,
            3,
            1,
            {.tag = 1, .mon = 2, .jahr = 1031, .wtag = 1, .sechs = 0, .gruppe = 0, .phase = 3, .vor = Aera::nach}},
        Vorwaerts{
            9999,
            12,
            31,
            {.tag = 5, .mon = 12, .jahr = 9022, .wtag = 1, .sechs = 4, .gruppe = 0, .phase = 0, .vor = Aera::nach}}));

// The offset is the distance from 1990; before 1990 its remainder by 7 is raised by 7. For 1984
// that is -6 plus 7, so 1; for 1982, -8 leaves -1, so 6.
TEST(Regeln, JahresVersatzVor1990ImBereichEinsBisSieben) {
  EXPECT_EQ(calendar::jahresVersatz(2010), 20);
  EXPECT_EQ(calendar::jahresVersatz(1990), 0);
  EXPECT_EQ(calendar::jahresVersatz(1989), 6);
  EXPECT_EQ(calendar::jahresVersatz(1984), 1);
  // For the weekday 7 and 0 are alike, but not for the moon: with 7 the second day of the year
  // counts 8 and has phase 1, with 0 it would count 1 and have phase 0.
  EXPECT_EQ(calendar::jahresVersatz(1983), 7);  // -7 leaves no remainder: 7, not 0
  EXPECT_EQ(calendar::jahresVersatz(1982), 6);
}

TEST(Regeln, MondphaseWechseltNachDenZaehlungenSiebenVierzehnEinundzwanzigAchtundzwanzig) {
  // Each pair is a day count and its phase. The upper limits belong to the phase they close, so 7
  // is still phase 0 and 28 still phase 3, and 29 starts over. Count 0 joins the first phase,
  // which makes that one eight days long.
  constexpr std::array<std::array<int, 2>, 8> faelle{
      {{0, 0}, {7, 0}, {8, 1}, {14, 1}, {15, 2}, {22, 3}, {28, 3}, {29, 0}}};
  for (const auto& [zahl, phase] : faelle) {
    EXPECT_EQ(calendar::mondphase(zahl), phase) << zahl;
  }
}

// ---- the year check

TEST(JahrGueltig, EinsBisNeuntausendneunhundertneunundneunzig) {
  for (const int jahr : {1, 2, 1033, 9999}) {
    EXPECT_TRUE(calendar::jahrGueltig(jahr)) << jahr;
  }
  // The era is kept apart from the year, so a negative number is no way to write a year before the
  // turn. The two extreme integers guard against a check that overflows.
  for (const int jahr : {0, -5, 10000, INT32_MIN, INT32_MAX}) {
    EXPECT_FALSE(calendar::jahrGueltig(jahr)) << jahr;
  }
}

// ---- Aventurian to earthly

struct Rueckwaerts {
  // Counted from 0, unlike tag in the result: position 27 is the 28th.
  int tagPos;
  int mon;
  int jahr;
  Aera aera;
  TAdat erwartet;
  std::optional<std::string_view> irdisch;  // YYYY-MM-DD, or none
  // If this is set, an exception is expected and irdisch is not looked at.
  std::string_view fehler;                  // the conversion error instead of a date
};

void PrintTo(const Rueckwaerts& f, std::ostream* os) {
  *os << f.tagPos + 1 << ". " << f.mon << " " << f.jahr << " " << calendar::aeraWort(f.aera);
}

class Irdisch : public testing::TestWithParam<Rueckwaerts> {};

// The way back has three outcomes: a date, no date for days before the earthly year 1, and an
// exception past the year 9999. The day values are compared first, since they have to be right
// even where no earthly date exists.
TEST_P(Irdisch, TageswerteUndIrdischesDatum) {
  const auto& fall = GetParam();
  const TAdat tag = calendar::tageswerte(fall.tagPos, fall.mon, fall.jahr, fall.aera);
  EXPECT_EQ(tag, fall.erwartet);
  if (!fall.fehler.empty()) {
    try {
      calendar::irdischesDatum(tag);
      // Reached only when nothing was thrown; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << "kein Fehler";
    } catch (const platform::EConvertError& fehler) {
      EXPECT_EQ(std::string_view(fehler.what()), fall.fehler);
    }
    // A second call below would throw again, this time out of the test.
    return;
  }
  const auto irdisch = calendar::irdischesDatum(tag);
  // Has to be an ASSERT: after it both sides are known to hold a date or both to hold none, so
  // checking one is enough before both are dereferenced.
  ASSERT_EQ(irdisch.has_value(), fall.irdisch.has_value());
  if (irdisch) {
    EXPECT_EQ(iso(*irdisch), *fall.irdisch);
  }
}

// After the turn the earthly year is the Aventurian one plus 977, before it 978 less the year: 977
// vor gives year 1, and 978 vor gives year 0, which has no date. Both error cases quote 1 January
// of the year reached, whatever the day: 30 Rahja 9999 is reported as 01.01.10976. The fifth
// Nameless Day of 1031 comes back as 30 December, the first of the two days it covers.
INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Irdisch,
    testing::Values(
        Rueckwaerts{
            0,
            0,
            1031,
            Aera::nach,
            {.tag = 1, .mon = 0, .jahr = 1031, .wtag = 4, .sechs = 0, .gruppe = 0, .phase = 2, .vor = Aera::nach},
            "2008-01-01",
            ""},
        Rueckwaerts{
            27,
            11,
            1033,
            Aera::nach,
            {.tag = 28, .mon = 11, .jahr = 1033, .wtag = 6, .sechs = 3, .gruppe = 4, .phase = 1, .vor = Aera::nach},
            "2010-12-24",
            ""},
        Rueckwaerts{0,
                    0,
                    1,
                    Aera::vor,
                    {.tag = 1, .mon = 0, .jahr = 1, .wtag = 2, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor},
                    "0977-01-01",
                    ""},
        Rueckwaerts{0,
                    0,
                    977,
                    Aera::vor,
                    {.tag = 1, .mon = 0, .jahr = 977, .wtag = 6, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor},
                    "0001-01-01",
                    ""},
        // earthly year 0: the day values, but no earthly date
        Rueckwaerts{0,
                    0,
                    978,
                    Aera::vor,
                    {.tag = 1, .mon = 0, .jahr = 978, .wtag = 5, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor},
                    std::nullopt,
                    ""},
        Rueckwaerts{
            29,
            1,
            1031,
            Aera::nach,
            {.tag = 30, .mon = 1, .jahr = 1031, .wtag = 0, .sechs = 5, .gruppe = 4, .phase = 2, .vor = Aera::nach},
            "2008-02-29",
            ""},
        Rueckwaerts{
            4,
            12,
            1031,
            Aera::nach,
            {.tag = 5, .mon = 12, .jahr = 1031, .wtag = 4, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach},
            "2008-12-30",
            ""},
        Rueckwaerts{
            4,
            12,
            9022,
            Aera::nach,
            {.tag = 5, .mon = 12, .jahr = 9022, .wtag = 1, .sechs = 4, .gruppe = 0, .phase = 0, .vor = Aera::nach},
            "9999-12-31",
            ""},
        // past the year 9999: the year as it would have been written
        Rueckwaerts{
            0,
            0,
            9023,
            Aera::nach,
            {.tag = 1, .mon = 0, .jahr = 9023, .wtag = 2, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::nach},
            std::nullopt,
            "'01.01.10000' ist kein gültiges Datum"},
        Rueckwaerts{
            29,
            11,
            9999,
            Aera::nach,
            {.tag = 30, .mon = 11, .jahr = 9999, .wtag = 0, .sechs = 5, .gruppe = 4, .phase = 2, .vor = Aera::nach},
            std::nullopt,
            "'01.01.10976' ist kein gültiges Datum"}));

// Every day of the years 1..9999 reckoned forward and fed back as the window would: the same
// eight values, and the same date, except that 31 December of a leap year comes back as the
// 30th. The reverse reckoning takes no short date format, so this holds under every one.
TEST(Rundreise, JederTagDerJahreEinsBisNeuntausendneunhundertneunundneunzig) {
  using namespace std::chrono;
  const sys_days erster{year{1} / January / 1};
  const sys_days letzter{year{9999} / December / 31};
  int fehler = 0;
  // The loop gives up after ten faults; a broken rule could otherwise report millions of days.
  for (sys_days d = erster; d <= letzter && fehler < 10; d += days{1}) {
    const TAdat hin = calendar::aventurisch(d);
    // tageswerte takes the position of the day, so the forward result has to be lowered by one.
    const TAdat zurueck = calendar::tageswerte(hin.tag - 1, hin.mon, hin.jahr, hin.vor);
    const auto ymd = year_month_day{d};
    // In a leap year the last two days of December share the fifth Nameless Day, and the way back
    // can name only one of them, the 30th.
    const bool schaltSilvester = ymd.year().is_leap() && ymd.month() == December && ymd.day() == day{31};
    const sys_days erwartet = schaltSilvester ? d - days{1} : d;
    const auto irdisch = calendar::irdischesDatum(zurueck);
    // irdisch is optional, and an empty one compares unequal to a date, so a day that loses its
    // earthly date is counted as a fault too.
    if (!calendar::jahrGueltig(zurueck.jahr) || zurueck != hin || irdisch != erwartet) {
      ++fehler;
      ADD_FAILURE() << iso(d) << ": hin " << testing::PrintToString(hin) << ", zurück "
                    << testing::PrintToString(zurueck) << ", irdisch " << (irdisch ? iso(*irdisch) : "keines");
    }
  }
}

}  // namespace
