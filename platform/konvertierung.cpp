#include "platform/konvertierung.hpp"

#include <string>

namespace platform {

namespace {
std::string zitiert(std::string_view text, std::string_view rest) {
  std::string meldung;
  meldung.reserve(text.size() + rest.size() + 2);
  meldung += '\'';
  meldung += text;
  meldung += '\'';
  meldung += rest;
  return meldung;
}
}  // namespace

EConvertError EConvertError::keinDatum(std::string_view text) {
  EConvertError fehler(zitiert(text, " ist kein gültiges Datum"));
  return fehler;
}

EConvertError EConvertError::keinInteger(std::string_view text) {
  EConvertError fehler(zitiert(text, " ist kein gültiger Integerwert"));
  return fehler;
}

}  // namespace platform

namespace platform {

std::string fehlerText(std::string_view meldung) {
  std::string text(meldung);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text += '.';
  }
  return text;
}

}  // namespace platform
