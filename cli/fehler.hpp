#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign/fehlschlag.hpp"

// What avdatum itself finds wrong, beside the faults of the players' grammar: the command
// line, and the run (its input, its output, a search that ran out of days). The German words
// are chosen in one place, by meldung.
namespace avdatum {

// avdatum's exit status, by the kind of what went wrong; the worst of a run's is its own.
enum class Ausgang : std::uint8_t {
  beantwortet = 0,      // everything answered, every change made
  eingabe = 1,          // an input or line it cannot read, a day that does not exist, nothing found
  aufruf = 2,           // the command line itself
  datei = 3,            // the file system: the campaign cannot be read, written, locked or created; no
                        // regular file; not the user's to write
  antwortVerloren = 4,  // a change was made, but its answer could not be written
};

enum class Fehlerart : std::uint8_t {
  // The command line; exit status 2.
  unbekannteOption,   // wort: as typed; befehl: whose options were open; namen: those options
  optionVertippt,     // wort; befehl; namen: the option it is a typo of
  fremdeOption,       // wort; befehl: the command it belongs to; zweites: that command's form
  ohneWert,           // wort: the flag with its value, as typed; zweites: the flag
  wertFehlt,          // wort: the option; erwartet: what it takes
  wertFalsch,         // wort: the option; zweites: the value; erwartet
  doppelt,            // wort: the option given more than once
  schliessenAus,      // wort, zweites: two options that exclude each other
  formatNurFuerTage,  // befehl: the command --format was given to
  htmlNurEinJahr,     // --html with a batch of years
  formatcode,         // wort: the piece of the format that is no code; namen: the codes
  unbekannterBefehl,  // wort: the first word; namen: the commands
  befehlVertippt,     // wort; namen: the command it is a typo of
  monatOhneBefehl,    // wort: the words, which name a month, not a day
  suchwortFehlt,      // nächste without what to look for
  zweiTageFehlen,     // befehl: spanne or ics, without two days
  mehrAlsZweiTage,    // wort: the words after the two days; befehl: spanne or ics
  unverstanden,       // wort: the command line, which the parser refused for no reason above
  nichtFuer,          // wort: the option; befehl: the command it does not apply to
  aufgabeFehlt,       // wort: the word after ereignis, which is none of neu, liste, weg (may be empty)
  eintragFehlt,       // ereignis neu without its line
  keineZeilennummer,  // wort: what ereignis ändern was given instead of a line's number
  ersatzFehlt,        // wort: the line's number, after which ereignis ändern lacks the new line
  wasWeg,             // ereignis weg without the entry it removes
  keineTagzahl,       // wort: what weiter was given instead of a whole number of days
  ueberzaehlig,       // wort: the words left over; zweites: the command's form
  // The run; exit status 1.
  zeileZuLang,          // zahl: the most bytes a line may have
  eingabeUnlesbar,      // zahl: the errno of the read
  ausgabeUnschreibbar,  // zahl: the errno of the write
  keineTageMehr,        // zahl: the days found before the calendar ended
  keinKampagnentag,     // wort: the campaign file, which sets no campaign day
  keinTermin,           // wort, zweites: the span's first and last day; zahl: its days a calendar takes
  ereignisMehrdeutig,   // wort: the beginning; namen: the events' texts it begins
  sucheMehrdeutig,      // wort: the words of nächste; namen: what they meet, arten: the kind of each
  nichtsGesucht,        // wort: the words of nächste, which meet nothing; namen: the name meant, if any
  keinEreignis,         // wort: the words after "ereignis", which begin no word of an event's text
  eintragMehrdeutig,    // wort: the text ereignis weg was given; namen: the lines it names, as listed
  keinEintragZu,        // wort: the text ereignis weg was given, which names no entry
  abgelehnt,            // zahl: the line the user, asked, did not agree to change
  // The campaign file cannot be read; exit status 3.
  kampagneUnlesbar,  // ursache: why
  // A change was made, its answer lost; exit status 4.
  antwortVerloren,  // zahl: the errno of the write
};

// The kinds of what nächste looks for, as a message names them.
enum class Suchart : std::uint8_t { madaphase, feiertage, feiertag, wochentag, ereignis };

struct Fehler {
  explicit Fehler(Fehlerart a, std::string w = {}, std::string z = {})
      : art(a), wort(std::move(w)), zweites(std::move(z)) {}
  // A fault of the run about a number: a count, or the errno of a read or write.
  static Fehler mitZahl(Fehlerart a, long z) {
    Fehler fehler(a);
    fehler.zahl = z;
    return fehler;
  }

  Fehlerart art;
  std::string wort;
  std::string zweites;
  std::string befehl;
  std::string_view erwartet;
  std::vector<std::string> namen;
  std::vector<Suchart> arten;  // beside namen, where a search's candidates are named
  long zahl = 0;
  std::optional<campaign::Fehlschlag> ursache;
};

// The exit status a fault ends the run with, at least.
Ausgang ausgangVon(Fehlerart art);
// The same for a fault of the campaign file.
Ausgang ausgangVon(campaign::Fehlschlag::Art art);

// The message of a fault, in German, for a person: what is wrong, quoting the part of the
// command line (cut to about 60 letters), and what would be right.
std::string meldung(const Fehler& fehler);

}  // namespace avdatum
