#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/tadat.hpp"
#include "platform/datum.hpp"

// Reckoning between the earthly and the Aventurian calendar. Both directions share the
// rules R1..R6 below, one small function each.
namespace calendar {

// The Aventurian year begins with the earthly one; earthly 978 is year 1 nach.
inline constexpr int jahrVorNullNach = 977;
// Day index 0 of the earthly year 1990 is weekday 0, the start of every cycle.
inline constexpr int zyklusJahr = 1990;

struct Aera {
  std::string_view vor;
  int jahr;
};

// R1: era and year number of an earthly year (there is no year 0).
constexpr Aera aeraUndJahr(int irdischesJahr) {
  const int s = irdischesJahr - jahrVorNullNach;
  return s > 0 ? Aera{nachWort, s} : Aera{vorWort, 1 - s};
}

// R2: the 0-based Aventurian day index of an earthly day of the year; 31 December of a
// leap year shares the fifth Nameless Day with 30 December. Both are unsigned 16-bit
// values, which also tells the compiler that the divisions below see no negative index.
using Tageszahl = std::uint16_t;
constexpr Tageszahl tagIndex(Tageszahl tagDesJahres) {
  return static_cast<Tageszahl>(tagDesJahres - 1 == 365 ? 364 : tagDesJahres - 1);
}

// R3: month index and day of month of a day index.
constexpr int monatAusIndex(int index) { return index / 30; }
constexpr int tagAusIndex(int index) { return index % 30 + 1; }

// R4: the year offset; before 1990 it is reduced into 1..7 (remainder toward zero).
constexpr int jahresVersatz(int irdischesJahr) {
  const int o = irdischesJahr - zyklusJahr;
  return o < 0 ? o % 7 + 7 : o;
}

// R5: the day count, and from it the weekday and the moon phase. C++ division truncates
// toward zero, so (c - 1) / 7 is 0 for c = 0 as the calendar wants.
constexpr int tagZahl(int index, int versatz) { return index + versatz; }
constexpr int wochentag(int zahl) { return zahl % 7; }
constexpr int mondphase(int zahl) { return ((zahl - 1) / 7) % 4; }

// R6: position and group in the six-day cycle, from the 0-based day of month.
constexpr int sechsPosition(int tagPos) { return tagPos % 6; }
constexpr int sechsGruppe(int tagPos) { return tagPos / 6; }

// The eight values of the day whose day index and earthly year are given (R3..R6, R1).
constexpr TAdat tageswerteAusIndex(int index, int irdischesJahr, std::string_view vor, int jahr) {
  const int tag = tagAusIndex(index);
  const int zahl = tagZahl(index, jahresVersatz(irdischesJahr));
  return TAdat{
      tag, monatAusIndex(index), jahr, wochentag(zahl), sechsPosition(tag - 1), sechsGruppe(tag - 1), mondphase(zahl),
      vor};
}

// Earthly to Aventurian. Inline, so that a caller converting many days pays no call.
constexpr TAdat aventurisch(platform::Datum datum) {
  const int jahr = platform::jahrVon(datum);
  const Aera aera = aeraUndJahr(jahr);
  const auto tagDesJahres = static_cast<Tageszahl>(platform::tagDesJahres(datum));
  return tageswerteAusIndex(tagIndex(tagDesJahres), jahr, aera.vor, aera.jahr);
}

// What the window and avdatum say when a chosen day cannot be reckoned.
inline constexpr std::string_view jahrFalsch = "Das Aventurische Jahr ist nicht korrekt!";
inline constexpr std::string_view tagFalsch = "Der Aventurische Tag ist nicht korrekt!";
inline constexpr std::string_view monatFalsch = "Der Aventurische Monat ist nicht korrekt!";

// The year check: true for an integer 1..9999; a text that is no integer raises
// platform::EConvertError.
bool jahrGueltig(std::string_view jahrText);

// The day values of a chosen day: day position 0..29, month index 0..12, the year text
// (already accepted by jahrGueltig) and the era position (0 = "vor", anything else "nach").
TAdat tageswerte(int tagPos, int mon, std::string_view jahrText, int vorPos);

// The earthly date of an Aventurian day: none before the earthly year 1; past the year 9999
// platform::EConvertError for the text "01.01." and the year.
std::optional<platform::Datum> irdischesDatum(const TAdat& tag);

}  // namespace calendar
