#include "grammar/worte.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/tabellen.hpp"
#include "grammar/namen.hpp"
#include "platform/text.hpp"

namespace {

using grammar::worte::Name;

TEST(Worte, GrossUndKleinMitUmlauten) {
  EXPECT_TRUE(grammar::worte::gleichOhneGross("MÄRZ", "märz"));
  EXPECT_TRUE(grammar::worte::gleichOhneGross("ÖÜ", "öü"));
  EXPECT_FALSE(grammar::worte::gleichOhneGross("Marz", "März"));
  // the same second byte after another first byte is another letter: U+0104 is no U+00E4
  EXPECT_FALSE(grammar::worte::gleichOhneGross("\xC4\x84", "\xC4\xA4"));
  EXPECT_TRUE(grammar::worte::beginntOhneGross("Dezember", "DEZ"));
  EXPECT_EQ(platform::zeichenzahl("Mär"), 3U);
}

TEST(Worte, AbstandZaehltVertauschteNachbarnEinmal) {
  EXPECT_EQ(grammar::worte::abstand("Rhaja", "Rahja"), 1U);
  EXPECT_EQ(grammar::worte::abstand("rahjo", "RAHJA"), 1U);
  EXPECT_EQ(grammar::worte::abstand("Ingrimm", "Ingerimm"), 1U);
  EXPECT_EQ(grammar::worte::abstand("", "Tsa"), 3U);
  EXPECT_EQ(grammar::worte::abstand("Phex", "Tsa"), 4U);
}

// A bounded distance is the distance where it is within the bound, and the bound plus one
// beyond it, whether the words differ in length, in letters or by swapped neighbours.
TEST(Worte, BegrenzterAbstandStimmtBisZurGrenze) {
  const std::vector<std::pair<std::string_view, std::string_view>> paare{
      {"Rhaja", "Rahja"}, {"vollmond", "Windstag"},   {"Ingrimm", "Ingerimm"}, {"", "Tsa"},
      {"Phex", "Tsa"},    {"Praiostga", "Praiostag"}, {"abcdef", "badcfe"},    {"Wassertag", "Feuertag"}};
  for (const auto& [a, b] : paare) {
    const std::size_t voll = grammar::worte::abstand(a, b);
    for (std::size_t grenze = 0; grenze <= 6; ++grenze) {
      EXPECT_EQ(grammar::worte::abstand(a, b, grenze), std::min(voll, grenze + 1))
          << a << " / " << b << " bis " << grenze;
    }
  }
}

// A prefix that fits two values is no name of either; the names of one value are one.
TEST(Worte, AnfangMussEindeutigSein) {
  constexpr std::array<Name<int>, 3> namen{{{"Marbo", 1}, {"Markttag", 2}, {"Markt", 2}}};
  EXPECT_EQ(grammar::worte::passende<int>("Mar", namen), (std::vector<int>{1, 2}));
  EXPECT_EQ(grammar::worte::passende<int>("mark", namen), (std::vector<int>{2}));
  EXPECT_EQ(grammar::worte::passende<int>("Ma", namen), (std::vector<int>{}));
  EXPECT_EQ(grammar::worte::passende<int>("Marbos", namen), (std::vector<int>{}));
}

TEST(Worte, VorschlagNurBeiKleinemAbstand) {
  constexpr std::array<Name<int>, 2> namen{{{"Rahja", 11}, {"Rondra", 1}}};
  const auto vorschlag = [&namen](std::string_view wort) {
    const auto n = grammar::worte::aehnlichster<int>(wort, namen);
    return n ? std::optional<std::string_view>(n->text) : std::nullopt;
  };
  EXPECT_EQ(vorschlag("Rahjo"), "Rahja");
  EXPECT_EQ(vorschlag("Rondar"), "Rondra");
  EXPECT_EQ(vorschlag("Rxhxa"), std::nullopt);  // 2 apart, but a third of 5 letters is 1
  EXPECT_EQ(vorschlag("Xyz"), std::nullopt);
}

// Every spelling of a month of either calendar, and each of its prefixes of three letters
// or more, names that month alone: no prefix needs to be refused as ambiguous.
TEST(Worte, JederMonatsanfangIstEindeutig) {
  std::vector<std::string_view> aventurisch(calendar::monatsliste.begin(), calendar::monatsliste.end());
  aventurisch.emplace_back(calendar::monate.at(calendar::namenloserMonat));
  aventurisch.emplace_back("Namenlose Tage");
  for (std::size_t i = 0; i < aventurisch.size(); ++i) {
    const int mon = std::min<int>(static_cast<int>(i), calendar::namenloserMonat);
    for (std::size_t laenge = 3; laenge <= aventurisch[i].size(); ++laenge) {
      const std::string_view anfang = aventurisch[i].substr(0, laenge);
      const grammar::Gelesen<int> gelesen = grammar::aventurischerMonat(anfang);
      ASSERT_TRUE(gelesen.ok()) << anfang;
      EXPECT_EQ(*gelesen, mon) << anfang;
    }
  }
  for (const Name<int>& irdisch : grammar::worte::irdischeMonate) {
    const std::string_view name = irdisch.text;
    for (std::size_t laenge = 3; laenge <= name.size(); ++laenge) {
      const std::string_view anfang = name.substr(0, laenge);
      if (platform::zeichenzahl(anfang) < 3 || (anfang.back() & 0xC0) == 0xC0) {
        continue;  // fewer than three letters, or cut inside an umlaut
      }
      EXPECT_FALSE(grammar::aventurischerMonat(anfang).ok()) << anfang << " is no Aventurian month";
      EXPECT_EQ(grammar::worte::passende<int>(anfang, grammar::worte::irdischeMonate), (std::vector<int>{irdisch.wert}))
          << anfang;
    }
  }
}

// A quoted text stays one line and is cut after 60 letters, umlauts counted as one.
TEST(Worte, ZitatEinzeiligUndGekuerzt) {
  EXPECT_EQ(grammar::worte::zitat("24.12.2010\x1b[2J\t"), "24.12.2010?[2J\t");
  const std::string lang(100000, 'x');
  EXPECT_EQ(grammar::worte::zitat(lang), std::string(60, 'x') + "…");
  std::string umlaute;
  for (int i = 0; i < 61; ++i) {
    umlaute += "ä";
  }
  EXPECT_EQ(grammar::worte::zitat(umlaute), umlaute.substr(0, 120) + "…");
  EXPECT_EQ(grammar::worte::zitat(umlaute.substr(0, 120)), umlaute.substr(0, 120));
}

TEST(Worte, Aufzaehlung) {
  const std::vector<std::string_view> drei{"Tote Mada", "Totenfest", "Tag"};
  EXPECT_EQ(grammar::worte::aufzaehlung(std::span(drei).first(1)), "Tote Mada");
  EXPECT_EQ(grammar::worte::aufzaehlung(std::span(drei).first(2)), "Tote Mada und Totenfest");
  EXPECT_EQ(grammar::worte::aufzaehlung(drei), "Tote Mada, Totenfest und Tag");
}

}  // namespace
