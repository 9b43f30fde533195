// The German words of every fault avdatum itself finds, in one place.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tabellen.hpp"
#include "cli/fehler.hpp"
#include "grammar/worte.hpp"
#include "platform/datum.hpp"
#include "platform/steuerzeichen.hpp"

namespace avdatum {

namespace {

using grammar::worte::zitat;

// The enumeration takes string views, so this builds a view of each name. The views borrow from
// namen, which outlives the call, and the result is a string of its own.
std::string aufgezaehlt(const std::vector<std::string>& namen) {
  const std::vector<std::string_view> ansichten(namen.begin(), namen.end());
  return grammar::worte::aufzaehlung(ansichten);
}

// The system's reason for a failed read or write, in the user's language where it has one.
std::string_view grund(long fehlernummer) {
  // The reason arrives as a long because it travels in the same field as other numbers; an errno
  // is an int, so the cast back loses nothing. The view points into storage of the C library that
  // a later strerror may overwrite, so callers format it into their message at once instead of
  // keeping it.
  return std::strerror(static_cast<int>(fehlernummer));  // NOLINT(concurrency-mt-unsafe): one thread
}

std::string keineTageMehr(const Fehler& f) {
  // The shared opening ends without a blank; both endings bring their own after the placeholder.
  const std::string ende =
      fmt::format("Bis zum Ende des Kalenders ({} nach Bosparans Fall) gibt es", platform::groesstesJahr);
  // zahl is how many such days there still are: 0 gives "gibt es keinen solchen Tag mehr.", any
  // other number gives "gibt es nur" with the count and the singular or plural that mitZahl is
  // handed.
  return f.zahl == 0 ? fmt::format("{} keinen solchen Tag mehr.", ende)
                     : fmt::format("{} nur {}.", ende, grammar::worte::mitZahl(f.zahl, "solchen Tag", "solche Tage"));
}

// A kind of what nächste looks for, as a message names it after the name.
std::string_view suchartWort(Suchart art) {
  // There is no default, so a compiler that checks switches over enums can point out a new Suchart
  // without a word here. The empty view below is reached only by a value that has no case.
  switch (art) {
    case Suchart::madaphase:
      return "Madaphase";
    case Suchart::feiertage:
      return "irgendein Feiertag";
    case Suchart::feiertag:
      return "Feiertag";
    case Suchart::wochentag:
      return "Wochentag";
    case Suchart::ereignis:
      return "Ereignis";
  }
  return {};
}

std::string sucheMehrdeutig(const Fehler& f) {
  std::vector<std::string> namen;
  // namen and arten run in parallel: entry i of one belongs to entry i of the other. If arten were
  // shorter, at() would throw rather than read past its end.
  for (std::size_t i = 0; i < f.namen.size(); ++i) {
    // An event's text from the campaign file, shown as every view shows it.
    namen.push_back(fmt::format("{} ({})", platform::sichtbar(f.namen[i]), suchartWort(f.arten.at(i))));
  }
  std::string meldung = fmt::format("'{}' passt auf {}.", zitat(f.wort), aufgezaehlt(namen));
  // Events beside the calendar's names: "ereignis" before the words leaves the latter out.
  const auto ereignisse = std::ranges::count(f.arten, Suchart::ereignis);
  // The hint appears only when events are mixed with other kinds. For arten of feiertag, ereignis,
  // ereignis the count is 2 of 3 and the narrower call is offered; with 2 of 2 it would find the
  // same events again, and with 0 it would find none of these names. ssize keeps the comparison
  // signed, like the result of count.
  if (ereignisse > 0 && ereignisse < std::ssize(f.arten)) {
    meldung += fmt::format(" avdatum nächste ereignis {} sucht nur unter den Ereignissen.", zitat(f.wort));
  }
  return meldung;
}

// Both endings continue one opening that has no closing mark: a semicolon leads to the suggestion,
// a full stop to the list of what can be searched for.
std::string nichtsGesucht(const Fehler& f) {
  const std::string anfang = fmt::format(
      "'{}' ist keine Madaphase, kein Feiertag und kein Wochentag, und kein Ereignis der Kampagne hat ein Wort, das so "
      "beginnt",
      zitat(f.wort));
  // A filled namen means there is a likely word to suggest, and only its first entry is shown. An
  // empty one is a normal case here, unlike in the messages that call front() without asking.
  if (!f.namen.empty()) {
    return fmt::format("{}; gemeint ist wohl {}.", anfang, platform::sichtbar(f.namen.front()));
  }
  // The moon phases come from the calendar's table, so this help follows a change there; the
  // remaining words are fixed text and must be kept in step by hand.
  return fmt::format(
      "{}. Gesucht werden können: {}, vollmond, neumond, feiertag, ein Feiertag wie Praiosfest, ein Wochentag wie "
      "Windstag, ereignis (irgendein Ereignis) oder ein Ereignis mit dem Anfang eines Wortes seines Textes.",
      anfang, fmt::join(calendar::madaphasen, ", "));
}

}  // namespace

// Sorts the faults by what the exit status tells a calling script: the input, a file, a lost
// answer or the call itself. antwortVerloren stands apart because the change has already been made
// by then, so repeating the command could make it twice.
Ausgang ausgangVon(Fehlerart art) {
  switch (art) {
    case Fehlerart::zeileZuLang:
    case Fehlerart::eingabeUnlesbar:
    case Fehlerart::ausgabeUnschreibbar:
    case Fehlerart::keineTageMehr:
    case Fehlerart::keinKampagnentag:
    case Fehlerart::keinTermin:
    case Fehlerart::ereignisMehrdeutig:
    case Fehlerart::sucheMehrdeutig:
    case Fehlerart::nichtsGesucht:
    case Fehlerart::keinEreignis:
    case Fehlerart::eintragMehrdeutig:
    case Fehlerart::keinEintragZu:
    case Fehlerart::abgelehnt:
      return Ausgang::eingabe;
    case Fehlerart::kampagneUnlesbar:
      return Ausgang::datei;
    case Fehlerart::antwortVerloren:
      return Ausgang::antwortVerloren;
    // Every kind not listed above counts as a wrong call. A new Fehlerart therefore lands here
    // without a compiler warning, and must be added above if it means something else.
    default:
      return Ausgang::aufruf;
  }
}

// The same sorting for faults of the campaign file. Here the kinds are listed one by one without a
// default, so a compiler can warn of a missing one; a value without a case still ends as datei.
Ausgang ausgangVon(campaign::Fehlschlag::Art art) {
  using Art = campaign::Fehlschlag::Art;
  switch (art) {
    case Art::mehrzeilig:
    case Art::steuerzeichen:
    case Art::zeileUnlesbar:
    case Art::kommentar:
    case Art::tagzeile:
    case Art::kalenderzeile:
    case Art::keineZeile:
    case Art::keinEintrag:
    case Art::kampagnentagUnlesbar:
    case Art::ohneKampagnentag:
    case Art::kalenderdateiUnlesbar:
    case Art::ohneKalenderdatei:
    case Art::tagAusserhalb:
    case Art::geaendert:
      return Ausgang::eingabe;
    // Of the kinds listed, this one alone is laid to the call.
    case Art::pfadMehrzeilig:
      return Ausgang::aufruf;
    case Art::nichtLesbar:
    case Art::keineDatei:
    case Art::zuGross:
    case Art::schreibgeschuetzt:
    case Art::nichtErlaubt:
    case Art::mehrereNamen:
    case Art::ordnerAnlegen:
    case Art::ordnerFehlt:
    case Art::anlegen:
    case Art::sperren:
    case Art::immerErsetzt:
    case Art::neueDatei:
    case Art::rechte:
    case Art::schreiben:
    case Art::aufPlatte:
    case Art::keinKalender:
    case Art::ersetzen:
      return Ausgang::datei;
  }
  return Ausgang::datei;
}

// The fields of Fehler change their meaning with art: zahl is a count of days, a byte limit, an
// errno or a line number, and wort may be what the user typed or the name of an option. Whoever
// creates a fault must fill the fields its case reads. Text set between single quotes goes through
// zitat first; other fields are inserted as they are.
std::string meldung(const Fehler& f) {
  switch (f.art) {
    case Fehlerart::unbekannteOption:
      return fmt::format("'{}' ist keine Option von {}. Die Optionen sind {}.", zitat(f.wort), f.befehl,
                         aufgezaehlt(f.namen));
    case Fehlerart::optionVertippt:
      // front() needs at least one name; on an empty list its behaviour is undefined. The same
      // holds for befehlVertippt.
      return fmt::format("'{}' ist keine Option von {}; gemeint ist wohl {}.", zitat(f.wort), f.befehl,
                         f.namen.front());
    case Fehlerart::fremdeOption:
      return fmt::format("{} gilt nur für den Befehl {} und steht hinter ihm: avdatum {}.", f.wort, f.befehl,
                         f.zweites);
    case Fehlerart::ohneWert:
      return fmt::format("'{}': {} nimmt keinen Wert.", zitat(f.wort), f.zweites);
    case Fehlerart::wertFehlt:
      return fmt::format("Nach {} fehlt der Wert: erwartet wird {}.", f.wort, f.erwartet);
    case Fehlerart::wertFalsch:
      // The roles are swapped against most cases: zweites is the rejected value and is quoted,
      // wort is the option it was given to.
      return fmt::format("'{}' ist kein Wert für {}: erwartet wird {}.", zitat(f.zweites), f.wort, f.erwartet);
    case Fehlerart::doppelt:
      return fmt::format("{} steht mehr als einmal im Aufruf; es darf nur einmal stehen.", f.wort);
    case Fehlerart::schliessenAus:
      return fmt::format("{} und {} schließen einander aus; es darf nur eine der beiden stehen.", f.wort, f.zweites);
    case Fehlerart::formatNurFuerTage:
      return fmt::format("--format gilt nicht für {}, nur für Tage: avdatum TAG, avdatum - und avdatum nächste.",
                         f.befehl);
    case Fehlerart::htmlNurEinJahr:
      return "--html schreibt ein Jahr, nicht viele: avdatum jahr JAHR --html.";
    case Fehlerart::formatcode:
      return fmt::format("'{}' im Format ist kein Platzhalter. Die Platzhalter sind {}.", zitat(f.wort),
                         aufgezaehlt(f.namen));
    case Fehlerart::unbekannterBefehl:
      return fmt::format(
          "'{}' ist weder ein Befehl noch ein Tag. Die Befehle sind {}; ein Tag ist etwa 24.12.2010, heute oder "
          "28. Rahja 1033 BF.",
          zitat(f.wort), aufgezaehlt(f.namen));
    case Fehlerart::befehlVertippt:
      return fmt::format("'{}' ist weder ein Befehl noch ein Tag; gemeint ist wohl {}.", zitat(f.wort),
                         f.namen.front());
    case Fehlerart::monatOhneBefehl:
      // The numbered placeholder uses the one quoted word twice, so the suggested call repeats the
      // month as the message shows it.
      return fmt::format("'{0}' ist ein Monat, kein Tag: avdatum monat {0} zeigt sein Blatt.", zitat(f.wort));
    case Fehlerart::suchwortFehlt:
      return "nächste braucht, was gesucht wird: avdatum nächste WAS [AB], etwa avdatum nächste vollmond.";
    case Fehlerart::zweiTageFehlen:
      return fmt::format(
          "{0} braucht zwei Tage: avdatum {0} A B, oder A bis B, wenn ein Tag aus mehreren Wörtern "
          "besteht (etwa avdatum {0} 28. Rahja 1031 bis 2009-01-01).",
          f.befehl);
    case Fehlerart::mehrAlsZweiTage:
      return fmt::format("'{}' ist überzählig: {} braucht zwei Tage, A B oder A bis B.", zitat(f.wort), f.befehl);
    case Fehlerart::unverstanden:
      return fmt::format("Den Aufruf '{}' versteht avdatum nicht.", zitat(f.wort));
    case Fehlerart::nichtFuer:
      return fmt::format("{} gilt nicht für {}.", f.wort, f.befehl);
    case Fehlerart::aufgabeFehlt:
      // An empty wort means that nothing was given, and the message starts at "ereignis braucht".
      // Otherwise a sentence about the wrong word comes first, and its trailing blank separates
      // the two. keineZeilennummer is built the same way.
      return fmt::format(
          "{}ereignis braucht, was zu tun ist: avdatum ereignis neu \"WANN: TEXT\", avdatum ereignis "
          "liste, avdatum ereignis ändern NUMMER \"WANN: TEXT\" oder avdatum ereignis weg NUMMER.",
          f.wort.empty() ? "" : fmt::format("'{}' ist keine Aufgabe von ereignis. ", zitat(f.wort)));
    case Fehlerart::eintragFehlt:
      return "ereignis neu braucht die Zeile des Eintrags, etwa avdatum ereignis neu \"28. Rahja: Alriks Tsatag\".";
    case Fehlerart::keineZeilennummer:
      return fmt::format(
          "{}ereignis ändern braucht die Nummer der Zeile, die avdatum ereignis liste nennt, und die neue "
          "Zeile: avdatum ereignis ändern NUMMER \"WANN: TEXT\".",
          f.wort.empty() ? "" : fmt::format("'{}' ist keine Nummer einer Zeile. ", zitat(f.wort)));
    case Fehlerart::wasWeg:
      return "ereignis weg braucht den Eintrag, der gehen soll: die Nummer seiner Zeile, die avdatum ereignis liste "
             "nennt, oder seinen Text: avdatum ereignis weg NUMMER.";
    case Fehlerart::ersatzFehlt:
      return fmt::format("Nach der Nummer {} fehlt die neue Zeile: avdatum ereignis ändern {} \"WANN: TEXT\".", f.wort,
                         f.wort);
    case Fehlerart::keineTagzahl:
      return fmt::format(
          "'{}' ist keine ganze Zahl: avdatum weiter N rückt den Kampagnentag N Tage weiter, "
          "avdatum weiter -N zurück.",
          zitat(f.wort));
    case Fehlerart::ueberzaehlig:
      return fmt::format("'{}' ist überzählig: avdatum {}.", zitat(f.wort), f.zweites);
    case Fehlerart::zeileZuLang:
      // zahl is the limit that was exceeded, not the length of the line.
      return fmt::format("Die Zeile ist länger als {} Bytes und bleibt unbeantwortet.", f.zahl);
    case Fehlerart::eingabeUnlesbar:
      return fmt::format("Die Standardeingabe konnte nicht zu Ende gelesen werden: {}.", grund(f.zahl));
    case Fehlerart::ausgabeUnschreibbar:
      return fmt::format("Die Ausgabe konnte nicht geschrieben werden: {}.", grund(f.zahl));
    case Fehlerart::keineTageMehr:
      return keineTageMehr(f);
    case Fehlerart::kampagneUnlesbar:
      // ursache must be set for this kind, since it is dereferenced unchecked. The campaign's own
      // message comes first, followed by what the fault means for the answers.
      return fmt::format("{} Die Antworten stehen ohne die Kampagne.", campaign::meldung(*f.ursache));
    case Fehlerart::antwortVerloren:
      return fmt::format("Die Änderung ist gemacht, aber ihre Antwort konnte nicht geschrieben werden: {}.",
                         grund(f.zahl));
    case Fehlerart::eintragMehrdeutig:
      // This message spans several lines: with two entries in namen it has four, the opening, one
      // for each entry and the advice.
      return fmt::format(
          "'{}' passt auf mehrere Einträge, und keiner wurde entfernt:\n{}\navdatum ereignis weg NUMMER entfernt "
          "einen von ihnen.",
          zitat(f.wort), fmt::join(f.namen, "\n"));
    case Fehlerart::keinEintragZu:
      return fmt::format(
          "'{}' ist weder die Nummer einer Zeile noch Text oder Anfang eines Eintrags; avdatum ereignis liste "
          "nennt sie.",
          zitat(f.wort));
    case Fehlerart::abgelehnt:
      return fmt::format("Zeile {} bleibt, wie sie ist.", f.zahl);
    case Fehlerart::keinKampagnentag:
      return fmt::format("{} setzt keinen Kampagnentag; avdatum kampagne TAG setzt ihn.", f.wort);
    case Fehlerart::keinTermin:
      // zahl only chooses the text: 0 says that the days have no earthly date a calendar program
      // can show, any other value that no entry falls among them. wort and zweites are the first
      // and last day in both.
      return f.zahl == 0
                 ? fmt::format(
                       "Die Tage von {} bis {} haben kein irdisches Datum, das ein Kalenderprogramm zeigen kann (die "
                       "irdischen Jahre 1 bis 3000); die iCalendar-Datei ist leer.",
                       f.wort, f.zweites)
                 : fmt::format("Von {} bis {} fällt kein Termin; die iCalendar-Datei ist leer.", f.wort, f.zweites);
    case Fehlerart::ereignisMehrdeutig: {
      // The texts of the campaign file, shown as every view shows them.
      std::vector<std::string> texte;
      // The fault is const, so the displayable texts go into a new list, in the same order.
      std::ranges::transform(f.namen, std::back_inserter(texte),
                             [](const std::string& text) { return platform::sichtbar(text); });
      return fmt::format("'{}' passt auf die Ereignisse {}.", zitat(f.wort), aufgezaehlt(texte));
    }
    case Fehlerart::sucheMehrdeutig:
      return sucheMehrdeutig(f);
    case Fehlerart::nichtsGesucht:
      return nichtsGesucht(f);
    case Fehlerart::keinEreignis:
      return fmt::format("Kein Wort im Text eines Ereignisses der Kampagne beginnt mit '{}', und es ist auch kein Tag.",
                         zitat(f.wort));
  }
  // Reached only by an art without a case above, whose message would then be empty.
  return {};
}

}  // namespace avdatum
