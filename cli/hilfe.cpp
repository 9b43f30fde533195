/*
 * Builds the help as one string for CLI11, which calls make_help for the program or for a single
 * command. Whether the app has a parent decides which page is written. Both pages take their
 * wording from the Befehlstext entries given to the formatter and their option lists from
 * optionen, which hands each row to zeile for the column layout. The formatter holds only a
 * reference and pointers to those entries, so they must outlive it.
 */
#include "cli/hilfe.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string_view>

#include "cli/format.hpp"
#include "grammar/worte.hpp"
#include "platform/text.hpp"

namespace avdatum {

namespace {

using platform::zeichenzahl;

constexpr std::size_t spalte = 32;             // where the text beside a name begins
constexpr std::size_t platzhalterspalte = 38;  // where the second column of the codes begins

constexpr std::string_view optionenText =
    "Sie dürfen vor und nach den Wörtern stehen, die eines Befehls (-n, --html)\n"
    "hinter seinem Namen; -- beendet sie.\n";
constexpr std::string_view exitText =
    "Exit-Status: 0 alles beantwortet und jede Änderung gemacht; 1 eine Eingabe oder\n"
    "Zeile ist unlesbar oder nennt keinen Tag, eine Änderung wurde abgewiesen (die\n"
    "Datei ist dann unverändert) oder die Ausgabe scheiterte; 2 falscher Aufruf;\n"
    "3 die Kampagnendatei lässt sich nicht lesen, schreiben, sperren oder anlegen,\n"
    "liegt in einem Ordner, den es nicht gibt, ist keine gewöhnliche Datei oder nicht\n"
    "zu schreiben (sie ist dann unverändert);\n"
    "4 eine Änderung ist gemacht, aber ihre Antwort (oder die Kalenderdatei der\n"
    "Spieler) konnte nicht geschrieben werden.\n";

// Adds nothing once the text has reached the column; the test also keeps the unsigned difference
// from wrapping round.
void einruecken(std::string& aus, std::size_t breite, std::size_t bis) {
  aus.append(bis > breite ? bis - breite : 0, ' ');
}

// A name and its text beside it, each of the text's lines in the column; a name too wide
// for the column stands on a line of its own.
void zeile(std::string& aus, std::string_view name, std::string_view text) {
  fmt::format_to(std::back_inserter(aus), "  {}", name);
  std::size_t breite = 2 + zeichenzahl(name);
  // Two blanks must remain before the text: a name of 28 characters makes breite 30 and still
  // fits, one of 29 gets its own line.
  if (breite + 2 > spalte) {
    aus += '\n';
    breite = 0;
  }
  // With <= an empty text still gives one pass, which ends the name's line. Without a further
  // break, ende is text.size() and anfang steps past it, which stops the loop.
  for (std::size_t anfang = 0; anfang <= text.size();) {
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    einruecken(aus, breite, spalte);
    fmt::format_to(std::back_inserter(aus), "{}\n", text.substr(anfang, ende - anfang));
    breite = 0;
    anfang = ende + 1;
  }
}

// The options of a command as the help lists them, without the help flag of a command and
// the options of days where it writes none.
void optionen(std::string& aus, const CLI::App& app, bool mitHilfe, bool mitTagen) {
  for (const CLI::Option* option : app.get_options()) {
    // A command's page lists its own options and then its parent's; only the second call passes
    // mitHilfe, so the help flag appears once.
    if (option->nonpositional() && (mitHilfe || option != app.get_help_ptr()) &&
        (mitTagen || option->get_group() != tagesoptionen)) {
      zeile(aus, optionsname(*option), option->get_description());
    }
  }
}

// The codes of --format in two columns, an example below.
void platzhalterListe(std::string& aus) {
  aus += "Platzhalter für --format:\n";
  // Filled column by column, rounded up so that an odd count leaves the last row without a right
  // half. The 20 codes make 10 rows: %A stands beside %V (0 and 10), %F beside %% (9 and 19).
  const std::size_t links = (platzhalter.size() + 1) / 2;
  for (std::size_t i = 0; i < links; ++i) {
    std::string reihe = fmt::format("  %{}  {}", platzhalter.at(i).code, platzhalter.at(i).bedeutung);
    if (i + links < platzhalter.size()) {
      einruecken(reihe, zeichenzahl(reihe), platzhalterspalte);
      fmt::format_to(std::back_inserter(reihe), "%{}  {}", platzhalter.at(i + links).code,
                     platzhalter.at(i + links).bedeutung);
    }
    aus += reihe + '\n';
  }
  aus += "Beispiel: avdatum --format '%A, %d. %B %Y (%M)' 24.12.2010\n";
}

}  // namespace

std::string optionsname(const CLI::Option& option) {
  std::vector<std::string> namen;
  for (const std::string& kurz : option.get_snames()) {
    namen.push_back("-" + kurz);
  }
  for (const std::string& lang : option.get_lnames()) {
    namen.push_back("--" + lang);
  }
  std::string name = fmt::format("{}", fmt::join(namen, ", "));
  // A flag takes no value and ends after its names.
  if (option.get_items_expected_max() > 0) {
    fmt::format_to(std::back_inserter(name), " {}", option.get_type_name());
  }
  return name;
}

const befehle::Befehlstext& Hilfeformat::textVon(const CLI::App& befehl) const {
  // The projection reaches name through the stored pointers. A command never passed to dazu gets
  // the main text, so the reference is valid for any app.
  const auto text = std::ranges::find(befehle_, befehl.get_name(), &befehle::Befehlstext::name);
  return text == befehle_.end() ? haupt_ : **text;
}

std::string Hilfeformat::make_help(const CLI::App* app, std::string name, CLI::AppFormatMode /*mode*/) const {
  std::string aus;
  const CLI::App* oben = app->get_parent();
  if (oben != nullptr) {
    const befehle::Befehlstext& text = textVon(*app);
    fmt::format_to(std::back_inserter(aus), "Aufruf: {} {} [OPTIONEN]\n\n{}\nOptionen:\n", name, text.form, text.lang);
    optionen(aus, *app, false, text.schreibtTage);
    optionen(aus, *oben, true, text.schreibtTage);
    return aus;
  }
  fmt::format_to(std::back_inserter(aus), "Aufruf: {0} [OPTIONEN] {1}\n        {0} BEFEHL [WÖRTER] [OPTIONEN]\n\n{2}",
                 name, haupt_.form, haupt_.lang);
  aus += "\nBefehle (avdatum BEFEHL --help erklärt jeden):\n";
  // The empty filter asks for every subcommand; without an argument CLI11 would return those
  // parsed on this command line.
  for (const CLI::App* befehl : app->get_subcommands({})) {
    const befehle::Befehlstext& text = textVon(*befehl);
    zeile(aus, fmt::format("{} {}", text.name, text.form), text.kurz);
  }
  aus += "\nOptionen:\n";
  optionen(aus, *app, true, true);
  aus += optionenText;
  aus += '\n';
  platzhalterListe(aus);
  aus += '\n';
  aus += exitText;
  return aus;
}

}  // namespace avdatum
