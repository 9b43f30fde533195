#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Raised when a text is no valid date or integer. The message is shown to the user as it is.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const std::string& meldung)
      : std::runtime_error(meldung), meldung_(std::make_shared<const std::string>(meldung)) {}

  // "'<text>' ist kein gültiges Datum"
  static EConvertError keinDatum(std::string_view text);
  // "'<text>' ist kein gültiger Integerwert"
  static EConvertError keinInteger(std::string_view text);

  // The whole message. what() is a C string and ends at a NUL the quoted text may hold.
  [[nodiscard]] std::string_view meldung() const noexcept { return *meldung_; }

 private:
  std::shared_ptr<const std::string> meldung_;  // shared: copying an exception must not throw
};

}  // namespace platform

namespace platform {

// What the error display shows for a message: the message, followed by "." when its last
// character's code lies above that of "." (so "...Datum" gains a full stop, "...!" none).
std::string fehlerText(std::string_view meldung);

}  // namespace platform
