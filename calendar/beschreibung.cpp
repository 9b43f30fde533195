#include "calendar/beschreibung.hpp"

namespace calendar {

void datumszeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag) { ziel.schreiben(Datumszeile{tag}); }

void zyklenzeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag) { ziel.schreiben(Zyklenzeile{tag}); }

std::string beschreibung(const TAdat& tag) {
  std::string text;
  // Room for the pieces at their longest, so that the string is allocated only once.
  text.reserve(platform::breiteDer<Beschreibung>);
  platform::Textpuffer(text).schreiben(Beschreibung{tag});
  return text;
}

}  // namespace calendar
