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

namespace {

Umgebungsvariable oderGetenv(const Umgebungsvariable& variable) {
  return variable ? variable : [](const char* name) -> const char* {
    return std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread changes the environment
  };
}

// The variable's value; none where it is unset or empty.
std::optional<std::filesystem::path> gesetzt(const Umgebungsvariable& lesen, const char* name) {
  const char* wert = lesen(name);
  return wert != nullptr && *wert != '\0' ? std::optional<std::filesystem::path>(wert) : std::nullopt;
}

}  // namespace

std::filesystem::path ordnerXdg(const char* name, const std::filesystem::path& unterHome,
                                const Umgebungsvariable& variable) {
  const Umgebungsvariable lesen = oderGetenv(variable);
  if (const auto basis = gesetzt(lesen, name); basis && basis->is_absolute()) {
    return *basis / "zorvek";
  }
  return zuhause(lesen) / unterHome / "zorvek";
}

std::filesystem::path kampagnenpfad(const std::optional<std::filesystem::path>& angegeben,
                                    const Umgebungsvariable& variable,
                                    const std::optional<std::filesystem::path>& gemerkt) {
  if (angegeben && !angegeben->empty()) {
    return *angegeben;
  }
  const Umgebungsvariable lesen = oderGetenv(variable);
  if (const auto datei = gesetzt(lesen, "ZORVEK_KAMPAGNE")) {
    return *datei;
  }
  if (gemerkt && !gemerkt->empty()) {
    return *gemerkt;
  }
  return ordnerXdg("XDG_DATA_HOME", std::filesystem::path(".local") / "share", lesen) / "kampagne.txt";
}

}  // namespace campaign
