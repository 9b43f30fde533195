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

namespace detail {

// Copies a longer text, out of line: where the compiler sees a short object behind the text,
// the long branch of kurzKopieren would otherwise warn of copying past it.
char* langKopieren(char* aus, std::string_view text);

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

}  // namespace detail

// Writes a line piece by piece: literals, texts and numbers, one after the other, as
// `feder << wochentag << ", " << tag << ". "`. Into a plain pointer, where the caller has
// made room for all of it beforehand, every piece is copied inline: {fmt} hands each piece
// of a few bytes to a call of memcpy, and those calls were a third of the time of a day's
// JSON answer. Into any other output iterator the pieces are copied as they are.
template <typename Aus>
class Feder {
 public:
  explicit Feder(Aus aus) : aus_(aus) {}

  // Where the next piece would go.
  [[nodiscard]] Aus ende() const { return aus_; }

  // A literal: its length is known when compiling, so its copy is a few moves.
  template <std::size_t N>
  Feder& operator<<(const char (&wort)[N]) {  // NOLINT(*-avoid-c-arrays): a literal, with its length
    static_assert(N > 0);
    if constexpr (std::is_same_v<Aus, char*>) {
      std::memcpy(aus_, std::data(wort), N - 1);
      aus_ += N - 1;
    } else {
      aus_ = std::copy_n(std::data(wort), N - 1, aus_);
    }
    return *this;
  }

  Feder& operator<<(std::string_view text) {
    if constexpr (std::is_same_v<Aus, char*>) {
      aus_ = detail::kurzKopieren(aus_, text);
    } else {
      aus_ = std::copy(text.begin(), text.end(), aus_);
    }
    return *this;
  }

  Feder& operator<<(char zeichen) {
    *aus_++ = zeichen;
    return *this;
  }

  Feder& operator<<(int zahl) {
    if constexpr (std::is_same_v<Aus, char*>) {
      // Most numbers of a day are below a hundred (its day, month, weekday, cycles).
      if (zahl >= 0 && zahl < 10) {
        *aus_++ = static_cast<char>('0' + zahl);
      } else if (zahl >= 10 && zahl < 100) {
        *aus_++ = static_cast<char>('0' + zahl / 10);
        *aus_++ = static_cast<char>('0' + zahl % 10);
      } else {
        aus_ = std::to_chars(aus_, aus_ + groessteZahl, zahl).ptr;
      }
    } else {
      const fmt::format_int text(zahl);
      aus_ = std::copy_n(text.data(), text.size(), aus_);
    }
    return *this;
  }

  // The most characters an int takes: its digits and a sign.
  static constexpr std::ptrdiff_t groessteZahl = 11;

 private:
  Aus aus_;
};

}  // namespace platform
