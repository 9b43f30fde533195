#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <optional>
#include <string_view>
#include <utility>

#include "cli/blatt.hpp"
#include "cli/fehler.hpp"
#include "cli/format.hpp"
#include "cli/schreiber.hpp"
#include "cli/zeilenleser.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "grammar/umgebung.hpp"

namespace avdatum {

// What the command line chose for the answers.
struct Wahl {
  bool json = false;
  std::optional<Tagesformat> format;  // one line a day after it
  Blattumgebung blatt;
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
  [[nodiscard]] const Blattumgebung& blatt() const { return wahl_.blatt; }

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

  // Answers every line of standard input with antwort(line); skips a byte order mark at
  // the start, carriage returns before line breaks, blank lines and comments (#), and
  // stops at the first failed write.
  template <typename Antwort>
  void stapel(Antwort antwort);

  // Writes out the rest, reports a failed write, and gives the exit status: 0 all was
  // answered, 1 an input named no day or the output failed, 2 the command line was wrong.
  int ende();

 private:
  // A message on standard error, after the answers before it.
  void melde(std::string_view meldung);
  // The next line of the batch as an input, or none for a line that is no input.
  std::optional<std::string_view> eingabeDerZeile(const Zeilenleser::Zeile& zeile);

  grammar::Umgebung umgebung_;
  Wahl wahl_;
  Schreiber aus_{STDOUT_FILENO};
  int status_ = 0;
  long zeile_ = 0;  // the line of the batch, 0 outside of one
  long antworten_ = 0;
};

template <typename Antwort>
void Lauf::stapel(Antwort antwort) {
  Zeilenleser leser(STDIN_FILENO);
  while (weiter()) {
    const auto gelesen = leser.naechste([this] { aus_.leeren(); });
    if (!gelesen) {
      break;
    }
    ++zeile_;
    if (const auto eingabe = eingabeDerZeile(*gelesen)) {
      antwort(*eingabe);
    }
  }
  zeile_ = 0;
  if (leser.fehlernummer() != 0) {
    scheitere(Fehler::mitZahl(Fehlerart::eingabeUnlesbar, leser.fehlernummer()));
  }
}

}  // namespace avdatum
