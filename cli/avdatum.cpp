// avdatum: the Aventurian calendar on the command line.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ausgabe.hpp"
#include "cli/eingabe.hpp"
#include "platform/konvertierung.hpp"
#include "platform/kurzdatum.hpp"
#include "zorvek/version.hpp"

namespace {

constexpr int exitFehler = 1;
constexpr int exitAufruf = 2;

constexpr const char* beschreibungstext =
    "avdatum rechnet zwischen dem irdischen und dem Aventurischen Kalender.\n"
    "\n"
    "  avdatum                         beschreibt den heutigen Tag\n"
    "  avdatum DATUM                   ein irdisches Datum, im eigenen kurzen Datumsformat\n"
    "                                  (etwa 24.12.2010) oder als 2010-12-24\n"
    "  avdatum TAG MONAT JAHR [vor|nach]\n"
    "                                  ein Aventurischer Tag, etwa: 28. Rahja 1033 nach\n"
    "                                  (ohne Angabe gilt \"nach\" Bosparans Fall)\n"
    "  avdatum -                       liest je Zeile eine Eingabe von der Standardeingabe";

constexpr const char* schlusstext =
    "Exit-Status: 0 wenn alles gelang, 1 wenn eine Eingabe fehlerhaft war, 2 bei falschem Aufruf.\n";

// Collects the output and writes it in large blocks.
class Ausgabe {
 public:
  explicit Ausgabe(std::FILE* ziel) : ziel_(ziel) {}
  Ausgabe(const Ausgabe&) = delete;
  Ausgabe& operator=(const Ausgabe&) = delete;
  Ausgabe(Ausgabe&&) = delete;
  Ausgabe& operator=(Ausgabe&&) = delete;
  ~Ausgabe() { leeren(); }

  // False once a write failed (a full disk, a closed pipe).
  [[nodiscard]] bool gut() const { return gut_; }

  fmt::memory_buffer& puffer() { return puffer_; }
  void vielleichtLeeren() {
    if (puffer_.size() >= grenze) {
      leeren();
    }
  }
  void leeren() {
    if (std::fwrite(puffer_.data(), 1, puffer_.size(), ziel_) != puffer_.size() || std::fflush(ziel_) != 0) {
      gut_ = false;
    }
    puffer_.clear();
  }

 private:
  static constexpr std::size_t grenze = 1 << 16;
  std::FILE* ziel_;
  fmt::memory_buffer puffer_;
  bool gut_ = true;
};

// Reads a file descriptor in large blocks and hands out one line at a time, without its
// line break; the last line may lack one. Before it waits for more input it calls
// vorDemWarten, so that answers reach a terminal or a pipe as soon as their line is read.
class Zeilenleser {
 public:
  explicit Zeilenleser(int quelle) : quelle_(quelle) { puffer_.resize(block); }

  // The next line (valid until the next call), or none at the end of the input. A read
  // error ends the input too; lesefehler() tells it apart from the end.
  template <typename VorDemWarten>
  std::optional<std::string_view> naechste(VorDemWarten vorDemWarten) {
    while (true) {
      const std::string_view vorrat(puffer_.data() + anfang_, ende_ - anfang_);
      const auto umbruch = vorrat.find('\n');
      if (umbruch != std::string_view::npos) {
        anfang_ += umbruch + 1;
        return vorrat.substr(0, umbruch);
      }
      if (amEnde_) {
        if (vorrat.empty()) {
          return std::nullopt;
        }
        anfang_ = ende_;
        return vorrat;
      }
      platzMachen();
      vorDemWarten();
      nachlesen();
    }
  }

  // True when the input ended because it could not be read.
  [[nodiscard]] bool lesefehler() const { return lesefehler_; }

 private:
  static constexpr std::size_t block = 1 << 16;

  // Moves the unfinished line to the front and makes room for at least one more block.
  void platzMachen() {
    std::copy(puffer_.begin() + static_cast<std::ptrdiff_t>(anfang_),
              puffer_.begin() + static_cast<std::ptrdiff_t>(ende_), puffer_.begin());
    ende_ -= anfang_;
    anfang_ = 0;
    if (puffer_.size() < ende_ + block) {
      puffer_.resize(ende_ + block);
    }
  }

  void nachlesen() {
    while (true) {
      const ssize_t gelesen = ::read(quelle_, puffer_.data() + ende_, puffer_.size() - ende_);
      if (gelesen > 0) {
        ende_ += static_cast<std::size_t>(gelesen);
        return;
      }
      if (gelesen < 0 && errno == EINTR) {
        continue;
      }
      lesefehler_ = gelesen < 0;
      amEnde_ = true;
      return;
    }
  }

  int quelle_;
  std::string puffer_;
  std::size_t anfang_ = 0;  // the first byte not yet handed out
  std::size_t ende_ = 0;    // one past the last byte read
  bool amEnde_ = false;
  bool lesefehler_ = false;
};

struct Lauf {
  bool json = false;
  bool mehrere = false;
  avdatum::Umgebung umgebung;
  Ausgabe aus{stdout};
  bool fehlerGesehen = false;
  long zeile = 0;
  long bloeckeGeschrieben = 0;

  void beantworte(std::string_view eingabe) {
    ++zeile;
    const avdatum::Ergebnis ergebnis = avdatum::auswerten(eingabe, umgebung);
    if (json) {
      avdatum::alsJson(aus.puffer(), eingabe, ergebnis);
    } else if (ergebnis.tag) {
      if (bloeckeGeschrieben > 0) {
        aus.puffer().push_back('\n');  // a blank line between the answers of a batch
      }
      avdatum::alsText(aus.puffer(), ergebnis, umgebung.format);
      ++bloeckeGeschrieben;
    }
    if (!ergebnis.ok()) {
      fehlerGesehen = true;
      meldeFehler(ergebnis.fehler);
    }
    aus.vielleichtLeeren();
  }

  void meldeFehler(std::string_view fehler) {
    aus.leeren();  // keep the order of answers and errors on a shared terminal
    const std::string text = mehrere ? fmt::format("avdatum: Zeile {}: {}\n", zeile, platform::fehlerText(fehler))
                                     : fmt::format("avdatum: {}\n", platform::fehlerText(fehler));
    std::fwrite(text.data(), 1, text.size(), stderr);  // NOLINT(cert-err33-c): nowhere left to report a failure
  }
};

int avdatumMain(int argc, char** argv) {
  CLI::App app{beschreibungstext, "avdatum"};
  app.footer(schlusstext);
  auto formatter = std::make_shared<CLI::Formatter>();
  formatter->label("Usage", "Aufruf");
  formatter->label("OPTIONS", "OPTIONEN");
  formatter->label("Positionals", "Argumente");
  formatter->label("TEXT", "TEXT");
  formatter->column_width(34);
  app.formatter(formatter);
  app.set_help_flag("-h,--help", "diese Hilfe zeigen")->group("Optionen");
  app.set_version_flag("--version", std::string("avdatum ") + zorvek::version, "die Version zeigen")->group("Optionen");

  Lauf lauf;
  std::vector<std::string> worte;
  app.add_flag("--json", lauf.json, "je Eingabe ein JSON-Objekt in einer Zeile schreiben")->group("Optionen");
  app.add_option("eingabe", worte, "DATUM, TAG MONAT JAHR [vor|nach] oder - für die Standardeingabe");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& hilfeOderVersion) {
    return app.exit(hilfeOderVersion);
  } catch (const CLI::ParseError& fehler) {
    std::cerr << "avdatum: falscher Aufruf (" << fehler.what() << ")\n"
              << "avdatum --help zeigt, wie es geht.\n";
    return exitAufruf;
  }

  if (worte.size() == 1 && worte.front() == "-") {
    lauf.mehrere = true;
    Zeilenleser leser(STDIN_FILENO);
    while (const auto zeile = leser.naechste([&lauf] { lauf.aus.leeren(); })) {
      std::string_view eingabe = *zeile;
      if (eingabe.ends_with('\r')) {
        eingabe.remove_suffix(1);
      }
      lauf.beantworte(eingabe);
    }
    if (leser.lesefehler()) {
      lauf.aus.leeren();
      std::cerr << "avdatum: die Eingabe konnte nicht zu Ende gelesen werden\n";
      lauf.fehlerGesehen = true;
    }
  } else if (worte.empty()) {
    lauf.beantworte(platform::datumZuText(platform::heute(), lauf.umgebung.format));
  } else {
    lauf.beantworte(fmt::format("{}", fmt::join(worte, " ")));
  }
  lauf.aus.leeren();
  if (!lauf.aus.gut()) {
    std::cerr << "avdatum: die Ausgabe konnte nicht geschrieben werden\n";
    return exitFehler;
  }
  return lauf.fehlerGesehen ? exitFehler : 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return avdatumMain(argc, argv);
  } catch (const std::exception& fehler) {
    std::cerr << "avdatum: " << fehler.what() << '\n';
    return exitFehler;
  }
}
