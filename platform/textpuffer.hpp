#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A text of at most Breite characters, held in an array of that width (the rest zeros) with
// its length beside it, so that it is copied whole by a copy of constant size. Made at
// compile time from the words of a table; a word too long for its width does not compile.
template <std::size_t Breite>
class FesterText {
 public:
  static_assert(Breite <= UINT8_MAX, "the length is kept in one byte");

  constexpr FesterText() = default;
  constexpr explicit FesterText(std::string_view text) { *this += text; }

  // Appends a word; for composing a text of several at compile time.
  constexpr FesterText& operator+=(std::string_view text) {
    if (text.size() > Breite - laenge_) {
      throw std::length_error("the text is wider than its FesterText");
    }
    std::ranges::copy(text, zeichen_.begin() + laenge_);
    laenge_ = static_cast<std::uint8_t>(laenge_ + text.size());
    return *this;
  }

  [[nodiscard]] constexpr std::string_view text() const { return {zeichen_.data(), laenge_}; }

  // Writes all Breite characters at stelle and returns the end of the text itself; what
  // stands beyond it there is written over by what follows, or cut off.
  char* schreibenNach(char* stelle) const {
    std::memcpy(stelle, zeichen_.data(), Breite);
    return stelle + laenge_;
  }

 private:
  std::array<char, Breite> zeichen_{};
  std::uint8_t laenge_ = 0;
};

// The words of a table (a std::array of std::string_view) as FesterTexte of one width, in
// the table's order; the width is the longest word's, rounded up to a multiple of 16.
template <const auto& tabelle>
constexpr auto festeTexte() {
  constexpr std::size_t laengstes = std::ranges::max(tabelle, {}, &std::string_view::size).size();
  constexpr std::size_t breite = (laengstes + 15) / 16 * 16;
  std::array<FesterText<breite>, tabelle.size()> texte{};
  std::ranges::transform(tabelle, texte.begin(), [](std::string_view wort) { return FesterText<breite>(wort); });
  return texte;
}

// How one piece of a composed text is written: breite, the most characters it can take,
// and schreiben(stelle, teil), which writes it at stelle (room for breite characters) and
// returns its end. Pieces are chars, string literals, FesterTexte and the types that
// specialize Stueck themselves (numbers, whole lines).
template <typename Teil>
struct Stueck;

template <>
struct Stueck<char> {
  static constexpr std::size_t breite = 1;
  static char* schreiben(char* stelle, char zeichen) {
    *stelle = zeichen;
    return stelle + 1;
  }
};

// NOLINTBEGIN(cppcoreguidelines-avoid-c-arrays, modernize-avoid-c-arrays): a string literal is a char array
template <std::size_t N>
struct Stueck<char[N]> {
  static constexpr std::size_t breite = N - 1;  // without the closing NUL
  static char* schreiben(char* stelle, const char (&text)[N]) {
    std::memcpy(stelle, std::data(text), breite);
    return stelle + breite;
  }
};
// NOLINTEND(cppcoreguidelines-avoid-c-arrays, modernize-avoid-c-arrays)

template <std::size_t Breite>
struct Stueck<FesterText<Breite>> {
  static constexpr std::size_t breite = Breite;
  static char* schreiben(char* stelle, const FesterText<Breite>& text) { return text.schreibenNach(stelle); }
};

// The most characters the pieces take together.
template <typename... Teile>
inline constexpr std::size_t breiteDer = (Stueck<Teile>::breite + ... + 0);

// Writes the pieces one after the other at stelle, which has room for Raum characters, with
// no check of its own per piece: that they fit the room is checked by the compiler.
template <std::size_t Raum, typename... Teile>
char* stueckeSchreiben(char* stelle, const Teile&... teile) {
  static_assert(breiteDer<Teile...> <= Raum, "the pieces need more room than was made for them");
  ((stelle = Stueck<Teile>::schreiben(stelle, teile)), ...);
  return stelle;
}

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

  // Writes the pieces (see Stueck) one after the other; the room for all of them is made
  // once, and each is copied with a copy of constant size where it can be.
  template <typename... Teile>
  Textpuffer& schreiben(const Teile&... teile) {
    constexpr std::size_t raum = breiteDer<Teile...>;
    schreib_ = stueckeSchreiben<raum>(platz(raum), teile...);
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
