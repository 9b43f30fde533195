#include "platform/zahl.hpp"

#include <fmt/format.h>

#include <charconv>

#include "platform/konvertierung.hpp"
#include "platform/text.hpp"

namespace platform {

std::string intZuText(std::int32_t wert) { return fmt::format_int(wert).str(); }

std::int32_t textZuInt(std::string_view text) {
  // from_chars takes a minus but no plus, so a plus is stepped over by hand; one sign only.
  std::string_view zahl = text;
  const bool plus = zahl.starts_with('+');
  if (plus) {
    zahl.remove_prefix(1);
  }
  const std::size_t ersteZiffer = (!plus && zahl.starts_with('-')) ? 1 : 0;
  if (zahl.size() <= ersteZiffer || !istZiffer(zahl[ersteZiffer])) {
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
