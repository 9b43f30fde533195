#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "calendar/tabellen.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/regel.hpp"
#include "campaign/wann.hpp"
#include "hilfen.hpp"

namespace {

using calendar::Kalendertag;
using calendar::Tagesnummer;
using hilfen::kurz;
using hilfen::tag;
using hilfen::umgebung;

campaign::Kampagne kampagne(std::string_view bytes) { return {std::string(bytes), umgebung}; }

// The days of a span on which one line's entry occurs.
std::vector<Tagesnummer> tageVon(const campaign::Kampagne& k, Tagesnummer von, Tagesnummer bis) {
  std::vector<Tagesnummer> tage;
  for (const campaign::Vorkommen& v : campaign::vorkommen(k, von, bis)) {
    tage.push_back(v.tag);
  }
  return tage;
}

// The same weekday's days in the day's month before it (or, with +1, after it), counted on
// the calendar model's own days.
int gleicheWochentage(const Kalendertag& t, int richtung) {
  int anzahl = 0;
  for (int n = t.nummer + richtung;; n += richtung) {
    const Kalendertag anderer = calendar::kalendertag(n);
    if (anderer.tag.mon != t.tag.mon || anderer.tag.jahr != t.tag.jahr) {
      return anzahl;
    }
    anzahl += anderer.tag.wtag == t.tag.wtag ? 1 : 0;
  }
}

bool istNter(const Kalendertag& t, int wtag, int mon, int nte) {
  return t.tag.wtag == wtag && t.tag.mon == mon && gleicheWochentage(t, -1) == nte - 1;
}
bool istLetzter(const Kalendertag& t, int wtag, int mon) {
  return t.tag.wtag == wtag && t.tag.mon == mon && gleicheWochentage(t, 1) == 0;
}

struct Fall {
  std::string_view wann;
  std::function<bool(const Kalendertag&)> trifft;
};

// Every kind of line against the calendar model, day by day over whole years: three years
// around 1040 BF, the years around the earthly 1990 where the weekdays' count restarts,
// and around Bosparan's fall; across the Nameless Days and the years' ends each time.
TEST(Vorkommen, JedeArtGegenDasKalendermodell) {
  const Tagesnummer ab = tag("1. Praios 1040");
  const Tagesnummer bis = tag("30. Rahja 1040");
  const std::vector<Fall> faelle{
      {"28. Rahja 1040 BF",
       [](const Kalendertag& t) { return t.tag.tag == 28 && t.tag.mon == 11 && t.tag.jahr == 1040; }},
      {"28. Rahja", [](const Kalendertag& t) { return t.tag.tag == 28 && t.tag.mon == 11; }},
      {"5. Tag des Namenlosen", [](const Kalendertag& t) { return t.tag.tag == 5 && t.tag.mon == 12; }},
      {"jeden 5.", [](const Kalendertag& t) { return t.tag.tag == 5; }},
      {"jeden 30.", [](const Kalendertag& t) { return t.tag.tag == 30; }},
      {"Windstag", [](const Kalendertag& t) { return t.tag.wtag == 6; }},
      {"Erdtag", [](const Kalendertag& t) { return t.tag.wtag == 0; }},
      {"erster Erdtag im Rondra", [](const Kalendertag& t) { return istNter(t, 0, 1, 1); }},
      {"vierter Praiostag im Tsa", [](const Kalendertag& t) { return istNter(t, 2, 7, 4); }},
      {"fünfter Markttag im Praios", [](const Kalendertag& t) { return istNter(t, 1, 0, 5); }},
      {"letzter Windstag im Rahja", [](const Kalendertag& t) { return istLetzter(t, 6, 11); }},
      {"erster Feuertag im Namenlosen", [](const Kalendertag& t) { return istNter(t, 4, 12, 1); }},
      {"letzter Feuertag in den Tagen des Namenlosen", [](const Kalendertag& t) { return istLetzter(t, 4, 12); }},
      {"Rad", [](const Kalendertag& t) { return t.phasenbeginn && t.tag.phase == 2; }},
      {"neumond", [](const Kalendertag& t) { return t.phasenbeginn && t.tag.phase == 0; }},
      {"Helm", [](const Kalendertag& t) { return t.phasenbeginn && t.tag.phase == 3; }},
      {"Windstag ab 1. Praios 1040 bis 30. Rahja 1040",
       [ab, bis](const Kalendertag& t) { return t.tag.wtag == 6 && t.nummer >= ab && t.nummer <= bis; }},
      {"Rad ab 1. Praios 1040",
       [ab](const Kalendertag& t) { return t.phasenbeginn && t.tag.phase == 2 && t.nummer >= ab; }},
      {"28. Rahja bis 30. Rahja 1040",
       [bis](const Kalendertag& t) { return t.tag.tag == 28 && t.tag.mon == 11 && t.nummer <= bis; }},
      {"letzter Windstag im Rahja ab 1. Praios 1040",
       [ab](const Kalendertag& t) { return istLetzter(t, 6, 11) && t.nummer >= ab; }},
      {"alle 10 Tage ab 1. Praios 1040",
       [ab](const Kalendertag& t) { return t.nummer >= ab && (t.nummer - ab) % 10 == 0; }},
      {"alle 7 Tage ab 1. Praios 1040 bis 30. Rahja 1040",
       [ab, bis](const Kalendertag& t) { return t.nummer >= ab && t.nummer <= bis && (t.nummer - ab) % 7 == 0; }},
      {"3. Rahja 1040 BF bis 5. Rahja 1040 BF",
       [](const Kalendertag& t) { return t.tag.jahr == 1040 && t.tag.mon == 11 && t.tag.tag >= 3 && t.tag.tag <= 5; }},
      {"28. Rahja 1040 bis 2. Praios 1041",
       [](const Kalendertag& t) {
         return (t.tag.jahr == 1040 && ((t.tag.mon == 11 && t.tag.tag >= 28) || t.tag.mon == 12)) ||
                (t.tag.jahr == 1041 && t.tag.mon == 0 && t.tag.tag <= 2);
       }},
      {"3. Rahja bis 5. Rahja",
       [](const Kalendertag& t) { return t.tag.mon == 11 && t.tag.tag >= 3 && t.tag.tag <= 5; }},
      {"28. Rahja bis 2. Praios",
       [](const Kalendertag& t) {
         return (t.tag.mon == 11 && t.tag.tag >= 28) || t.tag.mon == 12 || (t.tag.mon == 0 && t.tag.tag <= 2);
       }},
      {"4. Tag des Namenlosen bis 1. Praios",
       [](const Kalendertag& t) { return (t.tag.mon == 12 && t.tag.tag >= 4) || (t.tag.mon == 0 && t.tag.tag == 1); }},
      {"3. Rahja bis 5. Rahja ab 4. Rahja 1040 bis 30. Rahja 1040",
       [](const Kalendertag& t) { return t.tag.jahr == 1040 && t.tag.mon == 11 && t.tag.tag >= 4 && t.tag.tag <= 5; }},
  };
  struct Spanne {
    std::string_view von;
    std::string_view bis;
  };
  for (const Spanne spanne :
       {Spanne{"1. Praios 1039", "5. Tag des Namenlosen 1041"}, Spanne{"1. Praios 1011", "5. Tag des Namenlosen 1014"},
        Spanne{"1. Praios 3 vor", "5. Tag des Namenlosen 2 nach"}}) {
    const Tagesnummer von = tag(spanne.von);
    const Tagesnummer bis = tag(spanne.bis);
    for (const Fall& f : faelle) {
      std::vector<Tagesnummer> erwartet;
      for (Tagesnummer n = von; n <= bis; ++n) {
        if (f.trifft(calendar::kalendertag(n))) {
          erwartet.push_back(n);
        }
      }
      const campaign::Kampagne k = kampagne(std::string(f.wann) + ": x");
      ASSERT_EQ(k.eintraege().size(), 1U) << f.wann;
      EXPECT_EQ(tageVon(k, von, bis), erwartet) << f.wann << " in " << spanne.von;
      // The next day from any day of the span is the first occurrence after it.
      for (Tagesnummer nach = von - 1; nach < bis; nach += 37) {
        const auto danach = std::upper_bound(erwartet.begin(), erwartet.end(), nach);
        const std::vector<campaign::Vorkommen> naechste = campaign::naechste(k, nach);
        if (danach == erwartet.end()) {
          EXPECT_TRUE(naechste.empty() || naechste.front().tag > bis) << f.wann << " nach " << kurz(nach);
        } else {
          ASSERT_EQ(naechste.size(), 1U) << f.wann << " nach " << kurz(nach);
          EXPECT_EQ(naechste.front().tag, *danach) << f.wann << " nach " << kurz(nach);
        }
      }
    }
  }
}

// The examples a game master checks by hand: the fifth day of every month hits the fifth
// Nameless Day, the thirtieth does not; every tenth day runs on over a year's end; "ab" and
// "bis" are inclusive.
TEST(Vorkommen, GrenzfaelleVonHand) {
  const auto tageAls = [](std::string_view zeile, std::string_view von, std::string_view bis) {
    std::vector<std::string> tage;
    for (const Tagesnummer n : tageVon(kampagne(zeile), tag(von), tag(bis))) {
      tage.push_back(kurz(n));
    }
    return tage;
  };
  EXPECT_EQ(tageAls("jeden 5.: Sold", "1. Rahja 1040", "1. Praios 1041"),
            (std::vector<std::string>{"5. Rahja 1040 BF", "5. Tag des Namenlosen 1040 BF"}));
  EXPECT_EQ(tageAls("jeden 30.: Sold", "1. Rahja 1040", "29. Praios 1041"),
            (std::vector<std::string>{"30. Rahja 1040 BF"}));
  EXPECT_EQ(tageAls("alle 10 Tage ab 25. Rahja 1039: Bote", "1. Rahja 1039", "30. Praios 1040"),
            (std::vector<std::string>{"25. Rahja 1039 BF", "5. Tag des Namenlosen 1039 BF", "10. Praios 1040 BF",
                                      "20. Praios 1040 BF", "30. Praios 1040 BF"}));
  EXPECT_EQ(tageAls("jeden 15. ab 15. Praios 1040 bis 15. Rondra 1040: Sold", "1. Praios 1040", "30. Efferd 1040"),
            (std::vector<std::string>{"15. Praios 1040 BF", "15. Rondra 1040 BF"}));
  EXPECT_EQ(tageAls("alle 1 Tage ab 5. Tag des Namenlosen 1 vor bis 2. Praios 1 nach: Wache", "1. Praios 1 vor",
                    "30. Praios 1 nach"),
            (std::vector<std::string>{"5. Tag des Namenlosen 1 v. BF", "1. Praios 1 BF", "2. Praios 1 BF"}));
  EXPECT_TRUE(tageAls("28. Rahja 1033: Alrik", "1. Praios 1040", "30. Rahja 1040").empty());
}

// Days without an earthly date are days like any other, up to the calendar's ends.
TEST(Vorkommen, TageOhneIrdischesDatumUndDieEnden) {
  const campaign::Kampagne k = kampagne("Windstag: Wache\n1. Praios 9999 v. BF: Anfang\n");
  const Tagesnummer fern = tag("1. Praios 9500 nach");
  EXPECT_FALSE(calendar::irdischeTage(fern));
  EXPECT_EQ(tageVon(k, fern, fern + 6).size(), 1U);
  EXPECT_EQ(tageVon(k, calendar::ersterTag - 100, calendar::ersterTag).size(),
            calendar::kalendertag(calendar::ersterTag).tag.wtag == 6 ? 2U : 1U);
  EXPECT_TRUE(campaign::naechste(kampagne("1. Praios 9999 v. BF: Anfang"), calendar::ersterTag).empty());
  EXPECT_TRUE(campaign::naechste(k, calendar::letzterTag).empty());
}

// Several entries on one day come in file order, each with its line; the next day can be
// asked for the entries of a text (folded), and a search's words meet texts by any
// beginning of any of their words.
TEST(Vorkommen, DateireihenfolgeUndTextanfang) {
  const campaign::Kampagne k = kampagne(
      "# Gareth\n"
      "jeden 16.: Markt in Gareth\n"
      "jeden 15.: Sold der Garde\n"
      "15. Praios 1040: Soldaten ziehen aus\n"
      "15. Praios: Sold-Fest\n");
  const Tagesnummer fuenfzehnter = tag("15. Praios 1040");
  const std::vector<campaign::Vorkommen> amTag = campaign::vorkommen(k, fuenfzehnter, fuenfzehnter);
  ASSERT_EQ(amTag.size(), 3U);
  EXPECT_EQ(amTag[0], (campaign::Vorkommen{fuenfzehnter, 3, "Sold der Garde"}));
  EXPECT_EQ(amTag[1], (campaign::Vorkommen{fuenfzehnter, 4, "Soldaten ziehen aus"}));
  EXPECT_EQ(amTag[2].zeile, 5);

  const std::vector<campaign::Vorkommen> sold = campaign::naechste(k, fuenfzehnter, "sold DER  garde");
  ASSERT_EQ(sold.size(), 1U);
  EXPECT_EQ(sold.front().tag, tag("15. Rondra 1040"));
  EXPECT_EQ(campaign::naechste(k, fuenfzehnter - 1, "Soldaten ziehen aus").size(), 1U);
  EXPECT_EQ(campaign::naechste(k, fuenfzehnter - 1).size(), 3U);
  EXPECT_TRUE(campaign::naechste(k, fuenfzehnter, "Soldaten ziehen aus").empty());
  EXPECT_TRUE(campaign::naechste(k, fuenfzehnter - 1, "Sold").empty());  // a text, not a beginning

  using Treffer = std::vector<campaign::Texttreffer>;
  using enum grammar::Treffer;
  EXPECT_EQ(campaign::texteZu(k, "SOL"),
            (Treffer{{"Sold der Garde", anfang}, {"Soldaten ziehen aus", anfang}, {"Sold-Fest", anfang}}));
  EXPECT_EQ(campaign::texteZu(k, "fest"), (Treffer{{"Sold-Fest", anfang}}));
  EXPECT_EQ(campaign::texteZu(k, "garde"), (Treffer{{"Sold der Garde", anfang}}));
  EXPECT_EQ(campaign::texteZu(k, "sold der garde"), (Treffer{{"Sold der Garde", ganz}}));
  EXPECT_TRUE(campaign::texteZu(k, "arde").empty());
  EXPECT_TRUE(campaign::texteZu(k, "").empty());
}

// Days asked one by one in any order, backwards across years' ends, get the texts the walk
// through the span gives them, in file order; a text that stands twice is met once.
TEST(Vorkommen, TagesverzeichnisInJederReihenfolge) {
  const campaign::Kampagne k = kampagne(
      "28. Rahja 1040 BF: Einmal\n"
      "jeden 5.: Sold\n"
      "28. Rahja: Tsatag\n"
      "Windstag ab 1. Praios 1040 bis 30. Rahja 1040: Wache\n"
      "letzter Windstag im Rahja: Turnier\n"
      "Rad: Werwolfnacht\n"
      "alle 10 Tage ab 25. Rahja 1039 bis 3. Rondra 1041: Bote\n"
      "jeden 5.: Sold\n"
      "2010-12-24: Heiligabend\n");
  const Tagesnummer von = tag("1. Rahja 1039");
  const Tagesnummer bis = tag("30. Rondra 1041");
  std::vector<std::vector<std::string_view>> erwartet(static_cast<std::size_t>(bis - von + 1));
  for (const campaign::Vorkommen& v : campaign::vorkommen(k, von, bis)) {
    erwartet[static_cast<std::size_t>(v.tag - von)].push_back(v.text);
  }
  campaign::Tagesverzeichnis verzeichnis(k);
  std::vector<std::string_view> texte;
  std::size_t gefunden = 0;
  for (Tagesnummer n = bis; n >= von; --n) {
    verzeichnis.texte(n, texte);
    EXPECT_EQ(texte, erwartet[static_cast<std::size_t>(n - von)]) << kurz(n);
    gefunden += texte.size();
  }
  EXPECT_GT(gefunden, 100U);
  verzeichnis.texte(calendar::letzterTag + 1, texte);
  EXPECT_TRUE(texte.empty());

  EXPECT_EQ(campaign::texteZu(k, "SOLD"), (std::vector<campaign::Texttreffer>{{"Sold", grammar::Treffer::ganz}}));
}

// The index of days answers as the rule does, for every kind with every value it may take
// (a day of the year, of the month, a weekday, each ordinal in each month, each phase,
// every N days) with and without limits, day by day: around 1040 BF, around Bosparan's
// fall and at both ends of the calendar; for a walk through a span and for days asked one
// by one.
TEST(Vorkommen, VerzeichnisWieDieRegel) {
  using campaign::Art;
  using campaign::Regel;
  const Tagesnummer ab = tag("12. Efferd 1040");
  const Tagesnummer bis = tag("3. Tag des Namenlosen 1041");
  std::vector<Regel> regeln;
  for (std::int8_t mon = 0; mon <= calendar::namenloserMonat; ++mon) {
    for (const int t : {1, 5, 28, 30}) {
      if (t <= calendar::monatslaenge(mon)) {
        regeln.push_back({.art = Art::jaehrlich, .tag = campaign::klein(t), .mon = mon});
      }
    }
    for (std::int8_t wtag = 0; wtag < static_cast<std::int8_t>(calendar::wochentage.size()); ++wtag) {
      for (const auto& o : campaign::ordnungswoerter) {
        // The five Nameless Days have one of each weekday at most.
        if (mon == calendar::namenloserMonat && o.nte > 1) {
          continue;
        }
        regeln.push_back({.art = Art::wochentagImMonat, .mon = mon, .wtag = wtag, .nte = campaign::klein(o.nte)});
      }
    }
  }
  for (std::int8_t t = 1; t <= calendar::tageJeMonat; ++t) {
    regeln.push_back({.art = Art::monatlich, .tag = t});
  }
  for (std::int8_t wtag = 0; wtag < static_cast<std::int8_t>(calendar::wochentage.size()); ++wtag) {
    regeln.push_back({.art = Art::woechentlich, .wtag = wtag});
  }
  for (std::int8_t phase = 0; phase < static_cast<std::int8_t>(calendar::madaphasen.size()); ++phase) {
    regeln.push_back({.art = Art::phase, .phase = phase});
  }
  for (const int schritt : {1, 3, 7, 10, 28, 366}) {
    regeln.push_back({.art = Art::alleNTage, .schritt = schritt, .ab = tag("25. Rahja 1039")});
    regeln.push_back({.art = Art::alleNTage, .schritt = schritt, .ab = tag("3. Praios 2 vor")});
  }
  for (const std::string_view einmal : {"12. Efferd 1040", "5. Tag des Namenlosen 1 vor", "1. Praios 1 nach"}) {
    regeln.push_back({.art = Art::einmal, .nummer = tag(einmal)});
  }
  regeln.push_back({.art = Art::spanne, .ab = tag("28. Rahja 1040"), .bis = tag("2. Praios 1041")});
  regeln.push_back({.art = Art::spanne, .ab = tag("1. Praios 1 vor"), .bis = tag("1. Praios 1 nach")});
  // Yearly spans of one day, a few, across the year's end, and of the whole year.
  for (const int laenge : {1, 3, 9, 365}) {
    regeln.push_back({.art = Art::jaehrlicheSpanne, .tag = 27, .mon = 11, .schritt = laenge});
    regeln.push_back({.art = Art::jaehrlicheSpanne, .tag = 5, .mon = 12, .schritt = laenge});
  }
  // Each repeating rule once more, within limits.
  const std::size_t ohneGrenzen = regeln.size();
  for (std::size_t i = 0; i < ohneGrenzen; ++i) {
    if (regeln[i].art != Art::einmal && regeln[i].art != Art::spanne) {
      Regel begrenzt = regeln[i];
      begrenzt.ab = std::max(begrenzt.ab, ab);
      begrenzt.bis = bis;
      regeln.push_back(begrenzt);
    }
  }
  std::string text;
  for (std::size_t i = 0; i < regeln.size(); ++i) {
    text += campaign::eintragszeile(regeln[i], fmt::format("e{}", i)) + "\n";
  }
  const campaign::Kampagne k = kampagne(text);
  ASSERT_EQ(k.eintraege().size(), regeln.size());
  ASSERT_TRUE(k.unlesbar().empty());

  campaign::Tagesverzeichnis verzeichnis(k);
  std::vector<std::string_view> texte;
  struct Spanne {
    Tagesnummer von;
    Tagesnummer bis;
  };
  std::size_t gefunden = 0;
  for (const Spanne spanne : {Spanne{tag("1. Praios 1039"), tag("5. Tag des Namenlosen 1042")},
                              Spanne{tag("1. Praios 3 vor"), tag("5. Tag des Namenlosen 2 nach")},
                              Spanne{calendar::ersterTag, calendar::ersterTag + 400},
                              Spanne{calendar::letzterTag - 400, calendar::letzterTag}}) {
    std::vector<std::vector<int>> erwartet(static_cast<std::size_t>(spanne.bis - spanne.von + 1));
    for (Tagesnummer n = spanne.von; n <= spanne.bis; ++n) {
      const campaign::Tagesmerkmale merkmale = campaign::merkmale(n);
      for (const campaign::Eintrag& e : k.eintraege()) {
        if (campaign::trifft(e.regel, merkmale)) {
          erwartet[static_cast<std::size_t>(n - spanne.von)].push_back(e.zeile);
        }
      }
    }
    std::vector<std::vector<int>> gelaufen(erwartet.size());
    for (const campaign::Vorkommen& v : campaign::vorkommen(k, spanne.von, spanne.bis)) {
      gelaufen[static_cast<std::size_t>(v.tag - spanne.von)].push_back(v.zeile);
    }
    for (Tagesnummer n = spanne.von; n <= spanne.bis; ++n) {
      const auto i = static_cast<std::size_t>(n - spanne.von);
      EXPECT_EQ(gelaufen[i], erwartet[i]) << kurz(n);
      std::vector<std::string_view> erwarteteTexte;
      for (const int zeile : erwartet[i]) {
        erwarteteTexte.push_back(k.eintraege().at(static_cast<std::size_t>(zeile - 1)).text);
      }
      verzeichnis.texte(n, texte);
      EXPECT_EQ(texte, erwarteteTexte) << kurz(n);
      gefunden += erwartet[i].size();
    }
  }
  EXPECT_GT(gefunden, 10000U);
}

// The sheets get each day's texts, in file order, from the campaign alone, the secret ones
// marked.
TEST(Vorkommen, InsMonatsUndJahresblatt) {
  const campaign::Kampagne k = kampagne(
      "jeden 5.: Sold\n"
      "5. Tag des Namenlosen: Letzter Tag\n"
      "geheim: Rad: Werwolfnacht\n");
  calendar::Monatsblatt namenlos = calendar::monatsblatt(12, 1040, calendar::Aera::nach);
  campaign::eintragen(k, namenlos);
  EXPECT_EQ(namenlos.tage.back().ereignisse, (std::vector<calendar::Ereignis>{{"Sold"}, {"Letzter Tag"}}));

  calendar::Jahresblatt jahr = calendar::jahresblatt(1040, calendar::Aera::nach);
  campaign::eintragen(k, jahr);
  std::size_t anzahl = 0;
  for (const calendar::Monatsblatt& monat : jahr.monate) {
    for (const Kalendertag& t : monat.tage) {
      const bool rad = t.phasenbeginn && t.tag.phase == 2;
      std::vector<calendar::Ereignis> erwartet;
      if (t.tag.tag == 5) {
        erwartet.push_back({"Sold"});
      }
      if (t.tag.tag == 5 && t.tag.mon == 12) {
        erwartet.push_back({"Letzter Tag"});
      }
      if (rad) {
        erwartet.push_back({"Werwolfnacht", true});
      }
      EXPECT_EQ(t.ereignisse, erwartet) << kurz(t.nummer);
      anzahl += t.ereignisse.size();
    }
  }
  EXPECT_EQ(anzahl, campaign::vorkommen(k, jahr.monate.front().erster(), jahr.monate.back().letzter()).size());
}

// An anniversary counts the whole years since its first day, reckoned here from the years'
// numbers: before that day it does not occur; "{{" and "}}" write a brace, any other brace
// stays; "{n}" in an entry that does not recur yearly from a day stays as it is.
TEST(Vorkommen, JahrestageZaehlenDieJahre) {
  const campaign::Kampagne k = kampagne(
      "28. Rahja ab 28. Rahja 1033 BF: Alriks {n}. Tsatag\n"
      "erster Erdtag im Rondra ab 1. Praios 1038 BF: {{Turnier}} Nr. {n} {x}\n"
      "28. Rahja ab 1. Rahja 1035 BF: {n}/{n}\n"
      "Windstag: Markt {n}\n"
      "28. Rahja: Fest {n}\n");
  ASSERT_EQ(k.eintraege().size(), 5U);
  std::vector<std::string> gesehen;
  for (const campaign::Vorkommen& v :
       campaign::vorkommen(k, tag("1. Praios 1031"), tag("5. Tag des Namenlosen 1040"))) {
    if (v.zeile != 4) {
      gesehen.push_back(fmt::format("{} {}", kurz(v.tag), v.text));
    }
  }
  std::vector<std::string> erwartet;
  for (int jahr = 1031; jahr <= 1040; ++jahr) {
    for (Tagesnummer n = tag(fmt::format("1. Praios {}", jahr));
         n <= tag(fmt::format("5. Tag des Namenlosen {}", jahr)); ++n) {
      const Kalendertag t = calendar::kalendertag(n);
      if (t.tag.wtag == 0 && t.tag.mon == 1 && t.tag.tag <= 7 && jahr >= 1038) {
        erwartet.push_back(fmt::format("{} {{Turnier}} Nr. {} {{x}}", kurz(n), jahr - 1038));
      }
      if (t.tag.tag == 28 && t.tag.mon == 11) {
        if (jahr >= 1033) {
          erwartet.push_back(fmt::format("{} Alriks {}. Tsatag", kurz(n), jahr - 1033));
        }
        if (jahr >= 1035) {
          erwartet.push_back(fmt::format("{} {}/{}", kurz(n), jahr - 1035, jahr - 1035));
        }
        erwartet.push_back(fmt::format("{} Fest {{n}}", kurz(n)));
      }
    }
  }
  EXPECT_EQ(gesehen, erwartet);
  EXPECT_EQ(campaign::vorkommen(k, tag("6. Rondra 1040"), tag("12. Rondra 1040")).front().text, "Markt {n}");

  // The index of days and the next day show the same texts.
  campaign::Tagesverzeichnis verzeichnis(k);
  std::vector<std::string_view> texte;
  verzeichnis.texte(tag("28. Rahja 1040"), texte);
  EXPECT_EQ(texte, (std::vector<std::string_view>{"Alriks 7. Tsatag", "5/5", "Markt {n}", "Fest {n}"}));
  const std::vector<campaign::Vorkommen> naechstes = campaign::naechste(k, tag("1. Praios 1050"), "Alriks {n}. Tsatag");
  ASSERT_EQ(naechstes.size(), 1U);
  EXPECT_EQ(naechstes.front().text, "Alriks 17. Tsatag");
}

// A secret entry occurs as any other, marked; what players see leaves it out, in the walk,
// the index of days and the sheets alike. "geheim:" with nothing after it or before the
// campaign's day is no entry.
TEST(Vorkommen, GeheimesNurFuerDieSpielleitung) {
  const campaign::Kampagne k = kampagne(
      "geheim: 28. Rahja 1040 BF: Der Verräter schlägt zu\n"
      "28. Rahja: Alriks Tsatag\n"
      "Geheim: 27. Rahja bis 29. Rahja: Wache\n"
      "geheim:\n"
      "geheim: Kampagnentag: 3. Rondra 1040 BF\n"
      "geheim:Windstag\n");
  EXPECT_EQ(k.unlesbar(), (std::vector<int>{4, 5, 6}));
  EXPECT_FALSE(k.tag().has_value());
  const Tagesnummer t = tag("28. Rahja 1040");
  EXPECT_EQ(campaign::vorkommen(k, t, t),
            (std::vector<campaign::Vorkommen>{
                {t, 1, "Der Verräter schlägt zu", true}, {t, 2, "Alriks Tsatag", false}, {t, 3, "Wache", true}}));
  EXPECT_EQ(campaign::vorkommen(k, t - 1, t + 1, campaign::Sicht::spieler),
            (std::vector<campaign::Vorkommen>{{t, 2, "Alriks Tsatag", false}}));
  campaign::Tagesverzeichnis spieler(k, campaign::Sicht::spieler);
  std::vector<campaign::Vorkommen> amTag;
  spieler.vorkommen(t, amTag);
  EXPECT_EQ(amTag, (std::vector<campaign::Vorkommen>{{t, 2, "Alriks Tsatag", false}}));
  calendar::Monatsblatt rahja = calendar::monatsblattVon(t);
  campaign::eintragen(k, rahja, campaign::Sicht::spieler);
  EXPECT_EQ(rahja.tage.at(27).ereignisse, (std::vector<calendar::Ereignis>{{"Alriks Tsatag"}}));
  EXPECT_TRUE(rahja.tage.at(26).ereignisse.empty());
}

// A span's run holds the day within the rule's limits; a yearly one across the year's end
// runs on through the Nameless Days; the line written reads back as the same rule.
TEST(Vorkommen, SpannenUndIhreTage) {
  const campaign::Kampagne k = kampagne(
      "3. Rahja 1040 BF bis 5. Rahja 1040 BF: Reise nach Punin\n"
      "28. Rahja bis 2. Praios ab 1. Praios 1040: Winterlager\n"
      "5. Rahja 1040 bis 3. Rahja 1040: rückwärts\n"
      "3. Rahja 1040 ab 1. Rahja 1040: begrenzt\n");
  EXPECT_EQ(k.unlesbar(), (std::vector<int>{3, 4}));
  const campaign::Regel& reise = k.eintraege().at(0).regel;
  const campaign::Regel& lager = k.eintraege().at(1).regel;
  EXPECT_EQ(campaign::lauftage(reise, tag("4. Rahja 1040")),
            (campaign::Lauftage{tag("3. Rahja 1040"), tag("5. Rahja 1040")}));
  EXPECT_EQ(campaign::lauftage(reise, tag("6. Rahja 1040")), std::nullopt);
  EXPECT_EQ(campaign::lauftage(lager, tag("3. Tag des Namenlosen 1041")),
            (campaign::Lauftage{tag("28. Rahja 1041"), tag("2. Praios 1042")}));
  // In its first year the run that began the year before is cut at its "ab".
  EXPECT_EQ(campaign::lauftage(lager, tag("2. Praios 1040")),
            (campaign::Lauftage{tag("1. Praios 1040"), tag("2. Praios 1040")}));
  for (const campaign::Eintrag& e : k.eintraege()) {
    const campaign::Kampagne wieder = kampagne(campaign::eintragszeile(e.regel, e.text));
    ASSERT_EQ(wieder.eintraege().size(), 1U) << campaign::eintragszeile(e.regel, e.text);
    EXPECT_EQ(wieder.eintraege().front().regel, e.regel) << campaign::eintragszeile(e.regel, e.text);
  }
  EXPECT_EQ(campaign::wannText(lager), "28. Rahja bis 2. Praios ab 1. Praios 1040 BF");
}

}  // namespace
