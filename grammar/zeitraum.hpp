#pragma once

#include <string_view>

#include "calendar/kalender.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag_teile.hpp"
#include "grammar/umgebung.hpp"

// The month and the year of a sheet, as players name them.
namespace grammar {

using teile::Jahreszahl;

// "MONAT JAHR [ÄRA]" (Rahja 1033 BF, Dezember 2010: the month of its first day) or any day
// that tagLesen reads: a day of that month.
Gelesen<calendar::Tagesnummer> monatLesen(std::string_view text, const Umgebung& umgebung);

// "JAHR [ÄRA]": 1033, 1033 BF, 5 vor.
Gelesen<Jahreszahl> jahrLesen(std::string_view text);

}  // namespace grammar
