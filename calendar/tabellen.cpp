#include "calendar/tabellen.hpp"

namespace calendar {

void feiertagAnhaengen(std::string& ziel, int tag, int mon) {
  bool erster = true;
  for (const Feiertag& zeile : feiertage) {
    if (zeile.mon == mon && zeile.vonTag <= tag && tag <= zeile.bisTag) {
      if (!erster) {
        ziel += ", ";
      }
      ziel += zeile.text;
      erster = false;
    }
  }
}

std::string feiertagText(int tag, int mon) {
  std::string text;
  feiertagAnhaengen(text, tag, mon);
  return text;
}

}  // namespace calendar
