#pragma once

// Runs the built avdatum as a user would: in an empty environment but for its locale, with
// its standard input from a file, its output and errors read back.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace starten {

struct Ergebnis {
  int status = -1;
  std::string aus;
  std::string fehler;
};

// A word for the shell, quoted.
inline std::string inAnfuehrung(std::string_view wort) {
  std::string text = "'";
  for (const char c : wort) {
    text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return text + "'";
}

inline std::string dateiInhalt(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// A folder that does not exist: as HOME, no campaign file is found under it.
inline std::string ohneKampagne() { return testing::TempDir() + "avdatum_ohne_kampagne"; }

// The exit status of a finished shell command, -1 when it did not exit.
inline int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// Runs avdatum with LC_ALL=locale, a home folder with no campaign file in it, and the
// NAME=WERT words of umgebung, eingabe as its standard input (or the file eingabedatei,
// where one is named), and its standard output to the file ausgabe where one is named.
inline Ergebnis starte(std::string_view locale, const std::vector<std::string>& argumente,
                       std::string_view eingabe = "", std::string_view umgebung = "", std::string_view ausgabe = "",
                       std::string_view eingabedatei = "") {
  static int nummer = 0;
  const std::string basis = testing::TempDir() + "avdatum_" + std::to_string(getpid()) + "_" + std::to_string(++nummer);
  const std::string einPfad = basis + ".ein";
  const std::string fehlerPfad = basis + ".fehler";
  std::ofstream(einPfad, std::ios::binary) << eingabe;

  // Without HOME, avdatum would find the campaign in the home of the user running the tests.
  std::string befehl = "env -i LC_ALL=" + inAnfuehrung(locale) + " HOME=" + inAnfuehrung(ohneKampagne()) + " " +
                       std::string(umgebung) + " " + inAnfuehrung(AVDATUM_PFAD);
  for (const std::string& argument : argumente) {
    befehl += " " + inAnfuehrung(argument);
  }
  befehl += " <" + inAnfuehrung(eingabedatei.empty() ? einPfad : eingabedatei) + " 2>" + inAnfuehrung(fehlerPfad);
  if (!ausgabe.empty()) {
    befehl += " >" + inAnfuehrung(ausgabe);
  }

  Ergebnis ergebnis;
  // NOLINTNEXTLINE(cert-env33-c): the test's own command line, every word quoted
  std::FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) {
    ADD_FAILURE() << "popen: " << befehl;
    return ergebnis;
  }
  std::array<char, 4096> puffer{};
  std::size_t gelesen = 0;
  while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
    ergebnis.aus.append(puffer.data(), gelesen);
  }
  ergebnis.status = exitStatus(pclose(rohr));
  ergebnis.fehler = dateiInhalt(fehlerPfad);
  std::remove(einPfad.c_str());     // NOLINT(cert-err33-c): a leftover file does no harm
  std::remove(fehlerPfad.c_str());  // NOLINT(cert-err33-c)
  return ergebnis;
}

// A folder of its own for each test, gone at its end.
class Ordner {
 public:
  Ordner() : pfad_(testing::TempDir() + "avdatum_ordner_" + std::to_string(getpid()) + "_" + std::to_string(++zahl_)) {
    std::filesystem::remove_all(pfad_);
    std::filesystem::create_directories(pfad_);
  }
  ~Ordner() { std::filesystem::remove_all(pfad_); }
  Ordner(const Ordner&) = delete;
  Ordner& operator=(const Ordner&) = delete;
  Ordner(Ordner&&) = delete;
  Ordner& operator=(Ordner&&) = delete;

  // The file of that name in the folder, with the text.
  [[nodiscard]] std::string datei(const std::string& name, std::string_view text) const {
    std::string pfad = pfad_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    std::ofstream(pfad, std::ios::binary) << text;
    return pfad;
  }
  [[nodiscard]] const std::string& pfad() const { return pfad_; }

 private:
  static inline int zahl_ = 0;
  std::string pfad_;
};

// What avdatum writes on standard error for a fault of an input, and for one of the
// command line.
inline std::string meldung(std::string_view text) { return "avdatum: " + std::string(text) + "\n"; }
inline std::string aufrufMeldung(std::string_view text) {
  return meldung(text) + "avdatum --help zeigt, wie es geht.\n";
}

}  // namespace starten
