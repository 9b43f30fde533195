#pragma once

#include <string>

#include "calendar/tadat.hpp"
#include "platform/textpuffer.hpp"

namespace calendar {

inline constexpr std::string_view zeilenumbruch = "\r\n";

// The three lines that describe a day, joined with "\r\n": the date line, the holiday
// line (empty when the day has none) and the cycle line.
std::string beschreibung(const TAdat& tag);
void beschreibungAnhaengen(platform::Textpuffer& ziel, const TAdat& tag);
void beschreibungAnhaengen(std::string& ziel, const TAdat& tag);

// The lines one at a time, each appended to ziel; the holiday line is feiertagAnhaengen.
// "Windstag, 28. Rahja 1033 nach Bosparans Fall"
void datumszeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag);
// "(Aves, Kor, Marbo, Kelch)"
void zyklenzeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag);

}  // namespace calendar
