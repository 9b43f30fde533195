/*
 * Checks avdatum::auswerten, which takes a typed earthly or Aventurian date and an Umgebung and
 * gives back the Aventurian day, the earthly date and an error text. The one parameterised test
 * compares these three results separately, since a day can come without an earthly date and even
 * together with an error. Three suites feed it: earthly input, Aventurian input, and input refused
 * for its day, month or year.
 */
#include "cli/eingabe.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "hilfen.hpp"

namespace {

using calendar::TAdat;

using calendar::Aera;

// A German format and a fixed year, so that the results do not depend on the machine or the date.
const avdatum::Umgebung deutsch{platform::deutschesFormat, 2026};
const avdatum::Umgebung us{{platform::Reihenfolge::MonatTagJahr, '/'}, 2026};

// 24 December 2010 is day 358 = 11 * 30 + 28, hence tag 28 in the zero-based month 11, and the
// year is 2010 - 977 = 1033. The day of month also fits sechs = 27 % 6 = 3 and gruppe = 27 / 6 =
// 4.
constexpr TAdat heiligabend2010{
    .tag = 28, .mon = 11, .jahr = 1033, .wtag = 6, .sechs = 3, .gruppe = 4, .phase = 1, .vor = Aera::nach};
constexpr TAdat neujahr2008{
    .tag = 1, .mon = 0, .jahr = 1031, .wtag = 4, .sechs = 0, .gruppe = 0, .phase = 2, .vor = Aera::nach};

struct Fall {
  std::string_view eingabe;
  std::optional<TAdat> tag;                 // none: refused before anything was reckoned
  std::optional<std::string_view> irdisch;  // YYYY-MM-DD
  std::string_view fehler;
  // PrintTo recognises the US cases by this address, so a case must point to us itself and not to
  // an equal copy.
  const avdatum::Umgebung* umgebung = &deutsch;
};

// The suffix keeps apart cases with the same text: 24.12.2010 is a date in the German format and
// an error in the US one.
void PrintTo(const Fall& f, std::ostream* os) { *os << '"' << f.eingabe << '"' << (f.umgebung == &us ? " US" : ""); }

class Auswerten : public testing::TestWithParam<Fall> {};

TEST_P(Auswerten, TagIrdischUndFehler) {
  const auto& fall = GetParam();
  const avdatum::Ergebnis ergebnis = avdatum::auswerten(fall.eingabe, *fall.umgebung);
  EXPECT_EQ(ergebnis.tag, fall.tag);
  EXPECT_EQ(ergebnis.irdisch ? std::optional<std::string>(hilfen::iso(*ergebnis.irdisch)) : std::nullopt,
            fall.irdisch ? std::optional<std::string>(*fall.irdisch) : std::nullopt);
  EXPECT_EQ(ergebnis.fehler, fall.fehler);
}

// A date without a year takes the one of the Umgebung: 24.12. becomes 2026-12-24, in the
// Aventurian year 2026 - 977 = 1049. The form 2010-12-24 is read under both formats. 31.12.2008 is
// day 366 and gets the values of the fifth Nameless Day, yet keeps its own earthly date. Error
// texts quote the input with its blanks.
INSTANTIATE_TEST_SUITE_P(
    Irdisch, Auswerten,
    testing::Values(
        Fall{"24.12.2010", heiligabend2010, "2010-12-24", ""}, Fall{"2010-12-24", heiligabend2010, "2010-12-24", ""},
        Fall{" 24.12.2010 ", heiligabend2010, "2010-12-24", ""},
        Fall{
            "24.12.",
            {TAdat{
                .tag = 28, .mon = 11, .jahr = 1049, .wtag = 1, .sechs = 3, .gruppe = 4, .phase = 0, .vor = Aera::nach}},
            "2026-12-24",
            ""},
        Fall{"12/24/2010", heiligabend2010, "2010-12-24", "", &us},
        Fall{"2010-12-24", heiligabend2010, "2010-12-24", "", &us},
        Fall{"31.12.2008",
             {TAdat{
                 .tag = 5, .mon = 12, .jahr = 1031, .wtag = 4, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach}},
             "2008-12-31",
             ""},
        Fall{"32.12.2010", std::nullopt, std::nullopt, "'32.12.2010' ist kein gültiges Datum"},
        Fall{" 1.1.0000 ", std::nullopt, std::nullopt, "' 1.1.0000 ' ist kein gültiges Datum"},
        Fall{"2010-02-30", std::nullopt, std::nullopt, "'2010-02-30' ist kein gültiges Datum"},
        Fall{"24.12.2010", std::nullopt, std::nullopt, "'24.12.2010' ist kein gültiges Datum", &us},
        Fall{"", std::nullopt, std::nullopt, "'' ist kein gültiges Datum"}));

// Years before the era count backwards, earthly = 978 - year: 1 vor is 977, 977 vor is 1, and 978
// vor would be 0, so it has no date. Nameless Day 5 of 1031 is day 12 * 30 + 5 = 365, which is 30
// December in the leap year 2008. For 30 Rahja 9999 the error names 1 January of 9999 + 977 =
// 10976, not the day entered.
INSTANTIATE_TEST_SUITE_P(
    Aventurisch, Auswerten,
    testing::Values(
        Fall{"28. Rahja 1033", heiligabend2010, "2010-12-24", ""},
        Fall{"28 Rahja 1033", heiligabend2010, "2010-12-24", ""},
        Fall{"28.Rahja 1033 nach", heiligabend2010, "2010-12-24", ""},
        Fall{"  28   rAHJA  1033  NACH ", heiligabend2010, "2010-12-24", ""},
        Fall{"1 Praios 1031", neujahr2008, "2008-01-01", ""},
        // the earthly date does not depend on the short date format
        Fall{"1 Praios 1031", neujahr2008, "2008-01-01", "", &us},
        Fall{"1. Praios 1 vor",
             {TAdat{.tag = 1, .mon = 0, .jahr = 1, .wtag = 2, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor}},
             "0977-01-01",
             ""},
        Fall{"1 Praios 977 Vor",
             {TAdat{.tag = 1, .mon = 0, .jahr = 977, .wtag = 6, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor}},
             "0001-01-01",
             ""},
        // the Nameless Days, as the month list has them and in the singular
        Fall{"5. Tage des Namenlosen 1031",
             {TAdat{
                 .tag = 5, .mon = 12, .jahr = 1031, .wtag = 4, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach}},
             "2008-12-30",
             ""},
        Fall{"5 Tag des Namenlosen 1031 nach",
             {TAdat{
                 .tag = 5, .mon = 12, .jahr = 1031, .wtag = 4, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach}},
             "2008-12-30",
             ""},
        Fall{"1 tag des namenlosen 1031",
             {TAdat{
                 .tag = 1, .mon = 12, .jahr = 1031, .wtag = 0, .sechs = 0, .gruppe = 0, .phase = 1, .vor = Aera::nach}},
             "2008-12-26",
             ""},
        // before the earthly year 1: the day, no earthly date, no error
        Fall{"1 Praios 978 vor",
             {TAdat{.tag = 1, .mon = 0, .jahr = 978, .wtag = 5, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor}},
             std::nullopt,
             ""},
        // past the year 9999: the day, no earthly date, the conversion error
        Fall{
            "30 Rahja 9999",
            {TAdat{
                .tag = 30, .mon = 11, .jahr = 9999, .wtag = 0, .sechs = 5, .gruppe = 4, .phase = 2, .vor = Aera::nach}},
            std::nullopt,
            "'01.01.10976' ist kein gültiges Datum"}));

// The highest day depends on the month: 30 in Rahja, 5 in the Nameless Days. A day of three digits
// is refused even if its value fits, as 028 shows. A number outside 1 to 9999 as the year, -5
// included, gives jahrFalsch; a year that is no number gives the integer error instead.
INSTANTIATE_TEST_SUITE_P(
    Fehler, Auswerten,
    testing::Values(Fall{"31 Rahja 1033", std::nullopt, std::nullopt, avdatum::tagFalsch},
                    Fall{"0. Rahja 1033", std::nullopt, std::nullopt, avdatum::tagFalsch},
                    Fall{"028 Rahja 1033", std::nullopt, std::nullopt, avdatum::tagFalsch},
                    Fall{"6 Tage des Namenlosen 1031", std::nullopt, std::nullopt, avdatum::tagFalsch},
                    Fall{"28 Rahjo 1033", std::nullopt, std::nullopt, avdatum::monatFalsch},
                    Fall{"28 Tage 1033", std::nullopt, std::nullopt, avdatum::monatFalsch},
                    Fall{"28 Rahja 0", std::nullopt, std::nullopt, avdatum::jahrFalsch},
                    Fall{"28 Rahja 10000", std::nullopt, std::nullopt, avdatum::jahrFalsch},
                    Fall{"28 Rahja -5 vor", std::nullopt, std::nullopt, avdatum::jahrFalsch},
                    Fall{"28 Rahja abc", std::nullopt, std::nullopt, "'abc' ist kein gültiger Integerwert"},
                    Fall{"28 Rahja", std::nullopt, std::nullopt, "'' ist kein gültiger Integerwert"},
                    // the year is checked first, then the day, then the month
                    Fall{"31 Rahjo 0", std::nullopt, std::nullopt, avdatum::jahrFalsch},
                    Fall{"31 Rahjo 1033", std::nullopt, std::nullopt, avdatum::tagFalsch}));

}  // namespace
