// avdatum ereignis: the entries of the campaign file, one more, all of them, one less.

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "campaign/zeile.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/zahl.hpp"

namespace avdatum::befehle {

const Befehlstext ereignisText{
    .name = "ereignis",
    .form = "neu \"WANN: TEXT\" | liste | weg NUMMER",
    .kurz = "die Einträge der Kampagnendatei: einer mehr,\nalle, einer weniger",
    .lang =
        "Ändert die Kampagnendatei (--kampagne) und sonst nichts an ihr:\n"
        "\n"
        "  neu \"WANN: TEXT\"  prüft die Zeile, hängt sie an und nennt sie mit ihrer Nummer\n"
        "  liste             nennt jeden Eintrag mit der Nummer seiner Zeile\n"
        "  weg NUMMER        entfernt den Eintrag in dieser Zeile (eine andere Zeile wird\n"
        "                    abgewiesen); die Zeilen darunter rücken um eins auf\n"
        "\n"
        "WANN ist einer dieser Tage, TEXT beliebig:\n"
        "  28. Rahja 1033 BF, 2010-12-24    einmal (ein Tag mit seinem Jahr)\n"
        "  28. Rahja                        jedes Jahr an diesem Tag\n"
        "  jeden 15.                        jeden Monat, der diesen Tag hat\n"
        "  Windstag                         jede Woche\n"
        "  erster Erdtag im Rondra          jedes Jahr: erster bis fünfter, letzter\n"
        "  Rad, vollmond, neumond           jeder Beginn dieser Madaphase\n"
        "  alle 10 Tage ab 1. Praios 1040   dieser Tag und jeder zehnte danach\n"
        "Hinter einem wiederkehrenden WANN begrenzen ab TAG und bis TAG (beide\n"
        "einschließlich). Ein kurzes Datum liest die Datei als TT.MM.JJJJ.\n"
        "\n"
        "Beispiele:\n"
        "  avdatum ereignis neu \"28. Rahja: Alriks Tsatag\"\n"
        "  avdatum ereignis weg 4\n",
    .schreibtTage = false};

namespace {

// An entry, as listed: its line's number (right-aligned to the widest) and the line; with
// --json {"zeile":…,"wann":…,"text":…}.
void eintragZeigen(Lauf& lauf, int zeile, std::string_view inhalt, std::size_t breite, std::string_view davor = {}) {
  if (lauf.json()) {
    const std::optional<campaign::Zeilenteile> teile = campaign::zeilenteile(inhalt);
    fmt::format_to(fmt::appender(lauf.puffer()), FMT_COMPILE(R"({{"zeile":{},"wann":)"), zeile);
    jsonText(lauf.puffer(), teile ? teile->wann : std::string_view());
    fmt::format_to(fmt::appender(lauf.puffer()), FMT_COMPILE(R"(,"text":)"));
    jsonText(lauf.puffer(), teile ? teile->text : std::string_view());
    fmt::format_to(fmt::appender(lauf.puffer()), FMT_COMPILE("}}\n"));
  } else {
    fmt::format_to(fmt::appender(lauf.puffer()), "{}{:>{}}  {}\n", davor, zeile, breite, inhalt);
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

void neu(Lauf& lauf, const Worte& worte) {
  if (worte.empty()) {
    lauf.scheitere(Fehler(Fehlerart::eintragFehlt));
    return;
  }
  const std::string zeile = verbunden(worte);
  const campaign::Ergebnis<int> nummer = lauf.kampagnendatei().hinzufuegen(zeile);
  if (!nummer.ok()) {
    lauf.scheitere(Fehler(Fehlerart::kampagneUnveraendert, nummer.fehler().grund));
    return;
  }
  eintragZeigen(lauf, nummer.wert(), zeile, ziffern(nummer.wert()));
}

void liste(Lauf& lauf, const Worte& worte) {
  if (!worte.empty()) {
    lauf.scheitere(Fehler(Fehlerart::ueberzaehlig, verbunden(worte), "ereignis liste"));
    return;
  }
  const auto& eintraege = lauf.kampagne().eintraege();
  const std::size_t breite = eintraege.empty() ? 0 : ziffern(eintraege.back().zeile);
  for (const campaign::Eintrag& e : eintraege) {
    eintragZeigen(lauf, e.zeile, lauf.kampagne().text().zeilen()[static_cast<std::size_t>(e.zeile - 1)].inhalt, breite);
  }
}

void weg(Lauf& lauf, const Worte& worte) {
  if (worte.size() > 1) {
    lauf.scheitere(Fehler(Fehlerart::ueberzaehlig, verbunden({worte.begin() + 1, worte.end()}), "ereignis weg NUMMER"));
    return;
  }
  const std::optional<int> nummer = worte.empty() ? std::nullopt : zeilennummer(worte.front());
  if (!nummer) {
    lauf.scheitere(Fehler(Fehlerart::keineZeilennummer, worte.empty() ? std::string() : worte.front()));
    return;
  }
  // The line as this run read it: a line changed since is refused, not removed unseen.
  const campaign::Kampagne& k = lauf.kampagne();
  const std::optional<std::string_view> gesehen =
      *nummer >= 1 && *nummer <= k.zeilenzahl()
          ? std::optional<std::string_view>(k.text().zeilen()[static_cast<std::size_t>(*nummer - 1)].inhalt)
          : std::nullopt;
  const campaign::Ergebnis<int> entfernt = lauf.kampagnendatei().entfernen(*nummer, gesehen);
  if (!entfernt.ok()) {
    lauf.scheitere(Fehler(Fehlerart::kampagneUnveraendert, entfernt.fehler().grund));
    return;
  }
  eintragZeigen(lauf, *nummer, gesehen.value_or(""), ziffern(*nummer), "Entfernt: ");
}

}  // namespace

void ereignis(Lauf& lauf, const Worte& worte) {
  const std::string_view aufgabe = worte.empty() ? std::string_view() : std::string_view(worte.front());
  const Worte rest = worte.empty() ? Worte() : Worte(worte.begin() + 1, worte.end());
  if (grammar::worte::gleichOhneGross(aufgabe, "neu")) {
    neu(lauf, rest);
  } else if (grammar::worte::gleichOhneGross(aufgabe, "liste")) {
    liste(lauf, rest);
  } else if (grammar::worte::gleichOhneGross(aufgabe, "weg")) {
    weg(lauf, rest);
  } else {
    lauf.scheitere(Fehler(Fehlerart::aufgabeFehlt, std::string(aufgabe)));
  }
}

}  // namespace avdatum::befehle
