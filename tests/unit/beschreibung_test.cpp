#include "calendar/beschreibung.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "hilfen.hpp"

namespace {

using calendar::TAdat;

constexpr std::string_view vor = calendar::vorWort;
constexpr std::string_view nach = calendar::nachWort;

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

INSTANTIATE_TEST_SUITE_P(Tage, Beschreibung,
                         testing::Values(Fall{{1, 0, 1031, 4, 0, 0, 2, nach},
                                              "Feuertag, 1. Praios 1031 nach Bosparans Fall",
                                              "Sommersonnenwende",
                                              "(Kor, Horas, Simia, Rad)"},
                                         // no holiday: an empty middle line, two line breaks in a row
                                         Fall{{20, 5, 1030, 4, 1, 3, 2, nach},
                                              "Feuertag, 20. Hesinde 1030 nach Bosparans Fall",
                                              "",
                                              "(Kor, Simia, Ucuri, Rad)"},
                                         Fall{{1, 0, 1, 2, 0, 0, 0, vor},
                                              "Praiostag, 1. Praios 1 vor Bosparans Fall",
                                              "Sommersonnenwende",
                                              "(Ucuri, Horas, Simia, Tote Mada)"},
                                         Fall{{5, 12, 1031, 4, 4, 0, 2, nach},
                                              "Feuertag, 5. Tag des Namenlosen 1031 nach Bosparans Fall",
                                              "Shihayazad",
                                              "(Kor, Ucuri, Simia, Rad)"},
                                         Fall{{28, 11, 1033, 6, 3, 4, 1, nach},
                                              "Windstag, 28. Rahja 1033 nach Bosparans Fall",
                                              "",
                                              "(Aves, Kor, Marbo, Kelch)"},
                                         // a holiday text with ", " of its own comes out whole
                                         Fall{{1, 3, 1031, 3, 0, 0, 3, nach},
                                              "Rohalstag, 1. Travia 1031 nach Bosparans Fall",
                                              "Tag der Heimkehr, Fest der eingebrachten Früchte",
                                              "(Nandus, Horas, Simia, Helm)"},
                                         // the largest numbers, written plainly
                                         Fall{{30, 11, 9999, 0, 5, 4, 2, nach},
                                              "Erdtag, 30. Rahja 9999 nach Bosparans Fall",
                                              "Reinigungsfest",
                                              "(Simia, Marbo, Marbo, Rad)"}));

}  // namespace
