#include "campaign/text.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using campaign::Text;

// Whatever the bytes, the lines give them back: a mark, CRLF and LF mixed, a CR that ends
// no line, a last line without a break, nothing at all.
TEST(Text, JedeBytefolgeKommtUnveraendertZurueck) {
  const std::vector<std::string> faelle{
      "",          "\n",           "\r\n",
      "a",         "a\nb",         "a\r\nb\r\n",
      "a\nb\r\nc", "\xEF\xBB\xBF", "\xEF\xBB\xBF# x\r\n",
      "a\rb\n\r",  "\n\n\r\n\n",   std::string("a\0b\n", 4),
  };
  for (const std::string& bytes : faelle) {
    EXPECT_EQ(Text(bytes).bytes(), bytes) << testing::PrintToString(bytes);
  }
  std::mt19937 zufall(16);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same bytes in every run
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> wahl(0, 9);
  for (int runde = 0; runde < 2000; ++runde) {
    std::string bytes;
    const int laenge = wahl(zufall) * 7;
    for (int i = 0; i < laenge; ++i) {
      const int w = wahl(zufall);
      bytes += w == 0 ? '\n' : w == 1 ? '\r' : static_cast<char>(byte(zufall));
    }
    ASSERT_EQ(Text(bytes).bytes(), bytes) << testing::PrintToString(bytes);
  }
}

// A line ends at LF, CRLF or a lone CR, as old editors wrote; each keeps its own break.
TEST(Text, ZeilenMitIhremUmbruch) {
  struct Fall {
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> zeilen;  // each line and its break
    std::string umbruch;                                      // the file's
  };
  const std::vector<Fall> faelle{
      {"\xEF\xBB\xBF# a\r\nb\nc", {{"# a", "\r\n"}, {"b", "\n"}, {"c", ""}}, "\r\n"},
      {"# Gareth\rKampagntag: x\r28. Rahja: y\r",
       {{"# Gareth", "\r"}, {"Kampagntag: x", "\r"}, {"28. Rahja: y", "\r"}},
       "\r"},
      {"a\rb\nc\r\n\r\r\n", {{"a", "\r"}, {"b", "\n"}, {"c", "\r\n"}, {"", "\r"}, {"", "\r\n"}}, "\r"},
      {"a", {{"a", ""}}, "\n"},
      {"", {}, "\n"},
  };
  for (const Fall& f : faelle) {
    const Text text(f.bytes);
    std::vector<std::pair<std::string, std::string>> zeilen;
    for (std::size_t i = 0; i < text.zeilenzahl(); ++i) {
      zeilen.emplace_back(text.inhalt(i), text.umbruch(i));
    }
    EXPECT_EQ(zeilen, f.zeilen) << testing::PrintToString(f.bytes);
    EXPECT_EQ(text.umbruch(), f.umbruch) << testing::PrintToString(f.bytes);
  }
  EXPECT_TRUE(Text("\xEF\xBB\xBF# a").mitBom());
  EXPECT_FALSE(Text("# a").mitBom());
}

// A new line takes the file's break; a file that ended without one still does; a removed
// line takes its break along, the last one the break before it, but for a blank line's.
TEST(Text, EinfuegenUndEntfernenBehaltenDasEndeDerDatei) {
  struct Fall {
    std::string vorher;
    std::size_t index;
    std::string eingefuegt;
    std::string entfernt;  // the line at index removed from vorher
  };
  const std::vector<Fall> faelle{
      {"a\r\nb\r\n", 2, "a\r\nb\r\nN\r\n", ""},
      {"a\r\nb", 2, "a\r\nb\r\nN", ""},
      {"a\r\nb", 1, "a\r\nN\r\nb", "a"},
      {"a\nb\n", 0, "N\na\nb\n", "b\n"},
      {"\xEF\xBB\xBF"
       "a\nb",
       0, "\xEF\xBB\xBFN\na\nb",
       "\xEF\xBB\xBF"
       "b"},
      {"a", 1, "a\nN", ""},
      {"", 0, "N\n", ""},
      {"\xEF\xBB\xBF", 0, "\xEF\xBB\xBFN\n", ""},
      {"a\rb\r", 1, "a\rN\rb\r", "a\r"},
      {"a\rb", 2, "a\rb\rN", ""},
      {"a: x\n\nRad: y", 2, "a: x\n\nN\nRad: y", "a: x\n\n"},  // the blank line stays
      // a lone CR never meets the LF of a blank line after it
      {"a\rb\n\n", 2, "a\rb\nN\n\n", "a\rb\n"},
      {"a\ry\n\nb", 1, "a\rN\ry\n\nb", "a\r\n\nb"},
      {"a\r\ry\n\nb", 2, "a\r\rN\ry\n\nb", "a\r\r\n\nb"},
  };
  for (const Fall& f : faelle) {
    const Text text(f.vorher);
    EXPECT_EQ(text.mitEingefuegt(f.index, "N").bytes(), f.eingefuegt) << testing::PrintToString(f.vorher);
    if (f.index < text.zeilenzahl()) {
      EXPECT_EQ(text.ohne(f.index).bytes(), f.entfernt) << testing::PrintToString(f.vorher);
      const std::string ersetzt = text.mitErsetzt(f.index, "N").bytes();
      const Text wieder(ersetzt);
      ASSERT_EQ(wieder.zeilenzahl(), text.zeilenzahl()) << testing::PrintToString(f.vorher);
      EXPECT_EQ(wieder.inhalt(f.index), "N");
      EXPECT_EQ(wieder.umbruch(f.index), text.umbruch(f.index));
    }
  }
}

TEST(Text, Utf8) {
  EXPECT_TRUE(campaign::gueltigesUtf8("Fünf Tage des Namenlosen ○ ●"));
  EXPECT_FALSE(campaign::gueltigesUtf8("F\xFCnf"));       // Latin-1
  EXPECT_FALSE(campaign::gueltigesUtf8("\xC3"));          // cut off
  EXPECT_FALSE(campaign::gueltigesUtf8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(campaign::gueltigesUtf8("\xED\xA0\x80"));  // a surrogate
}

}  // namespace
