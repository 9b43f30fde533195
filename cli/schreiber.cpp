#include "cli/schreiber.hpp"

#include <unistd.h>

#include <cerrno>

namespace avdatum {

bool Schreiber::leeren() {
  std::size_t geschrieben = 0;
  while (gut() && geschrieben < puffer_.size()) {
    const ssize_t n = ::write(ziel_, puffer_.data() + geschrieben, puffer_.size() - geschrieben);
    if (n > 0) {
      geschrieben += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      fehlernummer_ = n == 0 ? EIO : errno;  // a write of nothing would repeat for ever
    }
  }
  puffer_.clear();
  return gut();
}

}  // namespace avdatum
