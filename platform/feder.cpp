#include "platform/feder.hpp"

namespace platform::detail {

char* langKopieren(char* aus, std::string_view text) {
  std::memcpy(aus, text.data(), text.size());
  return aus + text.size();
}

}  // namespace platform::detail
