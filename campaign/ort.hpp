#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "campaign/fehlschlag.hpp"

// Where the campaign file lives: the one choice of both programs, and its memory.
namespace campaign {

// The environment's value of a variable, or null; getenv by default.
using Umgebungsvariable = std::function<const char*(const char*)>;

// Where the choice of the file came from.
enum class Herkunft : std::uint8_t {
  angegeben,  // avdatum's --kampagne
  variable,   // $ZORVEK_KAMPAGNE
  gemerkt,    // the file chosen last ("Kampagne öffnen…", avdatum kampagne --datei)
  ueblich,    // none chosen: the usual place
};

// The campaign file, and where the choice of it came from.
struct Kampagnenwahl {
  std::filesystem::path pfad;
  Herkunft herkunft = Herkunft::ueblich;

  friend bool operator==(const Kampagnenwahl&, const Kampagnenwahl&) = default;
};

// The file given (avdatum's --kampagne), else $ZORVEK_KAMPAGNE, else the file chosen last,
// else $XDG_DATA_HOME/zorvek/kampagne.txt, else ~/.local/share/zorvek/kampagne.txt. An
// empty variable or path counts as unset, and so does a relative XDG_DATA_HOME, as the XDG
// rules say. The one rule of both programs.
Kampagnenwahl kampagnenpfad(const std::optional<std::filesystem::path>& angegeben,
                            const Umgebungsvariable& variable = {},
                            const std::optional<std::filesystem::path>& gemerkt = std::nullopt);

// The same, with the file chosen last read from its memory where it is needed: a memory
// that cannot be read is a fault, not a silent fall back to another campaign.
Ergebnis<Kampagnenwahl> kampagneFinden(const std::optional<std::filesystem::path>& angegeben,
                                       const Umgebungsvariable& variable = {});

// The program's folder ("zorvek") under an XDG base folder: the variable's value where it
// is absolute, else the home folder's usual place for it. ordnerXdg("XDG_CONFIG_HOME",
// ".config") is ~/.config/zorvek.
std::filesystem::path ordnerXdg(const char* name, const std::filesystem::path& unterHome,
                                const Umgebungsvariable& variable = {});

// The usual place's folder, $XDG_DATA_HOME/zorvek: the program's own, the one folder a
// change makes where it is missing. Any other folder that is missing is a mistyped path.
std::filesystem::path ueblicherOrdner(const Umgebungsvariable& variable = {});

// The memory of the file chosen last: $XDG_CONFIG_HOME/zorvek/kampagne, one line, the path.
std::filesystem::path wahldatei(const Umgebungsvariable& variable = {});

// The file chosen last; none where none was chosen. A relative path in it (written by
// hand) is taken from the memory's folder.
Ergebnis<std::optional<std::filesystem::path>> gemerkteKampagne(const Umgebungsvariable& variable = {});

// Remembers the file as the one chosen last, as an absolute path, written as a change of
// the campaign is (a new file renamed over the old): the path remembered. Its folder must
// exist, as for every file chosen; the file need not yet.
Ergebnis<std::filesystem::path> kampagneMerken(const std::filesystem::path& pfad,
                                               const Umgebungsvariable& variable = {});

}  // namespace campaign
