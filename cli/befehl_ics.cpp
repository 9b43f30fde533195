// avdatum ics: a year or a span of days as iCalendar (RFC 5545), for the players' own calendar
// programs (the file itself: kalenderdatei).

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "calendar/kalender.hpp"
#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/kurztag.hpp"
#include "cli/befehle.hpp"
#include "grammar/tag.hpp"
#include "grammar/zeitraum.hpp"
#include "platform/steuerzeichen.hpp"

namespace avdatum::befehle {

// Turns the command's words into a span of days and has that span written as a calendar into the
// run's buffer, or sets or removes the campaign's line that names a calendar file. For the export,
// spanneDerWorte yields the two ends or reports a fault and yields none; ics hands the ends to the
// writer and judges the result by the number of entries written. Changing the line keeps a fixed
// order: ask leave, change the file, report the change, bring the campaign up to date, then answer
// from it.
const Befehlstext icsText{.name = "ics",
                          .form = "[JAHR [ÄRA] | AB BIS | AB bis BIS]",
                          .kurz = "ein Jahr oder die Tage von AB bis BIS als\niCalendar-Datei für Kalenderprogramme",
                          .lang =
                              "Schreibt iCalendar (RFC 5545) für die Kalenderprogramme der Spieler: jedes\n"
                              "Ereignis der Kampagne an jedem seiner Tage, jeden Feiertag und jeden Beginn\n"
                              "einer Madaphase als ganztägigen Termin an seinem irdischen Tag, die\n"
                              "Aventurische Datumszeile in der Beschreibung. Ohne Angabe das Jahr des\n"
                              "Kampagnentages (ohne ihn dieses Jahr). Tage ohne irdisches Datum oder nach\n"
                              "dem irdischen Jahr 3000 fehlen (weiter reicht kein Kalenderprogramm). Ein\n"
                              "Termin behält seine UID über jede Ausfuhr: sie folgt aus WANN und TEXT seines\n"
                              "Eintrags und dem Tag, nicht aus der Nummer seiner Zeile. Fällt kein Termin in\n"
                              "die Tage, sagt es das (Exit-Status 1).\n"
                              "\n"
                              "Mit --kalenderdatei PFAD setzt es statt dessen die Zeile \"Kalenderdatei: PFAD\"\n"
                              "der Kampagne: jede Änderung der Kampagne, durch avdatum oder das Fenster,\n"
                              "schreibt dann PFAD neu, mit dem Jahr des Kampagnentages (ohne ihn: dieses Jahr)\n"
                              "und dem nächsten, ohne geheime Einträge, so sicher wie die Kampagne selbst. Ein\n"
                              "relativer PFAD gilt im Ordner der Kampagnendatei. Ein Kalenderprogramm, das die\n"
                              "Datei abonniert, zeigt immer die Kampagne, wie sie ist. --keine entfernt die\n"
                              "Zeile.\n"
                              "\n"
                              "Beispiele:\n"
                              "  avdatum ics > kampagne.ics\n"
                              "  avdatum ics 1040 --ohne-mada > 1040.ics\n"
                              "  avdatum ics 1. Praios 1040 bis 30. Rondra 1040 --ohne-feiertage\n"
                              "  avdatum ics --kalenderdatei ~/Nextcloud/aventurien.ics\n",
                          .schreibtTage = false};

namespace {

// The span a year's words or two days' name; none where they name neither (reported).
struct Spanne {
  // Both ends belong to the span, so two equal days make a span of one day.
  calendar::Tagesnummer von;
  calendar::Tagesnummer bis;
};

Spanne jahresspanne(int jahr, calendar::Aera aera) {
  return {calendar::ersterTagDesJahres(jahr, aera), calendar::letzterTagDesJahres(jahr, aera)};
}

// Tries the readings in order: no words, a year, then two days. A year wins, so "1040" never
// reaches the reading of days. An empty result means the caller must stop without a further
// message.
std::optional<Spanne> spanneDerWorte(Lauf& lauf, const Worte& worte) {
  if (worte.empty()) {
    // The default day only picks the year: its whole year is taken, not the days from it onward.
    const calendar::TAdat standard = calendar::tagAusNummer(lauf.standardtag());
    return jahresspanne(standard.jahr, standard.vor);
  }
  const std::string text = verbunden(worte);
  const grammar::Gelesen<grammar::Jahreszahl> jahr = grammar::jahrLesen(text);
  if (jahr.ok()) {
    return jahresspanne(jahr->jahr, jahr->aera);
  }
  // Two days where there is "bis" or the first word is a day; else the year's fault.
  if (std::ranges::find(worte, "bis") == worte.end() && !grammar::tagLesen(worte.front(), lauf.umgebung()).ok()) {
    // The fault is told with the whole text, not just its first word.
    lauf.scheitere(text, jahr.fehler());
    return std::nullopt;
  }
  const std::optional<ZweiTage> tage = zweiTage(lauf, worte, icsText.name);
  if (!tage) {
    return std::nullopt;
  }
  // The days may come in either order: numbers 500 and 200 both ways give 200 to 500, so von is
  // never after bis.
  return Spanne{std::min(tage->a.nummer(), tage->b.nummer()), std::max(tage->a.nummer(), tage->b.nummer())};
}

}  // namespace

void ics(Lauf& lauf, const Worte& worte, Icsinhalt inhalt) {
  const std::optional<Spanne> spanne = spanneDerWorte(lauf, worte);
  if (!spanne) {
    return;
  }
  const ical::Geschrieben geschrieben =
      ical::kalenderSchreiben(lauf.puffer(), lauf.kampagne(), spanne->von, spanne->bis, inhalt, [&lauf] {
        // The writer calls this back: it marks the run as answered, and its result tells the
        // writer whether to go on.
        lauf.beantwortet();
        return lauf.weiter();
      });
  // An empty calendar is still a calendar, but an answer that holds nothing says so.
  if (geschrieben.termine == 0 && lauf.weiter()) {
    // A run told to stop does not get here, since its count of zero would not prove the span
    // empty. The fault names both ends of the span.
    Fehler leer(Fehlerart::keinTermin, fmt::format("{}", campaign::Kurztag{spanne->von}),
                fmt::format("{}", campaign::Kurztag{spanne->bis}));
    leer.zahl = geschrieben.tage;
    lauf.scheitere(leer);
  }
}

// Without a pfad the line is removed; with one it is set.
void kalenderdatei(Lauf& lauf, const std::optional<std::string>& pfad) {
  if (!lauf.vorAenderung()) {
    return;
  }
  const campaign::Ergebnis<campaign::Aenderung> gesetzt = lauf.kampagnendatei().kalenderdateiSetzen(pfad);
  if (!gesetzt.ok()) {
    lauf.scheitere(gesetzt.fehler());
    return;
  }
  // The value may be taken only here, after the failed result has returned above.
  lauf.geaendert(gesetzt.wert());
  // Must come before the answer, which works out the path from the campaign as changed.
  lauf.kampagneNachAenderung();
  if (pfad) {
    // Shows the path as resolved against the campaign's own path, not the word that was given,
    // with control characters made visible.
    fmt::format_to(fmt::appender(lauf.puffer()), "Kalenderdatei: {}\n",
                   platform::sichtbar(campaign::kalenderpfad(lauf.kampagne(), lauf.kampagnenpfad()).string()));
  } else {
    fmt::format_to(fmt::appender(lauf.puffer()), "Keine Kalenderdatei mehr; die bisherige bleibt, wie sie ist.\n");
  }
  lauf.beantwortet();
}

}  // namespace avdatum::befehle
