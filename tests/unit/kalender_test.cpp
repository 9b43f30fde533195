#include "calendar/kalender.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "hilfen.hpp"

namespace {

using calendar::Aera;
using calendar::TAdat;
using hilfen::datum;
using hilfen::iso;
using namespace std::chrono;

// Every earthly day of the years 1..9999: its count gives back its values and its date
// (31 December of a leap year the 30th, the same Aventurian day), and the next count is
// the next Aventurian day.
TEST(Kalender, JederIrdischeTagGegenDieRechnung) {
  int fehler = 0;
  for (sys_days d = datum(1, 1, 1); d <= datum(9999, 12, 31) && fehler < 10; d += days{1}) {
    const TAdat tag = calendar::aventurisch(d);
    const calendar::Tagesnummer nummer = calendar::tagesnummer(d);
    const bool schaltSilvester = platform::tagDesJahres(d) == 366;
    const auto irdisch = calendar::irdischVon(nummer);
    if (calendar::tagAusNummer(nummer) != tag || irdisch != (schaltSilvester ? d - days{1} : d) ||
        calendar::tagesnummer(tag) != nummer) {
      ++fehler;
      ADD_FAILURE() << iso(d) << ": Nummer " << nummer << ", zurück "
                    << testing::PrintToString(calendar::tagAusNummer(nummer));
    }
  }
}

// The counts run through the whole range without a gap, the era turns at 1 vor / 1 nach,
// and every day reads back to its count, before the earthly year 1 too.
TEST(Kalender, NummernOhneLueckeUeberDenGanzenBereich) {
  EXPECT_EQ(calendar::tagAusNummer(calendar::ersterTag), (calendar::tageswerte(0, 0, 9999, Aera::vor)));
  EXPECT_EQ(calendar::tagAusNummer(calendar::letzterTag), (calendar::tageswerte(4, 12, 9999, Aera::nach)));
  int fehler = 0;
  for (calendar::Tagesnummer n = calendar::ersterTag; n <= calendar::letzterTag && fehler < 10; ++n) {
    const TAdat tag = calendar::tagAusNummer(n);
    if (calendar::tagesnummer(tag) != n || tag != calendar::tageswerte(tag.tag - 1, tag.mon, tag.jahr, tag.vor)) {
      ++fehler;
      ADD_FAILURE() << n << ": " << testing::PrintToString(tag);
    }
  }
  EXPECT_EQ(calendar::tagAusNummer(calendar::tagesnummer(datum(977, 12, 31)) + 1).vor, Aera::nach);
  EXPECT_FALSE(calendar::irdischVon(calendar::tagesnummer(datum(1, 1, 1)) - 1));
  EXPECT_FALSE(calendar::irdischVon(calendar::letzterTag));  // 9999 nach is the earthly year 10976
}

// Every month of a few years (a leap year, the year 1 nach, a year before the earthly
// year 1): its days in order, each as the reckoning gives it, the holidays of the table,
// and a phase begin where the phase differs from the day before.
TEST(Kalender, MonateGegenDieRechnung) {
  struct Jahresfall {
    int jahr;
    Aera aera;
  };
  for (const Jahresfall fall : {Jahresfall{1031, Aera::nach}, Jahresfall{1, Aera::nach}, Jahresfall{1012, Aera::nach},
                                Jahresfall{1000, Aera::vor}, Jahresfall{9999, Aera::nach}}) {
    const calendar::Jahr jahr = calendar::jahr(fall.jahr, fall.aera);
    ASSERT_EQ(jahr.monate.size(), 13U);
    int phasenbeginne = 0;
    for (int mon = 0; mon <= calendar::namenloserMonat; ++mon) {
      const calendar::Monat& monat = jahr.monate.at(static_cast<std::size_t>(mon));
      EXPECT_EQ(monat.mon, mon);
      ASSERT_EQ(monat.tage.size(), static_cast<std::size_t>(calendar::monatslaenge(mon)));
      for (const calendar::Kalendertag& t : monat.tage) {
        const TAdat erwartet =
            calendar::tageswerte(static_cast<int>(&t - monat.tage.data()), mon, fall.jahr, fall.aera);
        EXPECT_EQ(t.tag, erwartet);
        EXPECT_EQ(calendar::tagesnummer(t.tag), t.nummer);
        const TAdat davor = calendar::tagAusNummer(t.nummer - 1);
        EXPECT_EQ(t.phasenbeginn, davor.phase != t.tag.phase) << t.nummer;
        phasenbeginne += t.phasenbeginn ? 1 : 0;
        std::vector<std::string_view> feiertage;
        for (const calendar::Feiertag& zeile : calendar::feiertage) {
          if (zeile.mon == mon && calendar::enthaelt(zeile, t.tag.tag)) {
            feiertage.push_back(zeile.text);
          }
        }
        EXPECT_EQ(t.feiertage, feiertage);
        if (const auto d = t.irdisch) {
          EXPECT_EQ(calendar::aventurisch(*d), t.tag);
        }
      }
    }
    // a phase lasts seven days: a year holds 52 or 53 begins (more where the count jumps)
    EXPECT_GE(phasenbeginne, 52) << fall.jahr;
  }
  EXPECT_EQ(iso(*calendar::jahr(1031, Aera::nach).monate.at(12).tage.at(4).irdisch), "2008-12-30");
}

// The count jumps at the years' ends: 31 December 1989 is phase 0 (count 370),
// 1 January 1990 phase 0 again (count 0), and the new phase 1 begins on 9 January 1990.
TEST(Kalender, PhasenbeginnUeberDenJahreswechsel) {
  const calendar::Kalendertag silvester = calendar::kalendertag(calendar::tagesnummer(datum(1989, 12, 31)));
  const calendar::Kalendertag neujahr = calendar::kalendertag(calendar::tagesnummer(datum(1990, 1, 1)));
  EXPECT_EQ(silvester.tag.phase, 0);
  EXPECT_EQ(neujahr.tag.phase, 0);
  EXPECT_FALSE(neujahr.phasenbeginn);
  EXPECT_TRUE(calendar::kalendertag(calendar::tagesnummer(datum(1990, 1, 9))).phasenbeginn);
  EXPECT_FALSE(calendar::kalendertag(calendar::tagesnummer(datum(1990, 1, 8))).phasenbeginn);
  // From 1990 on the count falls by 363 at each year's end: in some years 1 Praios begins
  // a phase that the count alone would have begun days later.
  int beginneAmNeujahr = 0;
  for (int jahr = 1991; jahr < 2100; ++jahr) {
    beginneAmNeujahr += calendar::kalendertag(calendar::tagesnummer(datum(jahr, 1, 1))).phasenbeginn ? 1 : 0;
  }
  EXPECT_GT(beginneAmNeujahr, 0);
}

TEST(Kalender, NaechsterTagUndTageZwischen) {
  const calendar::Tagesnummer heiligabend = calendar::tagesnummer(datum(2010, 12, 24));
  // the next full moon ("Rad") begins after the day itself
  const auto rad = calendar::naechsterTag(
      heiligabend, [](const calendar::Kalendertag& t) { return t.phasenbeginn && t.tag.phase == 2; });
  ASSERT_TRUE(rad);
  EXPECT_GT(rad->nummer, heiligabend);
  EXPECT_EQ(rad->tag.phase, 2);
  EXPECT_NE(calendar::tagAusNummer(rad->nummer - 1).phase, 2);
  for (calendar::Tagesnummer n = heiligabend + 1; n < rad->nummer; ++n) {
    EXPECT_FALSE(calendar::kalendertag(n).phasenbeginn && calendar::kalendertag(n).tag.phase == 2) << n;
  }
  // a day that is its own wish is not counted: the next 1 Praios is a year on
  const calendar::Tagesnummer neujahr = calendar::tagesnummer(datum(2011, 1, 1));
  const auto praios =
      calendar::naechsterTag(neujahr, [](const calendar::Kalendertag& t) { return t.tag.tag == 1 && t.tag.mon == 0; });
  ASSERT_TRUE(praios);
  EXPECT_EQ(calendar::tageZwischen(neujahr, praios->nummer), 365);
  // nothing after the last day
  EXPECT_FALSE(calendar::naechsterTag(calendar::letzterTag, [](const calendar::Kalendertag&) { return true; }));
  EXPECT_EQ(calendar::tageZwischen(praios->nummer, neujahr), -365);
}

}  // namespace
