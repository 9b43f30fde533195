#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "cli/lauf.hpp"
#include "grammar/worte.hpp"
#include "ics/kalenderdatei.hpp"

// avdatum's commands, each in a file of its own (befehl_*.cpp). cli/avdatum.cpp reads the
// command line and calls one of them with the words that followed the command's name.
namespace avdatum::befehle {

using Worte = std::vector<std::string>;
using ical::Icsinhalt;
using ical::phasenbeginn;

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

// The agenda: the events, holidays and moon phases of so many days from the words' day (none:
// the campaign's day, else today).
extern const Befehlstext ereignisseText;
void ereignisse(Lauf& lauf, const Worte& worte, int tage);

// The entries of the campaign file: neu (one more), liste, ändern (one another), weg (one
// less); war: the line as the caller saw it, which ändern and weg expect.
extern const Befehlstext ereignisText;
void ereignis(Lauf& lauf, const Worte& worte, const std::optional<std::string>& war);

// The campaign's day described, or set to the words' day.
extern const Befehlstext kampagneText;
void kampagne(Lauf& lauf, const Worte& worte);

// The campaign's day moved on (or back) by the words' number of days, and what fell on the
// days passed: as the agenda lists them, or over more than a few weeks (unless alle) the
// one-off entries and a count for each text of the repeating ones.
extern const Befehlstext weiterText;
void weiter(Lauf& lauf, const Worte& worte, bool alle);

// A year (none: the campaign's, else this one) or the days from one day to another as
// iCalendar, for the players' calendar programs.
extern const Befehlstext icsText;
void ics(Lauf& lauf, const Worte& worte, Icsinhalt inhalt);
// ics --kalenderdatei PFAD, or --keine (none): the players' calendar file the campaign names.
void kalenderdatei(Lauf& lauf, const std::optional<std::string>& pfad);

// The days von..bis (within the calendar's ends) one by one while the run can write, each
// as mit(calendar::Kalendertag, its occurrences of the campaign's entries in file order,
// none where mitEreignissen is false); the run writes out a full block after each. The
// campaign hands them on a day at a time: a long span of a large campaign is never held whole.
template <typename Mit>
void tageweise(Lauf& lauf, calendar::Tagesnummer von, calendar::Tagesnummer bis, bool mitEreignissen, Mit mit) {
  static const campaign::Kampagne ohneEreignisse;
  campaign::tageweise(
      mitEreignissen ? lauf.kampagne() : ohneEreignisse, von, bis,
      [&lauf, &mit](calendar::Tagesnummer tag, std::span<const campaign::Vorkommen> amTag) {
        if (!lauf.weiter()) {
          return false;
        }
        mit(calendar::kalendertag(tag), amTag);
        lauf.beantwortet();
        return true;
      },
      lauf.sicht());
}

// The days von..bis in the manner of calendar(1): a line for each of a day's events, its
// holidays and the moon phase that begins on it, with --json a day object for each day
// listed; days with none of them are left out.
void agenda(Lauf& lauf, calendar::Tagesnummer von, calendar::Tagesnummer bis);

// An entry's line of the agenda: its day, a tab and its text (a Feldtext).
void ereigniszeile(Lauf& lauf, const campaign::Vorkommen& vorkommen);

// Two days, as spanne and ics take them: "A B", or "A bis B" where a day has several
// words. The faults are reported to the run, naming the command; none then.
struct ZweiTage {
  grammar::Tag a;
  grammar::Tag b;
};
std::optional<ZweiTage> zweiTage(Lauf& lauf, const Worte& worte, std::string_view befehl);

// The day as an answer, its input written as the campaign file writes a day:
// "3. Rondra 1040 BF".
void antworteMitTag(Lauf& lauf, calendar::Tagesnummer tag);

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
