#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/textpuffer.hpp"

namespace platform {

// Plain decimal, no grouping.
std::string intZuText(std::int32_t wert);

// Appends the decimal digits, with leading zeros up to mindestStellen digits.
void zahlAnhaengen(Textpuffer& ziel, std::int32_t wert, std::size_t mindestStellen = 1);
void zahlAnhaengen(std::string& ziel, std::int32_t wert, std::size_t mindestStellen = 1);

// An optional sign and decimal digits, nothing else, within 32 bits;
// otherwise EConvertError::keinInteger(text).
std::int32_t textZuInt(std::string_view text);

}  // namespace platform
