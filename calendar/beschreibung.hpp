#pragma once

#include <fmt/compile.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ranges>
#include <string>

#include "calendar/tabellen.hpp"
#include "calendar/tadat.hpp"
#include "platform/feder.hpp"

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
constexpr bool hatFeiertag(const TAdat& tag) {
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

namespace calendar {

// The lines written piece by piece, for the answers that write many days; at compile time
// too, where a pen counts the room they take.
template <typename Aus>
constexpr platform::Feder<Aus>& operator<<(platform::Feder<Aus>& feder, const Datumszeile& zeile) {
  const TAdat& t = zeile.tag;
  return feder << wochentage.at(t.wtag) << ", " << t.tag << ". " << monate.at(t.mon) << ' ' << t.jahr << ' '
               << aeraWort(t.vor) << " Bosparans Fall";
}

template <typename Aus>
constexpr platform::Feder<Aus>& operator<<(platform::Feder<Aus>& feder, const Feiertagszeile& zeile) {
  std::string_view davor;
  fuerJedenFeiertag(zeile.tag.tag, zeile.tag.mon, [&feder, &davor, &zeile](std::string_view text) {
    feder << davor << text;
    davor = zeile.trenner;
  });
  return feder;
}

template <typename Aus>
constexpr platform::Feder<Aus>& operator<<(platform::Feder<Aus>& feder, const Zyklenzeile& zeile) {
  const TAdat& t = zeile.tag;
  return feder << '(' << zyklus7.at(t.wtag) << ", " << zyklus6.at(t.sechs) << ", " << zyklus5.at(t.gruppe) << ", "
               << madaphasen.at(t.phase) << ')';
}

namespace detail {
// A line as a {fmt} argument, written with the pen into whatever {fmt} writes to.
template <typename Zeile>
struct Zeilenformatierer : Zeilenformat {
  template <typename Kontext>
  auto format(const Zeile& zeile, Kontext& kontext) const {
    platform::Feder feder(kontext.out());
    feder << zeile;
    return feder.ende();
  }
};
}  // namespace detail

}  // namespace calendar

template <>
struct fmt::formatter<calendar::Datumszeile> : calendar::detail::Zeilenformatierer<calendar::Datumszeile> {};
template <>
struct fmt::formatter<calendar::Feiertagszeile> : calendar::detail::Zeilenformatierer<calendar::Feiertagszeile> {};
template <>
struct fmt::formatter<calendar::Zyklenzeile> : calendar::detail::Zeilenformatierer<calendar::Zyklenzeile> {};
