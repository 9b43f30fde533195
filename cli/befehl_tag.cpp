// avdatum without a command: a day, or a day for each line of standard input.

#include <algorithm>

#include "cli/befehle.hpp"
#include "grammar/namen.hpp"
#include "grammar/tag.hpp"
#include "grammar/worte.hpp"
#include "grammar/zeitraum.hpp"
#include "platform/kurzdatum.hpp"

namespace avdatum::befehle {

const Befehlstext tagText{.name = "avdatum",
                          .form = "[TAG | -]",
                          .kurz = "",
                          .lang =
                              "avdatum rechnet zwischen dem irdischen und dem Aventurischen Kalender und\n"
                              "beschreibt einen Tag: ohne Angabe den Kampagnentag (oder den heutigen), sonst\n"
                              "den TAG der Wörter; mit - je Zeile der Standardeingabe einen (leere Zeilen und\n"
                              "Zeilen mit # am Anfang zählen nicht, Zeilen über 4096 Bytes werden abgewiesen).\n"
                              "Die Ereignisse der Kampagne stehen bei ihrem Tag, ein geheimer mit ¤ (mit\n"
                              "--spieler fehlt er).\n"
                              "\n"
                              "Ein TAG ist:\n"
                              "  24.12.2010, 2010-12-24        ein irdisches Datum im eigenen kurzen Format\n"
                              "                                (aus LC_ALL, LC_TIME oder LANG) oder nach ISO\n"
                              "  24. Dezember 2010, 24 Dez.    mit dem deutschen Monatsnamen: Januar\n"
                              "                                (Jänner), Februar, März, April, Mai, Juni,\n"
                              "                                Juli, August, September, Oktober, November,\n"
                              "                                Dezember, auch abgekürzt; ohne Jahr in\n"
                              "                                diesem Jahr\n"
                              "  heute, gestern, morgen        der heutige Tag und die Tage daneben\n"
                              "  28. Rahja 1033 [ÄRA]          ein Aventurischer Tag; ÄRA ist nach (ohne\n"
                              "                                Angabe) oder vor, auch BF, n. BF, v. BF,\n"
                              "                                vor BF oder nach Bosparans Fall; oder das\n"
                              "                                Jahr einer anderen Zählung: 17 Hal,\n"
                              "                                2525 Horas, 2660 nJL (nach Jurgas Landung)\n"
                              "  Windstag, 28. Rahja 1033 nach Bosparans Fall\n"
                              "                                die Datumszeile, wie avdatum sie schreibt\n"
                              "  kampagnentag, KT              der Kampagnentag der Kampagnendatei\n"
                              "  TAG +N, TAG -N, +N, -N        N Tage nach oder vor dem TAG (ohne TAG: dem\n"
                              "                                Kampagnentag, ohne ihn heute), in dessen\n"
                              "                                Kalender\n",
                          .schreibtTage = true};

namespace {

// A first word no day begins with: letters alone, and neither a weekday nor heute,
// gestern, morgen or the campaign's day. Such a word was meant as a command.
bool istBefehlswort(std::string_view wort) {
  // Each byte is tested, not each character. The cast matters where char is signed: a byte of an
  // umlaut would be negative there and fail the test against 0x80. So "ändern" counts as letters,
  // while "24.12.2010" fails at its first digit.
  const bool buchstaben = std::ranges::all_of(wort, [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0x80;  // UTF-8 letters beyond ASCII
  });
  const bool relativ = std::ranges::any_of(grammar::worte::relativeTage, [wort](const auto& name) {
    return grammar::worte::gleichOhneGross(wort, name.text);
  });
  // all_of is true of an empty word, hence the separate test for one. "Windstag" and "heute" give
  // false, so that a fault after them stays a fault of the day; "Rahja" gives true, which lets
  // keinBefehl recognise a month.
  return !wort.empty() && buchstaben && !relativ && !grammar::istKampagnentag(wort) &&
         !grammar::wochentagAusName(wort).ok();
}

// The fault of words that begin with a word no day begins with: a command misspelt, a
// month without the command monat, or a word avdatum does not know.
Fehler keinBefehl(const Lauf& lauf, const Worte& worte, std::span<const Befehlsname> befehle) {
  // Needs at least one word; tag calls it only after its branches for no words have returned.
  const std::string& wort = worte.front();
  // A similar command name wins over the reading as a month, so this test comes first. The fault
  // carries the typed word and, as the suggestion, the command's own name rather than the spelling
  // that matched.
  if (const auto naechster = grammar::worte::aehnlichster(wort, befehle)) {
    Fehler fehler(Fehlerart::befehlVertippt, wort);
    fehler.namen = {std::string(naechster->wert)};
    return fehler;
  }
  // A month may take several words, such as "Rahja 1033", so all of them are tried, not just the
  // first.
  const std::string text = verbunden(worte);
  if (grammar::monatLesen(text, lauf.umgebung()).ok()) {
    return Fehler(Fehlerart::monatOhneBefehl, text);
  }
  Fehler fehler(Fehlerart::unbekannterBefehl, wort);
  for (const Befehlsname& befehl : befehle) {
    // Several spellings can stand for one command, so the same wert may recur in befehle. Each is
    // listed once, in the order of its first appearance.
    if (std::ranges::find(fehler.namen, befehl.wert) == fehler.namen.end()) {
      fehler.namen.emplace_back(befehl.wert);
    }
  }
  return fehler;
}

}  // namespace

// The order of the branches counts: "-" is taken before it could be read as a day, and the later
// use of worte.front() relies on the case of no words having returned.
void tag(Lauf& lauf, const Worte& worte, std::span<const Befehlsname> befehle) {
  if (istStapel(worte)) {
    // Each line goes straight to tagLesen without the check for a command word, so a misspelt
    // command on standard input is answered as a day that can't be read.
    lauf.stapel(
        [&lauf](std::string_view eingabe) { lauf.antworte(eingabe, grammar::tagLesen(eingabe, lauf.umgebung())); });
    return;
  }
  // Without words the campaign's day comes before today; today is answered only where the campaign
  // sets none.
  if (worte.empty() && lauf.kampagne().tag()) {
    antworteMitTag(lauf, lauf.kampagne().tag()->nummer);
    return;
  }
  if (worte.empty()) {
    // An answer needs an input text, and nothing was typed, so today's date is written in the
    // user's short format in its place.
    lauf.antworte(platform::datumZuText(lauf.umgebung().heute, lauf.umgebung().format),
                  grammar::irdischerTag(lauf.umgebung().heute));
    return;
  }
  const std::string text = verbunden(worte);
  // Reading as a day comes first, and a command is suspected only when that fails, so no valid day
  // is ever reported as an unknown command.
  const grammar::Gelesen<grammar::Tag> gelesen = grammar::tagLesen(text, lauf.umgebung());
  if (!gelesen.ok() && istBefehlswort(worte.front())) {
    lauf.scheitere(keinBefehl(lauf, worte, befehle));
    return;
  }
  // Takes the day read as well as a remaining fault. Words starting with a digit, such as
  // "24.13.2010", keep the fault of the day's reading.
  lauf.antworte(text, gelesen);
}

}  // namespace avdatum::befehle
