// The German words of every fault of the campaign file, in one place.

#include <fmt/format.h>
#include <fmt/std.h>

#include <limits>
#include <string_view>

#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "campaign/datei.hpp"
#include "campaign/fehlschlag.hpp"
#include "campaign/lesegrund.hpp"
#include "campaign/regel.hpp"
#include "campaign/systemfehler.hpp"
#include "campaign/wann.hpp"
#include "grammar/fehler.hpp"
#include "grammar/worte.hpp"
#include "platform/datum.hpp"
#include "platform/konvertierung.hpp"

namespace campaign {

namespace {

using grammar::worte::zitat;

// Closes the messages about a change that was not made. Most cases get it through abgewiesen;
// those that end in a quoted reason or have no system error put it into their own format string.
constexpr std::string_view unveraendert = "Die Datei ist unverändert.";
// For a path that is refused for what it is, no ordinary file or one too large, rather than
// because a write failed.
constexpr std::string_view bleibt = "Die Datei bleibt, wie sie ist.";

// A predicate without subject or full stop, since keinEintrag sets it between the line's number
// and ", kein Eintrag": "Zeile 4 ist ein Kommentar, kein Eintrag."
std::string_view zeilenart(Zeilenart art) {
  switch (art) {
    case Zeilenart::kommentar:
      return "ist ein Kommentar";
    case Zeilenart::kampagnentag:
      return "setzt den Kampagnentag";
    case Zeilenart::kalenderdatei:
      return "nennt die Kalenderdatei";
    case Zeilenart::eintrag:
      return "ist ein Eintrag";
    case Zeilenart::unlesbar:
      return "ist unlesbar";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point at a newly added kind.
  return {};
}

// A noun phrase in the nominative with its article, as keineDatei puts it straight after "ist" and
// before a colon.
std::string_view dateiart(Dateiart art) {
  switch (art) {
    case Dateiart::geraet:
      return "ein Gerät";
    case Dateiart::pipe:
      return "eine benannte Pipe";
    case Dateiart::socket:
      return "ein Socket";
    case Dateiart::andere:
      return "keine gewöhnliche Datei";
  }
  return {};
}

// "erster, zweiter, dritter, vierter, fünfter oder letzter".
std::string ordnungswoerterOder() {
  // Built from the table ordnungswoerter, so the words a message offers stay the same as those in
  // the table.
  std::string liste;
  for (std::size_t i = 0; i < ordnungswoerter.size(); ++i) {
    // The test for the first word comes before the one for the last, so a list of a single word
    // would get no " oder ". With six words, indexes 1 to 4 get ", " and index 5, where i + 1 is
    // 6, gets " oder ".
    liste += i == 0 ? "" : (i + 1 == ordnungswoerter.size() ? " oder " : ", ");
    liste += ordnungswoerter.at(i).wort;
  }
  return liste;
}

}  // namespace

// Each case reads just the members that its kind fills: text, zahl or fehler. A reason made
// without them still gives a sentence, but with an empty quotation or the number 0 in it. The
// result is one or more whole sentences with their own final stop, which the messages for
// Fehlschlag rely on when they embed it.
std::string meldung(const Lesegrund& g) {
  using Art = Lesegrund::Art;
  switch (g.art) {
    // The grammar words its own errors, except for a day that depends on the campaign's day. That
    // one is caught first, because here the advice has to be a day written with its year.
    case Art::grammatik:
      // A line is read without the campaign's day, which it would move with.
      if (g.fehler.art == grammar::Fehlerart::ohneKampagnentag) {
        return fmt::format(
            "'{}' hängt vom Kampagnentag ab; in der Kampagne steht ein Tag mit seinem Jahr, etwa 28. Rahja 1033 BF "
            "oder 24.12.2010.",
            zitat(g.fehler.text));
      }
      // The file is read with the German short date, whatever the user's.
      return grammar::meldung(g.fehler, platform::deutschesFormat);
    case Art::keinUtf8:
      return "Die Zeile ist kein gültiges UTF-8; die Datei wird als UTF-8 gelesen.";
    case Art::ohneDoppelpunkt:
      return fmt::format("In '{}' fehlt der Doppelpunkt: erwartet wird WANN: TEXT, etwa 28. Rahja: Alriks Tsatag.",
                         zitat(g.text));
    case Art::wannFehlt:
      return "Vor dem Doppelpunkt fehlt, wann: etwa 28. Rahja: Alriks Tsatag.";
    case Art::textFehlt:
      return "Nach dem Doppelpunkt fehlt der Text des Eintrags.";
    case Art::kampagnentagOhneTag:
      return "Nach 'Kampagnentag:' fehlt der Tag, etwa Kampagnentag: 3. Rondra 1040 BF.";
    // zahl is the number of the earlier line, counted from 1, so the reader can find the one that
    // already holds. kalenderdateiDoppelt uses it in the same way.
    case Art::kampagnentagDoppelt:
      return fmt::format("Der Kampagnentag ist schon in Zeile {} gesetzt.", g.zahl);
    case Art::kalenderdateiOhnePfad:
      return "Nach 'Kalenderdatei:' fehlt der Pfad, etwa Kalenderdatei: spieler.ics.";
    case Art::kalenderdateiDoppelt:
      return fmt::format("Die Kalenderdatei ist schon in Zeile {} genannt.", g.zahl);
    case Art::spanneVerkehrt:
      return "Der Tag nach 'bis' liegt vor dem ersten Tag der Spanne.";
    case Art::geheimOhneEintrag:
      return "Nach 'geheim:' steht ein Eintrag, etwa geheim: 28. Rahja 1040 BF: Der Verräter schlägt zu.";
    case Art::kampagnentagVertippt:
      return fmt::format(
          "'{}' sieht aus wie Kampagnentag: eine Zeile Kampagnentag: TAG setzt den Kampagnentag, etwa Kampagnentag: "
          "3. Rondra 1040 BF.",
          zitat(g.text));
    case Art::vonHeute:
      return fmt::format(
          "'{}' hängt vom heutigen Tag ab; in der Kampagne steht ein Tag mit seinem Jahr, etwa 28. Rahja 1033 BF "
          "oder 24.12.2010.",
          zitat(g.text));
    case Art::keineArt:
      return fmt::format(
          "'{}' ist weder ein Tag noch ein Wochentag oder eine Madaphase. Erwartet wird etwa 28. Rahja 1033 BF, 28. "
          "Rahja, jeden 15., Windstag, erster Erdtag im Rondra, Rad oder alle 10 Tage ab 1. Praios 1040.",
          zitat(g.text));
    case Art::zweimal:
      return fmt::format("'{}' steht zweimal in der Zeile.", g.text);
    // The quotation shows the word as it stands in the line, while the example picks its word
    // anew. Whatever does not match "ab" is taken for "bis", which holds only while this kind is
    // used for those two words.
    case Art::grenzeOhneTag:
      return fmt::format("Nach '{}' fehlt der Tag, etwa {} 1. Praios 1040.", zitat(g.text),
                         grammar::worte::gleichOhneGross(g.text, "ab") ? "ab" : "bis");
    case Art::bisVorAb:
      return "Der Tag nach 'bis' liegt vor dem Tag nach 'ab'.";
    case Art::keineWiederholung:
      return fmt::format(
          "'{}' ist keine Wiederholung: erwartet wird alle N Tage ab TAG, etwa alle 10 Tage ab 1. Praios 1040.",
          zitat(g.text));
    // The limit shown is that of int, 2147483647 where int has 32 bits. If N is ever read into
    // another type, this bound has to change with it.
    case Art::schrittZuGross:
      return fmt::format("In '{}' ist N zu groß: N ist eine ganze Zahl von 1 bis {}.", zitat(g.text),
                         std::numeric_limits<int>::max());
    case Art::schrittNull:
      return fmt::format("'{}' wiederholt nichts: N ist eine ganze Zahl ab 1.", zitat(g.text));
    case Art::keinMonatstag:
      return fmt::format("'{}' ist kein Tag jedes Monats: erwartet wird etwa jeden 15.", zitat(g.text));
    case Art::keinWochentagImMonat:
      return fmt::format("'{}' ist kein Wochentag eines Monats: erwartet wird etwa erster Erdtag im Rondra.",
                         zitat(g.text));
    // The Nameless Days are fewer than a week, so no weekday comes round again within them and a
    // second to fifth one cannot exist. The number of days is taken from the calendar's constant.
    case Art::nieImNamenlosen:
      return fmt::format("'{}' gibt es nie: in den {} Tagen des Namenlosen kommt jeder Wochentag höchstens einmal vor.",
                         zitat(g.text), calendar::namenloseTage);
    // monatFalsch fills the first placeholder as an opening of the sentence and stands outside the
    // quotation marks; only the words from the line go through zitat.
    case Art::namenloseNachIm:
      return fmt::format(
          "{} '{}' ist kein Monat; nach im oder in heißen die Tage des Namenlosen im Namenlosen oder in den Tagen des "
          "Namenlosen, etwa letzter Windstag im Namenlosen.",
          calendar::monatFalsch, zitat(g.text));
    // The German text has "fünfmal" written out, so the assertion ties it to the length of a
    // month: 30 / 7 is 4 in whole numbers, plus 1 is 5. Another month length that breaks this
    // stops the build instead of leaving a wrong sentence.
    case Art::ordnungszahlZuGross:
      // 30 days hold a weekday four or five times.
      static_assert(calendar::tageJeMonat / 7 + 1 == 5);
      return fmt::format(
          "'{}' gibt es nicht: ein Wochentag kommt in einem Monat höchstens fünfmal vor; erwartet wird {}.",
          zitat(g.text), ordnungswoerterOder());
    // text is what the line has and zahl the ordinal it means, so the message can name the very
    // word to write instead.
    case Art::ordnungszahlAlsZahl:
      return fmt::format(
          "'{}' ist als Zahl geschrieben; der wievielte Wochentag im Monat wird als Wort geschrieben, hier {}.",
          zitat(g.text), ordnungswort(g.zahl));
    // Here zahl is a guess from a near miss, hence "wohl" in the message, where
    // ordnungszahlAlsZahl states the word outright.
    case Art::ordnungszahlVertippt:
      return fmt::format("'{}' ist keine Ordnungszahl; gemeint ist wohl {}.", zitat(g.text), ordnungswort(g.zahl));
    case Art::einzelnerTag:
      return fmt::format("'{}' ist ein einzelner Tag; 'ab' und 'bis' begrenzen nur, was sich wiederholt.",
                         zitat(g.text));
    // The one argument fills both places through {0}: "'alle 10 Tage' braucht den ersten Tag: etwa
    // alle 10 Tage ab 1. Praios 1040."
    case Art::ersterTagFehlt:
      return fmt::format("'{0}' braucht den ersten Tag: etwa {0} ab 1. Praios 1040.", zitat(g.text));
  }
  return {};
}

// The members mean different things from kind to kind: zahl is a count of lines in keineZeile but
// of hard links in mehrereNamen, and pfad is a file in some cases and a folder in others. Whoever
// builds a Fehlschlag has to fill what its case reads here.
std::string meldung(const Fehlschlag& f) {
  using Art = Fehlschlag::Art;
  // A change the file system refused: the file is as it was.
  const auto abgewiesen = [](const std::string& text) { return fmt::format("{} {}", text, unveraendert); };
  // Worked out once before the switch, for the cases that end in the system's reason. The number 0
  // stands for no system error and leaves it empty, so a kind whose text ends in this reason needs
  // a real number, or nothing would follow its colon.
  const std::string grund = f.fehlernummer != 0 ? systemfehler(f.fehlernummer) : std::string();
  switch (f.art) {
    case Art::mehrzeilig:
      return "Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch.";
    // The words "(hier ?)" tell the reader how the character appears in the quotation, so they
    // depend on zitat showing a control character as a question mark.
    case Art::steuerzeichen:
      return fmt::format(
          "'{}' enthält ein Steuerzeichen (hier ?): ein Eintrag ist Text ohne Steuerzeichen, Tabulatoren "
          "ausgenommen.",
          zitat(f.text));
    // The reader's reason is passed on as it is, with neither a line number nor a sentence about
    // the unchanged file.
    case Art::zeileUnlesbar:
      return meldung(f.grund);
    case Art::kommentar:
      return "Die Zeile ist ein Kommentar, kein Eintrag.";
    case Art::tagzeile:
      return "Der Kampagnentag ist kein Eintrag; er wird eigens gesetzt.";
    case Art::kalenderzeile:
      return "Die Kalenderdatei ist kein Eintrag; sie wird mit avdatum ics --kalenderdatei PFAD gesetzt.";
    // The embedded reason ends with its own full stop, so none follows its placeholder. The "Sie"
    // after it means the line, not the file. kampagnentagUnlesbar is built the same way.
    case Art::kalenderdateiUnlesbar:
      return fmt::format(
          "Zeile {} soll die Kalenderdatei nennen, ist aber unlesbar: {} Sie bleibt, wie sie ist; erst wenn sie "
          "lesbar ist oder fehlt, lässt sich die Kalenderdatei setzen. {}",
          f.zeile, platform::fehlerText(meldung(f.grund)), unveraendert);
    case Art::ohneKalenderdatei:
      return fmt::format("Die Kampagne nennt keine Kalenderdatei, die wegfallen könnte. {}", unveraendert);
    // zahl is how many lines the campaign has. An empty one gets its own sentence instead of a
    // count of zero; otherwise mitZahl is given both the singular and the plural form.
    case Art::keineZeile:
      return f.zahl == 0 ? fmt::format("Zeile {} gibt es nicht: die Kampagne ist leer.", f.zeile)
                         : fmt::format("Zeile {} gibt es nicht: die Kampagne hat {}.", f.zeile,
                                       grammar::worte::mitZahl(f.zahl, "Zeile", "Zeilen"));
    // An unreadable line is followed by a colon and its reason, which brings its own full stop;
    // the other kinds get the stop here. The kind must not be Zeilenart::eintrag, or the sentence
    // would contradict itself.
    case Art::keinEintrag:
      return fmt::format("Zeile {} {}, kein Eintrag{}", f.zeile, zeilenart(f.zeilenart),
                         f.zeilenart == Zeilenart::unlesbar ? fmt::format(": {}", meldung(f.grund)) : std::string("."));
    case Art::kampagnentagUnlesbar:
      return fmt::format(
          "Zeile {} soll den Kampagnentag setzen, ist aber unlesbar: {} Sie bleibt, wie sie ist; erst wenn sie "
          "lesbar ist oder fehlt, lässt sich der Kampagnentag setzen. {}",
          f.zeile, platform::fehlerText(meldung(f.grund)), unveraendert);
    case Art::ohneKampagnentag:
      return "Die Kampagne hat noch keinen Kampagnentag, der weiterrücken könnte.";
    case Art::tagAusserhalb:
      // The years are written out in the German text, so the build stops if the largest year
      // changes and the sentence does not.
      static_assert(platform::groesstesJahr == 9999);
      return "Der Kampagnentag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall.";
    case Art::geaendert:
      return fmt::format("Zeile {} hat sich inzwischen geändert: sie lautet jetzt '{}'.", f.zeile, zitat(f.text));
    case Art::nichtLesbar:
      return fmt::format("{} kann nicht gelesen werden: {}.", f.pfad, grund);
    case Art::keineDatei:
      return fmt::format("{} ist {}: eine Kampagne ist eine gewöhnliche Textdatei. {}", f.pfad, dateiart(f.dateiart),
                         bleibt);
    // Shifting by 20 bits divides the bytes by 1048576 and rounds down, so the figure is exact
    // only for a limit of whole MiB.
    case Art::zuGross:
      return fmt::format("{} ist größer als {} MiB und damit keine Kampagnendatei. {}", f.pfad, groessteDatei >> 20U,
                         bleibt);
    case Art::schreibgeschuetzt:
      return abgewiesen(fmt::format("{} ist schreibgeschützt: niemand hat das Recht, sie zu schreiben.", f.pfad));
    // German word order puts the object first: pfad is the file that cannot be written, and text
    // names who may not write it.
    case Art::nichtErlaubt:
      return abgewiesen(fmt::format("{} darf {} nicht schreiben: {}.", f.pfad, f.text, grund));
    case Art::mehrereNamen:
      return abgewiesen(fmt::format(
          "{} hat {} Namen (harte Verknüpfungen): eine Änderung schriebe eine neue Datei unter diesem Namen, und die "
          "anderen behielten den alten Text. Eine symbolische Verknüpfung statt der harten hält beide gleich.",
          f.pfad, f.zahl));
    case Art::ordnerAnlegen:
      return abgewiesen(fmt::format("Der Ordner {} kann nicht angelegt werden: {}.", f.pfad, grund));
    // pfad is the whole path of the campaign, split here into folder and file name, while
    // ordnerAnlegen gets the folder itself. The text closes with its own words that nothing was
    // created, as there is no file that could be called unchanged.
    case Art::ordnerFehlt:
      return fmt::format(
          "Den Ordner {} gibt es nicht, also auch keine Kampagne {}: ist der Pfad vertippt? Eine neue Kampagne "
          "entsteht nur in einem Ordner, den es schon gibt; angelegt ist nichts.",
          f.pfad.parent_path(), f.pfad.filename());
    // The remembered path is kept as a single line and read back up to the first line break, so a
    // path containing one would come back cut short.
    case Art::pfadMehrzeilig:
      return fmt::format("{} enthält einen Zeilenumbruch: gemerkt wird nur ein Pfad in einer Zeile.", f.pfad);
    case Art::anlegen:
      return abgewiesen(fmt::format("{} kann nicht angelegt werden: {}.", f.pfad, grund));
    case Art::sperren:
      return abgewiesen(fmt::format("{} kann nicht gesperrt werden: {}.", f.pfad, grund));
    // Shares its opening with sperren but gives no system reason, since the cause is that the file
    // keeps being replaced.
    case Art::immerErsetzt:
      return abgewiesen(
          fmt::format("{} kann nicht gesperrt werden: andere Programme ersetzen die Datei ohne Unterlass.", f.pfad));
    case Art::neueDatei:
      return abgewiesen(fmt::format("Im Ordner {} kann keine neue Datei angelegt werden: {}.", f.pfad, grund));
    case Art::rechte:
      return abgewiesen(fmt::format("Die Rechte von {} können nicht übernommen werden: {}.", f.pfad, grund));
    case Art::schreiben:
      return abgewiesen(fmt::format("{} kann nicht geschrieben werden: {}.", f.pfad, grund));
    case Art::aufPlatte:
      return abgewiesen(fmt::format("{} kann nicht auf die Platte gebracht werden: {}.", f.pfad, grund));
    case Art::ersetzen:
      return abgewiesen(fmt::format("{} kann nicht ersetzt werden: {}.", f.pfad, grund));
    case Art::keinKalender:
      return abgewiesen(fmt::format(
          "{} ist keine iCalendar-Datei: als Kalenderdatei wird nur eine Datei ersetzt, die mit BEGIN:VCALENDAR "
          "beginnt, oder eine neue angelegt.",
          f.pfad));
  }
  return {};
}

// For a change in two steps of which only the first succeeded. If the embedded message ends by
// saying the file is unchanged, that refers to the calendar file, because the opening has already
// said that the campaign was changed.
std::string kalendermeldung(const Fehlschlag& f) {
  return fmt::format("Die Kampagne ist geändert, die Kalenderdatei der Spieler aber nicht: {}", meldung(f));
}

// Unlike a Fehlschlag, a notice accompanies a change that did take place, so none of these texts
// says that the file is unchanged.
std::string meldung(const Hinweis& h) {
  switch (h.art) {
    // The new owner and group come first, the former ones after "statt". The case besitzer leaves
    // the groups out altogether.
    case Hinweis::Art::besitzerUndGruppe:
      return fmt::format("{} gehört nun {} (Gruppe {}) statt {} (Gruppe {}).", h.pfad, h.wer, h.gruppe, h.vorher,
                         h.vorherGruppe);
    case Hinweis::Art::besitzer:
      return fmt::format("{} gehört nun {} statt {}.", h.pfad, h.wer, h.vorher);
    // fehlernummer is used without a test for 0, so this kind has to carry the system's error
    // number.
    case Hinweis::Art::ordnerNichtGeflusht:
      return fmt::format(
          "Die Änderung steht in {}, aber der Ordner {} kann nicht auf die Platte gebracht werden: {}. Ein Absturz "
          "des Systems kann sie noch verlieren.",
          h.pfad, h.ordner, systemfehler(h.fehlernummer));
  }
  return {};
}

}  // namespace campaign
