#include "platform/zahl.hpp"

#include <array>
#include <charconv>

#include "platform/konvertierung.hpp"

namespace platform {

std::string intZuText(std::int32_t wert) {
  std::string text;
  zahlAnhaengen(text, wert);
  return text;
}

void zahlAnhaengen(std::string& ziel, std::int32_t wert, std::size_t mindestStellen) {
  std::array<char, 12> ziffern{};
  char* const ende = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert).ptr;
  std::string_view text(ziffern.data(), static_cast<std::size_t>(ende - ziffern.data()));
  if (text.starts_with('-')) {
    ziel += '-';
    text.remove_prefix(1);
  }
  if (text.size() < mindestStellen) {
    ziel.append(mindestStellen - text.size(), '0');
  }
  ziel += text;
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
