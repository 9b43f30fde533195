#pragma once

#include <optional>

#include "calendar/kalender.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"

namespace grammar {

// What reading a day depends on beyond its words: the user's short date format, this year
// (for two-digit years and a date without a year), today ("heute") and the campaign's day
// ("kampagnentag"), where the caller has one: a shift alone counts from it, else from today.
// Read once per run, by the program's entry, and handed down.
struct Umgebung {
  platform::KurzDatumFormat format;
  int diesesJahr = 0;
  platform::Datum heute{};
  std::optional<calendar::Tagesnummer> kampagnentag{};

  // The user's format and today, from the system.
  static Umgebung jetzt() {
    const platform::Datum heute = platform::heute();
    return {platform::benutzerFormat(), platform::jahrVon(heute), heute};
  }
};

}  // namespace grammar
