#include "campaign/ort.hpp"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace campaign {

namespace {

// The home folder: $HOME, else the user's entry in the password database.
std::filesystem::path zuhause(const Umgebungsvariable& variable) {
  if (const char* home = variable("HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  constexpr std::size_t puffergroesse = 16384;
  std::array<char, puffergroesse> puffer{};
  passwd eintrag{};
  passwd* gefunden = nullptr;
  if (getpwuid_r(getuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden != nullptr &&
      gefunden->pw_dir != nullptr) {
    return gefunden->pw_dir;
  }
  return "/";
}

}  // namespace

std::filesystem::path kampagnenpfad(const std::optional<std::filesystem::path>& angegeben,
                                    const Umgebungsvariable& variable) {
  if (angegeben && !angegeben->empty()) {
    return *angegeben;
  }
  const Umgebungsvariable lesen = variable ? variable : [](const char* name) -> const char* {
    return std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread changes the environment
  };
  const auto gesetzt = [&lesen](const char* name) -> std::optional<std::filesystem::path> {
    const char* wert = lesen(name);
    return wert != nullptr && *wert != '\0' ? std::optional<std::filesystem::path>(wert) : std::nullopt;
  };
  if (const auto datei = gesetzt("ZORVEK_KAMPAGNE")) {
    return *datei;
  }
  const std::filesystem::path unterDaten = std::filesystem::path("zorvek") / "kampagne.txt";
  if (const auto daten = gesetzt("XDG_DATA_HOME"); daten && daten->is_absolute()) {
    return *daten / unterDaten;
  }
  return zuhause(lesen) / ".local" / "share" / unterDaten;
}

}  // namespace campaign
