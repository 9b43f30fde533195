/*
 * Words the German conversion errors and punctuates messages for display.
 */
#include "platform/konvertierung.hpp"

#include <fmt/format.h>

namespace platform {

EConvertError EConvertError::keinDatum(std::string_view text) {
  return EConvertError(fmt::format("'{}' ist kein gültiges Datum", text));
}

EConvertError EConvertError::keinInteger(std::string_view text) {
  return EConvertError(fmt::format("'{}' ist kein gültiger Integerwert", text));
}

std::string fehlerText(std::string_view meldung) {
  std::string text(meldung);
  // back() needs a non-empty text; unsigned, the last byte of a closing "ü" counts as above "."
  // even where char is signed.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace platform
