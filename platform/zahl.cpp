#include "platform/zahl.hpp"

#include <algorithm>
#include <charconv>

#include "platform/konvertierung.hpp"

namespace platform {

std::string intZuText(std::int32_t wert) {
  std::string text;
  zahlAnhaengen(text, wert);
  return text;
}

void zahlAnhaengen(Textpuffer& ziel, std::int32_t wert, std::size_t mindestStellen) {
  // Zeros beyond the most digits a number can have come first, on their own.
  const std::size_t vorneNullen = mindestStellen > ziffern::hoechstens ? mindestStellen - ziffern::hoechstens : 0;
  char* stelle = ziel.platz(1 + vorneNullen + ziffern::hoechstens);
  if (wert < 0) {
    *stelle++ = '-';
  }
  stelle = std::fill_n(stelle, vorneNullen, '0');
  ziel.weiterBei(ziffern::schreiben(stelle, ziffern::betrag(wert), mindestStellen - vorneNullen));
}

void zahlAnhaengen(std::string& ziel, std::int32_t wert, std::size_t mindestStellen) {
  Textpuffer puffer(ziel);
  zahlAnhaengen(puffer, wert, mindestStellen);
}

std::int32_t textZuInt(std::string_view text) {
  // from_chars takes a minus but no plus, so a plus is stepped over by hand; one sign only.
  std::string_view zahl = text;
  const bool plus = zahl.starts_with('+');
  if (plus) {
    zahl.remove_prefix(1);
  }
  const std::size_t ersteZiffer = (!plus && zahl.starts_with('-')) ? 1 : 0;
  if (zahl.size() <= ersteZiffer || zahl[ersteZiffer] < '0' || zahl[ersteZiffer] > '9') {
    throw EConvertError::keinInteger(text);
  }
  std::int32_t wert = 0;
  const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
  if (fehler != std::errc{} || ende != zahl.data() + zahl.size()) {
    throw EConvertError::keinInteger(text);
  }
  return wert;
}

}  // namespace platform
