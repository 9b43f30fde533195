#pragma once

#include <filesystem>

// The window's one setting: the campaign file last chosen, the same choice avdatum makes
// and remembers (avdatum kampagne --datei), kept by the campaign library.
namespace einstellung {

// The campaign the sheet opens, chosen as avdatum chooses it: the file $ZORVEK_KAMPAGNE
// names for this run, else the file chosen last, else the campaign's usual place. Throws,
// saying why, where the memory of the choice cannot be read.
[[nodiscard]] std::filesystem::path kampagne();

// Keeps the choice for the window and avdatum alike; throws, saying why, where it cannot
// be kept.
void kampagneMerken(const std::filesystem::path& pfad);

}  // namespace einstellung
