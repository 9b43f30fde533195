// Text to integer and back. A text is read as an integer exactly when it is an optional sign
// and decimal digits within 32 bits, and then as the number those digits say; every other
// text is refused with its message. Every 32-bit value prints to a text that reads back.

#include <algorithm>
#include <cstring>
#include <optional>

#include "fuzz/pruefen.hpp"
#include "platform/konvertierung.hpp"
#include "platform/zahl.hpp"

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// The number the text says, in its plain decimal form ("-0042" is "-42", "+0" is "0"), or
// none when the text is anything but an optional sign and digits.
std::optional<std::string> normalform(std::string_view text) {
  bool negativ = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negativ = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::ranges::all_of(text, istZiffer)) {
    return std::nullopt;
  }
  const auto ersteNichtNull = text.find_first_not_of('0');
  if (ersteNichtNull == std::string_view::npos) {
    return "0";
  }
  return (negativ ? "-" : "") + std::string(text.substr(ersteNichtNull));
}

// Whether a number in plain decimal form lies within 32 bits.
bool in32Bit(std::string_view normal) {
  const bool negativ = normal.starts_with('-');
  const std::string_view ziffern = negativ ? normal.substr(1) : normal;
  const std::string_view grenze = negativ ? "2147483648" : "2147483647";
  return ziffern.size() < grenze.size() || (ziffern.size() == grenze.size() && ziffern <= grenze);
}

void pruefeText(std::string_view text) {
  const auto normal = normalform(text);
  const bool istInteger = normal && in32Bit(*normal);
  try {
    const std::int32_t wert = platform::textZuInt(text);
    fuzz::verlange(istInteger, "only a sign and digits within 32 bits read as an integer", text);
    fuzz::verlange(platform::intZuText(wert) == *normal, "the value read prints as the number the text says", text);
    fuzz::verlange(platform::textZuInt(platform::intZuText(wert)) == wert, "the printed value reads back", text);
  } catch (const platform::EConvertError& fehler) {
    fuzz::verlange(!istInteger, "a sign and digits within 32 bits are an integer", text);
    fuzz::verlange(fuzz::gleicheMeldung(fehler.what(), "'" + std::string(text) + "' ist kein gültiger Integerwert"),
                   "a refused integer names the text as typed", text);
  }
}

// The first bytes as a 32-bit value, printed.
void pruefeWert(std::string_view bytes) {
  std::int32_t wert = 0;
  if (bytes.size() < sizeof wert) {
    return;
  }
  std::memcpy(&wert, bytes.data(), sizeof wert);
  const std::string text = platform::intZuText(wert);
  fuzz::verlange(normalform(text) == text, "a value prints in plain decimal", bytes);
  fuzz::verlange(platform::textZuInt(text) == wert, "a printed value reads back", bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text = fuzz::alsText(daten, groesse);
  pruefeText(text);
  pruefeWert(text);
  return 0;
}
