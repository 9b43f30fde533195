#pragma once

#include <fmt/format.h>

#include <cstddef>

namespace avdatum {

// Collects what avdatum writes and writes it to a file descriptor in large blocks. The
// first write that fails is kept with its reason; nothing is written after it.
class Schreiber {
 public:
  explicit Schreiber(int ziel) : ziel_(ziel) {}

  fmt::memory_buffer& puffer() { return puffer_; }

  // Writes out once a block is full: called after every answer, so kept inline.
  void vielleichtLeeren() {
    if (puffer_.size() >= block) {
      leeren();
    }
  }

  // Writes out all that was collected; false once a write failed.
  bool leeren();

  [[nodiscard]] bool gut() const { return fehlernummer_ == 0; }
  // The errno of the write that failed (a full disk, a closed pipe), 0 while none did.
  [[nodiscard]] int fehlernummer() const { return fehlernummer_; }

 private:
  static constexpr std::size_t block = 1 << 16;
  int ziel_;
  fmt::memory_buffer puffer_;
  int fehlernummer_ = 0;
};

}  // namespace avdatum
