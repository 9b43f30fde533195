#pragma once

#include <fmt/compile.h>
#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// Control characters in texts from outside (the campaign file is shared with players): C0
// but TAB, DEL, and C1 (U+0080..U+009F, two bytes in UTF-8). At a terminal they would act
// (ESC]0;…BEL sets the window's title), iCalendar forbids them, a NUL cuts a C string short.
namespace platform {

// The length of the control character at i (1 or 2 bytes), or 0 where there is none.
constexpr std::size_t steuerzeichenLaenge(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if ((c < 0x20U && c != '\t') || c == 0x7FU) {
    return 1;
  }
  constexpr unsigned char c1Anfang = 0xC2U;  // U+0080..U+00BF begin with it
  constexpr unsigned char c1Ende = 0x9FU;    // its second byte for U+009F
  if (c == c1Anfang && i + 1 < text.size()) {
    const auto zweites = static_cast<unsigned char>(text[i + 1]);
    return zweites >= 0x80U && zweites <= c1Ende ? 2 : 0;
  }
  return 0;
}

namespace detail {

inline constexpr std::size_t wortlaenge = sizeof(std::uint64_t);

// True when each of the eight bytes from i is printable ASCII (0x20..0x7E), so that none of
// them begins a control character: one test for eight bytes of the common text.
constexpr bool achtDruckbare(std::string_view text, std::size_t i) {
  std::uint64_t wort = 0;  // the order of the bytes in it does not matter
  if (std::is_constant_evaluated()) {
    for (std::size_t k = 0; k < wortlaenge; ++k) {
      wort |= std::uint64_t{static_cast<unsigned char>(text[i + k])} << (8U * k);
    }
  } else {
    std::memcpy(&wort, text.data() + i, wortlaenge);
  }
  constexpr std::uint64_t einsen = 0x0101010101010101U;
  constexpr std::uint64_t hoch = 0x8080808080808080U;
  const std::uint64_t unter20 = (wort - 0x20U * einsen) & ~wort;  // high bit: a byte below 0x20
  const std::uint64_t ab7F = (wort + einsen) | wort;              // high bit: a byte from 0x7F on
  return ((unter20 | ab7F) & hoch) == 0;
}

// Where the first control character from i on begins; the text's size where none does.
// Eight printable bytes at a time, the others one by one; the last bytes of a text of eight
// or more as its last eight.
constexpr std::size_t naechstesSteuerzeichen(std::string_view text, std::size_t i) {
  const auto einzeln = [&text](std::size_t von, std::size_t bis) {
    for (; von < bis; ++von) {
      if (steuerzeichenLaenge(text, von) != 0) {
        return von;
      }
    }
    return text.size();
  };
  for (; i + wortlaenge <= text.size(); i += wortlaenge) {
    if (!achtDruckbare(text, i)) {
      if (const std::size_t gefunden = einzeln(i, i + wortlaenge); gefunden < text.size()) {
        return gefunden;
      }
    }
  }
  if (i == text.size() || (text.size() >= wortlaenge && achtDruckbare(text, text.size() - wortlaenge))) {
    return text.size();
  }
  return einzeln(i, text.size());
}

// Each control character handed to ersatz, the rest to stueck, in order; a text without
// any is one stueck.
template <typename Stueck, typename Ersatz>
constexpr void zerlegen(std::string_view text, Stueck stueck, Ersatz ersatz) {
  std::size_t anfang = 0;
  for (std::size_t i = naechstesSteuerzeichen(text, 0); i < text.size(); i = naechstesSteuerzeichen(text, anfang)) {
    stueck(text.substr(anfang, i - anfang));
    ersatz();
    anfang = i + steuerzeichenLaenge(text, i);
  }
  stueck(text.substr(anfang));
}

}  // namespace detail

// True when the text holds a control character.
constexpr bool hatSteuerzeichen(std::string_view text) { return detail::naechstesSteuerzeichen(text, 0) < text.size(); }

// The text with each control character shown as "?", as messages quote what they got.
inline std::string sichtbar(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  detail::zerlegen(
      text, [&aus](std::string_view s) { aus += s; }, [&aus] { aus += '?'; });
  return aus;
}

// The text without its control characters, for formats that forbid them.
inline std::string ohneSteuerzeichen(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  detail::zerlegen(
      text, [&aus](std::string_view s) { aus += s; }, [] {});
  return aus;
}

// A text written with "{}" as sichtbar writes it, without a string in between: the
// terminal views write every event's text this way.
struct Sichtbar {
  std::string_view text;
};

}  // namespace platform

template <>
struct fmt::formatter<platform::Sichtbar> {
  // No width or fill: "{}" alone.
  static constexpr auto parse(fmt::format_parse_context& kontext) { return kontext.begin(); }

  template <typename Kontext>
  auto format(const platform::Sichtbar& s, Kontext& kontext) const {
    typename Kontext::iterator aus = kontext.out();
    // Each piece (the whole text, where nothing is replaced) in one copy, as {fmt} writes a
    // string, not a character at a time.
    platform::detail::zerlegen(
        s.text, [&aus](std::string_view stueck) { aus = fmt::format_to(aus, FMT_COMPILE("{}"), stueck); },
        [&aus] { *aus++ = '?'; });
    return aus;
  }
};
