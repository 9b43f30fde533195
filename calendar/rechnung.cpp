#include "calendar/rechnung.hpp"

#include <string>

#include "platform/konvertierung.hpp"
#include "platform/zahl.hpp"

namespace calendar {

namespace {

// The earthly year of a signed Aventurian year (1 vor is 0, 2 vor is -1).
constexpr int vorzeichenJahr(std::string_view vor, int jahr) { return vor == vorWort ? 1 - jahr : jahr; }
constexpr int irdischesJahrVon(int vorzeichen) { return vorzeichen + jahrVorNullNach; }

// How the year would have been written: "01.01." and at least four digits.
std::string neujahrsText(int irdischesJahr) {
  std::string text = "01.01.";
  platform::zahlAnhaengen(text, irdischesJahr, 4);
  return text;
}

}  // namespace

bool jahrGueltig(std::string_view jahrText) {
  const int jahr = platform::textZuInt(jahrText);
  return jahr >= 1 && jahr <= 9999;
}

TAdat tageswerte(int tagPos, int mon, std::string_view jahrText, int vorPos) {
  const std::string_view vor = vorPos == 0 ? vorWort : nachWort;
  const int jahr = platform::textZuInt(jahrText);
  const int index = tagPos + 30 * mon;
  return tageswerteAusIndex(index, irdischesJahrVon(vorzeichenJahr(vor, jahr)), vor, jahr);
}

std::optional<platform::Datum> irdischesDatum(const TAdat& tag) {
  const int jahr = irdischesJahrVon(vorzeichenJahr(tag.vor, tag.jahr));
  if (jahr <= 0) {
    return std::nullopt;
  }
  const auto neujahr = platform::datumAus(jahr, 1, 1);
  if (!neujahr) {
    throw platform::EConvertError::keinDatum(neujahrsText(jahr));
  }
  const int index = (tag.tag - 1) + 30 * tag.mon;
  return platform::plusTage(*neujahr, index);
}

}  // namespace calendar
