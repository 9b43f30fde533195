#include "cli/eingabe.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ausgabe.hpp"
#include "hilfen.hpp"

namespace {

using calendar::TAdat;

constexpr std::string_view vor = calendar::vorWort;
constexpr std::string_view nach = calendar::nachWort;

// A German format and a fixed year, so that the results do not depend on the machine or the date.
const avdatum::Umgebung deutsch{platform::deutschesFormat, 2026};
const avdatum::Umgebung us{{platform::Reihenfolge::MonatTagJahr, '/'}, 2026};

constexpr TAdat heiligabend2010{28, 11, 1033, 6, 3, 4, 1, nach};
constexpr TAdat neujahr2008{1, 0, 1031, 4, 0, 0, 2, nach};

struct Fall {
  std::string_view eingabe;
  std::optional<TAdat> tag;                 // none: refused before anything was reckoned
  std::optional<std::string_view> irdisch;  // YYYY-MM-DD
  std::string_view fehler;
  const avdatum::Umgebung* umgebung = &deutsch;
};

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

INSTANTIATE_TEST_SUITE_P(
    Irdisch, Auswerten,
    testing::Values(Fall{"24.12.2010", heiligabend2010, "2010-12-24", ""},
                    Fall{"2010-12-24", heiligabend2010, "2010-12-24", ""},
                    Fall{" 24.12.2010 ", heiligabend2010, "2010-12-24", ""},
                    Fall{"24.12.", {{28, 11, 1049, 1, 3, 4, 0, nach}}, "2026-12-24", ""},
                    Fall{"12/24/2010", heiligabend2010, "2010-12-24", "", &us},
                    Fall{"2010-12-24", heiligabend2010, "2010-12-24", "", &us},
                    Fall{"31.12.2008", {{5, 12, 1031, 4, 4, 0, 2, nach}}, "2008-12-31", ""},
                    Fall{"32.12.2010", std::nullopt, std::nullopt, "'32.12.2010' ist kein gültiges Datum"},
                    Fall{" 1.1.0000 ", std::nullopt, std::nullopt, "' 1.1.0000 ' ist kein gültiges Datum"},
                    Fall{"2010-02-30", std::nullopt, std::nullopt, "'2010-02-30' ist kein gültiges Datum"},
                    Fall{"24.12.2010", std::nullopt, std::nullopt, "'24.12.2010' ist kein gültiges Datum", &us},
                    Fall{"", std::nullopt, std::nullopt, "'' ist kein gültiges Datum"}));

INSTANTIATE_TEST_SUITE_P(
    Aventurisch, Auswerten,
    testing::Values(Fall{"28. Rahja 1033", heiligabend2010, "2010-12-24", ""},
                    Fall{"28 Rahja 1033", heiligabend2010, "2010-12-24", ""},
                    Fall{"28.Rahja 1033 nach", heiligabend2010, "2010-12-24", ""},
                    Fall{"  28   rAHJA  1033  NACH ", heiligabend2010, "2010-12-24", ""},
                    Fall{"1 Praios 1031", neujahr2008, "2008-01-01", ""},
                    // the earthly date does not depend on the short date format
                    Fall{"1 Praios 1031", neujahr2008, "2008-01-01", "", &us},
                    Fall{"1. Praios 1 vor", {{1, 0, 1, 2, 0, 0, 0, vor}}, "0977-01-01", ""},
                    Fall{"1 Praios 977 Vor", {{1, 0, 977, 6, 0, 0, 0, vor}}, "0001-01-01", ""},
                    // the Nameless Days, as the month list has them and in the singular
                    Fall{"5. Tage des Namenlosen 1031", {{5, 12, 1031, 4, 4, 0, 2, nach}}, "2008-12-30", ""},
                    Fall{"5 Tag des Namenlosen 1031 nach", {{5, 12, 1031, 4, 4, 0, 2, nach}}, "2008-12-30", ""},
                    Fall{"1 tag des namenlosen 1031", {{1, 12, 1031, 0, 0, 0, 1, nach}}, "2008-12-26", ""},
                    // before the earthly year 1: the day, no earthly date, no error
                    Fall{"1 Praios 978 vor", {{1, 0, 978, 5, 0, 0, 0, vor}}, std::nullopt, ""},
                    // past the year 9999: the day, no earthly date, the conversion error
                    Fall{"30 Rahja 9999",
                         {{30, 11, 9999, 0, 5, 4, 2, nach}},
                         std::nullopt,
                         "'01.01.10976' ist kein gültiges Datum"}));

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

// ---- JSON: exactly these keys, in this order

std::vector<std::string> schluessel(const nlohmann::ordered_json& objekt) {
  std::vector<std::string> namen;
  for (const auto& [name, wert] : objekt.items()) {
    namen.push_back(name);
  }
  return namen;
}

nlohmann::ordered_json alsJson(std::string_view eingabe) {
  std::string zeile;
  avdatum::alsJson(zeile, eingabe, avdatum::auswerten(eingabe, deutsch));
  EXPECT_TRUE(zeile.ends_with('\n'));
  EXPECT_EQ(zeile.find('\n'), zeile.size() - 1) << "eine Zeile je Eingabe";
  return nlohmann::ordered_json::parse(zeile);
}

const std::vector<std::string> alleSchluessel{"eingabe", "tag",   "mon", "jahr",   "wtag",   "sechs",
                                              "gruppe",  "phase", "vor", "zeilen", "irdisch"};

TEST(Json, VollesObjekt) {
  const auto objekt = alsJson("24.12.2010");
  EXPECT_EQ(schluessel(objekt), alleSchluessel);
  EXPECT_EQ(objekt, nlohmann::ordered_json::parse(R"j({"eingabe":"24.12.2010","tag":28,"mon":11,"jahr":1033,
      "wtag":6,"sechs":3,"gruppe":4,"phase":1,"vor":"nach","zeilen":["Windstag, 28. Rahja 1033 nach Bosparans Fall",
      "","(Aves, Kor, Marbo, Kelch)"],"irdisch":"2010-12-24"})j"));
}

TEST(Json, OhneIrdischesDatumNullUndKeinFehler) {
  const auto objekt = alsJson("1 Praios 978 vor");
  EXPECT_EQ(schluessel(objekt), alleSchluessel);
  EXPECT_TRUE(objekt["irdisch"].is_null());
}

TEST(Json, FehlerVorDerRechnungNurEingabeUndFehler) {
  const auto objekt = alsJson("1 Praios abc");
  EXPECT_EQ(schluessel(objekt), (std::vector<std::string>{"eingabe", "fehler"}));
  EXPECT_EQ(objekt["eingabe"], "1 Praios abc");
  EXPECT_EQ(objekt["fehler"], "'abc' ist kein gültiger Integerwert");
}

TEST(Json, UeberDasJahr9999HinausTagIrdischNullUndFehler) {
  const auto objekt = alsJson("30 Rahja 9999");
  auto erwartet = alleSchluessel;
  erwartet.emplace_back("fehler");
  EXPECT_EQ(schluessel(objekt), erwartet);
  EXPECT_EQ(objekt["tag"], 30);
  EXPECT_EQ(objekt["zeilen"][1], "Reinigungsfest");
  EXPECT_TRUE(objekt["irdisch"].is_null());
  EXPECT_EQ(objekt["fehler"], "'01.01.10976' ist kein gültiges Datum");
}

}  // namespace
