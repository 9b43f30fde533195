/*
 * Keeps the reader's buffer supplied: platzMachen must run before nachlesen, so that read has
 * room.
 */
#include "cli/zeilenleser.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace avdatum {

void Zeilenleser::platzMachen() {
  std::copy(puffer_.begin() + static_cast<std::ptrdiff_t>(anfang_),
            puffer_.begin() + static_cast<std::ptrdiff_t>(ende_), puffer_.begin());
  ende_ -= anfang_;
  anfang_ = 0;
  if (puffer_.size() < ende_ + block) {
    puffer_.resize(ende_ + block);
  }
}

void Zeilenleser::nachlesen() {
  while (true) {
    // One successful read is enough, however short; naechste looks for a line break and comes back
    // if there is none.
    const ssize_t gelesen = ::read(quelle_, puffer_.data() + ende_, puffer_.size() - ende_);
    if (gelesen > 0) {
      ende_ += static_cast<std::size_t>(gelesen);
      return;
    }
    if (gelesen < 0 && errno == EINTR) {
      continue;
    }
    fehlernummer_ = gelesen < 0 ? errno : 0;
    amEnde_ = true;
    return;
  }
}

}  // namespace avdatum
