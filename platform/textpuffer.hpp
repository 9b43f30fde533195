#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Writes text onto the end of a std::string, piece by piece. std::string's appends are
// calls into the library (GCC keeps even push_back out of line); here a piece costs one
// comparison and one copy, inline. The string is grown ahead in steps and cut back to what
// was written when the Textpuffer ends; until then it is written only through it.
class Textpuffer {
 public:
  explicit Textpuffer(std::string& ziel)
      : ziel_(ziel), anfang_(ziel.size()), schreib_(ziel.data() + anfang_), ende_(schreib_) {}
  Textpuffer(const Textpuffer&) = delete;
  Textpuffer& operator=(const Textpuffer&) = delete;
  Textpuffer(Textpuffer&&) = delete;
  Textpuffer& operator=(Textpuffer&&) = delete;
  ~Textpuffer() { ziel_.resize(laenge()); }

  Textpuffer& operator+=(std::string_view text) {
    if (static_cast<std::size_t>(ende_ - schreib_) < text.size()) {
      platzFuer(text.size());
    }
    schreib_ = std::copy(text.begin(), text.end(), schreib_);
    return *this;
  }

  Textpuffer& operator+=(char zeichen) {
    if (schreib_ == ende_) {
      platzFuer(1);
    }
    *schreib_++ = zeichen;
    return *this;
  }

  // For writers that fill characters in themselves: room for at least anzahl characters
  // after what has been written, and then the end of what was filled in.
  char* platz(std::size_t anzahl) {
    if (static_cast<std::size_t>(ende_ - schreib_) < anzahl) {
      platzFuer(anzahl);
    }
    return schreib_;
  }
  void weiterBei(char* ende) { schreib_ = ende; }

  // The length of the string with what has been written so far.
  [[nodiscard]] std::size_t laenge() const { return static_cast<std::size_t>(schreib_ - ziel_.data()); }

  // What the string holds from that position on.
  [[nodiscard]] std::string_view seit(std::size_t stelle) const { return {ziel_.data() + stelle, laenge() - stelle}; }

  // Drops what stands beyond that length (at most laenge()).
  void kuerzen(std::size_t neueLaenge) { schreib_ = ziel_.data() + neueLaenge; }

 private:
  // Makes room for at least that many more characters.
  void platzFuer(std::size_t bedarf);

  std::string& ziel_;
  std::size_t anfang_;  // the length of the string before the first piece
  char* schreib_;       // where the next piece goes
  char* ende_;          // the end of the room made so far
};

}  // namespace platform
