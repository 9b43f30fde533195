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
  if (wert < 0) {
    ziel += '-';
  }
  const std::uint32_t betrag = wert < 0 ? 0U - static_cast<std::uint32_t>(wert) : static_cast<std::uint32_t>(wert);
  std::size_t stellen = 1;
  for (std::uint32_t rest = betrag; rest >= 10; rest /= 10) {
    ++stellen;
  }
  // Zeros and digits written in place, in exactly the room they take.
  const std::size_t breite = std::max(stellen, mindestStellen);
  char* const anfang = ziel.platz(breite);
  std::fill_n(anfang, breite - stellen, '0');
  ziel.weiterBei(std::to_chars(anfang + (breite - stellen), anfang + breite, betrag).ptr);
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
