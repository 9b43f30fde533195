#include "platform/steuerzeichen.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

// Each kind of control character is shown as "?" and left out, one character for each,
// whatever its length in bytes; TAB, plain UTF-8, umlauts, emoji and U+00A0 pass.
TEST(Steuerzeichen, SichtbarUndOhne) {
  struct Fall {
    std::string text;
    std::string sichtbar;
    std::string ohne;
  };
  const std::vector<Fall> faelle{
      {"Alrik\tvon Hane", "Alrik\tvon Hane", "Alrik\tvon Hane"},
      {"Grüße 🐉 \xC2\xA0 \xC2\xA0", "Grüße 🐉 \xC2\xA0 \xC2\xA0", "Grüße 🐉 \xC2\xA0 \xC2\xA0"},
      {"\x1B]0;gehackt\x07Markt", "?]0;gehackt?Markt", "]0;gehacktMarkt"},
      {"a\0b"s, "a?b", "ab"},
      {"\x7F\r\n", "???", ""},
      {"x\xC2\x80y\xC2\x9Bz\xC2\x9F", "x?y?z?", "xyz"},
      {"\xC2", "\xC2", "\xC2"},  // a lone lead byte is no control character
      {"", "", ""},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(platform::sichtbar(f.text), f.sichtbar) << f.text;
    EXPECT_EQ(platform::ohneSteuerzeichen(f.text), f.ohne) << f.text;
    EXPECT_EQ(fmt::format("[{}]", platform::Sichtbar{f.text}), "[" + f.sichtbar + "]") << f.text;
    EXPECT_EQ(platform::hatSteuerzeichen(f.text), f.sichtbar != f.text) << f.text;
  }
}

// Every byte between others, and C2 before every continuation byte: exactly C0 but TAB,
// DEL and U+0080..U+009F are control characters.
TEST(Steuerzeichen, JedesByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string text = "ab" + std::string(1, static_cast<char>(b)) + "cd";
    const bool steuer = (b < 0x20 && b != '\t') || b == 0x7F;
    EXPECT_EQ(platform::sichtbar(text), steuer ? "ab?cd" : text) << b;
    EXPECT_EQ(platform::hatSteuerzeichen(text), steuer) << b;
  }
  for (int zweites = 0x80; zweites < 0xC0; ++zweites) {
    const std::string text = "x\xC2" + std::string(1, static_cast<char>(zweites)) + "y";
    EXPECT_EQ(platform::ohneSteuerzeichen(text), zweites <= 0x9F ? "xy" : text) << zweites;
  }
}

// Texts are looked at eight bytes at a time: each kind of control character is found at
// every place of texts of every length up to three words, and TAB, an umlaut and U+00A0
// are not taken for one there.
TEST(Steuerzeichen, JedeStelle) {
  struct Zeichen {
    std::string text;
    std::string sichtbar;
  };
  const std::vector<Zeichen> zeichen{
      {"\x1B", "?"}, {std::string(1, '\0'), "?"}, {"\x7F", "?"}, {"\xC2\x9B", "?"}, {"\t", "\t"},
      {"ü", "ü"},    {"\xC2\xA0", "\xC2\xA0"}};
  for (std::size_t laenge = 1; laenge <= 24; ++laenge) {
    for (std::size_t stelle = 0; stelle < laenge; ++stelle) {
      for (const Zeichen& z : zeichen) {
        const std::string vorn(stelle, 'a');
        const std::string hinten(laenge - stelle - 1, 'b');
        const std::string text = fmt::format("{}{}{}", vorn, z.text, hinten);
        EXPECT_EQ(platform::sichtbar(text), fmt::format("{}{}{}", vorn, z.sichtbar, hinten)) << laenge << " " << stelle;
        EXPECT_EQ(platform::hatSteuerzeichen(text), z.sichtbar == "?") << laenge << " " << stelle;
      }
    }
  }
}

}  // namespace
