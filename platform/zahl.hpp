#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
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

// Two digits of a number 0..99 (a day or a month in a date), with a leading zero: one
// copy from the table of pairs. Anything else raises std::out_of_range.
struct ZweiZiffern {
  std::uint32_t wert;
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

// The two digits of a number 0..99.
inline const char* paar(std::uint32_t zahl) { return paare.data() + 2 * std::size_t{zahl}; }

// As many zeros as a number can have digits.
inline constexpr auto nullen = [] {
  std::array<char, hoechstens> text{};
  std::ranges::fill(text, '0');
  return text;
}();

// How many decimal digits betrag has.
constexpr std::size_t stellenVon(std::uint32_t betrag) {
  std::size_t stellen = 1;
  for (; betrag >= 100; betrag /= 100) {
    stellen += 2;
  }
  return betrag >= 10 ? stellen + 1 : stellen;
}

// Writes the digits of betrag, with leading zeros up to mindestStellen (at most 10), at
// stelle, which has room for 10 characters; returns their end. The room is filled with
// zeros by one copy, and the digits are set into it from their end, two at a time.
inline char* schreiben(char* stelle, std::uint32_t betrag, std::size_t mindestStellen) {
  std::memcpy(stelle, nullen.data(), hoechstens);
  char* const ende = stelle + std::max(stellenVon(betrag), std::min(mindestStellen, hoechstens));
  char* ziffer = ende;
  for (; betrag >= 100; betrag /= 100) {
    ziffer -= 2;
    std::memcpy(ziffer, paar(betrag % 100), 2);
  }
  if (betrag >= 10) {
    std::memcpy(ziffer - 2, paar(betrag), 2);
  } else {
    *(ziffer - 1) = static_cast<char>('0' + betrag);
  }
  return ende;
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

template <>
struct Stueck<ZweiZiffern> {
  static constexpr std::size_t breite = 2;
  static char* schreiben(char* stelle, ZweiZiffern zahl) {
    if (zahl.wert >= 100) {
      throw std::out_of_range("ZweiZiffern holds 0..99");
    }
    std::memcpy(stelle, ziffern::paar(zahl.wert), 2);
    return stelle + 2;
  }
};

}  // namespace platform
