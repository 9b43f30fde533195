// avdatum jahr: the sheet of a year, for a terminal, for scripts or for print.

#include "calendar/blatt.hpp"
#include "cli/befehle.hpp"
#include "grammar/zeitraum.hpp"

namespace avdatum::befehle {

// Answers each year asked for with a sheet of its months, as HTML, JSON or text. The reading of
// the words is left to beantworte, which gets the default year, the reader jahrLesen and a
// function that shows one year. That function builds the sheet, enters the campaign's events and
// only then formats it, so the three forms work from the same kind of filled sheet.
const Befehlstext jahrText{.name = "jahr",
                           .form = "[JAHR [ÄRA] | -]",
                           .kurz = "die dreizehn Monate eines Jahres",
                           .lang =
                               "Die dreizehn Monate eines Aventurischen Jahres, nebeneinander, so viele die\n"
                               "Breite des Terminals zulässt (höchstens drei), darunter die Feiertage und die\n"
                               "Ereignisse der Kampagne. Ohne Angabe ist es das Jahr des Kampagnentages, ohne\n"
                               "ihn dieses Jahr.\n"
                               "\n"
                               "  JAHR [ÄRA]        ein Jahr von 1 bis 9999, etwa 1033, 1033 BF oder 5 vor\n"
                               "  -                 je Zeile der Standardeingabe ein Jahr\n"
                               "\n"
                               "Beispiele:\n"
                               "  avdatum jahr 1033\n"
                               "  avdatum jahr 1033 --html > jahr.html\n",
                           .schreibtTage = false};

void jahr(Lauf& lauf, const Worte& worte, bool html) {
  const auto zeige = [&lauf, html](const grammar::Jahreszahl& zahl) {
    // A new sheet for each year, so events entered for one do not carry over to the next.
    calendar::Jahresblatt blatt = calendar::jahresblatt(zahl.jahr, zahl.aera);
    // The printed page goes to the players: without secrets unless asked.
    lauf.eintragen(blatt, html ? lauf.weitergabe() : lauf.sicht());
    // HTML is asked about first and so wins where JSON is chosen too.
    if (html) {
      jahrAlsHtml(lauf.puffer(), blatt, lauf.blatt());
    } else if (lauf.json()) {
      jahrAlsJson(lauf.puffer(), blatt);
    } else {
      // Only the text form asks for a separation from what came before.
      lauf.trennen();
      jahrAlsText(lauf.puffer(), blatt, lauf.blatt());
    }
    lauf.beantwortet();
  };
  // Year and era must go together into the default: the year 5 alone would not say on which side
  // of the era's beginning it lies.
  const calendar::TAdat standard = calendar::tagAusNummer(lauf.standardtag());
  beantworte(lauf, worte, grammar::Jahreszahl{standard.jahr, standard.vor}, grammar::jahrLesen, zeige);
}

}  // namespace avdatum::befehle
