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
  // Written in place: a sign and up to ten digits, then moved right behind the zeros.
  constexpr std::size_t zeichen = 11;
  char* const anfang = ziel.platz(zeichen + mindestStellen);
  char* ende = std::to_chars(anfang, anfang + zeichen, wert).ptr;
  char* const ziffern = wert < 0 ? anfang + 1 : anfang;
  const auto anzahl = static_cast<std::size_t>(ende - ziffern);
  if (anzahl < mindestStellen) {
    const std::size_t nullen = mindestStellen - anzahl;
    std::copy_backward(ziffern, ende, ende + nullen);
    std::fill_n(ziffern, nullen, '0');
    ende += nullen;
  }
  ziel.weiterBei(ende);
}

void zahlAnhaengen(std::string& ziel, std::int32_t wert, std::size_t mindestStellen) {
  Textpuffer puffer(ziel);
  zahlAnhaengen(puffer, wert, mindestStellen);
}

std::int32_t textZuInt(std::string_view text) {
  // from_chars takes a minus but no plus, so a plus is stepped over by hand.
  std::string_view zahl = text;
  if (!zahl.empty() && zahl.front() == '+') {
    zahl.remove_prefix(1);
  }
  const std::size_t ersteZiffer = (!zahl.empty() && zahl.front() == '-') ? 1 : 0;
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
