#pragma once

#include <optional>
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

// A day of the Aventurian calendar as a count of days: 365 to a year, 0 is 1 Praios of
// the earthly year 0 (978 vor). The count of a day and the next differ by one.
using Tagesnummer = int;

// The count of a day, and the day of a count.
constexpr Tagesnummer tagesnummer(const TAdat& tag) {
  return irdischesJahr(tag.jahr, tag.vor) * tageJeJahr + indexVon(tag.tag, tag.mon);
}
constexpr Tagesnummer tagesnummer(platform::Datum datum) { return tagesnummer(aventurisch(datum)); }

TAdat tagAusNummer(Tagesnummer nummer);

// The earthly date of a day, where it has one in the years 1..9999. 30 and 31 December of
// a leap year are both the fifth Nameless Day; the date of that day is the 30th.
std::optional<platform::Datum> irdischVon(Tagesnummer nummer);

// One day of a sheet: its values, its earthly date, whether a moon phase begins on it
// (its phase differs from the day before's, jumps at the year's end included) and its
// holidays in table order.
struct Kalendertag {
  Tagesnummer nummer = 0;
  TAdat tag;
  std::optional<platform::Datum> irdisch;
  bool phasenbeginn = false;
  std::vector<std::string_view> feiertage;
};

Kalendertag kalendertag(Tagesnummer nummer);

// A month: its days, 30, or 5 for the Nameless Days.
struct Monat {
  int mon = 0;
  int jahr = 1;
  Aera aera = Aera::nach;
  std::vector<Kalendertag> tage;
};

Monat monat(int mon, int jahr, Aera aera);

// The month of a day.
Monat monatVon(Tagesnummer nummer);

// A year: its thirteen months.
struct Jahr {
  int jahr = 1;
  Aera aera = Aera::nach;
  std::vector<Monat> monate;
};

Jahr jahr(int jahr, Aera aera);

// The first and last day of the years a chosen day may have: 1 Praios 9999 vor to the
// last Nameless Day of 9999 nach.
inline constexpr Tagesnummer ersterTag =
    tagesnummer(TAdat{.tag = 1, .mon = 0, .jahr = platform::groesstesJahr, .vor = Aera::vor});
inline constexpr Tagesnummer letzterTag = tagesnummer(
    TAdat{.tag = namenloseTage, .mon = namenloserMonat, .jahr = platform::groesstesJahr, .vor = Aera::nach});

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
