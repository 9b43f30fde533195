#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/ort.hpp"
#include "cli/ausgabe.hpp"
#include "cli/blatt.hpp"
#include "cli/fehler.hpp"
#include "cli/format.hpp"
#include "cli/schreiber.hpp"
#include "cli/zeilenleser.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "grammar/umgebung.hpp"
#include "ics/kalenderdatei.hpp"
#include "platform/text.hpp"

namespace avdatum {

// What the command line chose for the answers.
struct Wahl {
  bool json = false;
  bool fragen = false;                // standard input and error are a terminal: a change by line number asks first
  std::optional<Tagesformat> format;  // one line a day after it
  std::optional<calendar::Zaehlung> zaehlung;  // the year in another count, in the text of a day
  Blattumgebung blatt;
  campaign::Sicht sicht = campaign::Sicht::alles;         // what every view shows (--spieler)
  campaign::Sicht weitergabe = campaign::Sicht::spieler;  // what goes to players (--mit-geheimen)
};

// One run of avdatum: what the command line chose, where the answers go, how it ends.
// Every command writes its answers through it and reports every fault to it.
class Lauf {
 public:
  explicit Lauf(const grammar::Umgebung& umgebung) : umgebung_(umgebung) {}

  // Before a command runs.
  void waehlen(Wahl wahl) { wahl_ = std::move(wahl); }

  [[nodiscard]] const grammar::Umgebung& umgebung() const { return umgebung_; }
  [[nodiscard]] bool json() const { return wahl_.json; }
  // True where --format writes each day as one line.
  [[nodiscard]] bool formatiert() const { return wahl_.format.has_value(); }
  [[nodiscard]] const Blattumgebung& blatt() const { return wahl_.blatt; }
  [[nodiscard]] std::optional<calendar::Zaehlung> zaehlung() const { return wahl_.zaehlung; }

  // The campaign of the file, read once, after waehlen: each line it cannot read on
  // standard error as DATEI:ZEILE: Grund; a file that cannot be read at all is reported as
  // a fault of the run, and the answers come without it. The sheets mark its day, and the
  // days read from then on count from it (umgebung).
  // A choice that could not be made (its memory unreadable) is such a fault too.
  void kampagneLesen(const campaign::Ergebnis<campaign::Kampagnenwahl>& wahl);
  [[nodiscard]] const campaign::Kampagne& kampagne() const { return kampagne_; }
  // The file, for the commands that change it: each change rewrites the players' calendar
  // file the campaign names. Its lines are read without the campaign's day: what a line
  // means must not move with it.
  [[nodiscard]] campaign::Kampagnendatei kampagnendatei() const {
    grammar::Umgebung umgebung = umgebung_;
    umgebung.kampagnentag.reset();
    campaign::Kampagnendatei datei(kampagnenwahl_.pfad, umgebung);
    datei.kalenderSchreiben(ical::spielerkalender);
    return datei;
  }
  [[nodiscard]] const std::filesystem::path& kampagnenpfad() const { return kampagnenwahl_.pfad; }
  // Where the choice of the file came from, and whether the file is there yet.
  [[nodiscard]] campaign::Herkunft herkunft() const { return kampagnenwahl_.herkunft; }
  [[nodiscard]] bool kampagneVorhanden() const { return kampagneVorhanden_; }
  [[nodiscard]] bool kampagneLesbar() const { return !kampagneUnlesbar_; }
  // The file remembered as the one chosen (avdatum kampagne --datei), after kampagneLesen: a
  // change made. Where $ZORVEK_KAMPAGNE names another for this run, that is said.
  void gemerkt(const std::filesystem::path& pfad);
  [[nodiscard]] bool gewaehlt() const { return gewaehlt_; }
  // ereignis liste found nothing to list: the file not there yet, or without entries.
  void nichtsZuListen();
  // The answers are the labelled lines of text: neither JSON nor --format.
  [[nodiscard]] bool textAntworten() const { return !wahl_.json && !wahl_.format; }

  // Before a change of the file: the run's own reading of it goes, since the change reads
  // the file anew under its lock and a large campaign is not held twice. False where the
  // file could not be read, which is told already: the change is not tried.
  bool vorAenderung();
  // After a change: the file read again, its lines that cannot be read told before.
  void kampagneNachAenderung();
  // A change made: what the user should know of it on standard error ("neu angelegt", a new
  // owner, the players' calendar file not written, which ends the run with status 4). From
  // now on an answer that cannot be written ends the run with status 4 too.
  void geaendert(const campaign::Aenderung& aenderung);
  // Whether the user, asked at the terminal, agrees (j or ja); false without a terminal.
  [[nodiscard]] bool fragen(std::string_view frage);
  [[nodiscard]] bool kannFragen() const { return wahl_.fragen; }
  // The day a command takes where none is given: the campaign's day, else today.
  [[nodiscard]] calendar::Tagesnummer standardtag() const;
  // Each event on the day into its list, and into each day of a sheet.
  void ereignisseEintragen(calendar::Kalendertag& tag);
  void eintragen(calendar::Monatsblatt& monat) const;
  void eintragen(calendar::Jahresblatt& jahr, campaign::Sicht sicht) const;
  // Which entries the views show, and which go into what is handed to players.
  [[nodiscard]] campaign::Sicht sicht() const { return wahl_.sicht; }
  [[nodiscard]] campaign::Sicht weitergabe() const { return wahl_.weitergabe; }

  fmt::memory_buffer& puffer() { return aus_.puffer(); }
  // After each answer: writes out a full block.
  void beantwortet() { aus_.vielleichtLeeren(); }
  // False once the output could not be written; a batch or a search stops there.
  [[nodiscard]] bool weiter() const { return aus_.gut(); }

  // A blank line between the text answers of a batch or a search.
  void trennen();
  // A day in the chosen form: one line after the format, or the labelled lines.
  void beschreibe(const grammar::Tag& tag);
  // The answer to an input: its day in the chosen form or as JSON, or its fault.
  void antworte(std::string_view eingabe, const grammar::Gelesen<grammar::Tag>& tag);
  // An input that named no day: its fault on standard error, and as JSON with --json.
  void scheitere(std::string_view eingabe, const grammar::Fehler& fehler);
  // A fault avdatum found itself, the same way.
  void scheitere(const Fehler& fehler);
  // A change of the campaign file refused or failed, with the status of its kind.
  void scheitere(const campaign::Fehlschlag& fehlschlag);

  // Answers every line of standard input with antwort(line); skips a byte order mark at
  // the start, carriage returns before line breaks, blank lines and comments (#), and
  // stops at the first failed write.
  template <typename Antwort>
  void stapel(Antwort antwort);

  // Writes out the rest, reports a failed write, and gives the exit status (Ausgang).
  int ende();

 private:
  // A message on standard error, after the answers before it.
  void melde(std::string_view meldung);
  void beende(Ausgang ausgang) { ausgang_ = std::max(ausgang_, ausgang); }
  // The input of a batch's line, without a byte order mark at the start of the first
  // and a carriage return at its end; none for a blank line or a comment (#).
  static std::optional<std::string_view> eingabeIn(std::string_view zeile, bool ersteZeile);
  // The events of a day, looked up in the campaign's index (built at the first call).
  const std::vector<Tagesereignis>& nachschlagen(calendar::Tagesnummer tag);
  // The day's events for an answer; the day is not reckoned without entries.
  const std::vector<Tagesereignis>& ereignisseVon(const grammar::Tag& tag) {
    return kampagne_.eintraege().empty() ? ereignisse_ : nachschlagen(tag.nummer());
  }

  grammar::Umgebung umgebung_;
  Wahl wahl_;
  campaign::Kampagne kampagne_;
  std::unique_ptr<campaign::Tagesverzeichnis> verzeichnis_;
  std::vector<Tagesereignis> ereignisse_;  // the last day's, and empty without entries
  std::vector<campaign::Vorkommen> vorkommen_;
  Schreiber aus_{STDOUT_FILENO};
  Ausgang ausgang_ = Ausgang::beantwortet;
  bool kampagneUnlesbar_ = false;  // the file could not be read
  campaign::Kampagnenwahl kampagnenwahl_;
  bool kampagneVorhanden_ = false;
  bool gewaehlt_ = false;   // the file was chosen in this run
  bool geaendert_ = false;  // a change was made
  long zeile_ = 0;          // the line of the batch, 0 outside of one
  long antworten_ = 0;
};

// Inline: the batch calls these for every line, and as calls they cost it a few percent.

inline void Lauf::trennen() {
  if (antworten_++ > 0) {
    puffer().push_back('\n');
  }
}

inline void Lauf::beschreibe(const grammar::Tag& tag) {
  const std::vector<Tagesereignis>& ereignisse = ereignisseVon(tag);
  if (wahl_.format) {
    wahl_.format->schreiben(puffer(), tag, umgebung_.format, ereignisse);
  } else {
    trennen();
    alsText(puffer(), tag, umgebung_.format, wahl_.zaehlung, ereignisse);
  }
}

inline void Lauf::antworte(std::string_view eingabe, const grammar::Gelesen<grammar::Tag>& tag) {
  if (!tag.ok()) {
    scheitere(eingabe, tag.fehler());
  } else if (json()) {
    alsJson(puffer(), eingabe, *tag, ereignisseVon(*tag));
  } else {
    beschreibe(*tag);
  }
  beantwortet();
}

inline std::optional<std::string_view> Lauf::eingabeIn(std::string_view zeile, bool ersteZeile) {
  if (ersteZeile && zeile.starts_with("\xEF\xBB\xBF")) {
    zeile.remove_prefix(3);
  }
  if (zeile.ends_with('\r')) {
    zeile.remove_suffix(1);
  }
  const std::string_view kern = platform::ohneRaender(zeile);
  if (kern.empty() || kern.front() == '#') {
    return std::nullopt;
  }
  return zeile;
}

template <typename Antwort>
void Lauf::stapel(Antwort antwort) {
  Zeilenleser leser(STDIN_FILENO);
  while (weiter()) {
    const auto gelesen = leser.naechste([this] { aus_.leeren(); });
    if (!gelesen) {
      break;
    }
    ++zeile_;
    if (gelesen->zuLang) {
      scheitere(Fehler::mitZahl(Fehlerart::zeileZuLang, static_cast<long>(Zeilenleser::laengsteZeile)));
    } else if (const auto eingabe = eingabeIn(gelesen->text, zeile_ == 1)) {
      antwort(*eingabe);
    }
  }
  zeile_ = 0;
  if (leser.fehlernummer() != 0) {
    scheitere(Fehler::mitZahl(Fehlerart::eingabeUnlesbar, leser.fehlernummer()));
  }
}

}  // namespace avdatum
