#pragma once

#include <fmt/compile.h>
#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Control characters in texts from outside (the campaign file is shared with players): C0
// but TAB, DEL, and C1 (U+0080..U+009F, two bytes in UTF-8). At a terminal they would act
// (ESC]0;…BEL sets the window's title), iCalendar forbids them, a NUL cuts a C string short.
namespace platform {

namespace detail {

inline constexpr unsigned char c1Anfang = 0xC2U;  // U+0080..U+00BF begin with it

// The bytes a control character may begin with: C0 but TAB, DEL, and the first byte of C1.
// Every other byte, most of every text, is passed with one look into it.
inline constexpr std::array<bool, 256> kannSteuerzeichenBeginnen = [] {
  std::array<bool, 256> tabelle{};
  for (std::size_t c = 0; c < 0x20U; ++c) {
    tabelle.at(c) = c != '\t';
  }
  tabelle.at(0x7FU) = true;
  tabelle.at(c1Anfang) = true;
  return tabelle;
}();

}  // namespace detail

// The length of the control character at i (1 or 2 bytes), or 0 where there is none.
constexpr std::size_t steuerzeichenLaenge(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (!detail::kannSteuerzeichenBeginnen.at(c)) {
    return 0;
  }
  if (c != detail::c1Anfang) {
    return 1;
  }
  constexpr unsigned char c1Ende = 0x9FU;  // the second byte of U+009F
  if (i + 1 < text.size()) {
    const auto zweites = static_cast<unsigned char>(text[i + 1]);
    return zweites >= 0x80U && zweites <= c1Ende ? 2 : 0;
  }
  return 0;
}

namespace detail {

// Each control character handed to ersatz, the rest to stueck, in order.
template <typename Stueck, typename Ersatz>
constexpr void zerlegen(std::string_view text, Stueck stueck, Ersatz ersatz) {
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t laenge = steuerzeichenLaenge(text, i);
    if (laenge == 0) {
      ++i;
      continue;
    }
    stueck(text.substr(anfang, i - anfang));
    ersatz();
    i += laenge;
    anfang = i;
  }
  stueck(text.substr(anfang));
}

}  // namespace detail

// True when the text holds a control character.
constexpr bool hatSteuerzeichen(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (steuerzeichenLaenge(text, i) != 0) {
      return true;
    }
  }
  return false;
}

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
