#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Plain decimal, no grouping.
std::string intZuText(std::int32_t wert);

// An optional sign and decimal digits, nothing else, within 32 bits;
// otherwise EConvertError::keinInteger(text).
std::int32_t textZuInt(std::string_view text);

}  // namespace platform
