#include "platform/feder.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

char* langKopieren(char* aus, std::string_view text) {
  std::memcpy(aus, text.data(), text.size());
  return aus + text.size();
}

void ueberDasEnde(std::ptrdiff_t noetig, std::ptrdiff_t frei) {
  // A fault of the program, not of its input: no German message, no way out but to stop.
  if (frei < 0) {
    fmt::print(stderr, "platform::Feder: written {} bytes past the end of its room\n", -frei);
  } else {
    fmt::print(stderr, "platform::Feder: a piece of {} bytes does not fit in the {} bytes left of its room\n", noetig,
               frei);
  }
  std::abort();
}

}  // namespace platform::detail
