/*
 * Wraps the campaign library's results for the window: a failure becomes a std::runtime_error
 * carrying the library's message.
 */
#include "main/einstellung.hpp"

#include <optional>
#include <stdexcept>

#include "campaign/fehlschlag.hpp"
#include "campaign/ort.hpp"

namespace einstellung {

std::filesystem::path kampagne() {
  // With std::nullopt no file is asked for by name, so the library's own order of choice applies.
  const campaign::Ergebnis<campaign::Kampagnenwahl> wahl = campaign::kampagneFinden(std::nullopt);
  if (!wahl.ok()) {
    throw std::runtime_error(campaign::meldung(wahl.fehler()));
  }
  return wahl.wert().pfad;
}

void kampagneMerken(const std::filesystem::path& pfad) {
  const campaign::Ergebnis<std::filesystem::path> gemerkt = campaign::kampagneMerken(pfad);
  if (!gemerkt.ok()) {
    throw std::runtime_error("Die Wahl der Kampagne kann nicht gemerkt werden: " + campaign::meldung(gemerkt.fehler()));
  }
}

}  // namespace einstellung
