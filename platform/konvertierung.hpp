#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Raised when a text is no valid date or integer. The message is shown to the user as it is.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // "'<text>' ist kein gültiges Datum"
  static EConvertError keinDatum(std::string_view text);
  // "'<text>' ist kein gültiger Integerwert"
  static EConvertError keinInteger(std::string_view text);
};

}  // namespace platform

namespace platform {

// What the error display shows for a message: the message, followed by "." when its last
// character's code lies above that of "." (so "...Datum" gains a full stop, "...!" none).
std::string fehlerText(std::string_view meldung);

}  // namespace platform
