#include "platform/zahl.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/konvertierung.hpp"

namespace {

TEST(TextZuInt, EinVorzeichenUndZiffern) {
  EXPECT_EQ(platform::textZuInt("1031"), 1031);
  EXPECT_EQ(platform::textZuInt("+1031"), 1031);
  EXPECT_EQ(platform::textZuInt("-5"), -5);
  EXPECT_EQ(platform::textZuInt("0000"), 0);
  EXPECT_EQ(platform::textZuInt("-2147483648"), -2147483647 - 1);
}

TEST(TextZuInt, AllesAndereIstKeinInteger) {
  for (const std::string text : {"", "+", "-", "+-5", "-+5", "++5", "--5", " 5", "5 ", "1.5", "abc", "2147483648"}) {
    try {
      platform::textZuInt(text);
      ADD_FAILURE() << "accepted: '" << text << "'";
    } catch (const platform::EConvertError& fehler) {
      EXPECT_EQ(std::string(fehler.what()), "'" + text + "' ist kein gültiger Integerwert") << text;
    }
  }
}

}  // namespace
