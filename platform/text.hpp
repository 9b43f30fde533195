#pragma once

#include <algorithm>
#include <string_view>

namespace platform {

// Blanks are spaces and tabs.
constexpr bool istLeerzeichen(char c) { return c == ' ' || c == '\t'; }

// The text without leading and trailing blanks. (One pass from each end: find_first_not_of
// with a set looks each character up in the set by a call of its own.)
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
constexpr bool hatLeerzeichen(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return istLeerzeichen(c); });
}

}  // namespace platform
