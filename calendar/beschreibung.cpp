#include "calendar/beschreibung.hpp"

#include "calendar/tabellen.hpp"
#include "platform/zahl.hpp"

namespace calendar {

void datumszeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag) {
  ziel += wochentage.at(tag.wtag);
  ziel += ", ";
  platform::zahlAnhaengen(ziel, tag.tag);
  ziel += ". ";
  ziel += monate.at(tag.mon);
  ziel += ' ';
  platform::zahlAnhaengen(ziel, tag.jahr);
  ziel += ' ';
  ziel += tag.vor;
  ziel += " Bosparans Fall";
}

void zyklenzeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag) {
  ziel += '(';
  ziel += zyklus7.at(tag.wtag);
  ziel += ", ";
  ziel += zyklus6.at(tag.sechs);
  ziel += ", ";
  ziel += zyklus5.at(tag.gruppe);
  ziel += ", ";
  ziel += madaphasen.at(tag.phase);
  ziel += ')';
}

void beschreibungAnhaengen(platform::Textpuffer& ziel, const TAdat& tag) {
  datumszeileAnhaengen(ziel, tag);
  ziel += zeilenumbruch;
  feiertagAnhaengen(ziel, tag.tag, tag.mon);
  ziel += zeilenumbruch;
  zyklenzeileAnhaengen(ziel, tag);
}

void beschreibungAnhaengen(std::string& ziel, const TAdat& tag) {
  platform::Textpuffer puffer(ziel);
  beschreibungAnhaengen(puffer, tag);
}

std::string beschreibung(const TAdat& tag) {
  std::string text;
  text.reserve(160);
  beschreibungAnhaengen(text, tag);
  return text;
}

}  // namespace calendar
