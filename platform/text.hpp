#pragma once

#include <algorithm>
#include <cstddef>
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

// A byte that continues a UTF-8 character (10xxxxxx); every other byte begins one.
constexpr bool setztZeichenFort(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// The number of characters (UTF-8 code points) of a text.
constexpr std::size_t zeichenzahl(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return !setztZeichenFort(c); }));
}

// True when the text holds a blank.
constexpr bool hatLeerzeichen(std::string_view text) { return std::ranges::any_of(text, istLeerzeichen); }

}  // namespace platform
