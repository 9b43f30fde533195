#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace platform {

// In place of an output: the most bytes a line may take, each number counted at its most
// characters. A pen into a Schranke writes nothing and works at compile time, so that the
// room a plain pointer needs is counted from the very code that fills it.
struct Schranke {
  std::size_t bytes = 0;
};

// A piece of this many bytes at most, for a pen into a Schranke: what a line writes in a form
// the count cannot read (a date text), by its bound.
struct Raum {
  std::size_t bytes;
};

// Whether a pen checks each piece against the end of its Feld: in debug builds, and where
// the standard library checks its own bounds (the sanitizer and fuzz builds).
#if !defined(NDEBUG) || defined(_GLIBCXX_ASSERTIONS)
inline constexpr bool jedesStueckPruefen = true;
#else
inline constexpr bool jedesStueckPruefen = false;
#endif

namespace detail {

// Copies a longer text, out of line: where the compiler sees a short object behind the text,
// the long branch of kurzKopieren would otherwise warn of copying past it.
char* langKopieren(char* aus, std::string_view text);

// A pen went, or would go, past the end of the room it was given: says so on standard error
// and aborts.
[[noreturn]] void ueberDasEnde(std::ptrdiff_t noetig, std::ptrdiff_t frei);

// Copies a text of a few bytes with moves of fixed size, overlapping where its length is
// between them; a longer one with memcpy.
inline char* kurzKopieren(char* aus, std::string_view text) {
  const std::size_t n = text.size();
  const char* von = text.data();
  if (n > 32) {
    return langKopieren(aus, text);
  }
  if (n >= 16) {
    std::memcpy(aus, von, 16);
    std::memcpy(aus + n - 16, von + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(aus, von, 8);
    std::memcpy(aus + n - 8, von + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(aus, von, 4);
    std::memcpy(aus + n - 4, von + n - 4, 4);
  } else if (n > 0) {
    aus[0] = von[0];
    aus[n / 2] = von[n / 2];
    aus[n - 1] = von[n - 1];
  }
  return aus + n;
}

// A number's digits into any output iterator, as {fmt} writes them.
template <typename Aus>
Aus zahlKopieren(int zahl, Aus aus) {
  const fmt::format_int text(zahl);
  return std::copy_n(text.data(), text.size(), aus);
}

}  // namespace detail

// The room a pen writes into through a plain pointer, made beforehand: its first byte and
// the byte past its end.
struct Feld {
  char* anfang;
  char* ende;
};

// Writes a line piece by piece: literals, texts and numbers, one after the other, as
// `feder << wochentag << ", " << tag << ". "`. Into a Feld every piece is copied inline:
// {fmt} hands each piece of a few bytes to a call of memcpy, and those calls were a third of
// the time of a day's JSON answer. Where the pen has gone past its Feld, asking for its end
// aborts the program (one comparison for a line); in debug and sanitizer builds each piece
// is checked before it is written (a comparison for each piece, a tenth of the batch's
// instructions). Into a Schranke the pieces are counted; into any other output iterator
// they are copied as they are.
template <typename Aus>
class Feder {
 public:
  static constexpr bool insFeld = std::is_same_v<Aus, Feld>;
  static constexpr bool zaehlt = std::is_same_v<Aus, Schranke>;
  // Where a pen stands: a pointer into its Feld, or its output.
  using Stelle = std::conditional_t<insFeld, char*, Aus>;

  constexpr explicit Feder(Aus aus) requires(!insFeld) : aus_(aus) {}
  explicit Feder(Feld feld) requires insFeld : aus_(feld.anfang), grenze_(feld.ende) {}

  // Where the next piece would go.
  [[nodiscard]] constexpr Stelle ende() const {
    if constexpr (insFeld) {
      if (aus_ > grenze_) [[unlikely]] {
        detail::ueberDasEnde(0, grenze_ - aus_);
      }
    }
    return aus_;
  }

  // A literal: its length is known when compiling, so its copy is a few moves.
  template <std::size_t N>
  constexpr Feder& operator<<(const char (&wort)[N]) {  // NOLINT(*-avoid-c-arrays): a literal, with its length
    static_assert(N > 0);
    if constexpr (insFeld) {
      platz(N - 1);
      std::memcpy(aus_, std::data(wort), N - 1);
      aus_ += N - 1;
    } else if constexpr (zaehlt) {
      aus_.bytes += N - 1;
    } else {
      aus_ = std::copy_n(std::data(wort), N - 1, aus_);
    }
    return *this;
  }

  constexpr Feder& operator<<(std::string_view text) {
    if constexpr (insFeld) {
      platz(text.size());
      aus_ = detail::kurzKopieren(aus_, text);
    } else if constexpr (zaehlt) {
      aus_.bytes += text.size();
    } else {
      aus_ = std::copy(text.begin(), text.end(), aus_);
    }
    return *this;
  }

  constexpr Feder& operator<<(char zeichen) {
    if constexpr (insFeld) {
      platz(1);
      *aus_++ = zeichen;
    } else if constexpr (zaehlt) {
      ++aus_.bytes;
    } else {
      *aus_++ = zeichen;
    }
    return *this;
  }

  constexpr Feder& operator<<(int zahl) {
    if constexpr (insFeld) {
      platz(groessteZahl);
      // Most numbers of a day are below a hundred (its day, month, weekday, cycles).
      if (zahl >= 0 && zahl < 10) {
        *aus_++ = static_cast<char>('0' + zahl);
      } else if (zahl >= 10 && zahl < 100) {
        *aus_++ = static_cast<char>('0' + zahl / 10);
        *aus_++ = static_cast<char>('0' + zahl % 10);
      } else {
        aus_ = std::to_chars(aus_, aus_ + groessteZahl, zahl).ptr;
      }
    } else if constexpr (zaehlt) {
      aus_.bytes += groessteZahl;
    } else {
      aus_ = detail::zahlKopieren(zahl, aus_);
    }
    return *this;
  }

  constexpr Feder& operator<<(Raum raum) requires zaehlt {
    aus_.bytes += raum.bytes;
    return *this;
  }

  // The most characters an int takes: its digits and a sign.
  static constexpr std::size_t groessteZahl = 11;

 private:
  // Aborts unless n more bytes fit before the end of the room, where each piece is checked.
  void platz([[maybe_unused]] std::size_t n) const {
    if constexpr (jedesStueckPruefen) {
      if (static_cast<std::size_t>(grenze_ - aus_) < n) [[unlikely]] {
        detail::ueberDasEnde(static_cast<std::ptrdiff_t>(n), grenze_ - aus_);
      }
    }
  }

  struct OhneGrenze {};
  Stelle aus_;
  [[no_unique_address]] std::conditional_t<insFeld, char*, OhneGrenze> grenze_{};
};

Feder(Feld)->Feder<Feld>;

// The bytes a pen writes at most for schreiben(feder).
template <typename Schreiben>
constexpr std::size_t hoechstens(Schreiben schreiben) {
  Feder<Schranke> feder(Schranke{});
  schreiben(feder);
  return feder.ende().bytes;
}

}  // namespace platform
