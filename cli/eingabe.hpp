#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/rechnung.hpp"
#include "calendar/tadat.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"

// What avdatum makes of one input: an earthly date or an Aventurian day.
namespace avdatum {

using calendar::jahrFalsch;
using calendar::monatFalsch;
using calendar::tagFalsch;

// Read once per run, never per line.
struct Umgebung {
  platform::KurzDatumFormat format = platform::benutzerFormat();
  int diesesJahr = platform::jahrVon(platform::heute());
  platform::Datum heute = platform::heute();  // for "heute", "gestern", "morgen" and a shift alone
};

struct Ergebnis {
  std::optional<calendar::TAdat> tag;      // the day values, when they could be reckoned
  std::optional<platform::Datum> irdisch;  // the earthly date, when there is one
  std::string fehler;                      // the error message, empty when none

  [[nodiscard]] bool ok() const { return fehler.empty(); }
};

// One input, as players write a day:
//   24.12.2010, 2010-12-24        an earthly date (short date format, ISO); without a blank
//                                 inside, an input is always read so
//   24. Dezember 2010, 24 Dez.    an earthly date with a German month name (no year: this year)
//   heute, gestern, morgen        earthly days around today
//   28. Rahja 1033 [ÄRA]          an Aventurian day; the era "vor", "nach", "BF", "v. BF",
//                                 "nach Bosparans Fall", ...; "nach" when none is written
//   Windstag, 28. Rahja 1033 nach Bosparans Fall
//                                 the date line avdatum writes; a weekday in front must be right
// and after any of them, or alone (from today), a shift "+N" or "-N": the day N days later or
// earlier in the calendar the day was written in.
Ergebnis auswerten(std::string_view eingabe, const Umgebung& umgebung);

// The Aventurian month a name stands for, ignoring case: a name of the month list, the
// singular "Tag des Namenlosen", "Namenlose Tage", or a prefix of three letters or more
// that fits one month alone (a closing "." allowed); the month index or none.
std::optional<int> monatAusName(std::string_view name);

}  // namespace avdatum
