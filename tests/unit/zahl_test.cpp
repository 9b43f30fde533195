/*
 * Checks the conversion between text and 32-bit integers in both directions. Texts to be refused
 * must raise an error that quotes them unchanged.
 */
#include "platform/zahl.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/konvertierung.hpp"

namespace {

struct Zahlfall {
  std::string_view text;
  std::optional<std::int32_t> wert;  // none: no integer
};

// The quotes make blanks at the ends and the empty text visible in a failure.
void PrintTo(const Zahlfall& f, std::ostream* os) { *os << '"' << f.text << '"'; }

class TextZuInt : public testing::TestWithParam<Zahlfall> {};

TEST_P(TextZuInt, WertOderFehlerMitDemText) {
  const auto& fall = GetParam();
  if (fall.wert) {
    EXPECT_EQ(platform::textZuInt(fall.text), *fall.wert);
    return;
  }
  // Caught by hand because the wording is checked too, and because a wrongly accepted text should
  // show the value it gave.
  try {
    const std::int32_t wert = platform::textZuInt(fall.text);
    ADD_FAILURE() << "angenommen als " << wert;
  } catch (const platform::EConvertError& fehler) {
    EXPECT_EQ(std::string(fehler.what()), "'" + std::string(fall.text) + "' ist kein gültiger Integerwert");
  }
}

// The limits are tried on both sides: 2147483647 is accepted, 2147483648 is not. The text of
// twenty nines would not fit into 64 bits either. At most one sign may stand in front, and leading
// zeros stay decimal, so 007 is 7.
INSTANTIATE_TEST_SUITE_P(
    Texte, TextZuInt,
    testing::Values(Zahlfall{"0", 0}, Zahlfall{"1031", 1031}, Zahlfall{"+42", 42}, Zahlfall{"-42", -42},
                    Zahlfall{"0000", 0}, Zahlfall{"007", 7}, Zahlfall{"-0", 0}, Zahlfall{"2147483647", 2147483647},
                    Zahlfall{"-2147483648", INT32_MIN}, Zahlfall{"2147483648", std::nullopt},
                    Zahlfall{"-2147483649", std::nullopt}, Zahlfall{"99999999999999999999", std::nullopt},
                    Zahlfall{"", std::nullopt}, Zahlfall{" 42", std::nullopt}, Zahlfall{"42 ", std::nullopt},
                    Zahlfall{"4 2", std::nullopt}, Zahlfall{"+", std::nullopt}, Zahlfall{"-", std::nullopt},
                    Zahlfall{"+-5", std::nullopt}, Zahlfall{"-+5", std::nullopt}, Zahlfall{"--5", std::nullopt},
                    Zahlfall{"++5", std::nullopt}, Zahlfall{"abc", std::nullopt}, Zahlfall{"12a", std::nullopt},
                    Zahlfall{"0x10", std::nullopt}, Zahlfall{"1e3", std::nullopt}, Zahlfall{"1.0", std::nullopt}));

TEST(IntZuText, DezimalOhneGruppierung) {
  EXPECT_EQ(platform::intZuText(0), "0");
  EXPECT_EQ(platform::intZuText(-5), "-5");
  EXPECT_EQ(platform::intZuText(1000000), "1000000");
  EXPECT_EQ(platform::intZuText(INT32_MAX), "2147483647");
  // The positive counterpart of this value does not fit into 32 bits, so it cannot be written by
  // negating it first.
  EXPECT_EQ(platform::intZuText(INT32_MIN), "-2147483648");
}

}  // namespace
