#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace avdatum {

// What avdatum learns of where its output goes. Read once, by the program's entry, and
// handed down.
struct Terminal {
  bool istTerminal = false;  // standard output is a terminal
  bool fragbar = false;      // standard input and standard error are one: a person can be asked
  bool dumm = false;         // TERM is "dumb"
  bool ohneFarbe = false;    // NO_COLOR is set and not empty
  int breite = 80;           // COLUMNS, else the terminal's own width, else 80

  static Terminal jetzt();
};

// --color: auto (a terminal that takes colour), always, never.
enum class Farbwahl : std::uint8_t { automatisch, immer, nie };

// "auto", "always" or "never"; none for any other word.
std::optional<Farbwahl> farbwahlLesen(std::string_view wort);

// The words farbwahlLesen takes, for help and messages.
inline constexpr std::string_view farbwoerter = "auto, always oder never";

// True when the output is to be coloured: always, never, or for auto a terminal whose TERM
// is not "dumb" while NO_COLOR is unset or empty.
bool farbig(Farbwahl wahl, const Terminal& terminal);

}  // namespace avdatum
