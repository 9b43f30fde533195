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

// The JSON line as nlohmann::ordered_json writes it for the same members: the reference
// that avdatum's own writer has to match byte for byte.
std::string jsonDerBibliothek(std::string_view eingabe, const Gelesen& ergebnis,
                              avdatum::Ereignistexte ereignisse = {}) {
  nlohmann::ordered_json objekt;
  objekt["eingabe"] = eingabe;
  if (ergebnis.ok()) {
    const calendar::TAdat* tag = &ergebnis->werte;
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
    objekt["irdisch"] = datumOderNull(ergebnis->irdisch);
    objekt["wochentag"] = calendar::wochentage.at(tag->wtag);
    objekt["monat"] = calendar::monate.at(tag->mon);
    objekt["madaphase"] = calendar::madaphasen.at(tag->phase);
    objekt["zyklen"] = {calendar::zyklus7.at(tag->wtag), calendar::zyklus6.at(tag->sechs),
                        calendar::zyklus5.at(tag->gruppe), calendar::madaphasen.at(tag->phase)};
    objekt["feiertage"] = calendar::kalendertag(calendar::tagesnummer(*tag)).feiertage;
    const auto tage = calendar::irdischeTage(ergebnis->nummer());
    objekt["irdisch_bis"] = datumOderNull(
        tage && ergebnis->irdisch ? std::optional(std::max(tage->letzter, *ergebnis->irdisch)) : std::nullopt);
    objekt["zaehlungen"] = nlohmann::ordered_json::object();
    for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
      if (const auto jahr = calendar::jahrInZaehlung(tag->jahr, tag->vor, z.art)) {
        objekt["zaehlungen"][std::string(z.schluessel)] = *jahr;
      }
    }
    objekt["ereignisse"] = nlohmann::ordered_json::array();
    for (const std::string_view ereignis : ereignisse) {
      objekt["ereignisse"].push_back(ereignis);
    }
  } else {
    objekt["fehler"] = grammar::meldung(ergebnis.fehler(), deutsch.format);
  }
  return objekt.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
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

// A campaign's texts are the users' own: quotes, backslashes, markup, control characters
// and umlauts escaped as the library escapes them, in the order given.
TEST(AlsJson, EreignisseWieDieBibliothek) {
  const std::vector<std::string_view> ereignisse{"<script>alert(1)</script>", R"(Alrik, "der Große"; Sohn\von Hane)",
                                                 "tab\tin der Mitte", "steuer\x01\x1f", "/"};
  for (const std::string_view eingabe : {"2010-12-24", "1. Praios 977 vor", "2008-12-31"}) {
    const Gelesen ergebnis = lesen(eingabe);
    for (std::size_t anzahl : {std::size_t{1}, ereignisse.size()}) {
      const avdatum::Ereignistexte texte(ereignisse.data(), anzahl);
      EXPECT_EQ(jsonZeile(eingabe, ergebnis, texte), jsonDerBibliothek(eingabe, ergebnis, texte))
          << "Eingabe: " << eingabe;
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
  EXPECT_EQ(objekt["fehler"],
            "'abc' ist kein gültiger Integerwert. Das Aventurische Jahr ist eine Zahl von 1 bis 9999.");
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
