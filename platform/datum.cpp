/*
 * Builds day values from the local clock or from separate year, month and day numbers.
 */
#include "platform/datum.hpp"

#include <ctime>

namespace platform {

Datum heute() {
  const std::time_t jetzt = std::time(nullptr);
  std::tm lokal{};
  localtime_r(&jetzt, &lokal);
  using namespace std::chrono;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give January 2024.
  return sys_days{year{lokal.tm_year + 1900} / month{static_cast<unsigned>(lokal.tm_mon + 1)} /
                  day{static_cast<unsigned>(lokal.tm_mday)}};
}

std::optional<Datum> datumAus(int jahr, int monat, int tag) {
  using namespace std::chrono;
  if (jahr < kleinstesJahr || jahr > groesstesJahr || monat < 1 || tag < 1) {
    return std::nullopt;
  }
  const year_month_day ymd{year{jahr}, month{static_cast<unsigned>(monat)}, day{static_cast<unsigned>(tag)}};
  // ok() knows month lengths and leap years: 29 February passes for 2024, not for 2023.
  if (!ymd.ok()) {
    return std::nullopt;
  }
  return sys_days{ymd};
}

}  // namespace platform
