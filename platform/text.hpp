#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

constexpr bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Blanks are spaces and tabs.
constexpr bool istLeerzeichen(char c) { return c == ' ' || c == '\t'; }

// The text without leading and trailing blanks.
constexpr std::string_view ohneRaender(std::string_view text) {
  while (!text.empty() && istLeerzeichen(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && istLeerzeichen(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// True when the text holds a blank.
constexpr bool hatLeerzeichen(std::string_view text) { return std::ranges::any_of(text, istLeerzeichen); }

}  // namespace platform
