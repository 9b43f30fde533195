#include "calendar/tabellen.hpp"

#include <bit>
#include <cstdint>

namespace calendar {

namespace {

// For every day (month index, day of month), the rows of feiertage that contain it, one bit
// per row in table order: the walk through the table, done once at compile time.
using Zeilenbits = std::uint64_t;
static_assert(feiertage.size() <= 64, "one bit per row");

constexpr auto feiertagsIndex = [] {
  std::array<std::array<Zeilenbits, tageJeMonat + 1>, monate.size()> index{};
  for (std::size_t zeile = 0; zeile < feiertage.size(); ++zeile) {
    const Feiertag& f = feiertage.at(zeile);
    for (int tag = f.vonTag; tag <= f.bisTag; ++tag) {
      index.at(f.mon).at(tag) |= Zeilenbits{1} << zeile;
    }
  }
  return index;
}();

constexpr Zeilenbits zeilenDesTages(int tag, int mon) {
  if (mon < 0 || mon >= static_cast<int>(monate.size()) || tag < 1 || tag > tageJeMonat) {
    return 0;  // no row holds such a day
  }
  return feiertagsIndex.at(mon).at(tag);
}

}  // namespace

void feiertagAnhaengen(platform::Textpuffer& ziel, int tag, int mon) {
  bool erster = true;
  for (Zeilenbits zeilen = zeilenDesTages(tag, mon); zeilen != 0; zeilen &= zeilen - 1) {
    if (!erster) {
      ziel += ", ";
    }
    ziel += feiertage.at(static_cast<std::size_t>(std::countr_zero(zeilen))).text;
    erster = false;
  }
}

void feiertagAnhaengen(std::string& ziel, int tag, int mon) {
  platform::Textpuffer puffer(ziel);
  feiertagAnhaengen(puffer, tag, mon);
}

std::string feiertagText(int tag, int mon) {
  std::string text;
  feiertagAnhaengen(text, tag, mon);
  return text;
}

}  // namespace calendar
