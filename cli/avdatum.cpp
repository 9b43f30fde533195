// avdatum: the Aventurian calendar on the command line.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "cli/ausgabe.hpp"
#include "cli/blatt.hpp"
#include "cli/format.hpp"
#include "grammar/fehler.hpp"
#include "grammar/suche.hpp"
#include "grammar/tag.hpp"
#include "grammar/umgebung.hpp"
#include "grammar/worte.hpp"
#include "grammar/zeitraum.hpp"
#include "platform/konvertierung.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/text.hpp"
#include "platform/zahl.hpp"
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
    "  avdatum -                       liest je Zeile eine Eingabe von der Standardeingabe;\n"
    "                                  leere Zeilen und Zeilen mit # am Anfang zählen nicht,\n"
    "                                  Zeilen über 4096 Bytes werden abgewiesen\n"
    "\n"
    "Befehle:\n"
    "  avdatum monat [DATUM | MONAT JAHR [ÄRA]]\n"
    "                                  das Monatsblatt des Tages (ohne Angabe: heute)\n"
    "  avdatum jahr [JAHR [ÄRA]]       die dreizehn Monate des Jahres (ohne Angabe: dieses);\n"
    "                                  mit --html eine druckbare Seite (A4 quer)\n"
    "  avdatum monat - / jahr -        je Zeile ein Monat oder Jahr von der Standardeingabe\n"
    "  avdatum nächste WAS [AB] [-n N] die nächsten N Tage nach AB (ohne AB: nach heute), an\n"
    "                                  denen WAS geschieht; auch \"naechste\". WAS ist eine\n"
    "                                  Madaphase (ihr Beginn: Tote Mada, Kelch, Rad, Helm),\n"
    "                                  vollmond (= Rad), neumond (= Tote Mada), feiertag\n"
    "                                  (irgendeiner), ein Feiertag oder sein eindeutiger\n"
    "                                  Anfang, oder ein Wochentag\n"
    "  avdatum spanne A B              die Tage von A bis B (negativ, wenn B vor A liegt);\n"
    "                                  A und B in Anführungszeichen, wenn sie aus mehreren\n"
    "                                  Wörtern bestehen, oder getrennt durch das Wort bis:\n"
    "                                  avdatum spanne 1. Praios 1031 bis 2010-12-24.\n"
    "                                  Sind A und B irdische Daten, zählen die irdischen\n"
    "                                  Tage (30.12.2008 bis 01.01.2009 sind 2), sonst die\n"
    "                                  Aventurischen (365 im Jahr; der 30. und 31. Dezember\n"
    "                                  eines Schaltjahres sind beide der 5. Tag des\n"
    "                                  Namenlosen)\n"
    "\n"
    "Optionen dürfen vor und nach den Wörtern stehen; -- beendet sie, so dass etwa\n"
    "avdatum -- -400 die Eingabe -400 liest.";

constexpr const char* schlusstext =
    "Platzhalter für --format:\n"
    "%A Wochentag, %d Tag, %m Monat als Zahl (1-13), %B Monat (wie in der Datumszeile),\n"
    "%Y Jahr, %E Ära (vor/nach), %F Feiertag, %1 %2 %3 die drei Zyklen, %M Madaphase,\n"
    "%D irdisches Datum im eigenen Format, %I irdisches Datum als JJJJ-MM-TT\n"
    "(beide leer, wo es keines gibt), %n Zeilenumbruch, %t Tabulator, %% Prozentzeichen.\n"
    "Beispiel: avdatum --format '%A, %d. %B %Y (%M)' 24.12.2010\n"
    "\n"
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
// A line longer than laengsteZeile is not kept: it is read past and reported as too long.
class Zeilenleser {
 public:
  static constexpr std::size_t laengsteZeile = 4096;

  struct Zeile {
    std::string_view text;  // empty when zuLang
    bool zuLang = false;
  };

  explicit Zeilenleser(int quelle) : quelle_(quelle) { puffer_.resize(block); }

  // The next line (valid until the next call), or none at the end of the input. A read
  // error ends the input too; lesefehler() tells it apart from the end.
  template <typename VorDemWarten>
  std::optional<Zeile> naechste(VorDemWarten vorDemWarten) {
    while (true) {
      const std::string_view vorrat(puffer_.data() + anfang_, ende_ - anfang_);
      const auto umbruch = vorrat.find('\n');
      if (umbruch != std::string_view::npos) {
        anfang_ += umbruch + 1;
        const bool zuLang = ueberlang_ || umbruch > laengsteZeile;
        ueberlang_ = false;
        return zuLang ? Zeile{{}, true} : Zeile{vorrat.substr(0, umbruch), false};
      }
      if (amEnde_) {
        if (vorrat.empty() && !ueberlang_) {
          return std::nullopt;
        }
        anfang_ = ende_;
        const bool zuLang = ueberlang_ || vorrat.size() > laengsteZeile;
        ueberlang_ = false;
        return zuLang ? Zeile{{}, true} : Zeile{vorrat, false};
      }
      if (vorrat.size() > laengsteZeile) {
        ueberlang_ = true;  // forget what was read of it; the rest goes up to its line break
        anfang_ = ende_;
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
  bool ueberlang_ = false;  // inside a line too long to keep
};

// A line of the batch that is no input: blank, or a comment beginning with #.
bool istKeineEingabe(std::string_view zeile) {
  const std::string_view kern = platform::ohneRaender(zeile);
  return kern.empty() || kern.front() == '#';
}

struct Lauf {
  explicit Lauf(const grammar::Umgebung& u) : umgebung(u) {}

  bool json = false;
  bool mehrere = false;
  std::optional<avdatum::Tagesformat> format;
  grammar::Umgebung umgebung;
  avdatum::Blattumgebung blatt;
  Ausgabe aus{stdout};
  bool fehlerGesehen = false;
  long zeile = 0;
  long bloeckeGeschrieben = 0;

  // A blank line between the text answers of a batch or a query.
  void trennen() {
    if (bloeckeGeschrieben++ > 0) {
      aus.puffer().push_back('\n');
    }
  }

  // One day, in the chosen form.
  void beschreibe(const grammar::Tag& tag) {
    if (format) {
      format->schreiben(aus.puffer(), tag, umgebung.format);
    } else {
      trennen();
      avdatum::alsText(aus.puffer(), tag, umgebung.format);
    }
  }

  void beantworte(std::string_view eingabe) { antworte(eingabe, grammar::tagLesen(eingabe, umgebung)); }

  void antworte(std::string_view eingabe, const grammar::Gelesen<grammar::Tag>& tag) {
    if (!tag.ok()) {
      scheitere(eingabe, tag.fehler());
    } else if (json) {
      avdatum::alsJson(aus.puffer(), eingabe, *tag);
    } else {
      beschreibe(*tag);
    }
    aus.vielleichtLeeren();
  }

  // An input that gave no day: its error as a JSON object and on standard error.
  void scheitere(std::string_view eingabe, const grammar::Fehler& fehler) {
    const std::string meldung = grammar::meldung(fehler, umgebung.format);
    if (json) {
      avdatum::fehlerAlsJson(aus.puffer(), eingabe, meldung);
    }
    meldeFehler(meldung);
  }

  void meldeFehler(std::string_view fehler) {
    fehlerGesehen = true;
    aus.leeren();  // keep the order of answers and errors on a shared terminal
    const std::string text = mehrere ? fmt::format("avdatum: Zeile {}: {}\n", zeile, platform::fehlerText(fehler))
                                     : fmt::format("avdatum: {}\n", platform::fehlerText(fehler));
    std::fwrite(text.data(), 1, text.size(), stderr);  // NOLINT(cert-err33-c): nowhere left to report a failure
  }

  // Answers every line of standard input with antwort; skips a byte order mark at the start,
  // carriage returns before line breaks, blank lines and comments.
  template <typename Antwort>
  void stapel(Antwort antwort) {
    mehrere = true;
    Zeilenleser leser(STDIN_FILENO);
    while (const auto gelesen = leser.naechste([this] { aus.leeren(); })) {
      ++zeile;
      if (gelesen->zuLang) {
        const std::string fehler = fmt::format("die Zeile ist länger als {} Bytes", Zeilenleser::laengsteZeile);
        if (json) {
          fmt::format_to(fmt::appender(aus.puffer()), "{{\"fehler\":\"{}\"}}\n", fehler);
        }
        meldeFehler(fehler);
        continue;
      }
      std::string_view eingabe = gelesen->text;
      if (zeile == 1 && eingabe.starts_with("\xEF\xBB\xBF")) {
        eingabe.remove_prefix(3);
      }
      if (eingabe.ends_with('\r')) {
        eingabe.remove_suffix(1);
      }
      if (istKeineEingabe(eingabe)) {
        continue;
      }
      antwort(eingabe);
    }
    if (leser.lesefehler()) {
      aus.leeren();
      std::cerr << "avdatum: die Eingabe konnte nicht zu Ende gelesen werden\n";
      fehlerGesehen = true;
    }
  }
};

// Wrong usage: the message and exit status 2.
int falscherAufruf(std::string_view grund) {
  std::cerr << "avdatum: falscher Aufruf (" << grund << ")\n"
            << "avdatum --help zeigt, wie es geht.\n";
  return exitAufruf;
}

std::string verbunden(const std::vector<std::string>& worte) { return fmt::format("{}", fmt::join(worte, " ")); }

// Terminal columns: COLUMNS, else the terminal's own width, else 80.
int terminalbreite() {
  // NOLINTNEXTLINE(concurrency-mt-unsafe): read once, before anything else runs
  if (const char* spalten = std::getenv("COLUMNS")) {
    try {
      const int breite = platform::textZuInt(spalten);
      if (breite > 0) {
        return breite;
      }
    } catch (const platform::EConvertError&) {  // NOLINT(bugprone-empty-catch): not a number, ask the terminal
    }
  }
  winsize groesse{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &groesse) == 0 && groesse.ws_col > 0) {
    return groesse.ws_col;
  }
  return 80;
}

// Today highlighted only for a person at a terminal that wants colour.
bool hervorheben() {
  // NOLINTNEXTLINE(concurrency-mt-unsafe): read once, before anything else runs
  return ::isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr;
}

int monatBefehl(Lauf& lauf, const std::vector<std::string>& worte) {
  const auto zeige = [&lauf](calendar::Tagesnummer tag) {
    const calendar::Monatsblatt monat = calendar::monatsblattVon(tag);
    if (lauf.json) {
      avdatum::monatAlsJson(lauf.aus.puffer(), monat);
    } else {
      lauf.trennen();
      avdatum::monatAlsText(lauf.aus.puffer(), monat, lauf.blatt);
    }
    lauf.aus.vielleichtLeeren();
  };
  const auto blatt = [&lauf, &zeige](std::string_view eingabe) {
    const grammar::Gelesen<calendar::Tagesnummer> tag = grammar::monatLesen(eingabe, lauf.umgebung);
    if (tag.ok()) {
      zeige(*tag);
    } else {
      lauf.scheitere(eingabe, tag.fehler());
    }
  };
  if (worte.size() == 1 && worte.front() == "-") {
    lauf.stapel(blatt);
  } else if (worte.empty()) {
    zeige(calendar::tagesnummer(lauf.umgebung.heute));
  } else {
    blatt(verbunden(worte));
  }
  return 0;
}

int jahrBefehl(Lauf& lauf, const std::vector<std::string>& worte, bool html) {
  const auto zeige = [&lauf, html](const grammar::Jahreszahl& zahl) {
    const calendar::Jahresblatt jahr = calendar::jahresblatt(zahl.jahr, zahl.aera);
    if (html) {
      avdatum::jahrAlsHtml(lauf.aus.puffer(), jahr, lauf.umgebung.format);
    } else if (lauf.json) {
      avdatum::jahrAlsJson(lauf.aus.puffer(), jahr);
    } else {
      lauf.trennen();
      avdatum::jahrAlsText(lauf.aus.puffer(), jahr, lauf.blatt);
    }
    lauf.aus.vielleichtLeeren();
  };
  const auto blatt = [&lauf, &zeige](std::string_view eingabe) {
    const grammar::Gelesen<grammar::Jahreszahl> gelesen = grammar::jahrLesen(eingabe);
    if (gelesen.ok()) {
      zeige(*gelesen);
    } else {
      lauf.scheitere(eingabe, gelesen.fehler());
    }
  };
  if (worte.size() == 1 && worte.front() == "-") {
    if (html) {
      return falscherAufruf("--html schreibt ein Jahr, nicht viele");
    }
    lauf.stapel(blatt);
  } else if (worte.empty()) {
    const calendar::TAdat heute = calendar::aventurisch(lauf.umgebung.heute);
    zeige({heute.jahr, heute.vor});
  } else {
    blatt(verbunden(worte));
  }
  return 0;
}

int naechsteBefehl(Lauf& lauf, const std::vector<std::string>& worte, int anzahl) {
  if (worte.empty()) {
    return falscherAufruf("es fehlt, was gesucht wird");
  }
  const std::string text = verbunden(worte);
  const grammar::Gelesen<grammar::Suche> suche = grammar::sucheLesen(grammar::worte::woerter(text), lauf.umgebung);
  if (!suche.ok()) {
    lauf.scheitere(text, suche.fehler());
    return 0;
  }
  calendar::Tagesnummer ab = suche->ab ? suche->ab->nummer() : calendar::tagesnummer(lauf.umgebung.heute);
  const grammar::Wunsch& wunsch = suche->was;
  for (int gefunden = 0; gefunden < anzahl; ++gefunden) {
    const auto tag =
        calendar::naechsterTag(ab, [&wunsch](const calendar::Kalendertag& t) { return grammar::passt(wunsch, t); });
    if (!tag) {
      lauf.meldeFehler(fmt::format("bis zum Ende des Kalenders gibt es nur {} solche Tage", gefunden));
      break;
    }
    if (lauf.json) {
      avdatum::tagAlsJson(lauf.aus.puffer(), *tag);
      lauf.aus.puffer().push_back('\n');
    } else {
      lauf.beschreibe(grammar::aventurischerTag(tag->tag));
    }
    lauf.aus.vielleichtLeeren();
    ab = tag->nummer;
  }
  return 0;
}

int spanneBefehl(Lauf& lauf, const std::vector<std::string>& worte) {
  std::vector<std::string> a;
  std::vector<std::string> b;
  const auto bis = std::find(worte.begin(), worte.end(), "bis");
  if (bis != worte.end()) {
    a.assign(worte.begin(), bis);
    b.assign(bis + 1, worte.end());
  } else if (worte.size() == 2) {
    a = {worte[0]};
    b = {worte[1]};
  }
  if (a.empty() || b.empty()) {
    return falscherAufruf("spanne braucht zwei Tage: A B, oder A bis B");
  }
  const std::string textA = verbunden(a);
  const std::string textB = verbunden(b);
  const grammar::Gelesen<grammar::Tag> tagA = grammar::tagLesen(textA, lauf.umgebung);
  const grammar::Gelesen<grammar::Tag> tagB = grammar::tagLesen(textB, lauf.umgebung);
  if (!tagA.ok()) {
    lauf.scheitere(textA, tagA.fehler());
    return 0;
  }
  if (!tagB.ok()) {
    lauf.scheitere(textB, tagB.fehler());
    return 0;
  }
  const int tage = grammar::tageZwischen(*tagA, *tagB);
  if (lauf.json) {
    fmt::format_to(fmt::appender(lauf.aus.puffer()), "{{\"tage\":{}}}\n", tage);
  } else {
    fmt::format_to(fmt::appender(lauf.aus.puffer()), "{}\n", tage);
  }
  return 0;
}

int avdatumMain(int argc, char** argv) {
  CLI::App app{beschreibungstext, "avdatum"};
  app.footer(schlusstext);
  auto formatter = std::make_shared<CLI::Formatter>();
  formatter->label("Usage", "Aufruf");
  formatter->label("OPTIONS", "OPTIONEN");
  formatter->label("Positionals", "Argumente");
  formatter->label("TEXT", "TEXT");
  formatter->label("INT", "ZAHL");
  formatter->column_width(34);
  app.formatter(formatter);
  app.set_help_flag("-h,--help", "diese Hilfe zeigen")->group("Optionen");
  app.set_version_flag("--version", std::string("avdatum ") + zorvek::version, "die Version zeigen")->group("Optionen");

  Lauf lauf(grammar::Umgebung::jetzt());
  std::vector<std::string> worte;
  bool html = false;
  std::string formatText;
  int anzahl = 1;
  app.add_flag("--json", lauf.json, "je Eingabe ein JSON-Objekt in einer Zeile schreiben")->group("Optionen");
  auto* formatOption =
      app.add_option("--format", formatText, "jeden Tag in einer Zeile nach FORMAT schreiben (Platzhalter unten)")
          ->type_name("FORMAT")
          ->group("Optionen");
  auto* htmlOption = app.add_flag("--html", html, "jahr: eine druckbare HTML-Seite schreiben")->group("Optionen");
  auto* anzahlOption = app.add_option("-n", anzahl, "nächste: so viele Tage suchen (ohne Angabe: 1)")
                           ->check(CLI::PositiveNumber)
                           ->type_name("N")
                           ->group("Optionen");
  app.add_option("eingabe", worte, "ein Befehl oder DATUM, TAG MONAT JAHR [vor|nach] oder - für die Standardeingabe");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& hilfeOderVersion) {
    return app.exit(hilfeOderVersion);
  } catch (const CLI::ParseError& fehler) {
    return falscherAufruf(fehler.what());
  }

  const std::string befehl = worte.empty() ? "" : worte.front();
  const bool istBefehl =
      befehl == "monat" || befehl == "jahr" || befehl == "naechste" || befehl == "nächste" || befehl == "spanne";
  const std::vector<std::string> rest(worte.begin() + (istBefehl ? 1 : 0), worte.end());
  const bool naechste = befehl == "naechste" || befehl == "nächste";
  if (htmlOption->count() > 0 && befehl != "jahr") {
    return falscherAufruf("--html gilt nur für jahr");
  }
  if (html && lauf.json) {
    return falscherAufruf("--html und --json schließen einander aus");
  }
  if (anzahlOption->count() > 0 && !naechste) {
    return falscherAufruf("-n gilt nur für nächste");
  }
  if (formatOption->count() > 0) {
    if (lauf.json || befehl == "monat" || befehl == "jahr" || befehl == "spanne") {
      return falscherAufruf("--format gilt für Tage, nicht mit --json, monat, jahr oder spanne");
    }
    avdatum::Tagesformat::Gelesen gelesen = avdatum::Tagesformat::lesen(formatText);
    if (!gelesen.format) {
      return falscherAufruf(gelesen.fehler);
    }
    lauf.format = std::move(gelesen.format);
  }
  lauf.blatt = {.format = lauf.umgebung.format,
                .heute = hervorheben() ? std::optional(calendar::tagesnummer(lauf.umgebung.heute)) : std::nullopt,
                .breite = terminalbreite()};

  int status = 0;
  if (befehl == "monat") {
    status = monatBefehl(lauf, rest);
  } else if (befehl == "jahr") {
    status = jahrBefehl(lauf, rest, html);
  } else if (naechste) {
    status = naechsteBefehl(lauf, rest, anzahl);
  } else if (befehl == "spanne") {
    status = spanneBefehl(lauf, rest);
  } else if (worte.size() == 1 && worte.front() == "-") {
    lauf.stapel([&lauf](std::string_view eingabe) { lauf.beantworte(eingabe); });
  } else if (worte.empty()) {
    lauf.antworte(platform::datumZuText(lauf.umgebung.heute, lauf.umgebung.format),
                  grammar::irdischerTag(lauf.umgebung.heute));
  } else {
    lauf.beantworte(verbunden(worte));
  }
  if (status != 0) {
    return status;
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
