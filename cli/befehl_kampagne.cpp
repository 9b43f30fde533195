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
#include "campaign/ort.hpp"
#include "campaign/regel.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "cli/blatt.hpp"
#include "grammar/tag.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/steuerzeichen.hpp"
#include "platform/zahl.hpp"

namespace avdatum::befehle {

const Befehlstext kampagneText{.name = "kampagne",
                               .form = "[TAG] [--datei DATEI]",
                               .kurz = "Kampagnendatei und Kampagnentag nennen, mit TAG\nsetzen",
                               .lang =
                                   "Ohne TAG nennt es die Kampagnendatei und woher die Wahl kommt, und beschreibt\n"
                                   "den Kampagnentag, den sie setzt; mit TAG setzt es ihn in die Zeile\n"
                                   "Kampagnentag: der Datei (oder legt sie nach den Kommentaren am Anfang an) und\n"
                                   "beschreibt ihn. Der Kampagnentag ist der Tag, den avdatum, monat, jahr,\n"
                                   "nächste, ereignisse und ics nehmen, wo kein Tag angegeben ist, und von dem +N\n"
                                   "und -N allein zählen; heute bleibt der irdische heutige Tag. kampagne +N und\n"
                                   "kampagne -N rücken ihn N Tage weiter oder zurück, wie weiter es tut.\n"
                                   "\n"
                                   "Die Kampagnendatei ist --kampagne DATEI, sonst $ZORVEK_KAMPAGNE, sonst die\n"
                                   "zuletzt gewählte, sonst ~/.local/share/zorvek/kampagne.txt. --datei DATEI wählt\n"
                                   "sie und merkt sie sich in ~/.config/zorvek/kampagne, für avdatum wie für das\n"
                                   "Fenster (\"Kampagne öffnen…\"). Ihr Ordner muss bestehen; die Datei selbst\n"
                                   "entsteht mit der ersten Änderung.\n"
                                   "\n"
                                   "Beispiele:\n"
                                   "  avdatum kampagne\n"
                                   "  avdatum kampagne --datei ~/Kampagnen/thorwal.txt\n"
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

namespace {

// Where the choice of the file came from, in a few words.
std::string herkunft(campaign::Herkunft herkunft) {
  switch (herkunft) {
    case campaign::Herkunft::angegeben:
      return "mit --kampagne angegeben";
    case campaign::Herkunft::variable:
      return "aus $ZORVEK_KAMPAGNE";
    case campaign::Herkunft::gemerkt:
      return fmt::format("zuletzt gewählt, gemerkt in {}", platform::sichtbar(campaign::wahldatei().string()));
    case campaign::Herkunft::ueblich:
      return "der übliche Ort, keine andere gewählt";
  }
  return {};
}

// The line that names the campaign's file: where the choice came from, whether it is there.
void dateiNennen(Lauf& lauf) {
  fmt::format_to(fmt::appender(lauf.puffer()), "Kampagne:     {} ({}{})\n",
                 platform::sichtbar(lauf.kampagnenpfad().string()), herkunft(lauf.herkunft()),
                 lauf.kampagneVorhanden() ? "" : "; noch nicht angelegt");
  lauf.beantwortet();
}

// The campaign's day moved so many days on from where the file has it, under its lock, and
// the change made reported; none where the change was refused (the fault said).
std::optional<campaign::Kampagnendatei::Tageswechsel> tagVerschoben(Lauf& lauf, int tage) {
  if (!lauf.vorAenderung()) {
    return std::nullopt;
  }
  campaign::Ergebnis<campaign::Kampagnendatei::Tageswechsel> wechsel = lauf.kampagnendatei().tagVerschieben(tage);
  if (!wechsel.ok()) {
    lauf.scheitere(wechsel.fehler());
    return std::nullopt;
  }
  lauf.geaendert(wechsel.wert().aenderung);
  return std::move(wechsel.wert());
}

// The campaign's day so many days on from where the file has it, answered with the day it is.
void verschieben(Lauf& lauf, std::string_view text, int tage) {
  if (const auto wechsel = tagVerschoben(lauf, tage)) {
    lauf.kampagneNachAenderung();  // the day's events, for the answer
    lauf.antworte(text, grammar::aventurischerTag(calendar::tagAusNummer(wechsel->nach)));
  }
}

}  // namespace

void kampagne(Lauf& lauf, const Worte& worte) {
  if (worte.empty()) {
    if (lauf.textAntworten() && !lauf.kampagnenpfad().empty()) {
      dateiNennen(lauf);
    }
    if (!lauf.kampagne().tag()) {
      // A file just chosen is the answer; it need not set a day yet.
      if (!lauf.gewaehlt()) {
        lauf.scheitere(Fehler(Fehlerart::keinKampagnentag, lauf.kampagnenpfad().string()));
      }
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

namespace {

// Beyond so many days passed, weiter sums up what fell on them: a journey of months lists
// every market day otherwise.
constexpr int zusammenfassenAb = 29;

// What fell on the days von..bis, summed up: each one-off entry once, at its first day
// there, in the agenda's form; then each text of the repeating entries with how often it
// fell, in the order they first fell. Whether an entry repeats its rule says: a day and a
// span with their years are one-off.
void zusammenfassung(Lauf& lauf, calendar::Tagesnummer von, calendar::Tagesnummer bis) {
  std::unordered_set<int> schonGenannt;  // lines of one-off entries
  std::vector<std::pair<std::string_view, long>> wiederkehrend;
  std::unordered_map<std::string_view, std::size_t> stelle;  // of a text in wiederkehrend
  tageweise(lauf, von, bis, true,
            [&](const calendar::Kalendertag& /*tag*/, std::span<const campaign::Vorkommen> amTag) {
              for (const campaign::Vorkommen& v : amTag) {
                const campaign::Eintrag* e = lauf.kampagne().eintragIn(v.zeile);
                if (e != nullptr && (e->regel.art == campaign::Art::einmal || e->regel.art == campaign::Art::spanne)) {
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
  const auto wechsel = tagVerschoben(lauf, tage);
  if (!wechsel) {
    return;
  }
  const calendar::Tagesnummer von = wechsel->von;
  const calendar::Tagesnummer nach = wechsel->nach;
  if (lauf.json()) {
    antworteMitTag(lauf, nach);
  } else {
    const int schritte = std::abs(tage);
    const calendar::TAdat neu = calendar::tagAusNummer(nach);
    fmt::format_to(fmt::appender(lauf.puffer()), "Kampagnentag: {}{} ({} {})\n", calendar::Datumszeile{neu},
                   calendar::Zaehlungszusatz{neu.jahr, neu.vor, lauf.zaehlung()},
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
