#pragma once

#include <span>
#include <string_view>

#include "grammar/fehler.hpp"

// A day of the Aventurian year without its year, as players write a day that comes back
// every year.
namespace grammar {

struct TagImJahr {
  int tag;  // day of month, 1..30 (1..5 in month 12)
  int mon;  // month index, 0..12
  friend constexpr bool operator==(const TagImJahr&, const TagImJahr&) = default;
};

// "28. Rahja", "28.Rahja", "28 Rah", "5. Tag des Namenlosen": the day number and an
// Aventurian month, nothing after it. The faults are the day readers' own: a day outside
// its month, an unknown or ambiguous month.
Gelesen<TagImJahr> tagImJahrLesen(std::string_view text);

// The same, of the words of the text, split already (worte::woerter).
Gelesen<TagImJahr> tagImJahrLesen(std::span<const std::string_view> woerter, std::string_view text);

}  // namespace grammar
