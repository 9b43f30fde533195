#pragma once

#include <string_view>

namespace calendar {

// The era words, compared as text.
inline constexpr std::string_view vorWort = "vor";
inline constexpr std::string_view nachWort = "nach";

// The eight values that describe one Aventurian day, in their fixed order.
struct TAdat {
  int tag = 1;                      // day of month, 1..30 (1..5 in month 12)
  int mon = 0;                      // month index, 0..12
  int jahr = 1;                     // year number before or after Bosparan's fall, never 0
  int wtag = 0;                     // weekday index, 0..6
  int sechs = 0;                    // position in the six-day group, 0..5
  int gruppe = 0;                   // six-day group of the month, 0..4
  int phase = 0;                    // moon phase index, 0..3
  std::string_view vor = nachWort;  // era word

  friend constexpr bool operator==(const TAdat&, const TAdat&) = default;
};

}  // namespace calendar
