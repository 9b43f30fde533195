#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <string>
#include <string_view>

#include "calendar/beschreibung.hpp"
#include "calendar/kalender.hpp"
#include "calendar/tabellen.hpp"

// The words the month sheet and the printed year share.
namespace blatt {

using calendar::madaphasenZeichen;

// "○ Tote Mada  ◑ Kelch  ● Rad  ◐ Helm"
inline std::string phasenlegende() {
  std::string text;
  for (std::size_t phase = 0; phase < madaphasenZeichen.size(); ++phase) {
    fmt::format_to(std::back_inserter(text), "{}{} {}", phase == 0 ? "" : "   ", madaphasenZeichen.at(phase),
                   calendar::madaphasen.at(phase));
  }
  return text;
}

// "Rahja 1033 nach Bosparans Fall", the month named as the month list names it.
inline std::string monatsname(const calendar::Monat& monat) {
  return fmt::format("{} {} {} Bosparans Fall", calendar::monatsliste.at(monat.mon), monat.jahr,
                     calendar::aeraWort(monat.aera));
}

// "1033 nach Bosparans Fall"
inline std::string jahresname(const calendar::Jahr& jahr) {
  return fmt::format("{} {} Bosparans Fall", jahr.jahr, calendar::aeraWort(jahr.aera));
}

// The day's holiday line: its holidays in table order, joined with ", ".
inline std::string feiertagszeile(const calendar::Kalendertag& tag) {
  return fmt::format("{}", fmt::join(tag.feiertage, ", "));
}

// What a day's cell says beyond its date line: its holidays, then its moon phase, and
// whether the phase begins that day.
inline std::string tagesbeschreibung(const calendar::Kalendertag& tag) {
  std::string text = feiertagszeile(tag);
  fmt::format_to(std::back_inserter(text), "{}Madaphase: {}{}", text.empty() ? "" : "\n",
                 calendar::madaphasen.at(tag.tag.phase), tag.phasenbeginn ? " (beginnt)" : "");
  return text;
}

}  // namespace blatt
