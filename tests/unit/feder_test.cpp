#include "platform/feder.hpp"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <iterator>
#include <string>

namespace {

// Writes with the pen into a Feld, behind which every byte is marked: the text must come
// out whole and nothing may be written past its end.
template <typename Schreiben>
std::string insFeld(Schreiben schreiben) {
  std::array<char, 128> feld{};
  feld.fill('#');
  platform::Feder feder(platform::Feld{feld.data(), feld.data() + feld.size()});
  schreiben(feder);
  const auto laenge = static_cast<std::size_t>(feder.ende() - feld.data());
  for (std::size_t i = laenge; i < feld.size(); ++i) {
    EXPECT_EQ(feld.at(i), '#') << "written past the end at " << i;
  }
  return {feld.data(), laenge};
}

// The same pieces through an output iterator that is not a pointer.
template <typename Schreiben>
std::string inDenString(Schreiben schreiben) {
  std::string text;
  platform::Feder feder(std::back_inserter(text));
  schreiben(feder);
  return text;
}

TEST(Feder, TexteJederLaengeGanzUndNichtDarueberHinaus) {
  const std::string vorlage = "Tag der Heimkehr, Fest der eingebrachten Früchte (Travia)";
  for (std::size_t laenge = 0; laenge <= vorlage.size(); ++laenge) {
    const std::string text = vorlage.substr(0, laenge);
    const auto schreiben = [&text](auto& feder) { feder << "<" << std::string_view(text) << '>'; };
    EXPECT_EQ(insFeld(schreiben), "<" + text + ">") << laenge;
    EXPECT_EQ(inDenString(schreiben), "<" + text + ">") << laenge;
  }
}

TEST(Feder, ZahlenAnDenGrenzenIhrerWege) {
  for (const int zahl : {INT_MIN, -100, -10, -1, 0, 9, 10, 99, 100, 1033, 9999, INT_MAX}) {
    const auto schreiben = [zahl](auto& feder) { feder << zahl << ','; };
    EXPECT_EQ(insFeld(schreiben), std::to_string(zahl) + ",");
    EXPECT_EQ(inDenString(schreiben), std::to_string(zahl) + ",");
  }
}

// Counted, a text or literal takes its bytes, a number the most an int takes.
TEST(Feder, ZaehltTexteGenauUndZahlenMitIhrerGroesstenLaenge) {
  const std::string text = "Fest der eingebrachten Früchte";
  const auto schreiben = [&text](auto& feder) { feder << "<" << std::string_view(text) << '>' << INT_MIN; };
  EXPECT_EQ(platform::hoechstens(schreiben), insFeld(schreiben).size());
  EXPECT_EQ(platform::hoechstens([](auto& feder) { feder << 7; }), std::to_string(INT_MIN).size());
}

// A pen that goes past its room stops the program: in every build when its end is asked
// for, in debug and sanitizer builds before the piece is written. The Feld ends inside an
// array, so that a piece written past it lands in the array.
TEST(FederDeathTest, HaeltAmEndeIhresRaums) {
  const auto schreiben = [](std::size_t raum, auto stueck) {
    std::array<char, 8> feld{};
    platform::Feder feder(platform::Feld{feld.data(), feld.data() + raum});
    feder << "abc";
    stueck(feder);
    return feder.ende() - feld.data();
  };
  EXPECT_DEATH(schreiben(5, [](auto& feder) { feder << std::string_view("xyz"); }), "of its room");
  EXPECT_DEATH(schreiben(5, [](auto& feder) { feder << "xyz"; }), "of its room");
  EXPECT_DEATH(schreiben(3, [](auto& feder) { feder << 'x'; }), "of its room");
  EXPECT_DEATH(schreiben(3, [](auto& feder) { feder << 1; }), "of its room");
  EXPECT_EQ(schreiben(5, [](auto& feder) { feder << std::string_view("xy"); }), 5);
}

}  // namespace
