#include "campaign/ort.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "campaign/datei.hpp"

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

std::filesystem::path ueblicherOrdner(const Umgebungsvariable& variable) {
  return ordnerXdg("XDG_DATA_HOME", std::filesystem::path(".local") / "share", variable);
}

std::filesystem::path wahldatei(const Umgebungsvariable& variable) {
  return ordnerXdg("XDG_CONFIG_HOME", ".config", variable) / "kampagne";
}

Kampagnenwahl kampagnenpfad(const std::optional<std::filesystem::path>& angegeben, const Umgebungsvariable& variable,
                            const std::optional<std::filesystem::path>& gemerkt) {
  if (angegeben && !angegeben->empty()) {
    return {*angegeben, Herkunft::angegeben};
  }
  const Umgebungsvariable lesen = oderGetenv(variable);
  if (const auto datei = gesetzt(lesen, "ZORVEK_KAMPAGNE")) {
    return {*datei, Herkunft::variable};
  }
  if (gemerkt && !gemerkt->empty()) {
    return {*gemerkt, Herkunft::gemerkt};
  }
  return {ueblicherOrdner(lesen) / "kampagne.txt", Herkunft::ueblich};
}

Ergebnis<Kampagnenwahl> kampagneFinden(const std::optional<std::filesystem::path>& angegeben,
                                       const Umgebungsvariable& variable) {
  const Umgebungsvariable lesen = oderGetenv(variable);
  // The memory is read only where neither the command line nor the variable chose.
  if (const Kampagnenwahl ohne = kampagnenpfad(angegeben, lesen); ohne.herkunft != Herkunft::ueblich) {
    return ohne;
  }
  Ergebnis<std::optional<std::filesystem::path>> gemerkt = gemerkteKampagne(lesen);
  if (!gemerkt.ok()) {
    return gemerkt.fehler();
  }
  return kampagnenpfad(angegeben, lesen, gemerkt.wert());
}

Ergebnis<std::optional<std::filesystem::path>> gemerkteKampagne(const Umgebungsvariable& variable) {
  const std::filesystem::path datei = wahldatei(variable);
  const auto unlesbar = [&datei](int fehler) { return dateifehler(Fehlschlag::Art::nichtLesbar, datei, fehler); };
  // Not blocking: a pipe put in its place opens at once and reads as empty.
  const int fd = ::open(datei.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int fehler = errno;
    return fehler == ENOENT ? Ergebnis<std::optional<std::filesystem::path>>(std::nullopt) : unlesbar(fehler);
  }
  // One line, the path; a first line longer than any path is none.
  std::string zeile(PATH_MAX + 1, '\0');
  std::size_t gelesen = 0;
  int fehler = 0;
  while (gelesen < zeile.size()) {
    const ssize_t n = ::read(fd, zeile.data() + gelesen, zeile.size() - gelesen);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      fehler = errno == EAGAIN ? 0 : errno;
      break;
    }
    if (n == 0) {
      break;
    }
    gelesen += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (fehler != 0) {
    return unlesbar(fehler);
  }
  zeile.resize(gelesen);
  const std::size_t ende = zeile.find('\n');
  if (ende == std::string::npos && zeile.size() > PATH_MAX) {
    return unlesbar(ENAMETOOLONG);
  }
  zeile.resize(std::min(ende, zeile.size()));
  if (zeile.empty()) {
    return std::optional<std::filesystem::path>();
  }
  const std::filesystem::path pfad(zeile);
  return std::optional(pfad.is_absolute() ? pfad : datei.parent_path() / pfad);
}

Ergebnis<std::filesystem::path> kampagneMerken(const std::filesystem::path& pfad, const Umgebungsvariable& variable) {
  if (pfad.native().find('\n') != std::string::npos) {
    return dateifehler(Fehlschlag::Art::pfadMehrzeilig, pfad);
  }
  std::error_code fehler;
  const std::filesystem::path absolut = std::filesystem::absolute(pfad, fehler);
  if (fehler) {
    return dateifehler(Fehlschlag::Art::nichtLesbar, pfad, fehler.value());
  }
  // Chosen by name, the file's folder must be there, as for a file given on the command line.
  const std::filesystem::path ordner = absolut.parent_path();
  if (std::filesystem::status(ordner, fehler).type() == std::filesystem::file_type::not_found) {
    return dateifehler(Fehlschlag::Art::ordnerFehlt, absolut);
  }
  if (std::filesystem::is_directory(absolut, fehler)) {
    return dateifehler(Fehlschlag::Art::nichtLesbar, absolut, EISDIR);
  }
  // The program's own folder of settings is made where it is missing.
  const std::filesystem::path datei = wahldatei(variable);
  if (!std::filesystem::create_directories(datei.parent_path(), fehler) && fehler) {
    return dateifehler(Fehlschlag::Art::ordnerAnlegen, datei.parent_path(), fehler.value());
  }
  // What a crash might still undo of one line of settings is not worth a notice.
  Ergebnis<std::vector<Hinweis>> geschrieben = ganzSchreiben(datei, absolut.native() + "\n");
  if (!geschrieben.ok()) {
    return geschrieben.fehler();
  }
  return absolut;
}

}  // namespace campaign
