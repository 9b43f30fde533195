#include "calendar/beschreibung.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "hilfen.hpp"

namespace {

using calendar::Aera;
using calendar::TAdat;
using hilfen::feiertagszeile;

struct Fall {
  TAdat tag;
  std::string_view datumszeile;
  std::string_view feiertag;
  std::string_view zyklen;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.datumszeile; }

class Beschreibung : public testing::TestWithParam<Fall> {};

// Three lines joined with "\r\n"; the holiday line stays, empty, when the day has none.
TEST_P(Beschreibung, DreiZeilen) {
  const auto& fall = GetParam();
  const std::string erwartet =
      std::string(fall.datumszeile) + "\r\n" + std::string(fall.feiertag) + "\r\n" + std::string(fall.zyklen);
  EXPECT_EQ(calendar::beschreibung(fall.tag), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Tage, Beschreibung,
    testing::Values(
        Fall{{.tag = 1, .mon = 0, .jahr = 1031, .wtag = 4, .sechs = 0, .gruppe = 0, .phase = 2, .vor = Aera::nach},
             "Feuertag, 1. Praios 1031 nach Bosparans Fall",
             "Sommersonnenwende",
             "(Kor, Horas, Simia, Rad)"},
        // no holiday: an empty middle line, two line breaks in a row
        Fall{{.tag = 20, .mon = 5, .jahr = 1030, .wtag = 4, .sechs = 1, .gruppe = 3, .phase = 2, .vor = Aera::nach},
             "Feuertag, 20. Hesinde 1030 nach Bosparans Fall",
             "",
             "(Kor, Simia, Ucuri, Rad)"},
        Fall{{.tag = 1, .mon = 0, .jahr = 1, .wtag = 2, .sechs = 0, .gruppe = 0, .phase = 0, .vor = Aera::vor},
             "Praiostag, 1. Praios 1 vor Bosparans Fall",
             "Sommersonnenwende",
             "(Ucuri, Horas, Simia, Tote Mada)"},
        Fall{{.tag = 5, .mon = 12, .jahr = 1031, .wtag = 4, .sechs = 4, .gruppe = 0, .phase = 2, .vor = Aera::nach},
             "Feuertag, 5. Tag des Namenlosen 1031 nach Bosparans Fall",
             "Shihayazad",
             "(Kor, Ucuri, Simia, Rad)"},
        Fall{{.tag = 28, .mon = 11, .jahr = 1033, .wtag = 6, .sechs = 3, .gruppe = 4, .phase = 1, .vor = Aera::nach},
             "Windstag, 28. Rahja 1033 nach Bosparans Fall",
             "",
             "(Aves, Kor, Marbo, Kelch)"},
        // a holiday text with ", " of its own comes out whole
        Fall{{.tag = 1, .mon = 3, .jahr = 1031, .wtag = 3, .sechs = 0, .gruppe = 0, .phase = 3, .vor = Aera::nach},
             "Rohalstag, 1. Travia 1031 nach Bosparans Fall",
             "Tag der Heimkehr, Fest der eingebrachten Früchte",
             "(Nandus, Horas, Simia, Helm)"},
        // the largest numbers, written plainly
        Fall{{.tag = 30, .mon = 11, .jahr = 9999, .wtag = 0, .sechs = 5, .gruppe = 4, .phase = 2, .vor = Aera::nach},
             "Erdtag, 30. Rahja 9999 nach Bosparans Fall",
             "Reinigungsfest",
             "(Simia, Marbo, Marbo, Rad)"}));

// ---- the holiday line

struct Nachschlag {
  int tag;
  int mon;
  std::string_view text;
};

void PrintTo(const Nachschlag& f, std::ostream* os) { *os << f.tag << ". " << f.mon; }

class Feiertagszeile : public testing::TestWithParam<Nachschlag> {};

TEST_P(Feiertagszeile, Text) {
  const auto& fall = GetParam();
  EXPECT_EQ(feiertagszeile(fall.tag, fall.mon), fall.text);
  EXPECT_EQ(calendar::hatFeiertag(TAdat{.tag = fall.tag, .mon = fall.mon}), !fall.text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Randfaelle, Feiertagszeile,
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

// Every day of the calendar: at most one row of the table holds it, and the line is that
// row's text.
TEST(Feiertagszeile, JederTagDesKalendersHoechstensEineZeile) {
  for (int mon = 0; mon <= calendar::namenloserMonat; ++mon) {
    for (int tag = 1; tag <= calendar::monatslaenge(mon); ++tag) {
      std::string_view erwartet;
      int treffer = 0;
      for (const calendar::Feiertag& zeile : calendar::feiertage) {
        if (zeile.mon == mon && zeile.vonTag <= tag && tag <= zeile.bisTag) {
          erwartet = zeile.text;
          ++treffer;
        }
      }
      EXPECT_LE(treffer, 1) << tag << ". " << mon;
      EXPECT_EQ(feiertagszeile(tag, mon), erwartet) << tag << ". " << mon;
    }
  }
}

}  // namespace
