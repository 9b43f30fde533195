#pragma once

#include <string_view>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"

// What fell on the days a campaign's day moved over, summed up: a journey of months would
// otherwise list every market day.
namespace campaign {

// From so many days passed on, the days are summed up rather than listed day by day.
inline constexpr int zusammenfassenAb = 29;

// True where the days von..bis are to be summed up.
[[nodiscard]] constexpr bool zusammenfassen(calendar::Tagesnummer von, calendar::Tagesnummer bis) {
  return bis - von + 1 >= zusammenfassenAb;
}

struct Rueckblick {
  // A text of the repeating entries and how often it fell.
  struct Wiederkehrend {
    std::string_view text;
    long mal = 0;
  };
  // Each one-off entry (a day or a span with its years) once, at its first day there.
  std::vector<Vorkommen> einmalig;
  // Each text of the repeating entries, in the order they first fell.
  std::vector<Wiederkehrend> wiederkehrend;
};

// The days von..bis (inclusive) of the campaign summed up, as the view sees them. The
// texts are views into the campaign, which must outlive it.
Rueckblick rueckblick(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
                      Sicht sicht = Sicht::alles);

}  // namespace campaign
