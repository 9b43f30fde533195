#pragma once

#include <ostream>
#include <string>

#include "calendar/tadat.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"

namespace calendar {

// Lets GoogleTest show the eight values of a failing case.
inline void PrintTo(const TAdat& t, std::ostream* os) {
  *os << '(' << t.tag << ", " << t.mon << ", " << t.jahr << ", " << t.wtag << ", " << t.sechs << ", " << t.gruppe
      << ", " << t.phase << ", \"" << t.vor << "\")";
}

}  // namespace calendar

namespace hilfen {

// Dates in the tests are written and compared as YYYY-MM-DD.
inline std::string iso(platform::Datum d) { return platform::datumZuText(d, platform::isoFormat); }

inline platform::Datum datum(int jahr, int monat, int tag) { return platform::datumAus(jahr, monat, tag).value(); }

}  // namespace hilfen
