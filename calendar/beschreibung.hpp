#pragma once

#include <fmt/compile.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ranges>
#include <string>

#include "calendar/tabellen.hpp"
#include "calendar/tadat.hpp"

namespace calendar {

// The three lines that describe a day, joined with "\r\n": the date line, the holiday
// line (empty when the day has none) and the cycle line.
std::string beschreibung(const TAdat& tag);

// The lines one at a time, as {fmt} arguments:
// "Windstag, 28. Rahja 1033 nach Bosparans Fall"
struct Datumszeile {
  const TAdat& tag;
};
// The texts of all holiday rows of the day, joined with ", " (or another separator);
// empty when there is none.
struct Feiertagszeile {
  const TAdat& tag;
  std::string_view trenner = ", ";
};
// "(Aves, Kor, Marbo, Kelch)"
struct Zyklenzeile {
  const TAdat& tag;
};

// True when the day has a holiday line.
inline bool hatFeiertag(const TAdat& tag) {
  return std::ranges::any_of(feiertageIm(tag.mon), [&tag](const Feiertag& zeile) { return enthaelt(zeile, tag.tag); });
}

namespace detail {
// The lines are written as they are: nothing stands between their braces.
struct Zeilenformat {
  template <typename Kontext>
  constexpr auto parse(Kontext& kontext) {
    return kontext.begin();
  }
};
}  // namespace detail

}  // namespace calendar

template <>
struct fmt::formatter<calendar::Datumszeile> : calendar::detail::Zeilenformat {
  template <typename Kontext>
  auto format(const calendar::Datumszeile& zeile, Kontext& kontext) const {
    const calendar::TAdat& t = zeile.tag;
    return fmt::format_to(kontext.out(), FMT_COMPILE("{}, {}. {} {} {} Bosparans Fall"),
                          calendar::wochentage.at(t.wtag), t.tag, calendar::monate.at(t.mon), t.jahr,
                          calendar::aeraWort(t.vor));
  }
};

template <>
struct fmt::formatter<calendar::Feiertagszeile> : calendar::detail::Zeilenformat {
  template <typename Kontext>
  auto format(const calendar::Feiertagszeile& zeile, Kontext& kontext) const {
    typename Kontext::iterator aus = kontext.out();
    // A literal, not a null view: {fmt} copies it with memcpy.
    std::string_view davor = "";  // NOLINT(readability-redundant-string-init)
    calendar::fuerJedenFeiertag(zeile.tag.tag, zeile.tag.mon, [&aus, &davor, &zeile](std::string_view text) {
      aus = fmt::format_to(aus, FMT_COMPILE("{}{}"), davor, text);
      davor = zeile.trenner;
    });
    return aus;
  }
};

template <>
struct fmt::formatter<calendar::Zyklenzeile> : calendar::detail::Zeilenformat {
  template <typename Kontext>
  auto format(const calendar::Zyklenzeile& zeile, Kontext& kontext) const {
    const calendar::TAdat& t = zeile.tag;
    return fmt::format_to(kontext.out(), FMT_COMPILE("({}, {}, {}, {})"), calendar::zyklus7.at(t.wtag),
                          calendar::zyklus6.at(t.sechs), calendar::zyklus5.at(t.gruppe),
                          calendar::madaphasen.at(t.phase));
  }
};
