#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/rechnung.hpp"
#include "calendar/tadat.hpp"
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
};

struct Ergebnis {
  std::optional<calendar::TAdat> tag;      // the day values, when they could be reckoned
  std::optional<platform::Datum> irdisch;  // the earthly date, when there is one
  std::string fehler;                      // the error message, empty when none

  [[nodiscard]] bool ok() const { return fehler.empty(); }
};

// An input without blanks inside is an earthly date (short date format or YYYY-MM-DD);
// otherwise it is "TAG MONAT JAHR [vor|nach]".
Ergebnis auswerten(std::string_view eingabe, const Umgebung& umgebung);

// The thirteen month names of the month list and the singular "Tag des Namenlosen",
// ignoring case; the month index or none.
std::optional<int> monatAusName(std::string_view name);

}  // namespace avdatum
