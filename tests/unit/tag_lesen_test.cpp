#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "calendar/kalender.hpp"
#include "calendar/rechnung.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "hilfen.hpp"

namespace {

using calendar::Aera;
using calendar::TAdat;
using hilfen::datum;

// A German and a US format, a fixed year and a fixed today, so that the results do not
// depend on the machine or the date.
const grammar::Umgebung deutsch{platform::deutschesFormat, 2026, datum(2026, 3, 15)};
const grammar::Umgebung us{{platform::Reihenfolge::MonatTagJahr, '/'}, 2026, datum(2026, 3, 15)};
const grammar::Umgebung iso{platform::isoFormat, 2026, datum(2026, 3, 15)};
// The same German reader with a campaign day, 3 Rondra 1040.
const grammar::Umgebung kampagne{platform::deutschesFormat, 2026, datum(2026, 3, 15),
                                 calendar::tagesnummer(TAdat{.tag = 3, .mon = 1, .jahr = 1040, .vor = Aera::nach})};

constexpr TAdat heiligabend2010{
    .tag = 28, .mon = 11, .jahr = 1033, .wtag = 6, .sechs = 3, .gruppe = 4, .phase = 1, .vor = Aera::nach};
constexpr TAdat neujahr2008{
    .tag = 1, .mon = 0, .jahr = 1031, .wtag = 4, .sechs = 0, .gruppe = 0, .phase = 2, .vor = Aera::nach};

// What an earthly date that cannot be read adds to the window's sentence.
constexpr std::string_view erwartetDeutsch =
    ". Erwartet: TT.MM.JJJJ, JJJJ-MM-TT, 24. Dezember 2010, heute, gestern oder morgen, oder ein Aventurischer Tag "
    "wie 28. Rahja 1033 BF.";
constexpr std::string_view erwartetUs =
    ". Erwartet: MM/TT/JJJJ, JJJJ-MM-TT, 24. Dezember 2010, heute, gestern oder morgen, oder ein Aventurischer Tag "
    "wie 28. Rahja 1033 BF.";

std::string keinDatum(std::string_view text, std::string_view erwartet = erwartetDeutsch) {
  return fmt::format("'{}' ist kein gültiges Datum{}", text, erwartet);
}

const std::string jahrBereich = std::string(calendar::jahrFalsch) + " Das Jahr liegt zwischen 1 und 9999.";
const std::string tagBereich = std::string(calendar::tagFalsch) + " Ein Monat hat die Tage 1 bis 30.";
const std::string namenloseBereich =
    std::string(calendar::tagFalsch) + " Die Tage des Namenlosen sind die Tage 1 bis 5.";

struct Fall {
  std::string_view eingabe;
  std::optional<TAdat> tag;                 // none: refused before anything was reckoned
  std::optional<std::string_view> irdisch;  // YYYY-MM-DD
  std::string fehler;
  const grammar::Umgebung* umgebung = &deutsch;
};

std::string_view formatName(const grammar::Umgebung* u) {
  return u == &us ? " US" : (u == &iso ? " ISO" : (u == &kampagne ? " Kampagne" : ""));
}

void PrintTo(const Fall& f, std::ostream* os) { *os << '"' << f.eingabe << '"' << formatName(f.umgebung); }

class Auswerten : public testing::TestWithParam<Fall> {};

// The day's values and earthly date, or the message of the fault.
struct Antwort {
  std::optional<TAdat> tag;
  std::optional<platform::Datum> irdisch;
  std::string fehler;
};

Antwort lesen(std::string_view eingabe, const grammar::Umgebung& umgebung) {
  const grammar::Gelesen<grammar::Tag> gelesen = grammar::tagLesen(eingabe, umgebung);
  if (!gelesen.ok()) {
    return {std::nullopt, std::nullopt, grammar::meldung(gelesen.fehler(), umgebung.format)};
  }
  return {gelesen->werte, gelesen->irdisch, {}};
}

TEST_P(Auswerten, TagIrdischUndFehler) {
  const auto& fall = GetParam();
  const Antwort ergebnis = lesen(fall.eingabe, *fall.umgebung);
  EXPECT_EQ(ergebnis.tag, fall.tag);
  EXPECT_EQ(ergebnis.irdisch ? std::optional<std::string>(hilfen::iso(*ergebnis.irdisch)) : std::nullopt,
            fall.irdisch ? std::optional<std::string>(*fall.irdisch) : std::nullopt);
  EXPECT_EQ(ergebnis.fehler, fall.fehler);
}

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
        // the window's sentence first, quoting the text as typed, then the forms avdatum reads,
        // the user's own format first
        Fall{"32.12.2010", std::nullopt, std::nullopt, keinDatum("32.12.2010")},
        Fall{" 1.1.0000 ", std::nullopt, std::nullopt, keinDatum(" 1.1.0000 ")},
        Fall{"2010-02-30", std::nullopt, std::nullopt, keinDatum("2010-02-30")},
        Fall{"24.12.2010", std::nullopt, std::nullopt, keinDatum("24.12.2010", erwartetUs), &us},
        Fall{"heute!", std::nullopt, std::nullopt, keinDatum("heute!")},
        Fall{"", std::nullopt, std::nullopt, keinDatum("")},
        Fall{"24.12.2010\x1b[2J", std::nullopt, std::nullopt, keinDatum("24.12.2010?[2J")}));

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
        // past the earthly year 9999: the day, no earthly date, no error either
        Fall{
            "30 Rahja 9999",
            {TAdat{
                .tag = 30, .mon = 11, .jahr = 9999, .wtag = 0, .sechs = 5, .gruppe = 4, .phase = 2, .vor = Aera::nach}},
            std::nullopt,
            ""}));

// Refused Aventurian days: the window's sentence first, then what is wrong and what is allowed.
INSTANTIATE_TEST_SUITE_P(
    Fehler, Auswerten,
    testing::Values(Fall{"31 Rahja 1033", std::nullopt, std::nullopt, tagBereich},
                    Fall{"0. Rahja 1033", std::nullopt, std::nullopt, tagBereich},
                    Fall{"028 Rahja 1033", std::nullopt, std::nullopt, tagBereich},
                    Fall{"6 Tage des Namenlosen 1031", std::nullopt, std::nullopt, namenloseBereich},
                    // "Tage" is a prefix of the Nameless Days alone, which have five days
                    Fall{"28 Tage 1033", std::nullopt, std::nullopt, namenloseBereich},
                    Fall{"28 Rahja 0", std::nullopt, std::nullopt, jahrBereich},
                    Fall{"28 Rahja 10000", std::nullopt, std::nullopt, jahrBereich},
                    Fall{"28 Rahja -5 vor", std::nullopt, std::nullopt, jahrBereich},
                    // a year's word without a number is not told it is no integer
                    Fall{"28 Rahja abc", std::nullopt, std::nullopt,
                         "'abc' ist keine Jahreszahl: das Aventurische Jahr ist eine Zahl von 1 bis 9999."},
                    Fall{"28 Rahja 10x33", std::nullopt, std::nullopt,
                         "'10x33' ist kein gültiger Integerwert. Das Aventurische Jahr ist eine Zahl von 1 bis 9999."},
                    // the year checked first, then the day, then the month
                    Fall{"31 Rahjo 0", std::nullopt, std::nullopt, jahrBereich},
                    Fall{"31 Rahjo 1033", std::nullopt, std::nullopt, tagBereich}));

// A missing year says so, whatever else is written.
INSTANTIATE_TEST_SUITE_P(JahrFehlt, Auswerten,
                         testing::Values(Fall{"28 Rahja", std::nullopt, std::nullopt,
                                              "Das Aventurische Jahr fehlt: etwa 28. Rahja 1033 BF."},
                                         Fall{"28. Rahja BF", std::nullopt, std::nullopt,
                                              "Das Aventurische Jahr fehlt: etwa 28. Rahja 1033 BF."},
                                         Fall{"5 Tage des Namenlosen", std::nullopt, std::nullopt,
                                              "Das Aventurische Jahr fehlt: etwa 28. Rahja 1033 BF."},
                                         Fall{"31 Rahjo", std::nullopt, std::nullopt,
                                              "Das Aventurische Jahr fehlt: etwa 28. Rahja 1033 BF."}));

// An unknown month names the nearest month when it is close; otherwise the months.
INSTANTIATE_TEST_SUITE_P(
    Monatsvorschlag, Auswerten,
    testing::Values(
        Fall{"28 Rhaja 1033", std::nullopt, std::nullopt,
             "Der Aventurische Monat ist nicht korrekt! 'Rhaja' ist kein Monat; gemeint ist wohl Rahja."},
        Fall{"28 rahjo 1033", std::nullopt, std::nullopt,
             "Der Aventurische Monat ist nicht korrekt! 'rahjo' ist kein Monat; gemeint ist wohl Rahja."},
        Fall{"3 Tage des Namelosen 1033", std::nullopt, std::nullopt,
             "Der Aventurische Monat ist nicht korrekt! 'Tage des Namelosen' ist kein Monat; gemeint ist wohl Tage "
             "des Namenlosen."},
        Fall{"3 Ingrimm 1033", std::nullopt, std::nullopt,
             "Der Aventurische Monat ist nicht korrekt! 'Ingrimm' ist kein Monat; gemeint ist wohl Ingerimm."},
        Fall{"3 Dezembr 1033", std::nullopt, std::nullopt,
             "Der Aventurische Monat ist nicht korrekt! 'Dezembr' ist kein Monat; gemeint ist wohl Dezember."},
        // two letters are no prefix
        Fall{"3 Ra 1033", std::nullopt, std::nullopt,
             "Der Aventurische Monat ist nicht korrekt! 'Ra' ist kein Monat. Die Monate sind Praios, Rondra, Efferd, "
             "Travia, Boron, Hesinde, Firun, Tsa, Phex, Peraine, Ingerimm, Rahja, Tage des Namenlosen."},
        Fall{"3 Xyzzy 1033", std::nullopt, std::nullopt,
             "Der Aventurische Monat ist nicht korrekt! 'Xyzzy' ist kein Monat. Die Monate sind Praios, Rondra, "
             "Efferd, Travia, Boron, Hesinde, Firun, Tsa, Phex, Peraine, Ingerimm, Rahja, Tage des Namenlosen."}));

// The date line avdatum writes, and a weekday in front that must fit the day.
INSTANTIATE_TEST_SUITE_P(
    Wochentag, Auswerten,
    testing::Values(
        Fall{"Erdtag, 28. Rahja 1033 nach Bosparans Fall", std::nullopt, std::nullopt,
             "Der Aventurische Wochentag ist nicht korrekt! Richtig ist: Windstag, 28. Rahja 1033 nach Bosparans "
             "Fall."},
        Fall{"Erdtag 24.12.2010", std::nullopt, std::nullopt,
             "Der Aventurische Wochentag ist nicht korrekt! Richtig ist: Windstag, 28. Rahja 1033 nach Bosparans "
             "Fall."},
        Fall{"Windtag, 28. Rahja 1033", std::nullopt, std::nullopt,
             "'Windtag' ist kein Aventurischer Wochentag; gemeint ist wohl Windstag."},
        Fall{"Freitag, 24. Dezember 2010", std::nullopt, std::nullopt,
             "'Freitag' ist ein irdischer Wochentag; der Aventurische an seiner Stelle in der Woche ist Feuertag."}));

// Mistakes players make: the Nameless Days by a name they do not have (the words were the
// month, though the last of them stood where a year may), an earthly weekday in front.
const std::string namenloserTag =
    "Der Aventurische Monat ist nicht korrekt! 'Namenloser Tag' ist kein Monat; die Tage des Namenlosen heißen Tag "
    "des Namenlosen, Tage des Namenlosen oder Namenlose Tage, etwa 1. Tag des Namenlosen.";
INSTANTIATE_TEST_SUITE_P(
    Vertippt, Auswerten,
    testing::Values(Fall{"1. Namenloser Tag", std::nullopt, std::nullopt, namenloserTag},
                    Fall{"1. Namenloser Tag 1040 BF", std::nullopt, std::nullopt, namenloserTag},
                    Fall{"3. namenlosen 1040", std::nullopt, std::nullopt,
                         "Der Aventurische Monat ist nicht korrekt! 'namenlosen' ist kein Monat; die Tage des "
                         "Namenlosen heißen Tag des Namenlosen, Tage des Namenlosen oder Namenlose Tage, etwa 1. Tag "
                         "des Namenlosen."},
                    Fall{"Dienstag, 28. Rahja 1040", std::nullopt, std::nullopt,
                         "'Dienstag' ist ein irdischer Wochentag; der Aventurische an seiner Stelle in der Woche ist "
                         "Markttag."},
                    Fall{"sonntag 28. Rahja 1040", std::nullopt, std::nullopt,
                         "'sonntag' ist ein irdischer Wochentag; der Aventurische an seiner Stelle in der Woche ist "
                         "Windstag."}));

// Earthly dates with a German month name: read as the short date of their numbers.
INSTANTIATE_TEST_SUITE_P(
    IrdischeMonatsnamen, Auswerten,
    testing::Values(Fall{"30. Februar 2010", std::nullopt, std::nullopt, keinDatum("30. Februar 2010")},
                    Fall{"24. Dezember 10000", std::nullopt, std::nullopt, keinDatum("24. Dezember 10000")},
                    Fall{"24. Dezember 2010 nach", std::nullopt, std::nullopt, keinDatum("24. Dezember 2010 nach")},
                    Fall{"24. Dez. 20x0", std::nullopt, std::nullopt, keinDatum("24. Dez. 20x0")},
                    Fall{"30. Februar 2010", std::nullopt, std::nullopt, keinDatum("30. Februar 2010", erwartetUs),
                         &us}));

// Shifts that leave the years of their calendar.
INSTANTIATE_TEST_SUITE_P(
    VerschiebungAusserhalb, Auswerten,
    testing::Values(Fall{"31.12.9999 +1", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den irdischen Jahren 1 bis 9999."},
                    Fall{"01.01.0001 -1", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den irdischen Jahren 1 bis 9999."},
                    Fall{"heute +99999999999", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den irdischen Jahren 1 bis 9999."},
                    Fall{"-2147483648", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den irdischen Jahren 1 bis 9999."},
                    Fall{"1 Praios 9999 vor -1", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall."},
                    Fall{"5 Tage des Namenlosen 9999 BF +1", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall."},
                    Fall{"1 Praios 1 vor +2147483647", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall."},
                    // a day that cannot be read is reported as such, not shifted
                    Fall{"31 Rahja 1033 +1", std::nullopt, std::nullopt, tagBereich},
                    // from the campaign's day, in the Aventurian years
                    Fall{"+3650000", std::nullopt, std::nullopt,
                         "Der verschobene Tag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall.",
                         &kampagne}));

// The campaign's word where the reader has no campaign day, alone, shifted or after a weekday.
std::string ohneKampagnentag(std::string_view wort) {
  return fmt::format(
      "'{}' ist der Kampagnentag, aber die Kampagne setzt keinen. Ihn setzt eine Zeile wie "
      "Kampagnentag: 3. Rondra 1040 BF in der Kampagnendatei.",
      wort);
}
INSTANTIATE_TEST_SUITE_P(
    OhneKampagnentag, Auswerten,
    testing::Values(Fall{" kampagnentag ", std::nullopt, std::nullopt, ohneKampagnentag("kampagnentag")},
                    Fall{"KT -7", std::nullopt, std::nullopt, ohneKampagnentag("KT")},
                    Fall{"Rohalstag, Kampagnentag", std::nullopt, std::nullopt, ohneKampagnentag("Kampagnentag")}));

// ---- Inputs that must read as the same day as a plain form (same values, same earthly date)

struct Gleich {
  std::string_view eingabe;
  std::string_view wie;
  const grammar::Umgebung* umgebung = &deutsch;
};

void PrintTo(const Gleich& g, std::ostream* os) {
  *os << '"' << g.eingabe << "\" wie \"" << g.wie << '"' << formatName(g.umgebung);
}

class GleicherTag : public testing::TestWithParam<Gleich> {};

TEST_P(GleicherTag, WieDieEinfacheForm) {
  const auto& fall = GetParam();
  const Antwort ergebnis = lesen(fall.eingabe, *fall.umgebung);
  const Antwort erwartet = lesen(fall.wie, *fall.umgebung);
  ASSERT_TRUE(erwartet.tag) << erwartet.fehler;
  EXPECT_EQ(ergebnis.fehler, "");
  EXPECT_EQ(ergebnis.tag, erwartet.tag);
  EXPECT_EQ(ergebnis.irdisch, erwartet.irdisch);
}

const auto gleichName = [](const testing::TestParamInfo<Gleich>& info) { return std::to_string(info.index); };

INSTANTIATE_TEST_SUITE_P(Aeren, GleicherTag,
                         testing::Values(Gleich{"28 Rahja 1033 BF", "28 Rahja 1033 nach"},
                                         Gleich{"28 Rahja 1033 n. BF", "28 Rahja 1033 nach"},
                                         Gleich{"28 Rahja 1033 nBF", "28 Rahja 1033 nach"},
                                         Gleich{"28 Rahja 1033 n.bf", "28 Rahja 1033 nach"},
                                         Gleich{"28 Rahja 1033 Nach BF", "28 Rahja 1033 nach"},
                                         Gleich{"28 Rahja 1033 nach Bosparans Fall", "28 Rahja 1033 nach"},
                                         Gleich{"28 Rahja 1033 VOR", "28 Rahja 1033 vor"},
                                         Gleich{"28 Rahja 1033 v. BF", "28 Rahja 1033 vor"},
                                         Gleich{"28 Rahja 1033 vBF", "28 Rahja 1033 vor"},
                                         Gleich{"28 Rahja 1033 vor BF", "28 Rahja 1033 vor"},
                                         Gleich{"28 Rahja 1033 vor bosparans fall", "28 Rahja 1033 vor"},
                                         // a signed number after day and month is still the year, not a shift
                                         Gleich{"28 Rahja +5", "28 Rahja 5"}),
                         gleichName);

INSTANTIATE_TEST_SUITE_P(Monatsnamen, GleicherTag,
                         testing::Values(Gleich{"28 Rah 1033", "28 Rahja 1033"},
                                         Gleich{"28 rah. 1033", "28 Rahja 1033"},
                                         Gleich{"28 RAHJ 1033", "28 Rahja 1033"},
                                         Gleich{"3 Tsa 1033", "3 Tsa 1033 nach"},
                                         Gleich{"3 Ing 1033", "3 Ingerimm 1033"},
                                         Gleich{"3 Namenlose Tage 1033", "3 Tage des Namenlosen 1033"},
                                         Gleich{"3 namenlose 1033", "3 Tage des Namenlosen 1033"},
                                         Gleich{"3 Tag des 1033", "3 Tage des Namenlosen 1033"},
                                         Gleich{"3 Tage 1033", "3 Tage des Namenlosen 1033"},
                                         // a month of several words with other blanks, or joined to the day
                                         Gleich{"3 Tag  des\tNamenlosen 1033", "3 Tage des Namenlosen 1033"},
                                         Gleich{"3.Tag des Namenlosen 1033", "3 Tage des Namenlosen 1033"},
                                         Gleich{"3. namenlose  tage 1033 BF", "3 Tage des Namenlosen 1033"}),
                         gleichName);

INSTANTIATE_TEST_SUITE_P(Datumszeile, GleicherTag,
                         testing::Values(Gleich{"Windstag, 28. Rahja 1033 nach Bosparans Fall", "28 Rahja 1033"},
                                         Gleich{"28. Rahja 1033 nach Bosparans Fall", "28 Rahja 1033"},
                                         Gleich{"windstag 28 rahja 1033", "28 Rahja 1033"},
                                         Gleich{"Feuertag, 5. Tag des Namenlosen 1031 nach Bosparans Fall",
                                                "5 Tage des Namenlosen 1031"},
                                         Gleich{"Wassertag, 1. Praios 978 vor Bosparans Fall", "1 Praios 978 vor"},
                                         Gleich{"Windstag, 24.12.2010", "24.12.2010"}),
                         gleichName);

INSTANTIATE_TEST_SUITE_P(IrdischeMonatsnamen, GleicherTag,
                         testing::Values(Gleich{"24. Dezember 2010", "24.12.2010"},
                                         Gleich{"24. Dez. 2010", "24.12.2010"}, Gleich{"24 dez 2010", "24.12.2010"},
                                         Gleich{"24.Dez 2010", "24.12.2010"}, Gleich{"3. März 2010", "03.03.2010"},
                                         Gleich{"3 MÄRZ 2010", "03.03.2010"}, Gleich{"3 Mär. 2010", "03.03.2010"},
                                         Gleich{"3 Maerz 2010", "03.03.2010"}, Gleich{"3 Mrz 2010", "03.03.2010"},
                                         Gleich{"1 Jänner 1", "01.01.2001"}, Gleich{"7 Juni 0977", "07.06.0977"},
                                         Gleich{"7 Jul 10", "07.07.2010"},
                                         // without a year, and under another format: this year
                                         Gleich{"24. Dezember", "24.12.2026"},
                                         Gleich{"24. Dezember 2010", "12/24/2010", &us}),
                         gleichName);

// Today is 15 March 2026 in these cases.
INSTANTIATE_TEST_SUITE_P(HeuteGesternMorgen, GleicherTag,
                         testing::Values(Gleich{"heute", "15.03.2026"}, Gleich{" Heute ", "15.03.2026"},
                                         Gleich{"gestern", "14.03.2026"}, Gleich{"MORGEN", "16.03.2026"},
                                         Gleich{"morgen", "2026-03-16", &us}),
                         gleichName);

// A shift counts days of the calendar its day was written in: earthly days after an
// earthly date (so 30.12.2008 +1 is the 31st, which shares its Aventurian day with the
// 30th), Aventurian days after an Aventurian day; alone, earthly days from today.
INSTANTIATE_TEST_SUITE_P(Verschiebung, GleicherTag,
                         testing::Values(Gleich{"24.12.2010 +3", "27.12.2010"}, Gleich{"30.12.2008 +1", "31.12.2008"},
                                         Gleich{"01.01.2009 -1", "31.12.2008"}, Gleich{"2009-01-01 -1", "31.12.2008"},
                                         Gleich{"24. Dez. 2010 +7", "31.12.2010"}, Gleich{"heute +7", "22.03.2026"},
                                         Gleich{"gestern -0", "14.03.2026"}, Gleich{"+7", "22.03.2026"},
                                         Gleich{"-400", "08.02.2025"},
                                         Gleich{"1 Praios 1032 -1", "5 Tage des Namenlosen 1031"},
                                         Gleich{"5 Tage des Namenlosen 1031 +1", "1 Praios 1032"},
                                         Gleich{"28. Rahja 1033 -400", "23 Ingerimm 1032"},
                                         Gleich{"28 Rahja 1033 BF +3", "1 Tage des Namenlosen 1033"},
                                         Gleich{"Windstag, 28. Rahja 1033 nach Bosparans Fall +1", "29 Rahja 1033"},
                                         // across the earthly year 1, into days without an earthly date
                                         Gleich{"1 Praios 977 vor -1", "5 Tage des Namenlosen 978 vor"},
                                         Gleich{"1 Praios 1 vor -365", "1 Praios 2 vor"},
                                         Gleich{"1 Praios 1 vor +365", "1 Praios 1 nach"},
                                         Gleich{"5 Tage des Namenlosen 9999 vor +1", "1 Praios 9998 vor"}),
                         gleichName);

// With a campaign day, a shift alone counts Aventurian days from it, and its word names it
// in any case; heute and a shift after it stay earthly.
INSTANTIATE_TEST_SUITE_P(
    Kampagnentag, GleicherTag,
    testing::Values(Gleich{"+5", "8 Rondra 1040", &kampagne}, Gleich{"-7", "26 Praios 1040", &kampagne},
                    Gleich{"-33", "5 Tage des Namenlosen 1039", &kampagne},
                    Gleich{"kampagnentag", "3 Rondra 1040", &kampagne},
                    Gleich{" KAMPAGNENTAG ", "3 Rondra 1040", &kampagne}, Gleich{"Kt -7", "26 Praios 1040", &kampagne},
                    Gleich{"Kampagnentag +30", "3 Efferd 1040", &kampagne},
                    Gleich{"Rohalstag, kampagnentag", "3 Rondra 1040", &kampagne},
                    Gleich{"heute", "15.03.2026", &kampagne}, Gleich{"heute +7", "22.03.2026", &kampagne},
                    Gleich{"28. Rahja 1033 +1", "29 Rahja 1033", &kampagne}),
    gleichName);

// What kampagne moves the campaign's day by, rather than setting it: a shift alone where
// there is a campaign day, the campaign's word with or without a shift.
TEST(Kampagnentag, ZaehltVomKampagnentag) {
  struct Fall {
    std::string_view text;
    const grammar::Umgebung* umgebung;
    bool vomKampagnentag;
  };
  for (const Fall& f :
       {Fall{"+5", &kampagne, true}, Fall{" -7 ", &kampagne, true}, Fall{"KT", &kampagne, true},
        Fall{"kampagnentag +5", &kampagne, true}, Fall{"Kampagnentag", &deutsch, true}, Fall{"+5", &deutsch, false},
        Fall{"heute +5", &kampagne, false}, Fall{"", &kampagne, false}, Fall{"3 Rondra 1040", &kampagne, false},
        Fall{"KT +5 +5", &kampagne, false}, Fall{"Rondra +5", &kampagne, false}}) {
    EXPECT_EQ(grammar::vomKampagnentag(f.text, *f.umgebung), f.vomKampagnentag)
        << '"' << f.text << '"' << formatName(f.umgebung);
  }
}

// ---- What avdatum writes for a day reads back as that day

void zurueckLesen(std::string_view text, const grammar::Umgebung& umgebung, const TAdat& tag,
                  const std::optional<platform::Datum>& irdisch, int& fehler) {
  const Antwort e = lesen(text, umgebung);
  if (e.tag != tag || e.irdisch != irdisch) {
    ++fehler;
    ADD_FAILURE() << '"' << text << "\" liest " << testing::PrintToString(e.tag) << " statt "
                  << testing::PrintToString(tag) << (e.fehler.empty() ? "" : ": ") << e.fehler;
  }
}

// The date line with and without its weekday, for the days around the ends of both
// calendars, around the earthly year 1 and of four years around 2008; the earthly dates
// of the same stretches in the German, US and ISO formats.
TEST(Zuruecklesen, DatumszeileUndIrdischesDatum) {
  const calendar::Tagesnummer jahrEins = calendar::tagesnummer(datum(1, 1, 1));
  const calendar::Tagesnummer jahr2007 = calendar::tagesnummer(datum(2007, 1, 1));
  const calendar::Tagesnummer nachDem9999 = calendar::tagesnummer(datum(9999, 12, 30)) + 1;
  const std::array<std::pair<calendar::Tagesnummer, calendar::Tagesnummer>, 5> strecken{{
      {calendar::ersterTag, calendar::ersterTag + 400},
      {jahrEins - 800, jahrEins + 800},
      {jahr2007, jahr2007 + 4 * 365},
      {nachDem9999 - 400, nachDem9999 + 400},
      {calendar::letzterTag - 400, calendar::letzterTag},
  }};
  int fehler = 0;
  for (const auto& [von, bis] : strecken) {
    for (calendar::Tagesnummer n = von; n <= bis && fehler < 10; ++n) {
      const TAdat tag = calendar::tagAusNummer(n);
      const std::string zeile = fmt::format("{}", calendar::Datumszeile{tag});
      const auto irdisch = calendar::irdischeTage(n);
      const auto erster = irdisch ? std::optional(irdisch->erster) : std::nullopt;
      zurueckLesen(zeile, deutsch, tag, erster, fehler);
      zurueckLesen(zeile.substr(zeile.find(", ") + 2), us, tag, erster, fehler);
    }
  }
  const std::array<std::pair<platform::Datum, platform::Datum>, 3> irdischeStrecken{{
      {datum(1, 1, 1), datum(3, 12, 31)},
      {datum(2007, 1, 1), datum(2010, 12, 31)},
      {datum(9998, 1, 1), datum(9999, 12, 31)},
  }};
  for (const auto& [von, bis] : irdischeStrecken) {
    for (platform::Datum d = von; d <= bis && fehler < 10; d = platform::plusTage(d, 1)) {
      for (const grammar::Umgebung* umgebung : {&deutsch, &us, &iso}) {
        zurueckLesen(platform::datumZuText(d, umgebung->format), *umgebung, calendar::aventurisch(d), d, fehler);
      }
    }
  }
}

}  // namespace
