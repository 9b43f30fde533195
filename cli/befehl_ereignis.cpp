// avdatum ereignis: the entries of the campaign file, one more, all of them, one changed,
// one less.

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/zeile.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/steuerzeichen.hpp"
#include "platform/zahl.hpp"

namespace avdatum::befehle {

const Befehlstext ereignisText{
    .name = "ereignis",
    .form = "neu ZEILE | liste | ändern N ZEILE | weg N",
    .kurz = "die Einträge der Kampagnendatei: einer mehr,\nalle, einer anders, einer weniger",
    .lang =
        "Ändert die Kampagnendatei (--kampagne) und sonst nichts an ihr:\n"
        "\n"
        "  neu \"WANN: TEXT\"  prüft die Zeile, hängt sie an und nennt sie mit ihrer Nummer\n"
        "  liste             nennt jeden Eintrag mit der Nummer seiner Zeile\n"
        "  ändern NUMMER \"WANN: TEXT\"\n"
        "                    setzt die neue Zeile an die Stelle des Eintrags in dieser\n"
        "                    Zeile (eine andere Zeile wird abgewiesen)\n"
        "  weg NUMMER        entfernt den Eintrag oder die unlesbare Zeile dieser Nummer\n"
        "                    (eine andere wird abgewiesen); die Zeilen darunter rücken\n"
        "                    um eins auf\n"
        "  weg TEXT          entfernt den einen Eintrag oder die unlesbare Zeile mit\n"
        "                    diesem Text (oder mit Text, der so beginnt); passen mehrere,\n"
        "                    nennt es sie und entfernt keine\n"
        "\n"
        "Am Terminal zeigen ändern und weg die Zeile und fragen, ehe sie etwas ändern.\n"
        "Sonst nennt --war \"ZEILE\" die Zeile, wie ereignis liste sie zeigte: lautet sie\n"
        "inzwischen anders (ein anderes Programm hat die Datei geändert), wird nichts\n"
        "geändert (Exit-Status 1).\n"
        "\n"
        "WANN ist einer dieser Tage, TEXT beliebig, ohne Steuerzeichen:\n"
        "  28. Rahja 1033 BF, 2010-12-24    einmal (ein Tag mit seinem Jahr)\n"
        "  28. Rahja                        jedes Jahr an diesem Tag\n"
        "  jeden 15.                        jeden Monat, der diesen Tag hat\n"
        "  Windstag                         jede Woche\n"
        "  erster Erdtag im Rondra          jedes Jahr: erster bis fünfter, letzter\n"
        "  Rad, vollmond, neumond           jeder Beginn dieser Madaphase\n"
        "  alle 10 Tage ab 1. Praios 1040   dieser Tag und jeder zehnte danach\n"
        "  3. Rahja 1040 BF bis 5. Rahja 1040 BF\n"
        "                                   jeder Tag dieser Reise, einmal\n"
        "  3. Rahja bis 5. Rahja            dieselben Tage jedes Jahr (28. Rahja bis\n"
        "                                   2. Praios mit den Tagen des Namenlosen)\n"
        "Hinter einem wiederkehrenden WANN begrenzen ab TAG und bis TAG (beide\n"
        "einschließlich). Ein kurzes Datum liest die Datei als TT.MM.JJJJ. Kehrt ein\n"
        "Eintrag jedes Jahr ab einem Tag wieder, zählt {n} im TEXT die Jahre seit\n"
        "diesem Tag ({{ und }} schreiben eine Klammer): 28. Rahja ab 28. Rahja 1033 BF:\n"
        "Alriks {n}. Tsatag. Eine Zeile geheim: WANN: TEXT ist ein geheimer Eintrag: die\n"
        "Blätter zeigen ihn mit ¤, --spieler, ics und jahr --html lassen ihn weg\n"
        "(--mit-geheimen nimmt ihn in ics und jahr --html auf).\n"
        "\n"
        "Beispiele:\n"
        "  avdatum ereignis neu \"28. Rahja: Alriks Tsatag\"\n"
        "  avdatum ereignis ändern 4 \"28. Rahja: Alriks Geburtstag\"\n"
        "  avdatum ereignis weg 4 --war \"28. Rahja: Alriks Geburtstag\"\n"
        "  avdatum ereignis weg Werwolfnacht\n",
    .schreibtTage = false};

namespace {

// An entry, as listed: its line's number (right-aligned to the widest) and the line, its
// control characters shown as "?"; with --json {"zeile":…,"wann":…,"text":…}.
void eintragZeigen(Lauf& lauf, int zeile, std::string_view inhalt, std::size_t breite, std::string_view davor = {}) {
  if (lauf.json()) {
    const std::optional<campaign::Zeilenteile> teile = campaign::zeilenteile(inhalt);
    fmt::format_to(fmt::appender(lauf.puffer()), FMT_COMPILE(R"({{"zeile":{},"wann":)"), zeile);
    jsonText(lauf.puffer(), teile ? teile->wann : std::string_view());
    fmt::format_to(fmt::appender(lauf.puffer()), FMT_COMPILE(R"(,"text":)"));
    jsonText(lauf.puffer(), teile ? teile->text : std::string_view());
    fmt::format_to(fmt::appender(lauf.puffer()), FMT_COMPILE("}}\n"));
  } else {
    fmt::format_to(fmt::appender(lauf.puffer()), "{}{:>{}}  {}\n", davor, zeile, breite, platform::Sichtbar{inhalt});
  }
  lauf.beantwortet();
}

std::size_t ziffern(int zahl) { return fmt::formatted_size("{}", zahl); }

// The line's number, or none where the word is no whole number.
std::optional<int> zeilennummer(const std::string& wort) {
  try {
    return platform::textZuInt(wort);
  } catch (const platform::EConvertError&) {
    return std::nullopt;
  }
}

// The line as this run read it, where there is one: what a change by its number expects.
std::optional<std::string> gelesen(const Lauf& lauf, int zeile) {
  const campaign::Kampagne& k = lauf.kampagne();
  return zeile >= 1 && zeile <= k.zeilenzahl() ? std::optional<std::string>(k.zeile(zeile)) : std::nullopt;
}

// The line a change by number is meant for: --war where given, else the line as this run
// read it, which at a terminal the user is asked about first. None where the user said no
// (told), or where the run read no such line (which the change then refuses).
struct Gemeint {
  bool weiter = false;
  std::optional<std::string> zeile;
};
// auchUnlesbar: the change takes a line that cannot be read, too, and asks about it.
Gemeint gemeinteZeile(Lauf& lauf, int zeile, const std::optional<std::string>& war, std::string_view frage,
                      bool auchUnlesbar = false) {
  if (war) {
    return {true, war};
  }
  std::optional<std::string> gesehen = gelesen(lauf, zeile);
  const campaign::Zeilenart art = gesehen ? lauf.kampagne().art(zeile) : campaign::Zeilenart::kommentar;
  const bool aenderbar = art == campaign::Zeilenart::eintrag || (auchUnlesbar && art == campaign::Zeilenart::unlesbar);
  if (gesehen && lauf.kannFragen() && aenderbar &&
      !lauf.fragen(fmt::format("Zeile {}: {}\n{} [j/N] ", zeile, platform::Sichtbar{*gesehen}, frage))) {
    lauf.scheitere(Fehler::mitZahl(Fehlerart::abgelehnt, zeile));
    return {false, std::nullopt};
  }
  return {true, std::move(gesehen)};
}

// A refusal or failure of a change, or the change made told; true for the latter.
template <typename Wert>
bool gemacht(Lauf& lauf, const campaign::Ergebnis<Wert>& ergebnis) {
  if (!ergebnis.ok()) {
    lauf.scheitere(ergebnis.fehler());
    return false;
  }
  lauf.geaendert(ergebnis.wert());
  return true;
}

void neu(Lauf& lauf, const Worte& worte) {
  if (worte.empty()) {
    lauf.scheitere(Fehler(Fehlerart::eintragFehlt));
    return;
  }
  const std::string zeile = verbunden(worte);
  if (!lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Aenderung> neu = lauf.kampagnendatei().hinzufuegen(zeile);
  if (gemacht(lauf, neu)) {
    eintragZeigen(lauf, neu.wert().zeile, zeile, ziffern(neu.wert().zeile));
  }
}

void liste(Lauf& lauf, const Worte& worte) {
  if (!worte.empty()) {
    lauf.scheitere(Fehler(Fehlerart::ueberzaehlig, verbunden(worte), "ereignis liste"));
    return;
  }
  const auto& eintraege = lauf.kampagne().eintraege();
  // Nothing listed is said, on standard error, so that the list itself stays empty; a file
  // that cannot be read is told already.
  if (eintraege.empty() && lauf.kampagneLesbar()) {
    lauf.nichtsZuListen();
    return;
  }
  const std::size_t breite = eintraege.empty() ? 0 : ziffern(eintraege.back().zeile);
  for (const campaign::Eintrag& e : eintraege) {
    eintragZeigen(lauf, e.zeile, lauf.kampagne().zeile(e.zeile), breite);
  }
}

void aendern(Lauf& lauf, const Worte& worte, const std::optional<std::string>& war) {
  const std::optional<int> nummer = worte.empty() ? std::nullopt : zeilennummer(worte.front());
  if (!nummer) {
    lauf.scheitere(Fehler(Fehlerart::keineZeilennummer, worte.empty() ? std::string() : worte.front()));
    return;
  }
  if (worte.size() < 2) {
    lauf.scheitere(Fehler(Fehlerart::ersatzFehlt, worte.front()));
    return;
  }
  const std::string zeile = verbunden({worte.begin() + 1, worte.end()});
  const Gemeint gemeint = gemeinteZeile(lauf, *nummer, war, fmt::format("ändern in: {}?", platform::Sichtbar{zeile}));
  if (!gemeint.weiter || !lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Aenderung> geaendert =
      lauf.kampagnendatei().ersetzen(*nummer, zeile, gemeint.zeile);
  if (gemacht(lauf, geaendert)) {
    eintragZeigen(lauf, *nummer, zeile, ziffern(*nummer), "Geändert: ");
  }
}

// The line a text names, as ereignis weg TEXT takes it (an entry's or one that cannot be
// read): its number, or none (told).
std::optional<int> zeileZu(Lauf& lauf, const std::string& text) {
  const std::vector<int> passend = campaign::zeilenZu(lauf.kampagne(), text);
  if (passend.empty()) {
    lauf.scheitere(Fehler(Fehlerart::keinEintragZu, text));
    return std::nullopt;
  }
  if (passend.size() > 1) {
    Fehler fehler(Fehlerart::eintragMehrdeutig, text);
    const std::size_t breite = ziffern(passend.back());
    for (const int zeile : passend) {
      fehler.namen.push_back(
          fmt::format("  {:>{}}  {}", zeile, breite, platform::Sichtbar{lauf.kampagne().zeile(zeile)}));
    }
    lauf.scheitere(fehler);
    return std::nullopt;
  }
  return passend.front();
}

void weg(Lauf& lauf, const Worte& worte, const std::optional<std::string>& war) {
  if (worte.empty()) {
    lauf.scheitere(Fehler(Fehlerart::wasWeg));
    return;
  }
  // A whole number is a line's number; any other words name the entry by its text.
  std::optional<int> nummer = worte.size() == 1 ? zeilennummer(worte.front()) : std::nullopt;
  if (!nummer && !(nummer = zeileZu(lauf, verbunden(worte)))) {
    return;
  }
  const Gemeint gemeint = gemeinteZeile(lauf, *nummer, war, "entfernen?", true);
  if (!gemeint.weiter || !lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Aenderung> entfernt = lauf.kampagnendatei().entfernen(*nummer, gemeint.zeile);
  if (gemacht(lauf, entfernt)) {
    eintragZeigen(lauf, *nummer, entfernt.wert().vorher, ziffern(*nummer), "Entfernt: ");
  }
}

}  // namespace

void ereignis(Lauf& lauf, const Worte& worte, const std::optional<std::string>& war) {
  const std::string_view aufgabe = worte.empty() ? std::string_view() : std::string_view(worte.front());
  const Worte rest = worte.empty() ? Worte() : Worte(worte.begin() + 1, worte.end());
  const auto ist = [aufgabe](std::string_view name) { return grammar::worte::gleichOhneGross(aufgabe, name); };
  if (war && !(ist("weg") || ist("ändern") || ist("aendern"))) {
    Fehler fehler(Fehlerart::nichtFuer, "--war");
    fehler.befehl = fmt::format("ereignis {}, nur für ereignis ändern und ereignis weg", aufgabe);
    lauf.scheitere(fehler);
  } else if (ist("neu")) {
    neu(lauf, rest);
  } else if (ist("liste")) {
    liste(lauf, rest);
  } else if (ist("ändern") || ist("aendern")) {
    aendern(lauf, rest, war);
  } else if (ist("weg")) {
    weg(lauf, rest, war);
  } else {
    lauf.scheitere(Fehler(Fehlerart::aufgabeFehlt, std::string(aufgabe)));
  }
}

}  // namespace avdatum::befehle
