/*
 * Checks the path of a short date format from the user's environment to text and back:
 * datumsLocaleDesBenutzers picks a locale name, formatDerLocale turns it into an order and a
 * separator, and textZuDatum, volleFormLesen and datumZuText read or write dates with such a
 * format. Parser and formatter are first tested alone against tables of cases, then together in a
 * round trip. The test of the locale choice changes the environment of the process, so its fixture
 * puts it back. The current year is an argument of the parser, which keeps two-digit and missing
 * years fixed.
 */
#include "platform/kurzdatum.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "hilfen.hpp"
#include "platform/konvertierung.hpp"

namespace platform {

void PrintTo(const KurzDatumFormat& f, std::ostream* os) {
  // The numeric value of the enumerator is the index, so the names must follow the order of
  // Reihenfolge; for a value past the third, at() throws until the array grows too.
  constexpr std::array<std::string_view, 3> namen{"TagMonatJahr", "MonatTagJahr", "JahrMonatTag"};
  *os << namen.at(static_cast<std::size_t>(f.reihenfolge)) << " '" << f.trenner << "'";
}

}  // namespace platform

namespace {

using hilfen::datum;
using hilfen::iso;
using platform::KurzDatumFormat;
using platform::Reihenfolge;

constexpr std::string_view deutsch = "de_DE.UTF-8";
// The US cases need this locale installed: a missing one yields the German format, and 12/24/2010
// would then be refused. The German cases would pass either way.
constexpr std::string_view us = "en_US.UTF-8";
constexpr std::string_view c = "C";

// ---- the short date format of a locale

struct LocaleFormat {
  std::string_view locale;
  KurzDatumFormat format;
};

void PrintTo(const LocaleFormat& f, std::ostream* os) { *os << '"' << f.locale << '"'; }

class FormatDerLocale : public testing::TestWithParam<LocaleFormat> {};

TEST_P(FormatDerLocale, ReihenfolgeUndTrenner) {
  EXPECT_EQ(platform::formatDerLocale(GetParam().locale), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatDerLocale,
                         testing::Values(LocaleFormat{deutsch, {Reihenfolge::TagMonatJahr, '.'}},
                                         LocaleFormat{us, {Reihenfolge::MonatTagJahr, '/'}},
                                         // no locale, or one that is not installed: the German format
                                         LocaleFormat{c, platform::deutschesFormat},
                                         LocaleFormat{"POSIX", platform::deutschesFormat},
                                         LocaleFormat{"C.UTF-8", platform::deutschesFormat},
                                         LocaleFormat{"", platform::deutschesFormat},
                                         LocaleFormat{"xx_XX.UTF-8", platform::deutschesFormat}));

// LC_ALL before LC_TIME before LANG, an empty value counting as unset.
class BenutzerLocale : public testing::Test {
 protected:
  void SetUp() override {
    for (std::size_t i = 0; i < variablen.size(); ++i) {
      const char* wert = std::getenv(variablen.at(i));  // NOLINT(concurrency-mt-unsafe): one thread
      // Copied into a string, because the pointer from getenv may become invalid once setenv or
      // unsetenv runs. Unset is kept apart from set but empty, so that TearDown can restore
      // either.
      gesichert.at(i) = wert != nullptr ? std::optional<std::string>(wert) : std::nullopt;
    }
  }
  // GoogleTest calls this even after a failed check, so the changed variables do not leak into
  // later tests.
  void TearDown() override {
    for (std::size_t i = 0; i < variablen.size(); ++i) {
      setze(variablen.at(i), gesichert.at(i) ? gesichert.at(i)->c_str() : nullptr);
    }
  }
  // A null wert removes the variable, while an empty string leaves it set with no content; the
  // test uses both ways. The 1 lets setenv replace a value already there.
  static void setze(const char* name, const char* wert) {
    if (wert == nullptr) {
      unsetenv(name);  // NOLINT(concurrency-mt-unsafe): one thread
    } else {
      setenv(name, wert, 1);  // NOLINT(concurrency-mt-unsafe): one thread
    }
  }

 private:
  // Only these three are saved and restored; a test that sets another variable must add it here
  // and enlarge gesichert, which is matched by index.
  static constexpr std::array<const char*, 3> variablen{"LC_ALL", "LC_TIME", "LANG"};
  std::array<std::optional<std::string>, 3> gesichert;
};

// Each variable holds a different locale, so the result shows which one was used. The test then
// disables them from the highest rank down, and the next one must take over each time.
TEST_F(BenutzerLocale, LcAllVorLcTimeVorLang) {
  setze("LC_ALL", "en_US.UTF-8");
  setze("LC_TIME", "de_DE.UTF-8");
  setze("LANG", "C");
  EXPECT_EQ(platform::datumsLocaleDesBenutzers(), "en_US.UTF-8");
  setze("LC_ALL", "");
  EXPECT_EQ(platform::datumsLocaleDesBenutzers(), "de_DE.UTF-8");
  setze("LC_TIME", nullptr);
  EXPECT_EQ(platform::datumsLocaleDesBenutzers(), "C");
  setze("LANG", nullptr);
  EXPECT_EQ(platform::datumsLocaleDesBenutzers(), "");
}

// ---- the short date parser

constexpr int diesesJahr = 2026;  // fixed, so that the two-digit years do not move

struct Lesefall {
  std::string_view locale;
  std::string_view text;
  std::optional<std::string_view> iso;  // none: no valid date
  // Fills in a missing year and places two-digit years in the window jahr - 50 to jahr + 49. For
  // 2026 that ends at 2075, so 76 falls back to 1976.
  int jahr = diesesJahr;
};

// The year is printed as well, since the same text can differ by it: 29.2. is valid with 2024 and
// refused with 2026.
void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.locale << " '" << f.text << "' " << f.jahr; }

class TextZuDatum : public testing::TestWithParam<Lesefall> {};

TEST_P(TextZuDatum, DatumOderFehlerMitDemTextWieEingegeben) {
  const auto& fall = GetParam();
  const KurzDatumFormat format = platform::formatDerLocale(fall.locale);
  // An exception from the parser is not caught in this branch; GoogleTest reports it as a failure.
  // The return keeps a valid case out of the check for refusal below.
  if (fall.iso) {
    EXPECT_EQ(iso(platform::textZuDatum(fall.text, format, fall.jahr)), *fall.iso);
    return;
  }
  try {
    const platform::Datum d = platform::textZuDatum(fall.text, format, fall.jahr);
    // Reached only if the parser accepted a text it had to refuse; without this line such a case
    // would pass unnoticed.
    ADD_FAILURE() << "angenommen als " << iso(d);
  } catch (const platform::EConvertError& fehler) {
    // The message must quote the text as typed, outer blanks included, not a trimmed form.
    EXPECT_EQ(std::string(fehler.what()), "'" + std::string(fall.text) + "' ist kein gültiges Datum");
  }
}

// Under German and C the same texts, day.month.year.
INSTANTIATE_TEST_SUITE_P(
    Deutsch, TextZuDatum,
    testing::Values(Lesefall{deutsch, "24.12.2010", "2010-12-24"}, Lesefall{c, "24.12.2010", "2010-12-24"},
                    Lesefall{deutsch, "  24.12.2010\t", "2010-12-24"}, Lesefall{c, "1.2.2010", "2010-02-01"},
                    Lesefall{deutsch, "01.02.2010", "2010-02-01"}, Lesefall{deutsch, "29.02.2008", "2008-02-29"},
                    Lesefall{deutsch, "01.01.0001", "0001-01-01"}, Lesefall{deutsch, "31.12.9999", "9999-12-31"},
                    // three or more digits: the year as written
                    Lesefall{deutsch, "1.1.977", "0977-01-01"}, Lesefall{deutsch, "1.1.001", "0001-01-01"},
                    // one or two digits: within 1976..2075 for 2026, 1950..2049 for 2000
                    Lesefall{deutsch, "1.1.5", "2005-01-01"}, Lesefall{deutsch, "1.1.00", "2000-01-01"},
                    Lesefall{deutsch, "1.1.75", "2075-01-01"}, Lesefall{deutsch, "1.1.76", "1976-01-01"},
                    Lesefall{deutsch, "1.1.49", "2049-01-01", 2000}, Lesefall{deutsch, "1.1.50", "1950-01-01", 2000},
                    // day and month alone: this year
                    Lesefall{deutsch, "24.12.", "2026-12-24"}, Lesefall{c, "24.12", "2026-12-24"},
                    Lesefall{deutsch, "29.2.", "2024-02-29", 2024}, Lesefall{deutsch, "29.2.", std::nullopt},
                    // out of range
                    Lesefall{deutsch, "01.01.0000", std::nullopt}, Lesefall{deutsch, "01.01.10000", std::nullopt},
                    Lesefall{c, "31.12.0000", std::nullopt}, Lesefall{deutsch, "29.02.2009", std::nullopt},
                    Lesefall{deutsch, "32.01.2010", std::nullopt}, Lesefall{deutsch, "00.01.2010", std::nullopt},
                    Lesefall{deutsch, "1.13.2010", std::nullopt}, Lesefall{deutsch, "1.0.2010", std::nullopt},
                    // no date at all
                    Lesefall{deutsch, "", std::nullopt}, Lesefall{deutsch, "   ", std::nullopt},
                    Lesefall{deutsch, "24", std::nullopt}, Lesefall{deutsch, "24.", std::nullopt},
                    Lesefall{deutsch, ".12.2010", std::nullopt}, Lesefall{deutsch, "24..2010", std::nullopt},
                    Lesefall{deutsch, "24.12.2010.", std::nullopt}, Lesefall{deutsch, "1.1.2010.5", std::nullopt},
                    Lesefall{deutsch, "24 .12.2010", std::nullopt}, Lesefall{deutsch, "24.12.20a0", std::nullopt},
                    Lesefall{deutsch, "+1.1.2010", std::nullopt}, Lesefall{deutsch, "1.-1.2010", std::nullopt},
                    Lesefall{deutsch, "001.1.2010", std::nullopt}, Lesefall{deutsch, "1.001.2010", std::nullopt},
                    Lesefall{deutsch, "1.1.99999999999999", std::nullopt},
                    Lesefall{deutsch, "24/12/2010", std::nullopt}, Lesefall{c, "2010-12-24", std::nullopt},
                    Lesefall{deutsch, "Heute", std::nullopt}));

// Month first is strict: 24/12/2010 has month 24 and is refused instead of being read day first.
// 12/24/10 falls into the window of 2026 and becomes 2010; 12/24 takes 2026 itself.
INSTANTIATE_TEST_SUITE_P(
    Us, TextZuDatum,
    testing::Values(Lesefall{us, "12/24/2010", "2010-12-24"}, Lesefall{us, " 1/2/2010 ", "2010-01-02"},
                    Lesefall{us, "02/29/2008", "2008-02-29"}, Lesefall{us, "12/24/10", "2010-12-24"},
                    Lesefall{us, "12/24", "2026-12-24"}, Lesefall{us, "12/31/9999", "9999-12-31"},
                    Lesefall{us, "24/12/2010", std::nullopt}, Lesefall{us, "24.12.2010", std::nullopt},
                    Lesefall{us, "01/01/10000", std::nullopt}, Lesefall{us, "01/01/0000", std::nullopt},
                    Lesefall{us, "", std::nullopt}));

// The full form alone: its date, or none for any other form and for a day that does not exist.
TEST(VolleFormLesen, NurDieVolleFormEinesTagesDenEsGibt) {
  struct Fall {
    std::string_view text;
    KurzDatumFormat format;
    std::optional<std::string_view> iso;
  };
  const KurzDatumFormat usFormat{Reihenfolge::MonatTagJahr, '/'};
  // The refused cases include forms textZuDatum would take, a two-digit year and a one-digit day.
  // 2010-02-30 has the right form but no such day exists, and 24.12.2010 is refused under
  // isoFormat because order and separator differ.
  for (const Fall& fall : {
           Fall{"24.12.2010", platform::deutschesFormat, "2010-12-24"},
           Fall{" 24.12.2010 ", platform::deutschesFormat, "2010-12-24"},
           Fall{"2010-12-24", platform::isoFormat, "2010-12-24"},
           Fall{"12/24/2010", usFormat, "2010-12-24"},
           Fall{"0001-01-01", platform::isoFormat, "0001-01-01"},
           Fall{"2010-02-30", platform::isoFormat, std::nullopt},
           Fall{"0000-12-31", platform::isoFormat, std::nullopt},
           Fall{"24.12.10", platform::deutschesFormat, std::nullopt},
           Fall{"4.12.2010", platform::deutschesFormat, std::nullopt},
           Fall{"24.12.2010", platform::isoFormat, std::nullopt},
           Fall{"2010-12-2x", platform::isoFormat, std::nullopt},
       }) {
    const auto datum = platform::volleFormLesen(fall.text, fall.format);
    EXPECT_EQ(datum ? std::optional<std::string>(iso(*datum)) : std::nullopt,
              fall.iso ? std::optional<std::string>(*fall.iso) : std::nullopt)
        << fall.text;
  }
}

// ---- the short date formatter

struct Schreibfall {
  std::string_view locale;
  // Can lie outside the years 1 to 9999, but only by way of plusTage, since datumAus refuses such
  // a year.
  platform::Datum datum;
  std::string_view text;
};

void PrintTo(const Schreibfall& f, std::ostream* os) { *os << f.locale << " " << iso(f.datum); }

class DatumZuText : public testing::TestWithParam<Schreibfall> {};

TEST_P(DatumZuText, ZweistelligTagUndMonatVierstelligJahr) {
  const auto& fall = GetParam();
  EXPECT_EQ(platform::datumZuText(fall.datum, platform::formatDerLocale(fall.locale)), fall.text);
}

// Four digits are the least width of the year, not a limit: 977 is padded to 0977, while the day
// after 31.12.9999 is written with five digits, 10000. The day before 01.01.0001 falls in year 0.
INSTANTIATE_TEST_SUITE_P(
    Locales, DatumZuText,
    testing::Values(Schreibfall{deutsch, datum(2010, 12, 24), "24.12.2010"},
                    Schreibfall{c, datum(2008, 1, 1), "01.01.2008"}, Schreibfall{us, datum(2010, 12, 24), "12/24/2010"},
                    Schreibfall{us, datum(2008, 1, 2), "01/02/2008"},
                    Schreibfall{deutsch, datum(1, 1, 1), "01.01.0001"},
                    Schreibfall{deutsch, datum(977, 3, 4), "04.03.0977"},
                    Schreibfall{deutsch, datum(9999, 12, 31), "31.12.9999"},
                    // one step past either end is written as it is
                    Schreibfall{deutsch, platform::plusTage(datum(9999, 12, 31), 1), "01.01.10000"},
                    Schreibfall{deutsch, platform::plusTage(datum(1, 1, 1), -1), "31.12.0000"},
                    Schreibfall{us, platform::plusTage(datum(9999, 12, 31), 1), "01/01/10000"}));

// What the formatter writes, the parser reads back, for the whole range and every format.
TEST(Kurzdatum, RundreiseUeberAlleFormate) {
  for (const std::string_view locale : {deutsch, us, c}) {
    const KurzDatumFormat format = platform::formatDerLocale(locale);
    // The year 99 is the telling case: written as 31.12.0099 it has four digits and is read as it
    // stands, where 99 alone would become 1999.
    for (const platform::Datum d : {datum(1, 1, 1), datum(99, 12, 31), datum(977, 1, 1), datum(2010, 12, 24),
                                    datum(2008, 2, 29), datum(9999, 12, 31)}) {
      EXPECT_EQ(platform::textZuDatum(platform::datumZuText(d, format), format, diesesJahr), d)
          << locale << " " << iso(d);
    }
  }
}

// Stepping past 31.12.9999 gives a text the parser then refuses with that text.
TEST(Kurzdatum, SchrittUeber9999HinausWirdNichtGelesen) {
  const KurzDatumFormat format = platform::formatDerLocale(deutsch);
  const std::string text = platform::datumZuText(platform::plusTage(datum(9999, 12, 31), 1), format);
  try {
    // The returned date is dropped; only the exception counts, and one of a type other than
    // EConvertError fails the test uncaught.
    platform::textZuDatum(text, format, diesesJahr);
    ADD_FAILURE() << text << " angenommen";
  } catch (const platform::EConvertError& fehler) {
    EXPECT_STREQ(fehler.what(), "'01.01.10000' ist kein gültiges Datum");
  }
}

}  // namespace
