#pragma once

#include <chrono>
#include <optional>

namespace platform {

// One earthly day of the proleptic Gregorian calendar. Valid dates lie in the years
// 1..9999; stepping past either end yields a day outside them, which the short date
// formatter still writes and the parser then refuses.
using Datum = std::chrono::sys_days;

inline constexpr int kleinstesJahr = 1;
inline constexpr int groesstesJahr = 9999;

// Today in the local time zone, without time of day.
Datum heute();

// The date of that year, month and day, or none when there is no such day in 1..9999.
std::optional<Datum> datumAus(int jahr, int monat, int tag);

constexpr std::chrono::year_month_day kalendertag(Datum d) { return std::chrono::year_month_day{d}; }

constexpr int jahrVon(Datum d) { return static_cast<int>(kalendertag(d).year()); }

// 1 for 1 January, up to 366.
constexpr int tagDesJahres(Datum d) {
  using namespace std::chrono;
  const sys_days neujahr{kalendertag(d).year() / January / 1};
  return static_cast<int>((d - neujahr).count()) + 1;
}

constexpr Datum plusTage(Datum d, int tage) { return d + std::chrono::days{tage}; }

constexpr bool imBereich(Datum d) {
  const int jahr = jahrVon(d);
  return jahr >= kleinstesJahr && jahr <= groesstesJahr;
}

}  // namespace platform
