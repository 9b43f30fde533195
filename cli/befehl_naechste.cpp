// avdatum nächste: the next days on which a moon phase begins, a holiday or a weekday falls.

#include "calendar/kalender.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "grammar/suche.hpp"
#include "grammar/worte.hpp"

namespace avdatum::befehle {

const Befehlstext naechsteText{.name = "nächste",
                               .form = "WAS [AB]",
                               .kurz = "die nächsten Tage mit einer Madaphase, einem\nFeiertag oder Wochentag",
                               .lang =
                                   "Die nächsten N Tage nach AB, an denen WAS geschieht; ohne AB nach heute, AB\n"
                                   "selbst zählt nicht. Auch naechste.\n"
                                   "\n"
                                   "  Tote Mada, Kelch, Rad, Helm  der Beginn einer Madaphase\n"
                                   "  neumond, vollmond            der Beginn von Tote Mada und von Rad\n"
                                   "  feiertag                     irgendein Feiertag\n"
                                   "  Praiosfest, Tag des Schwurs  ein Feiertag, auch sein eindeutiger Anfang\n"
                                   "  Praiostag, Windstag          ein Wochentag\n"
                                   "Groß- und Kleinschreibung zählt nicht. AB ist ein TAG, wie ihn avdatum --help\n"
                                   "beschreibt.\n"
                                   "\n"
                                   "Beispiele:\n"
                                   "  avdatum nächste vollmond -n 3\n"
                                   "  avdatum nächste Praiosfest 24.12.2010 --format '%A, %d. %B %Y'\n",
                               .schreibtTage = true};

void naechste(Lauf& lauf, const Worte& worte, int anzahl) {
  if (worte.empty()) {
    lauf.scheitere(Fehler(Fehlerart::suchwortFehlt));
    return;
  }
  const std::string text = verbunden(worte);
  const grammar::Gelesen<grammar::Suche> suche = grammar::sucheLesen(grammar::worte::woerter(text), lauf.umgebung());
  if (!suche.ok()) {
    lauf.scheitere(text, suche.fehler());
    return;
  }
  calendar::Tagesnummer ab = suche->ab ? suche->ab->nummer() : calendar::tagesnummer(lauf.umgebung().heute);
  const grammar::Wunsch& wunsch = suche->was;
  for (int gefunden = 0; gefunden < anzahl && lauf.weiter(); ++gefunden) {
    const auto tag =
        calendar::naechsterTag(ab, [&wunsch](const calendar::Kalendertag& t) { return grammar::passt(wunsch, t); });
    if (!tag) {
      lauf.scheitere(Fehler::mitZahl(Fehlerart::keineTageMehr, gefunden));
      return;
    }
    if (lauf.json()) {
      tagAlsJson(lauf.puffer(), *tag);
      lauf.puffer().push_back('\n');
    } else {
      lauf.beschreibe(grammar::aventurischerTag(tag->tag));
    }
    lauf.beantwortet();
    ab = tag->nummer;
  }
}

}  // namespace avdatum::befehle
