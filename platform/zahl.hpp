#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

// A number as a piece of a composed text (Textpuffer::schreiben): its decimal digits, with
// leading zeros up to MindestStellen digits.
template <std::size_t MindestStellen = 1>
struct Zahl {
  std::int32_t wert;
};

namespace ziffern {

// The most digits of a 32-bit number.
inline constexpr std::size_t hoechstens = 10;

// "00", "01", .. "99", one after the other.
inline constexpr auto paare = [] {
  std::array<char, 200> text{};
  for (std::size_t i = 0; i < 100; ++i) {
    text.at(2 * i) = static_cast<char>('0' + i / 10);
    text.at(2 * i + 1) = static_cast<char>('0' + i % 10);
  }
  return text;
}();

// Ten zeros, then ten places that only let the copy in schreiben be of constant size.
inline constexpr auto nullen = [] {
  std::array<char, 2 * hoechstens> text{};
  std::fill_n(text.begin(), hoechstens, '0');
  return text;
}();

// Writes the digits of betrag, with leading zeros up to mindestStellen (at most 10), at
// stelle, which has room for 10 characters; returns their end. The digits are set two at a
// time right-aligned into ten zeros, and as many of those as are needed are copied at once.
inline char* schreiben(char* stelle, std::uint32_t betrag, std::size_t mindestStellen) {
  std::array<char, 2 * hoechstens> feld = nullen;
  std::size_t stellen = 0;
  const auto paarSetzen = [&feld, &stellen](std::uint32_t paar) {
    stellen += 2;
    std::memcpy(feld.data() + hoechstens - stellen, paare.data() + 2 * paar, 2);
  };
  for (; betrag >= 100; betrag /= 100) {
    paarSetzen(betrag % 100);
  }
  if (betrag >= 10) {
    paarSetzen(betrag);
  } else {
    ++stellen;
    feld.at(hoechstens - stellen) = static_cast<char>('0' + betrag);
  }
  const std::size_t anzahl = std::max(stellen, std::min(mindestStellen, hoechstens));
  std::memcpy(stelle, feld.data() + hoechstens - anzahl, hoechstens);
  return stelle + anzahl;
}

constexpr std::uint32_t betrag(std::int32_t wert) {
  return wert < 0 ? 0U - static_cast<std::uint32_t>(wert) : static_cast<std::uint32_t>(wert);
}

}  // namespace ziffern

template <std::size_t MindestStellen>
struct Stueck<Zahl<MindestStellen>> {
  static_assert(MindestStellen <= ziffern::hoechstens, "longer zero runs are zahlAnhaengen's");
  static constexpr std::size_t breite = 1 + ziffern::hoechstens;  // a sign and the digits
  static char* schreiben(char* stelle, Zahl<MindestStellen> zahl) {
    if (zahl.wert < 0) {
      *stelle++ = '-';
    }
    return ziffern::schreiben(stelle, ziffern::betrag(zahl.wert), MindestStellen);
  }
};

}  // namespace platform
