#pragma once

#include <QString>
#include <filesystem>
#include <optional>

// The window's one setting: the campaign file last chosen with "Kampagne öffnen…", kept in
// $XDG_CONFIG_HOME/zorvek/zorvekdatum.conf (else ~/.config/zorvek/zorvekdatum.conf).
namespace einstellung {

// The settings file.
[[nodiscard]] QString datei();

// The campaign the sheet opens: the file $ZORVEK_KAMPAGNE names for this run, as avdatum
// takes it, else the file chosen last, else the campaign's usual place.
[[nodiscard]] std::filesystem::path kampagne();

// The file chosen last, where one was.
[[nodiscard]] std::optional<std::filesystem::path> gemerkteKampagne();

// Keeps the choice; throws, saying why, where the settings cannot be written.
void kampagneMerken(const std::filesystem::path& pfad);

}  // namespace einstellung
