#pragma once

#include <cstdint>
#include <optional>

#include "calendar/tabellen.hpp"
#include "calendar/tadat.hpp"
#include "platform/datum.hpp"

// Reckoning between the earthly and the Aventurian calendar: each rule one small function,
// shared by both directions.
namespace calendar {

// The Aventurian year begins with the earthly one; earthly 978 is year 1 nach.
inline constexpr int jahrVorNullNach = 977;
// Day index 0 of the earthly year 1990 is weekday 0, the start of every cycle.
inline constexpr int zyklusJahr = 1990;

struct AeraUndJahr {
  Aera aera;
  int jahr;
};

// Era and year number of an earthly year (there is no year 0).
constexpr AeraUndJahr aeraUndJahr(int irdischesJahr) {
  const int s = irdischesJahr - jahrVorNullNach;
  return s > 0 ? AeraUndJahr{Aera::nach, s} : AeraUndJahr{Aera::vor, 1 - s};
}

// The earthly year of an Aventurian year number and era (1 vor is the earthly year 977).
constexpr int irdischesJahr(int jahr, Aera aera) { return (aera == Aera::vor ? 1 - jahr : jahr) + jahrVorNullNach; }

namespace detail {
// Unsigned 16-bit: it tells the compiler that the divisions by 30 see no negative index.
using Tageszahl = std::uint16_t;
}  // namespace detail

// The 0-based Aventurian day index of an earthly day of the year; 31 December of a leap
// year shares the fifth Nameless Day with 30 December.
constexpr detail::Tageszahl tagIndex(detail::Tageszahl tagDesJahres) {
  return static_cast<detail::Tageszahl>(tagDesJahres - 1 == 365 ? 364 : tagDesJahres - 1);
}

// Month index and day of month of a day index, and back.
constexpr int monatAusIndex(int index) { return index / tageJeMonat; }
constexpr int tagAusIndex(int index) { return index % tageJeMonat + 1; }
constexpr int indexVon(int tag, int mon) { return (tag - 1) + tageJeMonat * mon; }

// The year offset; before 1990 it is reduced into 1..7 (remainder toward zero).
constexpr int jahresVersatz(int irdischesJahr) {
  const int o = irdischesJahr - zyklusJahr;
  return o < 0 ? o % 7 + 7 : o;
}

// The day count, and from it the weekday and the moon phase. C++ division truncates
// toward zero, so (c - 1) / 7 is 0 for c = 0 as the calendar wants.
constexpr int tagZahl(int index, int versatz) { return index + versatz; }
constexpr int wochentag(int zahl) { return zahl % 7; }
constexpr int mondphase(int zahl) { return ((zahl - 1) / 7) % 4; }

// Position and group in the six-day cycle, from the 0-based day of month.
constexpr int sechsPosition(int tagPos) { return tagPos % 6; }
constexpr int sechsGruppe(int tagPos) { return tagPos / 6; }

// The eight values of the day whose day index and earthly year are given; the year
// number and era are those to be shown.
constexpr TAdat tageswerteAusIndex(int index, int irdischesJahr, Aera aera, int jahr) {
  const int tag = tagAusIndex(index);
  const int zahl = tagZahl(index, jahresVersatz(irdischesJahr));
  return TAdat{.tag = tag,
               .mon = monatAusIndex(index),
               .jahr = jahr,
               .wtag = wochentag(zahl),
               .sechs = sechsPosition(tag - 1),
               .gruppe = sechsGruppe(tag - 1),
               .phase = mondphase(zahl),
               .vor = aera};
}

// Earthly to Aventurian. Inline, so that a caller converting many days pays no call.
constexpr TAdat aventurisch(platform::Datum datum) {
  const int jahr = platform::jahrVon(datum);
  const AeraUndJahr aera = aeraUndJahr(jahr);
  const auto tagDesJahres = static_cast<detail::Tageszahl>(platform::tagDesJahres(datum));
  return tageswerteAusIndex(tagIndex(tagDesJahres), jahr, aera.aera, aera.jahr);
}

// What the window and avdatum say when a chosen day cannot be reckoned.
inline constexpr std::string_view jahrFalsch = "Das Aventurische Jahr ist nicht korrekt!";
inline constexpr std::string_view tagFalsch = "Der Aventurische Tag ist nicht korrekt!";
inline constexpr std::string_view monatFalsch = "Der Aventurische Monat ist nicht korrekt!";

// The year numbers a chosen day may have.
constexpr bool jahrGueltig(int jahr) { return jahr >= platform::kleinstesJahr && jahr <= platform::groesstesJahr; }

// The day values of a chosen day: day position 0..29, month index 0..12, a year number
// that jahrGueltig accepts, and the era.
constexpr TAdat tageswerte(int tagPos, int mon, int jahr, Aera aera) {
  return tageswerteAusIndex(tagPos + tageJeMonat * mon, irdischesJahr(jahr, aera), aera, jahr);
}

// The earthly date of an Aventurian day: none before the earthly year 1; past the year 9999
// platform::EConvertError for the text "01.01." and the year.
std::optional<platform::Datum> irdischesDatum(const TAdat& tag);

}  // namespace calendar
