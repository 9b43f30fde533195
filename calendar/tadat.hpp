#pragma once

#include <cstdint>

namespace calendar {

// Before or after Bosparan's fall; its word is aeraWort (calendar/tabellen.hpp).
enum class Aera : std::uint8_t { vor, nach };

// The eight values that describe one Aventurian day, in their fixed order.
struct TAdat {
  int tag = 1;            // day of month, 1..30 (1..5 in month 12)
  int mon = 0;            // month index, 0..12
  int jahr = 1;           // year number before or after Bosparan's fall, never 0
  int wtag = 0;           // weekday index, 0..6
  int sechs = 0;          // position in the six-day group, 0..5
  int gruppe = 0;         // six-day group of the month, 0..4
  int phase = 0;          // moon phase index, 0..3
  Aera vor = Aera::nach;  // era

  friend constexpr bool operator==(const TAdat&, const TAdat&) = default;
};

}  // namespace calendar
