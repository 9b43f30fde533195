#pragma once

#include <filesystem>
#include <functional>
#include <optional>

// Where the campaign file lives.
namespace campaign {

// The environment's value of a variable, or null; getenv by default.
using Umgebungsvariable = std::function<const char*(const char*)>;

// The file given (avdatum's --kampagne), else $ZORVEK_KAMPAGNE, else the file chosen last
// (the window's "Kampagne öffnen…"), else $XDG_DATA_HOME/zorvek/kampagne.txt, else
// ~/.local/share/zorvek/kampagne.txt. An empty variable or path counts as unset, and so
// does a relative XDG_DATA_HOME, as the XDG rules say. The one rule of both programs.
std::filesystem::path kampagnenpfad(const std::optional<std::filesystem::path>& angegeben,
                                    const Umgebungsvariable& variable = {},
                                    const std::optional<std::filesystem::path>& gemerkt = std::nullopt);

// The program's folder ("zorvek") under an XDG base folder: the variable's value where it
// is absolute, else the home folder's usual place for it. ordnerXdg("XDG_CONFIG_HOME",
// ".config") is ~/.config/zorvek.
std::filesystem::path ordnerXdg(const char* name, const std::filesystem::path& unterHome,
                                const Umgebungsvariable& variable = {});

}  // namespace campaign
