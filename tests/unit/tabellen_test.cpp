#include "calendar/tabellen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calendar::feiertagText;

// The tables are shown to the user letter by letter, so each is compared with its list once.
template <typename Tabelle>
std::vector<std::string_view> alsListe(const Tabelle& tabelle) {
  return {tabelle.begin(), tabelle.end()};
}

TEST(Namenstabellen, HabenGenauDieseEintraegeInDieserReihenfolge) {
  using Liste = std::vector<std::string_view>;
  EXPECT_EQ(alsListe(calendar::wochentage),
            (Liste{"Erdtag", "Markttag", "Praiostag", "Rohalstag", "Feuertag", "Wassertag", "Windstag"}));
  EXPECT_EQ(alsListe(calendar::monate), (Liste{"Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun",
                                               "Tsa", "Phex", "Peraine", "Ingerimm", "Rahja", "Tag des Namenlosen"}));
  EXPECT_EQ(alsListe(calendar::monatsliste),
            (Liste{"Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun", "Tsa", "Phex", "Peraine",
                   "Ingerimm", "Rahja", "Tage des Namenlosen"}));
  EXPECT_EQ(alsListe(calendar::zyklus7), (Liste{"Simia", "Horas", "Ucuri", "Nandus", "Kor", "Marbo", "Aves"}));
  EXPECT_EQ(alsListe(calendar::zyklus6), (Liste{"Horas", "Simia", "Levthan", "Kor", "Ucuri", "Marbo"}));
  EXPECT_EQ(alsListe(calendar::zyklus5), (Liste{"Simia", "Aves", "Kor", "Ucuri", "Marbo"}));
  EXPECT_EQ(alsListe(calendar::madaphasen), (Liste{"Tote Mada", "Kelch", "Rad", "Helm"}));
}

struct Zeile {
  int von;
  int bis;
  int mon;
  std::string_view text;
};

constexpr std::array<Zeile, 40> erwarteteFeiertage{{
    {1, 1, 0, "Sommersonnenwende"},
    {2, 2, 0, "Praiosfest"},
    {3, 3, 0, "Greifenfest"},
    {5, 5, 1, "Tag des Schwurs"},
    {6, 9, 1, "Nationalfeiertag"},
    {15, 15, 1, "Schwertfest"},
    {16, 16, 1, "Schwertfest"},
    {1, 1, 2, "Tag des Wassers"},
    {16, 16, 2, "Nebelfest"},
    {30, 30, 2, "Fischerfest und Prüfungsfest"},
    {1, 1, 3, "Tag der Heimkehr, Fest der eingebrachten Früchte"},
    {2, 2, 3, "Fest der eingebrachten Früchte"},
    {3, 3, 3, "Fest der eingebrachten Früchte"},
    {4, 4, 3, "Tag der Helden"},
    {12, 12, 3, "Tag der Treue"},
    {29, 29, 3, "Tag des Hl. Gilborn"},
    {1, 1, 4, "Totenfest"},
    {30, 30, 4, "Tag des großen Schlafes"},
    {7, 7, 5, "Rohals Verhüllung"},
    {30, 30, 5, "Erleuchtungsfest"},
    {1, 1, 6, "Tag der Jagd"},
    {30, 30, 6, "Tag der Ifirn"},
    {30, 30, 7, "Tag der Erneuerung"},
    {1, 1, 8, "Tag der Erneuerung"},
    {16, 16, 8, "Tag des Phex"},
    {24, 24, 8, "Glückstag"},
    {30, 30, 8, "Versenkungsfest"},
    {1, 1, 9, "Saatfest"},
    {4, 4, 9, "Tag der Hl. Thalionmel"},
    {1, 1, 10, "Tag des Feuers"},
    {8, 8, 10, "Tag des Aufbruchs"},
    {21, 21, 10, "Tag der Waffenschmiede"},
    {22, 22, 10, "Schlacht an der Trollpforte"},
    {1, 7, 11, "Fest der Freuden"},
    {30, 30, 11, "Reinigungsfest"},
    {1, 1, 12, "Isyahadin"},
    {2, 2, 12, "Aphestadil"},
    {3, 3, 12, "Rahastes"},
    {4, 4, 12, "Madaraestra"},
    {5, 5, 12, "Shihayazad"},
}};

// The fixed-width forms the description is written from say the tables' words, letter for
// letter and in the same order.
template <typename Tabelle, typename FesteTexte>
std::vector<std::string_view> texteDerFestenForm(const Tabelle& tabelle, const FesteTexte& feste) {
  EXPECT_EQ(feste.size(), tabelle.size());
  std::vector<std::string_view> texte;
  texte.reserve(feste.size());
  for (const auto& fest : feste) {
    texte.push_back(fest.text());
  }
  return texte;
}

TEST(Namenstabellen, FesteFormenSagenDieWorteDerTabellen) {
  EXPECT_EQ(texteDerFestenForm(calendar::wochentage, calendar::wochentagTexte), alsListe(calendar::wochentage));
  EXPECT_EQ(texteDerFestenForm(calendar::monate, calendar::monatsTexte), alsListe(calendar::monate));
  EXPECT_EQ(texteDerFestenForm(calendar::zyklus7, calendar::zyklus7Texte), alsListe(calendar::zyklus7));
  EXPECT_EQ(texteDerFestenForm(calendar::zyklus6, calendar::zyklus6Texte), alsListe(calendar::zyklus6));
  EXPECT_EQ(texteDerFestenForm(calendar::zyklus5, calendar::zyklus5Texte), alsListe(calendar::zyklus5));
  EXPECT_EQ(texteDerFestenForm(calendar::madaphasen, calendar::madaphasenTexte), alsListe(calendar::madaphasen));
  EXPECT_EQ(calendar::aeraText(calendar::vorWort).text(), "vor");
  EXPECT_EQ(calendar::aeraText(calendar::nachWort).text(), "nach");
}

TEST(Feiertagstabelle, HatGenauDieseZeilenInDieserReihenfolge) {
  ASSERT_EQ(calendar::feiertage.size(), erwarteteFeiertage.size());
  for (std::size_t i = 0; i < erwarteteFeiertage.size(); ++i) {
    const auto& ist = calendar::feiertage.at(i);
    const auto& soll = erwarteteFeiertage.at(i);
    EXPECT_EQ(ist.vonTag, soll.von) << "Zeile " << i + 1;
    EXPECT_EQ(ist.bisTag, soll.bis) << "Zeile " << i + 1;
    EXPECT_EQ(ist.mon, soll.mon) << "Zeile " << i + 1;
    EXPECT_EQ(ist.text, soll.text) << "Zeile " << i + 1;
  }
}

struct Nachschlag {
  int tag;
  int mon;
  std::string_view text;
};

void PrintTo(const Nachschlag& f, std::ostream* os) { *os << f.tag << ". " << f.mon; }

class Feiertag : public testing::TestWithParam<Nachschlag> {};

TEST_P(Feiertag, Text) {
  const auto& fall = GetParam();
  EXPECT_EQ(feiertagText(fall.tag, fall.mon), fall.text);
}

INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Feiertag,
    testing::Values(Nachschlag{1, 0, "Sommersonnenwende"}, Nachschlag{30, 2, "Fischerfest und Prüfungsfest"},
                    // a row whose own text holds ", ", kept whole
                    Nachschlag{1, 3, "Tag der Heimkehr, Fest der eingebrachten Früchte"},
                    Nachschlag{2, 3, "Fest der eingebrachten Früchte"},
                    // the ranges 6..9 of Rondra and 1..7 of Rahja, and the days around them
                    Nachschlag{5, 1, "Tag des Schwurs"}, Nachschlag{6, 1, "Nationalfeiertag"},
                    Nachschlag{7, 1, "Nationalfeiertag"}, Nachschlag{8, 1, "Nationalfeiertag"},
                    Nachschlag{9, 1, "Nationalfeiertag"}, Nachschlag{10, 1, ""}, Nachschlag{1, 11, "Fest der Freuden"},
                    Nachschlag{4, 11, "Fest der Freuden"}, Nachschlag{7, 11, "Fest der Freuden"}, Nachschlag{8, 11, ""},
                    Nachschlag{30, 7, "Tag der Erneuerung"}, Nachschlag{1, 8, "Tag der Erneuerung"},
                    Nachschlag{20, 5, ""}, Nachschlag{5, 12, "Shihayazad"},
                    // the same day number in a neighbouring month is no match
                    Nachschlag{1, 1, ""}, Nachschlag{30, 3, ""}));

// Every day of the calendar: at most one row matches, and the lookup gives that row's text.
TEST(Feiertag, JederTagDesKalendersHoechstensEineZeile) {
  for (int mon = 0; mon <= 12; ++mon) {
    for (int tag = 1; tag <= calendar::monatslaenge(mon); ++tag) {
      std::string_view erwartet;
      int treffer = 0;
      for (const auto& zeile : erwarteteFeiertage) {
        if (zeile.mon == mon && zeile.von <= tag && tag <= zeile.bis) {
          erwartet = zeile.text;
          ++treffer;
        }
      }
      EXPECT_LE(treffer, 1) << tag << ". " << mon;
      EXPECT_EQ(feiertagText(tag, mon), erwartet) << tag << ". " << mon;
    }
  }
}

TEST(Feiertag, WirdAnVorhandenenTextAngehaengt) {
  std::string text = "vorher|";
  calendar::feiertagAnhaengen(text, 1, 3);
  EXPECT_EQ(text, "vorher|Tag der Heimkehr, Fest der eingebrachten Früchte");
  calendar::feiertagAnhaengen(text, 20, 5);
  EXPECT_EQ(text, "vorher|Tag der Heimkehr, Fest der eingebrachten Früchte");
}

}  // namespace
