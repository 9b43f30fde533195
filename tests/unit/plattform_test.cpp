#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/konvertierung.hpp"
#include "platform/zahl.hpp"

namespace {

// One sign at most: a second one makes the text no integer, refused with its message.
class ZweiVorzeichen : public testing::TestWithParam<std::string_view> {};

TEST_P(ZweiVorzeichen, KeinInteger) {
  const std::string text(GetParam());
  try {
    const std::int32_t wert = platform::textZuInt(text);
    ADD_FAILURE() << "'" << text << "' angenommen als " << wert;
  } catch (const platform::EConvertError& fehler) {
    EXPECT_EQ(std::string(fehler.what()), "'" + text + "' ist kein gültiger Integerwert");
  }
}

// "+-8003" was read as -8003 until fuzzing found it.
INSTANTIATE_TEST_SUITE_P(Texte, ZweiVorzeichen, testing::Values("+-8003", "+-0", "-+5", "++5", "--5"));

}  // namespace
