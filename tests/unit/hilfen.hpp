#pragma once

#include <fmt/format.h>

#include <ostream>
#include <string>

#include "calendar/beschreibung.hpp"
#include "calendar/tabellen.hpp"
#include "calendar/tadat.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"

namespace calendar {

// Lets GoogleTest show the eight values of a failing case.
inline void PrintTo(const TAdat& t, std::ostream* os) {
  *os << '(' << t.tag << ", " << t.mon << ", " << t.jahr << ", " << t.wtag << ", " << t.sechs << ", " << t.gruppe
      << ", " << t.phase << ", \"" << aeraWort(t.vor) << "\")";
}

}  // namespace calendar

namespace hilfen {

// Dates in the tests are written and compared as YYYY-MM-DD.
inline std::string iso(platform::Datum d) { return platform::datumZuText(d, platform::isoFormat); }

inline platform::Datum datum(int jahr, int monat, int tag) { return platform::datumAus(jahr, monat, tag).value(); }

// The holiday line of a day of month in a month.
inline std::string feiertagszeile(int tag, int mon) {
  const calendar::TAdat t{.tag = tag, .mon = mon};
  return fmt::format("{}", calendar::Feiertagszeile{t});
}

}  // namespace hilfen
