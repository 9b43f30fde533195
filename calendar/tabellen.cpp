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

// The holiday line of every day, composed from its rows.
constexpr auto feiertagszeilen = [] {
  std::array<std::array<Feiertagszeile, tageJeMonat + 1>, monate.size()> zeilen{};
  for (std::size_t mon = 0; mon < monate.size(); ++mon) {
    for (std::size_t tag = 0; tag <= tageJeMonat; ++tag) {
      Feiertagszeile& zeile = zeilen.at(mon).at(tag);
      for (Zeilenbits bits = feiertagsIndex.at(mon).at(tag); bits != 0; bits &= bits - 1) {
        zeile += zeile.text().empty() ? "" : ", ";
        zeile += feiertage.at(static_cast<std::size_t>(std::countr_zero(bits))).text;
      }
    }
  }
  return zeilen;
}();

}  // namespace

const Feiertagszeile& feiertagszeile(int tag, int mon) {
  static constexpr Feiertagszeile keine{};
  if (mon < 0 || mon >= static_cast<int>(monate.size()) || tag < 1 || tag > tageJeMonat) {
    return keine;  // no row holds such a day
  }
  return feiertagszeilen.at(static_cast<std::size_t>(mon)).at(static_cast<std::size_t>(tag));
}

void feiertagAnhaengen(platform::Textpuffer& ziel, int tag, int mon) { ziel.schreiben(feiertagszeile(tag, mon)); }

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
