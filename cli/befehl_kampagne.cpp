// avdatum kampagne and weiter: the campaign's day, described, set, moved on.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "calendar/beschreibung.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "cli/blatt.hpp"
#include "grammar/tag.hpp"
#include "platform/konvertierung.hpp"
#include "platform/zahl.hpp"

namespace avdatum::befehle {

const Befehlstext kampagneText{.name = "kampagne",
                               .form = "[TAG]",
                               .kurz = "den Kampagnentag beschreiben, mit TAG setzen",
                               .lang =
                                   "Ohne TAG beschreibt es den Kampagnentag, den die Kampagnendatei (--kampagne)\n"
                                   "setzt; mit TAG setzt es ihn in die Zeile Kampagnentag: der Datei (oder legt sie\n"
                                   "nach den Kommentaren am Anfang an) und beschreibt ihn. Der Kampagnentag ist der\n"
                                   "Tag, den avdatum, monat, jahr, nächste, ereignisse und ics nehmen, wo kein Tag\n"
                                   "angegeben ist, und von dem +N und -N allein zählen; heute bleibt der irdische\n"
                                   "heutige Tag. kampagne +N und kampagne -N rücken ihn N Tage weiter oder zurück,\n"
                                   "wie weiter es tut.\n"
                                   "\n"
                                   "Beispiele:\n"
                                   "  avdatum kampagne 3. Rondra 1040 BF\n"
                                   "  avdatum kampagne +5\n"
                                   "  avdatum kampagne --json\n",
                               .schreibtTage = true};

const Befehlstext weiterText{.name = "weiter",
                             .form = "[N]",
                             .kurz = "den Kampagnentag N Tage weiter-, mit -N\nzurückrücken",
                             .lang =
                                 "Rückt den Kampagnentag N Tage weiter (ohne Angabe einen, mit -N zurück, ohne\n"
                                 "--) und nennt ihn; darunter, wie avdatum ereignisse, was auf die Tage fiel, über\n"
                                 "die er rückte, bis zu ihm selbst. Mit --json zuerst der neue Kampagnentag als\n"
                                 "Antwort, dann je aufgeführtem Tag ein Objekt.\n"
                                 "\n"
                                 "Beispiele:\n"
                                 "  avdatum weiter 3\n"
                                 "  avdatum weiter -3\n",
                             .schreibtTage = false};

namespace {

// The campaign's day so many days on from where the file has it, answered with the day it is.
void verschieben(Lauf& lauf, std::string_view text, int tage) {
  if (!lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Kampagnendatei::Tageswechsel> wechsel = lauf.kampagnendatei().tagVerschieben(tage);
  if (!wechsel.ok()) {
    lauf.scheitere(wechsel.fehler());
    return;
  }
  lauf.geaendert(wechsel.wert().aenderung);
  lauf.kampagneNachAenderung();  // the day's events, for the answer
  lauf.antworte(text, grammar::aventurischerTag(calendar::tagAusNummer(wechsel.wert().nach)));
}

}  // namespace

void kampagne(Lauf& lauf, const Worte& worte) {
  if (worte.empty()) {
    if (!lauf.kampagne().tag()) {
      lauf.scheitere(Fehler(Fehlerart::keinKampagnentag, lauf.kampagnenpfad().string()));
      return;
    }
    antworteMitTag(lauf, lauf.kampagne().tag()->nummer);
    return;
  }
  const std::string text = verbunden(worte);
  const grammar::Gelesen<grammar::Tag> tag = grammar::tagLesen(text, lauf.umgebung());
  if (!tag.ok()) {
    lauf.scheitere(text, tag.fehler());
    return;
  }
  // A day counted from the campaign's day moves it from where the file has it under the
  // lock, as weiter does: a change made meanwhile is not undone.
  const std::optional<calendar::Tagesnummer> basis = lauf.umgebung().kampagnentag;
  if (basis && grammar::vomKampagnentag(text, lauf.umgebung())) {
    verschieben(lauf, text, tag->nummer() - *basis);
    return;
  }
  if (!lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Aenderung> gesetzt = lauf.kampagnendatei().tagSetzen(tag->nummer());
  if (!gesetzt.ok()) {
    lauf.scheitere(gesetzt.fehler());
    return;
  }
  lauf.geaendert(gesetzt.wert());
  lauf.kampagneNachAenderung();
  lauf.antworte(text, tag);
}

void weiter(Lauf& lauf, const Worte& worte) {
  if (worte.size() > 1) {
    lauf.scheitere(Fehler(Fehlerart::ueberzaehlig, verbunden({worte.begin() + 1, worte.end()}), "weiter [N]"));
    return;
  }
  int tage = 1;
  if (!worte.empty()) {
    try {
      tage = platform::textZuInt(worte.front());
    } catch (const platform::EConvertError&) {
      lauf.scheitere(Fehler(Fehlerart::keineTagzahl, worte.front()));
      return;
    }
  }
  if (!lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Kampagnendatei::Tageswechsel> wechsel = lauf.kampagnendatei().tagVerschieben(tage);
  if (!wechsel.ok()) {
    lauf.scheitere(wechsel.fehler());
    return;
  }
  lauf.geaendert(wechsel.wert().aenderung);
  const calendar::Tagesnummer von = wechsel.wert().von;
  const calendar::Tagesnummer nach = wechsel.wert().nach;
  if (lauf.json()) {
    antworteMitTag(lauf, nach);
  } else {
    const int schritte = std::abs(tage);
    const calendar::TAdat neu = calendar::tagAusNummer(nach);
    fmt::format_to(fmt::appender(lauf.puffer()), "Kampagnentag: {}{} ({} {} {})\n", calendar::Datumszeile{neu},
                   Zaehlungszusatz{neu.jahr, neu.vor, lauf.zaehlung()}, schritte, schritte == 1 ? "Tag" : "Tage",
                   tage < 0 ? "zurück" : "weiter");
    lauf.beantwortet();
  }
  // The days passed, up to the new day, in the calendar's order, from the file as it is now.
  if (tage != 0) {
    lauf.kampagneNachAenderung();
    agenda(lauf, std::min(von + 1, nach), std::max(von - 1, nach));
  }
}

}  // namespace avdatum::befehle
