/*
 * Checks the conversion between years given with an era and the counts Hal, Horas and nJL, first
 * as plain numbers and then through the text reader. A table of known years is converted into a
 * count and back again. Sample texts with a counted year must then read as the same day as their
 * BF spelling, or fail with an exact message. The last test writes days as text and reads them
 * back, so that conversion and reader have to agree.
 */
#include "calendar/zaehlung.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/beschreibung.hpp"
#include "calendar/kalender.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "grammar/zeitraum.hpp"
#include "hilfen.hpp"

namespace {

using calendar::Aera;
using calendar::Zaehlung;

struct Fall {
  int jahr;
  Aera aera;
  Zaehlung art;
  std::optional<int> gezaehlt;  // none: before the count's first year
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Fall.
void PrintTo(const Fall& f, std::ostream* os) {
  *os << f.jahr << ' ' << calendar::aeraWort(f.aera) << " in " << calendar::zaehlweise(f.art).name;
}

class Zaehlungen : public testing::TestWithParam<Fall> {};

// Each count at its first year and around it, in years "vor" and "nach", and the examples
// players know: 4 Hal = 997 BF, 0 BF = 1492 Horas, 30 Hal = 2650 nJL = 1023 BF.
TEST_P(Zaehlungen, JahrInDerZaehlungUndZurueck) {
  const Fall& fall = GetParam();
  EXPECT_EQ(calendar::jahrInZaehlung(fall.jahr, fall.aera, fall.art), fall.gezaehlt);
  // Where no count is expected there is nothing to convert back.
  if (fall.gezaehlt) {
    const calendar::AeraUndJahr zurueck = calendar::ausZaehlung(*fall.gezaehlt, fall.art);
    EXPECT_EQ(zurueck.jahr, fall.jahr);
    EXPECT_EQ(zurueck.aera, fall.aera);
  }
}

// No year 0 lies between the eras, so each needs its own sum. For Horas, 1 nach gives 1 + 1492 =
// 1493 and 1 vor gives 1493 - 1 = 1492. For nJL, 1023 nach gives 1023 + 1627 = 2650 and 1627 vor
// gives 1628 - 1627 = 1.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, Zaehlungen,
    testing::Values(Fall{993, Aera::nach, Zaehlung::hal, 0}, Fall{992, Aera::nach, Zaehlung::hal, std::nullopt},
                    Fall{997, Aera::nach, Zaehlung::hal, 4}, Fall{1023, Aera::nach, Zaehlung::hal, 30},
                    Fall{1033, Aera::nach, Zaehlung::hal, 40}, Fall{5, Aera::vor, Zaehlung::hal, std::nullopt},
                    Fall{1, Aera::vor, Zaehlung::horas, 1492}, Fall{1, Aera::nach, Zaehlung::horas, 1493},
                    Fall{1033, Aera::nach, Zaehlung::horas, 2525}, Fall{1492, Aera::vor, Zaehlung::horas, 1},
                    Fall{1493, Aera::vor, Zaehlung::horas, std::nullopt}, Fall{1023, Aera::nach, Zaehlung::jl, 2650},
                    Fall{1033, Aera::nach, Zaehlung::jl, 2660}, Fall{1627, Aera::vor, Zaehlung::jl, 1},
                    Fall{1628, Aera::vor, Zaehlung::jl, std::nullopt}, Fall{9999, Aera::nach, Zaehlung::jl, 11626}));

// The year and the date are fixed, so the readings do not depend on the day the test runs.
const grammar::Umgebung deutsch{platform::deutschesFormat, 2026, hilfen::datum(2026, 3, 15)};

// A text that was read gives an empty string, so an expected message also fails when the text is
// wrongly accepted.
std::string meldung(const grammar::Gelesen<grammar::Tag>& gelesen) {
  return gelesen.ok() ? std::string() : grammar::meldung(gelesen.fehler(), deutsch.format);
}

// A year is read in any count wherever a year is read.
TEST(ZaehlungLesen, TageUndJahre) {
  // For texts that must be readable: the result is used without asking ok() first.
  const auto werte = [](std::string_view text) { return grammar::tagLesen(text, deutsch)->werte; };
  // 17 Hal is 17 + 993 = 1010 BF.
  EXPECT_EQ(werte("28. Rahja 17 Hal"), werte("28. Rahja 1010 BF"));
  EXPECT_EQ(werte("1. Praios 2525 Horas"), werte("1. Praios 1033 BF"));
  EXPECT_EQ(werte("3. Rondra 2660 nJL"), werte("3. Rondra 1033"));
  EXPECT_EQ(werte("3. Rondra 2660 n. JL"), werte("3. Rondra 1033"));
  EXPECT_EQ(werte("3. Rondra 2660 nach Jurgas Landung"), werte("3. Rondra 1033"));
  EXPECT_EQ(werte("1. Praios 1492 horas"), werte("1. Praios 1 vor"));
  EXPECT_EQ(werte("1. Praios 1 Horas"), werte("1. Praios 1492 vor"));
  // The offset in days applies after the counted year has been converted.
  EXPECT_EQ(werte("28. Rahja 17 Hal +1"), werte("29. Rahja 1010"));
  EXPECT_EQ(grammar::jahrLesen("40 Hal")->jahr, 1033);
  EXPECT_EQ(grammar::jahrLesen("40 Hal")->aera, Aera::nach);
  EXPECT_EQ(grammar::jahrLesen("1 nJL")->aera, Aera::vor);
  EXPECT_EQ(grammar::jahrLesen("1 nJL")->jahr, 1627);
  EXPECT_EQ(meldung(grammar::tagLesen("1. Praios -1 Hal", deutsch)),
            "Das Aventurische Jahr ist nicht korrekt! '-1 Hal' liegt nicht in den Jahren von 0 Hal (993 BF) bis "
            "9999 nach Bosparans Fall.");
  EXPECT_EQ(meldung(grammar::tagLesen("1. Praios 0 Horas", deutsch)),
            "Das Aventurische Jahr ist nicht korrekt! '0 Horas' liegt nicht in den Jahren von 1 Horas (1492 v. BF) "
            "bis 9999 nach Bosparans Fall.");
  // 9007 + 993 = 10000 is one year too many, 9006 + 993 = 9999 is the last one accepted.
  EXPECT_FALSE(grammar::tagLesen("1. Praios 9007 Hal", deutsch).ok());  // 10000 BF
  EXPECT_TRUE(grammar::tagLesen("1. Praios 9006 Hal", deutsch).ok());
  // The largest 32-bit integer: adding 993 to it in that type would overflow, yet the text has to
  // be refused like other late years.
  EXPECT_FALSE(grammar::tagLesen("1. Praios 2147483647 Hal", deutsch).ok());
  EXPECT_EQ(meldung(grammar::tagLesen("1. Praios 40 Hal foo", deutsch)),
            "'foo' ist überzählig: erwartet wird ein Tag wie 24.12.2010 oder 28. Rahja 1033 BF.");
}

// Every day written with a count, where the count shows its year, reads back as that day:
// the years around each count's first year and the calendar's last year.
TEST(ZaehlungLesen, ZuruecklesenUeberDieAnfaenge) {
  // Stops the loops after ten failed readings, so that one broken rule does not fill the log with
  // hundreds of days.
  int fehler = 0;
  for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
    const calendar::AeraUndJahr erstes = calendar::ausZaehlung(z.erstesJahr, z.art);
    const calendar::Tagesnummer anfang =
        calendar::tagesnummer(calendar::TAdat{.tag = 1, .mon = 0, .jahr = erstes.jahr, .vor = erstes.aera});
    // The second middle lies 400 days before the last day, so its stretch ends exactly on the last
    // day.
    for (const calendar::Tagesnummer mitte : {anfang, calendar::letzterTag - 400}) {
      for (calendar::Tagesnummer n = mitte - 400; n <= std::min(mitte + 400, calendar::letzterTag) && fehler < 10;
           ++n) {
        const calendar::TAdat tag = calendar::tagAusNummer(n);
        const auto gezaehlt = calendar::jahrInZaehlung(tag.jahr, tag.vor, z.art);
        EXPECT_EQ(gezaehlt.has_value(), n >= anfang) << n;
        if (!gezaehlt) {
          continue;
        }
        const std::string text = fmt::format("{}. {} {} {}", tag.tag, calendar::monate.at(tag.mon), *gezaehlt, z.name);
        const grammar::Gelesen<grammar::Tag> zurueck = grammar::tagLesen(text, deutsch);
        // The day is compared only if the text was read; if it was read as another day, the
        // message printed is empty.
        if (!zurueck.ok() || zurueck->werte != tag) {
          ++fehler;
          ADD_FAILURE() << text << ": " << meldung(zurueck);
        }
      }
    }
  }
}

}  // namespace
