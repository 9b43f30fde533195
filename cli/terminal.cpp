/*
 * Gathers the facts about the terminal from the environment and the standard descriptors into one
 * value, then decides on colour from that value alone. Since farbig asks the system nothing, its
 * answer depends only on its two arguments.
 */
#include "cli/terminal.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "platform/konvertierung.hpp"
#include "platform/zahl.hpp"

namespace avdatum {

namespace {

// The variable's value; empty when it is unset.
std::string_view variable(const char* name) {
  const char* wert = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read once, before anything else runs
  return wert == nullptr ? std::string_view() : std::string_view(wert);
}

// A COLUMNS of 0, a negative one or one that is no number falls through to the terminal's width. A
// width of 0 columns is passed over too, which leaves the default kept in Terminal.
int breiteAusUmgebung() {
  try {
    const std::string_view spalten = variable("COLUMNS");
    if (!spalten.empty()) {
      const int breite = platform::textZuInt(spalten);
      if (breite > 0) {
        return breite;
      }
    }
  } catch (const platform::EConvertError&) {  // NOLINT(bugprone-empty-catch): not a number, ask the terminal
  }
  winsize groesse{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &groesse) == 0 && groesse.ws_col > 0) {
    return groesse.ws_col;
  }
  return Terminal{}.breite;
}

}  // namespace

Terminal Terminal::jetzt() {
  return {.istTerminal = ::isatty(STDOUT_FILENO) == 1,
          .fragbar = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1,
          .dumm = variable("TERM") == "dumb",
          .ohneFarbe = !variable("NO_COLOR").empty(),
          .breite = breiteAusUmgebung()};
}

std::optional<Farbwahl> farbwahlLesen(std::string_view wort) {
  if (wort == "auto") {
    return Farbwahl::automatisch;
  }
  if (wort == "always") {
    return Farbwahl::immer;
  }
  if (wort == "never") {
    return Farbwahl::nie;
  }
  return std::nullopt;
}

bool farbig(Farbwahl wahl, const Terminal& terminal) {
  switch (wahl) {
    case Farbwahl::immer:
      return true;
    case Farbwahl::nie:
      return false;
    case Farbwahl::automatisch:
      // Only auto heeds TERM and NO_COLOR; an explicit always colours even a pipe.
      return terminal.istTerminal && !terminal.dumm && !terminal.ohneFarbe;
  }
  return false;
}

}  // namespace avdatum
