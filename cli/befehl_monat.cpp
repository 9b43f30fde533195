// avdatum monat: the sheet of a month.

#include "calendar/blatt.hpp"
#include "cli/befehle.hpp"
#include "grammar/zeitraum.hpp"

namespace avdatum::befehle {

// Answers each month asked for with its sheet, as JSON or text. A month travels through the code
// as the number of a day: the reader turns words into such a number, the default is one already,
// and the sheet is built around it. beantworte joins the reader and the function that shows a
// month.
const Befehlstext monatText{.name = "monat",
                            .form = "[MONAT JAHR | TAG | -]",
                            .kurz = "das Monatsblatt (ohne Angabe: der Monat des\nKampagnentages oder dieser)",
                            .lang =
                                "Das Blatt eines Aventurischen Monats: seine Wochen, das Zeichen der Madaphase,\n"
                                "die an einem Tag beginnt, die Feiertage, die Ereignisse der Kampagne und die\n"
                                "irdischen Daten. Ohne Angabe ist es der Monat des Kampagnentages (◂, hinter dem\n"
                                "Zeichen seines Feiertags oder seiner Ereignisse: #◂), ohne ihn der heutige;\n"
                                "heute ist am Terminal hervorgehoben (--color).\n"
                                "\n"
                                "  MONAT JAHR [ÄRA]  ein Monat wie Rahja 1033 BF, Tage des Namenlosen 1031\n"
                                "                    (auch Namenlose Tage) oder ein irdischer wie Dezember\n"
                                "                    2010: der Aventurische Monat seines ersten Tages\n"
                                "  TAG               der Monat eines Tages, etwa 24.12.2010 oder heute\n"
                                "  -                 je Zeile der Standardeingabe ein Monat\n"
                                "\n"
                                "Beispiele:\n"
                                "  avdatum monat Rahja 1033\n"
                                "  avdatum monat heute --json\n",
                            .schreibtTage = false};

void monat(Lauf& lauf, const Worte& worte) {
  const auto zeige = [&lauf](calendar::Tagesnummer tag) {
    // The day need not be the month's first: 24.12.2010 gives the sheet of the Aventurian month
    // that holds it.
    calendar::Monatsblatt blatt = calendar::monatsblattVon(tag);
    // Events go in before either form is written, as both read them from the sheet.
    lauf.eintragen(blatt);
    if (lauf.json()) {
      monatAlsJson(lauf.puffer(), blatt);
    } else {
      lauf.trennen();
      monatAlsText(lauf.puffer(), blatt, lauf.blatt());
    }
    lauf.beantwortet();
  };
  // The reader is wrapped because monatLesen also needs the run's surroundings, while beantworte
  // passes on just the words.
  const auto lies = [&lauf](std::string_view eingabe) { return grammar::monatLesen(eingabe, lauf.umgebung()); };
  // The default day goes in unchanged, without being cut down to a month and year first, because
  // zeige takes a day.
  beantworte(lauf, worte, lauf.standardtag(), lies, zeige);
}

}  // namespace avdatum::befehle
