#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/rechnung.hpp"
#include "calendar/tadat.hpp"
#include "platform/datum.hpp"

// The calendar as values: days counted through, months and years of them, the next day
// that matches a wish. The window's month sheet and avdatum's sheets and queries render
// these; none of them reckons on its own.
namespace calendar {

inline constexpr int tageJeJahr = 365;

// The quotient rounded toward minus infinity (the division of C++ rounds toward zero), for
// a positive divisor: the days and months before the earthly year 0 keep their places in
// their year, 0 upwards.
constexpr long abgerundetGeteilt(long zaehler, long nenner) {
  const long quotient = zaehler / nenner;
  return quotient * nenner > zaehler ? quotient - 1 : quotient;
}

// A moon phase begins on a day whose phase differs from the day before's, the jumps at the
// year's end included.
constexpr bool phasenbeginn(int phase, int phaseDavor) { return phase != phaseDavor; }

// A day of the Aventurian calendar as a count of days: 365 to a year, 0 is 1 Praios of
// the earthly year 0 (978 vor). The count of a day and the next differ by one.
using Tagesnummer = int;

// The count of a day, and the day of a count.
constexpr Tagesnummer tagesnummer(const TAdat& tag) {
  return irdischesJahr(tag.jahr, tag.vor) * tageJeJahr + indexVon(tag.tag, tag.mon);
}
constexpr Tagesnummer tagesnummer(platform::Datum datum) { return tagesnummer(aventurisch(datum)); }

TAdat tagAusNummer(Tagesnummer nummer);

// The earthly dates of a day, where it has them in the years 1..9999: one, or two for the
// fifth Nameless Day of a leap year, which is 30 and 31 December.
struct IrdischeTage {
  platform::Datum erster;
  platform::Datum letzter;
  friend constexpr bool operator==(const IrdischeTage&, const IrdischeTage&) = default;
};
std::optional<IrdischeTage> irdischeTage(Tagesnummer nummer);

// True for the day index of the fifth Nameless Day, the year's last: the one day that has
// two earthly dates where its earthly year is a leap year. Cheaper to ask than irdischeTage,
// for a caller that needs the second date only where there may be one.
constexpr bool kannZweiIrdischeTageHaben(int index) { return index == tageJeJahr - 1; }
constexpr bool kannZweiIrdischeTageHaben(const TAdat& tag) {
  return kannZweiIrdischeTageHaben(indexVon(tag.tag, tag.mon));
}

// One day of a sheet: its values, its earthly dates, whether a moon phase begins on it
// (its phase differs from the day before's, jumps at the year's end included), its
// holidays in table order, and the campaign's events on it, as handed in by the campaign.
// A campaign's event on a day, as the campaign hands it in: its text, and whether it is the
// game master's alone.
struct Ereignis {
  std::string text;
  bool geheim = false;
  friend bool operator==(const Ereignis&, const Ereignis&) = default;
};

struct Kalendertag {
  Tagesnummer nummer = 0;
  TAdat tag;
  std::optional<IrdischeTage> irdisch;
  bool phasenbeginn = false;
  std::vector<std::string_view> feiertage;
  std::vector<Ereignis> ereignisse;
};

Kalendertag kalendertag(Tagesnummer nummer);

// The first and last day of a year: 1 Praios and its last Nameless Day.
constexpr Tagesnummer ersterTagDesJahres(int jahr, Aera aera) {
  return tagesnummer(TAdat{.tag = 1, .mon = 0, .jahr = jahr, .vor = aera});
}
constexpr Tagesnummer letzterTagDesJahres(int jahr, Aera aera) {
  return tagesnummer(TAdat{.tag = namenloseTage, .mon = namenloserMonat, .jahr = jahr, .vor = aera});
}

// The first and last day of the years a chosen day may have: 1 Praios 9999 vor to the
// last Nameless Day of 9999 nach.
inline constexpr Tagesnummer ersterTag = ersterTagDesJahres(platform::groesstesJahr, Aera::vor);
inline constexpr Tagesnummer letzterTag = letzterTagDesJahres(platform::groesstesJahr, Aera::nach);

// The next day after ab (ab itself not counted) for which passt(Kalendertag) holds, up to
// letzterTag; none when there is no such day.
template <typename Passt>
std::optional<Kalendertag> naechsterTag(Tagesnummer ab, Passt passt) {
  for (Tagesnummer n = ab + 1; n <= letzterTag; ++n) {
    Kalendertag tag = kalendertag(n);
    if (passt(tag)) {
      return tag;
    }
  }
  return std::nullopt;
}

// The signed number of days from a to b.
constexpr int tageZwischen(Tagesnummer a, Tagesnummer b) { return b - a; }

}  // namespace calendar
