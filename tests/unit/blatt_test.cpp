#include "calendar/blatt.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "calendar/rechnung.hpp"
#include "hilfen.hpp"

namespace {

using calendar::Aera;
using calendar::TAdat;
using hilfen::datum;
using hilfen::iso;

// Every month of whole years (a leap year, the year 1 nach, a year before the earthly year 1,
// the last year with earthly dates and one after it): each day reckoned as the calendar
// reckons it, in exactly one place of the weeks, under its weekday, the weeks in order; the
// holiday spans cover exactly the days the holiday table names; the earthly span runs from
// the first day's date to the last day's last date.
TEST(Blatt, MonateGanzerJahreGegenDieRechnung) {
  struct Jahresfall {
    int jahr;
    Aera aera;
  };
  for (const Jahresfall fall : {Jahresfall{1031, Aera::nach}, Jahresfall{1, Aera::nach}, Jahresfall{1000, Aera::vor},
                                Jahresfall{9022, Aera::nach}, Jahresfall{9999, Aera::nach}}) {
    const calendar::Jahresblatt jahr = calendar::jahresblatt(fall.jahr, fall.aera);
    ASSERT_EQ(jahr.monate.size(), 13U);
    int phasenbeginne = 0;
    for (int mon = 0; mon <= calendar::namenloserMonat; ++mon) {
      const calendar::Monatsblatt& monat = jahr.monate.at(static_cast<std::size_t>(mon));
      EXPECT_EQ(monat.mon, mon);
      ASSERT_EQ(monat.tage.size(), static_cast<std::size_t>(calendar::monatslaenge(mon)));
      std::vector<int> gesehen(monat.tage.size(), 0);
      std::size_t vorheriger = 0;
      bool erster = true;
      for (const calendar::Woche& woche : monat.wochen) {
        for (std::size_t spalte = 0; spalte < calendar::wochenlaenge; ++spalte) {
          if (const auto platz = woche.at(spalte)) {
            ++gesehen.at(*platz);
            EXPECT_EQ(static_cast<std::size_t>(monat.tage.at(*platz).tag.wtag), spalte);
            EXPECT_TRUE(erster || *platz == vorheriger + 1) << "days in order";
            vorheriger = *platz;
            erster = false;
          }
        }
      }
      EXPECT_EQ(gesehen, std::vector<int>(monat.tage.size(), 1)) << fall.jahr << " " << mon;
      std::map<int, std::vector<std::string_view>> ausSpannen;
      for (const calendar::Feiertagsspanne& spanne : monat.feiertage) {
        ASSERT_LE(spanne.von, spanne.bis);
        for (int tag = spanne.von; tag <= spanne.bis; ++tag) {
          ausSpannen[tag].push_back(spanne.text);
        }
      }
      for (const calendar::Kalendertag& t : monat.tage) {
        const TAdat erwartet =
            calendar::tageswerte(static_cast<int>(&t - monat.tage.data()), mon, fall.jahr, fall.aera);
        EXPECT_EQ(t.tag, erwartet);
        EXPECT_EQ(calendar::tagesnummer(t.tag), t.nummer);
        EXPECT_EQ(t.phasenbeginn, calendar::tagAusNummer(t.nummer - 1).phase != t.tag.phase) << t.nummer;
        phasenbeginne += t.phasenbeginn ? 1 : 0;
        std::vector<std::string_view> feiertage;
        for (const calendar::Feiertag& zeile : calendar::feiertage) {
          if (zeile.mon == mon && calendar::enthaelt(zeile, t.tag.tag)) {
            feiertage.push_back(zeile.text);
          }
        }
        EXPECT_EQ(t.feiertage, feiertage);
        EXPECT_EQ(ausSpannen[t.tag.tag], feiertage) << mon << " " << t.tag.tag;
        if (t.irdisch) {
          EXPECT_EQ(calendar::aventurisch(t.irdisch->erster), t.tag);
          EXPECT_EQ(calendar::aventurisch(t.irdisch->letzter), t.tag);
        }
      }
      EXPECT_EQ(monat.irdisch.has_value(), monat.tage.front().irdisch.has_value());
      if (monat.irdisch) {
        EXPECT_EQ(monat.irdisch->erster, monat.tage.front().irdisch->erster);
        EXPECT_EQ(monat.irdisch->letzter, monat.tage.back().irdisch->letzter);
      }
    }
    // a phase lasts seven days: a year holds 52 or 53 begins (more where the count jumps)
    EXPECT_GE(phasenbeginne, 52) << fall.jahr;
    const int irdisch = calendar::irdischesJahr(fall.jahr, fall.aera);
    EXPECT_EQ(jahr.irdischesJahr.has_value(), irdisch >= 1 && irdisch <= 9999);
  }
}

// Days in a row with the same text are one span, however the table writes them.
TEST(Blatt, FeiertagsspannenUndIrdischeSpanne) {
  const calendar::Jahresblatt jahr = calendar::jahresblatt(1031, Aera::nach);
  const auto spannen = [&jahr](int mon) { return jahr.monate.at(static_cast<std::size_t>(mon)).feiertage; };
  EXPECT_EQ(spannen(11),
            (std::vector<calendar::Feiertagsspanne>{{1, 7, "Fest der Freuden"}, {30, 30, "Reinigungsfest"}}));
  EXPECT_EQ(spannen(1).at(1), (calendar::Feiertagsspanne{6, 9, "Nationalfeiertag"}));
  EXPECT_EQ(spannen(1).at(2), (calendar::Feiertagsspanne{15, 16, "Schwertfest"}));
  EXPECT_EQ(spannen(3).at(0), (calendar::Feiertagsspanne{1, 1, "Tag der Heimkehr, Fest der eingebrachten Früchte"}));
  EXPECT_EQ(spannen(3).at(1), (calendar::Feiertagsspanne{2, 3, "Fest der eingebrachten Früchte"}));
  // Tag der Erneuerung ends Tsa and begins Phex: two months, two spans.
  EXPECT_EQ(spannen(7).back(), (calendar::Feiertagsspanne{30, 30, "Tag der Erneuerung"}));
  // The Nameless Days of a leap year end on 31 December, of another year on the 31st as well.
  EXPECT_EQ(iso(jahr.monate.at(12).irdisch->erster), "2008-12-26");
  EXPECT_EQ(iso(jahr.monate.at(12).irdisch->letzter), "2008-12-31");
  EXPECT_EQ(iso(calendar::jahresblatt(1030, Aera::nach).monate.at(12).irdisch->letzter), "2007-12-31");
  EXPECT_EQ(jahr.irdischesJahr, 2008);
  EXPECT_FALSE(calendar::jahresblatt(978, Aera::vor).irdischesJahr);
  EXPECT_EQ(fmt::format("{}", calendar::Monatstitel{jahr.monate.at(12)}),
            "Tage des Namenlosen 1031 nach Bosparans Fall");
  EXPECT_EQ(fmt::format("{}", calendar::Jahrestitel{1, Aera::vor}), "1 vor Bosparans Fall");
}

// Stepping by months counts the Nameless Days as a month; by years keeps the month; both
// stop at the ends of the calendar.
TEST(Blatt, BlaetternUmMonateUndJahre) {
  const calendar::Tagesnummer heiligabend = calendar::tagesnummer(datum(2010, 12, 24));  // 28 Rahja 1033
  const auto monatVon = [](calendar::Tagesnummer n) { return calendar::tagAusNummer(n); };
  EXPECT_EQ(monatVon(*calendar::monatNach(heiligabend, 1)), calendar::tageswerte(0, 12, 1033, Aera::nach));
  EXPECT_EQ(monatVon(*calendar::monatNach(heiligabend, 2)), calendar::tageswerte(0, 0, 1034, Aera::nach));
  EXPECT_EQ(monatVon(*calendar::monatNach(heiligabend, -11)), calendar::tageswerte(0, 0, 1033, Aera::nach));
  EXPECT_EQ(monatVon(*calendar::monatNach(heiligabend, -12)), calendar::tageswerte(0, 12, 1032, Aera::nach));
  EXPECT_EQ(monatVon(*calendar::monatNach(heiligabend, 0)), calendar::tageswerte(0, 11, 1033, Aera::nach));
  EXPECT_EQ(monatVon(*calendar::jahrNach(heiligabend, -1033)), calendar::tageswerte(0, 11, 1, Aera::vor));
  EXPECT_EQ(monatVon(*calendar::jahrNach(heiligabend, 1)), calendar::tageswerte(0, 11, 1034, Aera::nach));
  EXPECT_FALSE(calendar::monatNach(calendar::letzterTag, 1));
  EXPECT_FALSE(calendar::monatNach(calendar::ersterTag, -1));
  EXPECT_FALSE(calendar::jahrNach(calendar::letzterTag - 100, 1));
  EXPECT_TRUE(calendar::jahrNach(calendar::letzterTag - 400, 1));
  EXPECT_EQ(calendar::monatNach(calendar::letzterTag, 0), calendar::letzterTag - 4);
  EXPECT_EQ(calendar::monatNach(calendar::ersterTag + 400, -14), calendar::ersterTag);
}

// Every month of four centuries fits a grid of hoechstensWochen rows and some month fills
// it; every 30-day month spans at least wenigstensWochen, some no more; a month's page has
// never fewer rows than that, the Nameless Days' too.
TEST(Blatt, WochenzeilenAllerMonate) {
  std::size_t meiste = 0;
  std::size_t wenigste = calendar::hoechstensWochen;
  for (int jahr = 900; jahr < 1300; ++jahr) {
    for (const calendar::Monatsblatt& monat : calendar::jahresblatt(jahr, Aera::nach).monate) {
      meiste = std::max(meiste, monat.wochen.size());
      if (monat.mon != calendar::namenloserMonat) {
        wenigste = std::min(wenigste, monat.wochen.size());
      }
      EXPECT_EQ(monat.wochenzeilen(), std::max(monat.wochen.size(), calendar::wenigstensWochen));
    }
  }
  EXPECT_EQ(meiste, calendar::hoechstensWochen);
  EXPECT_EQ(wenigste, calendar::wenigstensWochen);
  EXPECT_EQ(calendar::hoechstensWochen, 6U);
  EXPECT_EQ(calendar::wenigstensWochen, 5U);
  EXPECT_EQ(calendar::jahresblatt(1031, Aera::nach).monate.at(12).wochenzeilen(), 5U);
}

// A cell's lines: its holidays, then the campaign's events, in their orders.
TEST(Blatt, ZellzeilenErstFeiertageDannEreignisse) {
  calendar::Kalendertag tag = calendar::monatsblatt(3, 1040, Aera::nach).tage.front();  // 1 Efferd
  tag.ereignisse = {{"Markt"}, {"Sold", true}};
  EXPECT_EQ(calendar::zellzeilen(tag), (std::vector<calendar::Zellzeile>{
                                           {"Tag der Heimkehr, Fest der eingebrachten Früchte", true},
                                           {"Markt", false},
                                           {"Sold", false, true},
                                       }));
  tag.feiertage = {"A", "B"};
  tag.ereignisse = {};
  EXPECT_EQ(calendar::zellzeilen(tag), (std::vector<calendar::Zellzeile>{{"A", true}, {"B", true}}));
  EXPECT_TRUE(calendar::zellzeilen(calendar::monatsblatt(4, 1040, Aera::nach).tage.at(20)).empty());
}

// The legend has the holidays' mark always, the events' two where a day has events, the
// secret events' where one is secret, the campaign's day where it lies in the sheet, and its keeping a holiday's or an
// event's mark where it has one: in a month, and in a year through any month.
TEST(Blatt, LegendeNachDemGezeigten) {
  using calendar::Marke;
  calendar::Jahresblatt jahr = calendar::jahresblatt(1031, Aera::nach);
  jahr.monate.at(4).tage.at(9).ereignisse = {{"Turnier"}};
  jahr.monate.at(7).tage.at(2).ereignisse = {{"Markt"}, {"Verrat", true}};
  const calendar::Tagesnummer namenlos = jahr.monate.at(12).letzter();
  const calendar::Tagesnummer turnier = jahr.monate.at(4).tage.at(9).nummer;
  const calendar::Tagesnummer heimkehr = jahr.monate.at(3).erster();  // Tag der Heimkehr, no events
  const calendar::Tagesnummer ruhig = std::ranges::find_if(jahr.monate.at(3).tage, [](const calendar::Kalendertag& t) {
                                        return t.feiertage.empty();
                                      })->nummer;
  const auto marken = [](const calendar::Legende& legende) {
    std::vector<Marke> m;
    for (const calendar::Legendeneintrag& e : legende.eintraege) {
      m.push_back(e.marke);
    }
    return m;
  };
  struct Fall {
    const char* name;
    calendar::Legende legende;
    std::vector<Marke> erwartet;
  };
  const std::vector<Fall> faelle{
      {"ohne alles", calendar::legende(jahr.monate.at(3), std::nullopt), {Marke::feiertag}},
      {"Kampagnentag anderswo", calendar::legende(jahr.monate.at(3), namenlos), {Marke::feiertag}},
      {"Ereignisse",
       calendar::legende(jahr.monate.at(4), std::nullopt),
       {Marke::feiertag, Marke::ereignis, Marke::feiertagUndEreignis}},
      {"ein geheimes",
       calendar::legende(jahr.monate.at(7), std::nullopt),
       {Marke::feiertag, Marke::ereignis, Marke::feiertagUndEreignis, Marke::geheim}},
      {"Kampagnentag", calendar::legende(jahr.monate.at(3), ruhig), {Marke::feiertag, Marke::kampagnentag}},
      {"Jahr",
       calendar::legende(jahr, ruhig),
       {Marke::feiertag, Marke::ereignis, Marke::feiertagUndEreignis, Marke::geheim, Marke::kampagnentag}},
      {"anderes Jahr", calendar::legende(calendar::jahresblatt(1032, Aera::nach), namenlos), {Marke::feiertag}},
      {"Kampagnentag mit Ereignis",
       calendar::legende(jahr.monate.at(4), turnier),
       {Marke::feiertag, Marke::ereignis, Marke::feiertagUndEreignis, Marke::kampagnentag,
        Marke::kampagnentagMitZeichen}},
      {"Kampagnentag am Feiertag",
       calendar::legende(jahr.monate.at(3), heimkehr),
       {Marke::feiertag, Marke::kampagnentag, Marke::kampagnentagMitZeichen}},
      {"Jahr, Kampagnentag mit Ereignis",
       calendar::legende(jahr, turnier),
       {Marke::feiertag, Marke::ereignis, Marke::feiertagUndEreignis, Marke::geheim, Marke::kampagnentag,
        Marke::kampagnentagMitZeichen}},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(marken(fall.legende), fall.erwartet) << fall.name;
    for (const Marke marke : {Marke::feiertag, Marke::ereignis, Marke::feiertagUndEreignis, Marke::geheim,
                              Marke::kampagnentag, Marke::kampagnentagMitZeichen}) {
      EXPECT_EQ(fall.legende.hat(marke), std::ranges::find(fall.erwartet, marke) != fall.erwartet.end()) << fall.name;
    }
  }
  EXPECT_EQ(calendar::legende(jahr, namenlos).eintraege.at(2).bedeutung, "Feiertag und Ereignis");
}

}  // namespace
