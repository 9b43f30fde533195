#include "platform/zahl.hpp"

#include <charconv>

#include "platform/konvertierung.hpp"

namespace platform {

std::string intZuText(std::int32_t wert) { return std::to_string(wert); }

std::int32_t textZuInt(std::string_view text) {
  // from_chars takes a minus but no plus, so a plus is stepped over by hand.
  std::string_view zahl = text;
  const bool plus = !zahl.empty() && zahl.front() == '+';
  if (plus) {
    zahl.remove_prefix(1);
  }
  // One sign at most: "+-5" is no integer.
  const std::size_t ersteZiffer = (!plus && !zahl.empty() && zahl.front() == '-') ? 1 : 0;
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
