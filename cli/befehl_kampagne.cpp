// avdatum kampagne and weiter: the campaign's day, described, set, moved on.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "calendar/beschreibung.hpp"
#include "campaign/regel.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "grammar/tag.hpp"
#include "grammar/worte.hpp"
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
                                   "angegeben ist; heute bleibt der irdische heutige Tag.\n"
                                   "\n"
                                   "Beispiele:\n"
                                   "  avdatum kampagne 3. Rondra 1040 BF\n"
                                   "  avdatum kampagne --json\n",
                               .schreibtTage = true};

const Befehlstext weiterText{.name = "weiter",
                             .form = "[N]",
                             .kurz = "den Kampagnentag N Tage weiter-, mit -N\nzurückrücken",
                             .lang =
                                 "Rückt den Kampagnentag N Tage weiter (ohne Angabe einen, mit -N zurück, ohne\n"
                                 "--) und nennt ihn; darunter, wie avdatum ereignisse, was auf die Tage fiel, über\n"
                                 "die er rückte, bis zu ihm selbst. Über mehr als 28 Tage fasst es zusammen: die\n"
                                 "einmaligen Ereignisse Tag für Tag, darunter je Text der wiederkehrenden, wie oft\n"
                                 "sie fielen (Markt in Gareth: 57 ×), ohne Feiertage und Madaphasen; --alle\n"
                                 "führt auch dann jeden Tag auf. Mit --json zuerst der neue Kampagnentag als\n"
                                 "Antwort, dann je aufgeführtem Tag ein Objekt, immer jeder Tag.\n"
                                 "\n"
                                 "Beispiele:\n"
                                 "  avdatum weiter 3\n"
                                 "  avdatum weiter -3\n"
                                 "  avdatum weiter 400\n",
                             .schreibtTage = false};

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
  if (!lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Aenderung> gesetzt = lauf.kampagnendatei().tagSetzen(tag->nummer());
  if (!gesetzt.ok()) {
    lauf.scheitere(gesetzt.fehler());
    return;
  }
  lauf.geaendert(gesetzt.wert());
  lauf.antworte(text, tag);
}

namespace {

// Beyond so many days passed, weiter sums up what fell on them: a journey of months lists
// every market day otherwise.
constexpr int zusammenfassenAb = 29;

// The entry of a line, where the line holds one.
const campaign::Eintrag* eintragIn(const campaign::Kampagne& kampagne, int zeile) {
  const auto& eintraege = kampagne.eintraege();
  const auto e = std::ranges::lower_bound(eintraege, zeile, {}, &campaign::Eintrag::zeile);
  return e != eintraege.end() && e->zeile == zeile ? &*e : nullptr;
}

// What fell on the days von..bis, summed up: each one-off entry once, at its first day
// there, in the agenda's form; then each text of the repeating entries with how often it
// fell, in the order they first fell. Whether an entry repeats its rule says.
void zusammenfassung(Lauf& lauf, calendar::Tagesnummer von, calendar::Tagesnummer bis) {
  std::unordered_set<int> schonGenannt;  // lines of one-off entries
  std::vector<std::pair<std::string_view, long>> wiederkehrend;
  std::unordered_map<std::string_view, std::size_t> stelle;  // of a text in wiederkehrend
  tageweise(lauf, von, bis, true,
            [&](const calendar::Kalendertag& /*tag*/, std::span<const campaign::Vorkommen> amTag) {
              for (const campaign::Vorkommen& v : amTag) {
                const campaign::Eintrag* e = eintragIn(lauf.kampagne(), v.zeile);
                if (e != nullptr && e->regel.art == campaign::Art::einmal) {
                  if (schonGenannt.insert(v.zeile).second) {
                    ereigniszeile(lauf, v);
                  }
                  continue;
                }
                const auto [ort, neu] = stelle.try_emplace(v.text, wiederkehrend.size());
                if (neu) {
                  wiederkehrend.emplace_back(v.text, 0);
                }
                ++wiederkehrend[ort->second].second;
              }
            });
  for (const auto& [text, mal] : wiederkehrend) {
    fmt::format_to(fmt::appender(lauf.puffer()), "{}: {} ×\n", Feldtext{text}, mal);
    lauf.beantwortet();
  }
}

}  // namespace

void weiter(Lauf& lauf, const Worte& worte, bool alle) {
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
    fmt::format_to(fmt::appender(lauf.puffer()), "Kampagnentag: {} ({} {})\n",
                   calendar::Datumszeile{calendar::tagAusNummer(nach)},
                   grammar::worte::mitZahl(schritte, "Tag", "Tage"), tage < 0 ? "zurück" : "weiter");
    lauf.beantwortet();
  }
  // The days passed, up to the new day, in the calendar's order, from the file as it is now.
  if (tage != 0) {
    lauf.kampagneNachAenderung();
    const calendar::Tagesnummer erster = std::min(von + 1, nach);
    const calendar::Tagesnummer letzter = std::max(von - 1, nach);
    if (lauf.json() || alle || letzter - erster + 1 < zusammenfassenAb) {
      agenda(lauf, erster, letzter);
    } else {
      zusammenfassung(lauf, erster, letzter);
    }
  }
}

}  // namespace avdatum::befehle
