#pragma once

#include <string_view>

namespace platform {

// Blanks are spaces and tabs.
constexpr bool istLeerzeichen(char c) { return c == ' ' || c == '\t'; }

// The text without leading and trailing blanks.
constexpr std::string_view ohneRaender(std::string_view text) {
  const auto anfang = text.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) {
    return {};
  }
  return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

}  // namespace platform
