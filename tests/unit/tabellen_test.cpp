/*
 * Pins the fixed tables of the calendar, entry by entry and in order, along with the conversion
 * between an era and its word. The name tables are copied into lists and compared whole, while the
 * holidays are compared field by field against a second copy kept here. Order matters because the
 * calculated day values are positions in such tables: weekday 6 is Windstag and phase 2 is Rad. A
 * deliberate change to a table therefore has to be made here as well.
 */
#include "calendar/tabellen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

namespace {

// The tables are shown to the user letter by letter, so each is compared with its list once.
template <typename Tabelle>
std::vector<std::string_view> alsListe(const Tabelle& tabelle) {
  // The braces take the two iterators as a range, not as two elements, since an iterator does not
  // convert to a string_view. The list holds views into the table and copies no text.
  return {tabelle.begin(), tabelle.end()};
}

TEST(Namenstabellen, HabenGenauDieseEintraegeInDieserReihenfolge) {
  using Liste = std::vector<std::string_view>;
  EXPECT_EQ(alsListe(calendar::wochentage),
            (Liste{"Erdtag", "Markttag", "Praiostag", "Rohalstag", "Feuertag", "Wassertag", "Windstag"}));
  EXPECT_EQ(alsListe(calendar::monate), (Liste{"Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun",
                                               "Tsa", "Phex", "Peraine", "Ingerimm", "Rahja", "Tag des Namenlosen"}));
  // Differs from monate only in the last entry, which has the plural "Tage" where the other has
  // "Tag"; the two are not interchangeable.
  EXPECT_EQ(alsListe(calendar::monatsliste),
            (Liste{"Praios", "Rondra", "Efferd", "Travia", "Boron", "Hesinde", "Firun", "Tsa", "Phex", "Peraine",
                   "Ingerimm", "Rahja", "Tage des Namenlosen"}));
  EXPECT_EQ(alsListe(calendar::zyklus7), (Liste{"Simia", "Horas", "Ucuri", "Nandus", "Kor", "Marbo", "Aves"}));
  EXPECT_EQ(alsListe(calendar::zyklus6), (Liste{"Horas", "Simia", "Levthan", "Kor", "Ucuri", "Marbo"}));
  EXPECT_EQ(alsListe(calendar::zyklus5), (Liste{"Simia", "Aves", "Kor", "Ucuri", "Marbo"}));
  EXPECT_EQ(alsListe(calendar::madaphasen), (Liste{"Tote Mada", "Kelch", "Rad", "Helm"}));
}

// One holiday row: von and bis are days of the month counted from 1, both included, and mon counts
// from 0 with 12 for the Nameless Days.
struct Zeile {
  int von;
  int bis;
  int mon;
  std::string_view text;
};

// Rows run by month and then by first day, and no two cover the same day. A day with two feasts
// therefore has one row with a joined text, as 1 Travia does, which is why the harvest feast takes
// three rows instead of one span from 1 to 3.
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

TEST(Feiertagstabelle, HatGenauDieseZeilenInDieserReihenfolge) {
  // Stops the test on a different length, because at() would throw on a shorter table and surplus
  // rows of a longer one would go unseen.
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

TEST(Aera, WortUndZurueck) {
  EXPECT_EQ(calendar::aeraWort(calendar::Aera::vor), "vor");
  EXPECT_EQ(calendar::aeraWort(calendar::Aera::nach), "nach");
  // The window passes the era as its word; every word but "vor" is "nach".
  EXPECT_EQ(calendar::aeraVon("vor"), calendar::Aera::vor);
  EXPECT_EQ(calendar::aeraVon("nach"), calendar::Aera::nach);
  // The comparison is exact, so a capital letter already changes the era. Typed text goes through
  // tagLesen instead, which does accept "Vor".
  EXPECT_EQ(calendar::aeraVon("Vor"), calendar::Aera::nach);
  EXPECT_EQ(calendar::aeraVon(""), calendar::Aera::nach);
}

}  // namespace
