#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/lauf.hpp"
#include "grammar/worte.hpp"

// avdatum's commands, each in a file of its own (befehl_*.cpp). cli/avdatum.cpp reads the
// command line and calls one of them with the words that followed the command's name.
namespace avdatum::befehle {

using Worte = std::vector<std::string>;

// What the help says of a command: its name, the words after it, one line for the list of
// commands, and the paragraphs of its own help, each line within 80 columns; and whether it
// writes days, to which the options of days (--format) apply.
struct Befehlstext {
  std::string_view name;
  std::string_view form;
  std::string_view kurz;
  std::string_view lang;
  bool schreibtTage;
};

// A name of a command as typed (its name or another spelling) and the command's name.
using Befehlsname = grammar::worte::Name<std::string_view>;

// No command: the day of the words (none: today), or "-": a day for each line of standard
// input. A first word that begins no day is a command, none of befehle.
extern const Befehlstext tagText;
void tag(Lauf& lauf, const Worte& worte, std::span<const Befehlsname> befehle);

// The month sheet of the words (none: this month), or "-": one for each line.
extern const Befehlstext monatText;
void monat(Lauf& lauf, const Worte& worte);

// The year sheet (none: this year), as text, JSON or one HTML page; or "-": one for each line.
extern const Befehlstext jahrText;
void jahr(Lauf& lauf, const Worte& worte, bool html);

// The next days, as many as anzahl, on which what the words name happens.
extern const Befehlstext naechsteText;
void naechste(Lauf& lauf, const Worte& worte, int anzahl);

// The days from one day to another.
extern const Befehlstext spanneText;
void spanne(Lauf& lauf, const Worte& worte);

// The words joined by single blanks, as a day's text.
std::string verbunden(const Worte& worte);

// True for the words "-" alone: standard input, a line at a time.
bool istStapel(const Worte& worte);

// The answers of a command to its words: for "-" to each line of standard input, for none
// ohneWorte, else to the words joined. lesen reads a text into a grammar::Gelesen, zeige
// writes a value read; a text that reads as none is reported as its fault.
template <typename Wert, typename Lesen, typename Zeige>
void beantworte(Lauf& lauf, const Worte& worte, const Wert& ohneWorte, Lesen lesen, Zeige zeige) {
  const auto einText = [&lauf, &lesen, &zeige](std::string_view eingabe) {
    const auto gelesen = lesen(eingabe);
    if (gelesen.ok()) {
      zeige(*gelesen);
    } else {
      lauf.scheitere(eingabe, gelesen.fehler());
    }
  };
  if (istStapel(worte)) {
    lauf.stapel(einText);
  } else if (worte.empty()) {
    zeige(ohneWorte);
  } else {
    einText(verbunden(worte));
  }
}

}  // namespace avdatum::befehle
