#include "platform/textpuffer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/zahl.hpp"

namespace {

using platform::Textpuffer;

// Pieces of many sizes, so that the room is made again and again, written after what the
// string held before; the result must equal plain std::string appends.
TEST(Textpuffer, SchreibtWieStringAppendUeberVieleSchritte) {
  std::string ziel = "vorher|";
  std::string erwartet = ziel;
  {
    Textpuffer puffer(ziel);
    for (int i = 0; i < 2000; ++i) {
      const std::string stueck(static_cast<std::size_t>((i * 37) % 301), static_cast<char>('a' + i % 26));
      puffer += stueck;
      puffer += '|';
      erwartet += stueck;
      erwartet += '|';
    }
    EXPECT_EQ(puffer.laenge(), erwartet.size());
    EXPECT_EQ(puffer.seit(0), erwartet);
  }
  EXPECT_EQ(ziel, erwartet);
}

// Pieces written in one go, each copied at its full width: the room made for them must hold
// those widths, across many growths of the string, and what is left is exactly the texts.
TEST(Textpuffer, SchreibenInEinemZugWieStringAppend) {
  constexpr std::array<platform::FesterText<16>, 3> worte{platform::FesterText<16>(""), platform::FesterText<16>("Kor"),
                                                          platform::FesterText<16>("sechzehn Zeichen")};
  std::string ziel = "vorher|";
  std::string erwartet = ziel;
  {
    Textpuffer puffer(ziel);
    for (int i = 0; i < 3000; ++i) {
      const auto& wort = worte.at(static_cast<std::size_t>(i % 3));
      const auto zwei = static_cast<std::uint32_t>(i % 100);
      puffer.schreiben(wort, ", ", platform::Zahl<3>{i - 1500}, '/', platform::ZweiZiffern{zwei}, platform::Zahl<>{i});
      std::array<char, 32> zahlen{};
      const int laenge = std::snprintf(zahlen.data(), zahlen.size(), "%.3d/%02u%d", i - 1500, zwei, i);
      erwartet += wort.text();
      erwartet += ", ";
      erwartet.append(zahlen.data(), static_cast<std::size_t>(laenge));
    }
    EXPECT_EQ(puffer.seit(0), erwartet);
  }
  EXPECT_EQ(ziel, erwartet);
}

// The string ends where the writing ended, also when nothing was written.
TEST(Textpuffer, StringEndetAmGeschriebenen) {
  std::string leer = "abc";
  { Textpuffer puffer(leer); }
  EXPECT_EQ(leer, "abc");

  std::string ziel;
  {
    Textpuffer puffer(ziel);
    puffer += "kurz";
  }
  EXPECT_EQ(ziel, "kurz");
  EXPECT_EQ(ziel.size(), 4U);
}

// kuerzen drops what stands behind a position; writing goes on from there.
TEST(Textpuffer, KuerzenUndWeiterschreiben) {
  std::string ziel = "x";
  {
    Textpuffer puffer(ziel);
    puffer += "Feiertag: ";
    const std::size_t marke = puffer.laenge();
    puffer += std::string(500, 'f');
    EXPECT_EQ(puffer.seit(marke), std::string(500, 'f'));
    puffer.kuerzen(marke);
    puffer += "Ende";
  }
  EXPECT_EQ(ziel, "xFeiertag: Ende");
}

// platz and weiterBei: a writer fills the room itself and hands back its end.
TEST(Textpuffer, PlatzFuerSelbstSchreibende) {
  std::string ziel = "(";
  {
    Textpuffer puffer(ziel);
    char* p = puffer.platz(3);
    *p++ = '1';
    *p++ = '2';
    puffer.weiterBei(p);
    puffer += ')';
  }
  EXPECT_EQ(ziel, "(12)");
}

}  // namespace
