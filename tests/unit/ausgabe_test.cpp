#include "cli/ausgabe.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calendar/beschreibung.hpp"
#include "calendar/kalender.hpp"
#include "calendar/tabellen.hpp"
#include "calendar/zaehlung.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "hilfen.hpp"

namespace {

using namespace std::chrono;

using Gelesen = grammar::Gelesen<grammar::Tag>;

const grammar::Umgebung deutsch{platform::deutschesFormat, 2026, hilfen::datum(2026, 3, 15)};

Gelesen lesen(std::string_view eingabe) { return grammar::tagLesen(eingabe, deutsch); }

// The line avdatum writes for an answer: a day with the texts of its events, or the
// fault's message.
std::string jsonZeile(std::string_view eingabe, const Gelesen& ergebnis, avdatum::Ereignistexte ereignisse = {}) {
  fmt::memory_buffer zeile;
  if (ergebnis.ok()) {
    avdatum::alsJson(zeile, eingabe, *ergebnis, ereignisse);
  } else {
    avdatum::fehlerAlsJson(zeile, eingabe, grammar::meldung(ergebnis.fehler(), deutsch.format));
  }
  return fmt::to_string(zeile);
}

nlohmann::ordered_json datumOderNull(const std::optional<platform::Datum>& datum) {
  return datum ? nlohmann::ordered_json(hilfen::iso(*datum)) : nlohmann::ordered_json(nullptr);
}

// avdatum escapes DEL and C1 as well, which nlohmann leaves as they are: in the library's
// line, each of them (0x7f, and 0xc2 0x80..0x9f in UTF-8) as \u00XX.
std::string mitEscapesFuerDelUndC1(const std::string& json) {
  std::string aus;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const auto c = static_cast<unsigned char>(json[i]);
    const auto weiter = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0U;
    if (c == 0x7fU) {
      aus += "\\u007f";
    } else if (c == 0xc2U && weiter >= 0x80U && weiter <= 0x9fU) {
      aus += fmt::format("\\u{:04x}", weiter);
      ++i;
    } else {
      aus += json[i];
    }
  }
  return aus;
}

// The JSON line as nlohmann::ordered_json writes it for the same members: the reference
// that avdatum's own writer has to match byte for byte.
std::string jsonDerBibliothek(std::string_view eingabe, const grammar::Tag& gelesen,
                              avdatum::Ereignistexte ereignisse = {}) {
  nlohmann::ordered_json objekt;
  objekt["eingabe"] = eingabe;
  const calendar::TAdat* tag = &gelesen.werte;
  objekt["tag"] = tag->tag;
  objekt["mon"] = tag->mon;
  objekt["jahr"] = tag->jahr;
  objekt["wtag"] = tag->wtag;
  objekt["sechs"] = tag->sechs;
  objekt["gruppe"] = tag->gruppe;
  objekt["phase"] = tag->phase;
  objekt["vor"] = calendar::aeraWort(tag->vor);
  const std::string text = calendar::beschreibung(*tag);
  const auto erste = text.find("\r\n");
  const auto zweite = text.find("\r\n", erste + 2);
  objekt["zeilen"] = {text.substr(0, erste), text.substr(erste + 2, zweite - erste - 2), text.substr(zweite + 2)};
  objekt["irdisch"] = datumOderNull(gelesen.irdisch);
  objekt["wochentag"] = calendar::wochentage.at(tag->wtag);
  objekt["monat"] = calendar::monate.at(tag->mon);
  objekt["madaphase"] = calendar::madaphasen.at(tag->phase);
  objekt["zyklen"] = {calendar::zyklus7.at(tag->wtag), calendar::zyklus6.at(tag->sechs),
                      calendar::zyklus5.at(tag->gruppe), calendar::madaphasen.at(tag->phase)};
  objekt["feiertage"] = calendar::kalendertag(calendar::tagesnummer(*tag)).feiertage;
  const auto tage = calendar::irdischeTage(gelesen.nummer());
  objekt["irdisch_bis"] =
      datumOderNull(tage && gelesen.irdisch ? std::optional(std::max(tage->letzter, *gelesen.irdisch)) : std::nullopt);
  objekt["zaehlungen"] = nlohmann::ordered_json::object();
  for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
    if (const auto jahr = calendar::jahrInZaehlung(tag->jahr, tag->vor, z.art)) {
      objekt["zaehlungen"][std::string(z.schluessel)] = *jahr;
    }
  }
  objekt["ereignisse"] = nlohmann::ordered_json::array();
  for (const avdatum::Tagesereignis& ereignis : ereignisse) {
    if (ereignis.geheim) {
      objekt["ereignisse"].push_back({{"text", ereignis.text}, {"geheim", true}});
    } else {
      objekt["ereignisse"].push_back(ereignis.text);
    }
  }
  return mitEscapesFuerDelUndC1(objekt.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) + "\n";
}

std::string jsonDerBibliothek(std::string_view eingabe, const Gelesen& ergebnis,
                              avdatum::Ereignistexte ereignisse = {}) {
  if (ergebnis.ok()) {
    return jsonDerBibliothek(eingabe, *ergebnis, ereignisse);
  }
  nlohmann::ordered_json objekt;
  objekt["eingabe"] = eingabe;
  objekt["fehler"] = grammar::meldung(ergebnis.fehler(), deutsch.format);
  return mitEscapesFuerDelUndC1(objekt.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)) + "\n";
}

// Inputs that reach every branch of the writer: every day of a leap year (all holidays,
// the ones with umlauts among them), days before Bosparan's fall and before the year 1,
// an Aventurian day past 9999, both dates of a leap year's fifth Nameless Day, and failing inputs holding quotes,
// backslashes, control characters, other than ASCII and invalid UTF-8.
std::vector<std::string> eingaben() {
  std::vector<std::string> alle;
  for (sys_days d = sys_days{year{2008} / January / 1}; d <= sys_days{year{2008} / December / 31}; d += days{1}) {
    alle.push_back(hilfen::iso(d));
  }
  for (const char* e :
       {"0001-01-01", "0977-12-31", "9999-12-31", "1. Praios 977 vor", "5. Tag des Namenlosen 978 vor",
        "1. Praios 9023", "28. Rahja 1033", "5 Tage des Namenlosen 1031", "2008-12-31", "", "\"zitat\"", "back\\slash",
        "tab\tin der Mitte x", "steuer\x01\x1f", "Grüße", "kaputt \xff\xfe", "\xc3", "31.02.2010"}) {
    alle.emplace_back(e);
  }
  return alle;
}

TEST(AlsJson, GleichtDerBibliothekBytefuerByte) {
  for (const std::string& eingabe : eingaben()) {
    const Gelesen ergebnis = lesen(eingabe);
    EXPECT_EQ(jsonZeile(eingabe, ergebnis), jsonDerBibliothek(eingabe, ergebnis)) << "Eingabe: " << eingabe;
  }
}

// Every day of the years 1..9999 as the batch reads them, ISO lines, in blocks of a
// thousand years that ctest runs side by side. Under AddressSanitizer, which takes many
// times as long, every eleventh day (a stride prime to the week, the six-day and the
// five-group cycles, the moon's and the year's days).
#if defined(__SANITIZE_ADDRESS__)
constexpr int schritt = 11;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int schritt = 11;
#else
constexpr int schritt = 1;
#endif
#else
constexpr int schritt = 1;
#endif

class JedesJahrtausend : public testing::TestWithParam<int> {};

TEST_P(JedesJahrtausend, GleichtDerBibliothekBytefuerByte) {
  const int von = std::max(1, GetParam() * 1000);
  const int bis = GetParam() * 1000 + 999;
  int verschieden = 0;
  for (sys_days d = sys_days{year{von} / January / 1}; d <= sys_days{year{bis} / December / 31}; d += days{schritt}) {
    const std::string eingabe = hilfen::iso(d);
    const Gelesen ergebnis = lesen(eingabe);
    ASSERT_TRUE(ergebnis.ok()) << eingabe;
    const std::string zeile = jsonZeile(eingabe, ergebnis);
    if (zeile != jsonDerBibliothek(eingabe, ergebnis)) {
      EXPECT_EQ(zeile, jsonDerBibliothek(eingabe, ergebnis)) << "Eingabe: " << eingabe;
      ASSERT_LT(++verschieden, 10) << "and more";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Jahre1bis9999, JedesJahrtausend, testing::Range(0, 10));

// A day as avdatum has read it from an Aventurian date: its values, and its first earthly
// date where it has one.
grammar::Tag aventurischGelesen(calendar::Tagesnummer nummer) {
  const auto irdisch = calendar::irdischeTage(nummer);
  return {calendar::tagAusNummer(nummer), grammar::Kalender::aventurisch,
          irdisch ? std::optional(irdisch->erster) : std::nullopt};
}

// Every day of the first year of each count and of the year before it, of the last years
// of both eras (no earthly date), and of a leap year (its fifth Nameless Day with two
// dates), with events holding what JSON escapes: quotes, backslashes, control characters,
// DEL, C1 and UTF-8 of two, three and four bytes, secret ones among them.
TEST(AlsJson, ErsteJahreDerZaehlungenUndEreignisseMitEscapes) {
  const std::vector<avdatum::Tagesereignis> ereignisse{{R"(Alrik, "der Große"; Sohn\von Hane)"},
                                                       {"tab\tin\nzeilen\x01\x1f"},
                                                       {"del\x7f csi\xc2\x9b nel\xc2\x85", true},
                                                       {"€ 𝄞 ß"},
                                                       {"/", true},
                                                       {""}};
  std::vector<calendar::AeraUndJahr> jahre{{calendar::Aera::vor, platform::groesstesJahr},
                                           {calendar::Aera::nach, platform::groesstesJahr},
                                           calendar::aeraUndJahr(2008)};
  for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
    jahre.push_back(calendar::ausZaehlung(z.erstesJahr, z.art));
    jahre.push_back(calendar::ausZaehlung(z.erstesJahr - 1, z.art));
  }
  for (const calendar::AeraUndJahr& jahr : jahre) {
    const calendar::Tagesnummer erster = calendar::tagesnummer(calendar::tageswerte(0, 0, jahr.jahr, jahr.aera));
    for (calendar::Tagesnummer n = erster; n < erster + calendar::tageJeJahr; ++n) {
      const grammar::Tag tag = aventurischGelesen(n);
      const auto tagDesJahres = static_cast<std::size_t>(n - erster);
      const auto texte = avdatum::Ereignistexte(ereignisse).first(tagDesJahres % 3 == 0 ? 0 : tagDesJahres % 7);
      fmt::memory_buffer zeile;
      avdatum::alsJson(zeile, "eingabe", tag, texte);
      EXPECT_EQ(fmt::to_string(zeile), jsonDerBibliothek("eingabe", tag, texte)) << calendar::beschreibung(tag.werte);
    }
  }
}

// The counts of years the JSON writes for itself, held to calendar::jahrInZaehlung for
// every year of both eras.
TEST(AlsJson, ZaehlungenJedesJahresWieDerKalender) {
  for (const calendar::Aera aera : {calendar::Aera::vor, calendar::Aera::nach}) {
    for (int jahr = platform::kleinstesJahr; jahr <= platform::groesstesJahr; ++jahr) {
      const grammar::Tag tag{calendar::tageswerte(0, 0, jahr, aera), grammar::Kalender::aventurisch, std::nullopt};
      fmt::memory_buffer zeile;
      avdatum::alsJson(zeile, "", tag);
      nlohmann::ordered_json erwartet = nlohmann::ordered_json::object();
      for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
        if (const auto gezaehlt = calendar::jahrInZaehlung(jahr, aera, z.art)) {
          erwartet[std::string(z.schluessel)] = *gezaehlt;
        }
      }
      ASSERT_EQ(nlohmann::ordered_json::parse(fmt::to_string(zeile))["zaehlungen"], erwartet)
          << jahr << ' ' << calendar::aeraWort(aera);
    }
  }
}

// The labelled lines carry the description's three lines, the holiday line only when
// there is a holiday, and the earthly dates in the given format, or none and why.
TEST(AlsText, ZeilenDerBeschreibung) {
  struct Fall {
    std::string_view eingabe;
    std::string_view erwartet;
  };
  const std::array<Fall, 6> faelle{{
      // No holiday.
      {"2010-12-24",
       "Aventurisch:  Windstag, 28. Rahja 1033 nach Bosparans Fall\n"
       "Zyklen:       (Aves, Kor, Marbo, Kelch)\n"
       "Irdisch:      24.12.2010\n"},
      // Day index 90 of 2008: count 108, weekday 3, phase 3.
      {"1. Travia 1031",
       "Aventurisch:  Rohalstag, 1. Travia 1031 nach Bosparans Fall\n"
       "Feiertag:     Tag der Heimkehr, Fest der eingebrachten Früchte\n"
       "Zyklen:       (Nandus, Horas, Simia, Helm)\n"
       "Irdisch:      31.03.2008\n"},
      // Earthly year 0: offset -1990 reduced to 5, count 5.
      {"1. Praios 978 vor",
       "Aventurisch:  Wassertag, 1. Praios 978 vor Bosparans Fall\n"
       "Feiertag:     Sommersonnenwende\n"
       "Zyklen:       (Marbo, Horas, Simia, Tote Mada)\n"
       "Irdisch:      keines (vor dem Jahr 1)\n"},
      {"1. Praios 9999",
       "Aventurisch:  Wassertag, 1. Praios 9999 nach Bosparans Fall\n"
       "Feiertag:     Sommersonnenwende\n"
       "Zyklen:       (Marbo, Horas, Simia, Helm)\n"
       "Irdisch:      keines (nach dem Jahr 9999)\n"},
      // The fifth Nameless Day of a leap year has two earthly dates, whichever was read.
      {"2008-12-31",
       "Aventurisch:  Feuertag, 5. Tag des Namenlosen 1031 nach Bosparans Fall\n"
       "Feiertag:     Shihayazad\n"
       "Zyklen:       (Kor, Ucuri, Simia, Rad)\n"
       "Irdisch:      30.12.2008 und 31.12.2008\n"},
      {"5. Tag des Namenlosen 1030",
       "Aventurisch:  Rohalstag, 5. Tag des Namenlosen 1030 nach Bosparans Fall\n"
       "Feiertag:     Shihayazad\n"
       "Zyklen:       (Nandus, Ucuri, Simia, Rad)\n"
       "Irdisch:      31.12.2007\n"},
  }};
  for (const Fall& fall : faelle) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "davor\n");
    avdatum::alsText(text, *lesen(fall.eingabe), platform::deutschesFormat, std::nullopt, {});
    EXPECT_EQ(fmt::to_string(text), "davor\n" + std::string(fall.erwartet)) << "Eingabe: " << fall.eingabe;
  }
}

// ---- JSON: exactly these keys, in this order

std::vector<std::string> schluessel(const nlohmann::ordered_json& objekt) {
  std::vector<std::string> namen;
  for (const auto& [name, wert] : objekt.items()) {
    namen.push_back(name);
  }
  return namen;
}

nlohmann::ordered_json alsJson(std::string_view eingabe) {
  const std::string zeile = jsonZeile(eingabe, lesen(eingabe));
  EXPECT_TRUE(zeile.ends_with('\n'));
  EXPECT_EQ(zeile.find('\n'), zeile.size() - 1) << "eine Zeile je Eingabe";
  return nlohmann::ordered_json::parse(zeile);
}

const std::vector<std::string> alleSchluessel{"eingabe",   "tag",         "mon",        "jahr",      "wtag",
                                              "sechs",     "gruppe",      "phase",      "vor",       "zeilen",
                                              "irdisch",   "wochentag",   "monat",      "madaphase", "zyklen",
                                              "feiertage", "irdisch_bis", "zaehlungen", "ereignisse"};

TEST(Json, VollesObjekt) {
  const auto objekt = alsJson("24.12.2010");
  EXPECT_EQ(schluessel(objekt), alleSchluessel);
  EXPECT_EQ(objekt, nlohmann::ordered_json::parse(R"j({"eingabe":"24.12.2010","tag":28,"mon":11,"jahr":1033,
      "wtag":6,"sechs":3,"gruppe":4,"phase":1,"vor":"nach","zeilen":["Windstag, 28. Rahja 1033 nach Bosparans Fall",
      "","(Aves, Kor, Marbo, Kelch)"],"irdisch":"2010-12-24","wochentag":"Windstag","monat":"Rahja",
      "madaphase":"Kelch","zyklen":["Aves","Kor","Marbo","Kelch"],"feiertage":[],"irdisch_bis":"2010-12-24",
      "zaehlungen":{"hal":40,"horas":2525,"jl":2660},"ereignisse":[]})j"));
}

// The names of month 12 as the date line writes them, a holiday text holding ", " as one
// entry of the list.
TEST(Json, NamenUndFeiertage) {
  const auto namenlos = alsJson("5. Tag des Namenlosen 1031");
  EXPECT_EQ(namenlos["monat"], "Tag des Namenlosen");
  EXPECT_EQ(namenlos["feiertage"], nlohmann::ordered_json::parse(R"(["Shihayazad"])"));
  EXPECT_EQ(namenlos["zyklen"], nlohmann::ordered_json::parse(R"(["Kor","Ucuri","Simia","Rad"])"));
  const auto heimkehr = alsJson("1. Travia 1031");
  EXPECT_EQ(heimkehr["feiertage"],
            nlohmann::ordered_json::parse(R"(["Tag der Heimkehr, Fest der eingebrachten Früchte"])"));
  EXPECT_EQ(heimkehr["wochentag"], "Rohalstag");
  EXPECT_EQ(heimkehr["madaphase"], "Helm");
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
  EXPECT_EQ(objekt["fehler"], "'abc' ist keine Jahreszahl: das Aventurische Jahr ist eine Zahl von 1 bis 9999.");
}

TEST(Json, UeberDasJahr9999HinausTagOhneIrdischesDatumUndOhneFehler) {
  const auto objekt = alsJson("30 Rahja 9999");
  EXPECT_EQ(schluessel(objekt), alleSchluessel);
  EXPECT_EQ(objekt["tag"], 30);
  EXPECT_EQ(objekt["zeilen"][1], "Reinigungsfest");
  EXPECT_TRUE(objekt["irdisch"].is_null());
  EXPECT_TRUE(objekt["irdisch_bis"].is_null());
}

// The leap year's fifth Nameless Day: irdisch as read (or the first date), irdisch_bis the last.
TEST(Json, ZweiIrdischeDaten) {
  EXPECT_EQ(alsJson("5 Tage des Namenlosen 1031")["irdisch"], "2008-12-30");
  EXPECT_EQ(alsJson("5 Tage des Namenlosen 1031")["irdisch_bis"], "2008-12-31");
  EXPECT_EQ(alsJson("2008-12-31")["irdisch"], "2008-12-31");
  EXPECT_EQ(alsJson("2008-12-31")["irdisch_bis"], "2008-12-31");
}

}  // namespace

namespace {

// An event's text as a field: what would break a line of fields (a tab, a line end) is
// written with a backslash, a backslash too so that none of them can be mistaken for a
// text's own; other control characters as "?", the rest as it is.
TEST(Feldtext, BrichtKeineZeile) {
  const auto feld = [](std::string_view text) { return fmt::format("{}", avdatum::Feldtext{text}); };
  EXPECT_EQ(feld("Markt in Gareth"), "Markt in Gareth");
  EXPECT_EQ(feld("a\tb"), R"(a\tb)");
  EXPECT_EQ(feld("a\\tb"), R"(a\\tb)");
  EXPECT_EQ(feld("Zeile\nzwei\r"), R"(Zeile\nzwei\r)");
  EXPECT_EQ(feld("\x1B]0;Titel\x07 Grüße\\"), R"(?]0;Titel? Grüße\\)");
  EXPECT_EQ(feld(""), "");
}

}  // namespace
