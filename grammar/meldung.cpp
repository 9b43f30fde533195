// The German words of every fault the players' grammar finds, in one place.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "calendar/beschreibung.hpp"
#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "calendar/zaehlung.hpp"
#include "grammar/fehler.hpp"
#include "grammar/namen.hpp"
#include "grammar/suche.hpp"
#include "grammar/tag_teile.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"

namespace grammar {

namespace {

using worte::zitat;

// The written form of a short date format: "TT.MM.JJJJ", "MM/TT/JJJJ", "JJJJ-MM-TT".
std::string muster(const platform::KurzDatumFormat& format) {
  // The placeholder {0} names the same argument twice, since a format has a single separator that
  // stands between both pairs of parts.
  switch (format.reihenfolge) {
    case platform::Reihenfolge::TagMonatJahr:
      return fmt::format("TT{0}MM{0}JJJJ", format.trenner);
    case platform::Reihenfolge::MonatTagJahr:
      return fmt::format("MM{0}TT{0}JJJJ", format.trenner);
    case platform::Reihenfolge::JahrMonatTag:
      return fmt::format("JJJJ{0}MM{0}TT", format.trenner);
  }
  // Every enumerator returns above, so this is reached only by a value outside the enumeration;
  // the pattern is then empty.
  return {};
}

// The window's sentence, then the forms a day may have, the user's own format first.
std::string keinDatum(const Fehler& f, const platform::KurzDatumFormat& format) {
  // The ISO pattern is always offered, but only once: the German format gives "TT.MM.JJJJ,
  // JJJJ-MM-TT", while a user whose own format is ISO sees just "JJJJ-MM-TT".
  const std::string formen = format == platform::isoFormat
                                 ? muster(platform::isoFormat)
                                 : fmt::format("{}, {}", muster(format), muster(platform::isoFormat));
  return fmt::format(
      "{}. Erwartet: {}, 24. Dezember 2010, heute, gestern oder morgen, oder ein Aventurischer Tag wie 28. Rahja "
      "1033 BF.",
      platform::EConvertError::keinDatum(zitat(f.text)).meldung(), formen);
}

// The default month -1, for a day number refused before any month was read, differs from
// namenloserMonat and so falls to the second sentence, with the range of an ordinary month.
std::string tagAusserhalb(const Fehler& f) {
  return f.monat == calendar::namenloserMonat
             ? fmt::format("{} Die Tage des Namenlosen sind die Tage 1 bis {}.", calendar::tagFalsch,
                           calendar::namenloseTage)
             : fmt::format("{} Ein Monat hat die Tage 1 bis {}.", calendar::tagFalsch, calendar::tageJeMonat);
}

// "… '-5 Hal' liegt nicht in den Jahren von 0 Hal (993 BF) bis 9999 nach Bosparans Fall."
std::string zaehlungAusserhalb(const Fehler& f) {
  // The fault carries the count by name alone, so its row is looked up again. Whoever builds the
  // fault must put that name first in namen, spelled as in zaehlweisen: neither front() nor the
  // dereferences below check for an empty list or a failed search.
  const auto* const zaehlweise = std::ranges::find(calendar::zaehlweisen, f.namen.front(), &calendar::Zaehlweise::name);
  // The count's first year is converted so that the message can give it in both reckonings, as
  // with 0 Hal and 993 BF. An era other than nach is written "v. BF".
  const calendar::AeraUndJahr erstes = calendar::ausZaehlung(zaehlweise->erstesJahr, zaehlweise->art);
  return fmt::format("{} '{} {}' liegt nicht in den Jahren von {} {} ({} {}) bis {} nach Bosparans Fall.",
                     calendar::jahrFalsch, zitat(f.text), zaehlweise->name, zaehlweise->erstesJahr, zaehlweise->name,
                     erstes.jahr, erstes.aera == calendar::Aera::nach ? "BF" : "v. BF", platform::groesstesJahr);
}

std::string monatUnbekannt(const Fehler& f) {
  // A near name replaces the full list of months, so gemeint is asked first and the list is
  // written only when it finds none.
  if (const auto name = gemeint(f)) {
    return fmt::format("{} '{}' ist kein Monat; gemeint ist wohl {}.", calendar::monatFalsch, zitat(f.text), *name);
  }
  return fmt::format("{} '{}' ist kein Monat. Die Monate sind {}.", calendar::monatFalsch, zitat(f.text),
                     fmt::join(calendar::monatsliste, ", "));
}

// A year's word that holds no number is not told it is no integer: only what a year is.
std::string keinJahr(const Fehler& f) {
  if (teile::istZahlartig(f.text)) {
    return fmt::format("{}. Das Aventurische Jahr ist eine Zahl von {} bis {}.",
                       platform::EConvertError::keinInteger(zitat(f.text)).meldung(), platform::kleinstesJahr,
                       platform::groesstesJahr);
  }
  // An empty text means that no year was written, so there is nothing to quote; the last message
  // would otherwise show a pair of empty quotation marks.
  if (f.text.empty()) {
    return fmt::format("Das Aventurische Jahr fehlt: es ist eine Zahl von {} bis {}.", platform::kleinstesJahr,
                       platform::groesstesJahr);
  }
  return fmt::format("'{}' ist keine Jahreszahl: das Aventurische Jahr ist eine Zahl von {} bis {}.", zitat(f.text),
                     platform::kleinstesJahr, platform::groesstesJahr);
}

// The names the grammar reads for the Nameless Days, the singular first, as a day is written.
std::string namenlosUnbekannt(const Fehler& f) {
  // Both tables are indexed by month number but hold different names for the Nameless Days: this
  // one gives the singular, which also serves in the closing example after "1.".
  const std::string_view tag = calendar::monate.at(calendar::namenloserMonat);
  return fmt::format("{} '{}' ist kein Monat; die Tage des Namenlosen heißen {}, {} oder {}, etwa 1. {}.",
                     calendar::monatFalsch, zitat(f.text), tag, calendar::monatsliste.at(calendar::namenloserMonat),
                     namenloseTageName, tag);
}

std::string wochentagUnbekannt(const Fehler& f) {
  if (const auto name = gemeint(f)) {
    return fmt::format("'{}' ist kein Aventurischer Wochentag; gemeint ist wohl {}.", zitat(f.text), *name);
  }
  return fmt::format("'{}' ist kein Aventurischer Wochentag. Die Wochentage sind {}.", zitat(f.text),
                     fmt::join(calendar::wochentage, ", "));
}

std::string verschobenAusserhalb(const Fehler& f) {
  // The Aventurian range has the same bound on both sides of the era, hence the repeated {0}; the
  // earthly one has separate lower and upper bounds.
  return f.kalender == Kalender::irdisch
             ? fmt::format("Der verschobene Tag liegt nicht in den irdischen Jahren {} bis {}.",
                           platform::kleinstesJahr, platform::groesstesJahr)
             : fmt::format("Der verschobene Tag liegt nicht in den Jahren {0} vor bis {0} nach Bosparans Fall.",
                           platform::groesstesJahr);
}

// Each phrase completes "erwartet wird ..." in meldung, which adds the full stop itself. The views
// point at string literals, so they outlive the call.
std::string_view erwartet(Form form) {
  switch (form) {
    case Form::tag:
      return "ein Tag wie 24.12.2010 oder 28. Rahja 1033 BF";
    case Form::monat:
      return "MONAT JAHR [ÄRA] wie Rahja 1033 BF, oder ein Tag";
    case Form::jahr:
      return "JAHR [ÄRA] wie 1033 BF";
  }
  return {};
}

std::string suchwortUnbekannt(const Fehler& f) {
  // The shared opening has no closing punctuation, because a suggestion continues it after a
  // semicolon and the list of choices follows a full stop.
  const std::string anfang = fmt::format("'{}' ist keine Madaphase, kein Feiertag und kein Wochentag", zitat(f.text));
  if (const auto name = gemeint(f)) {
    return fmt::format("{}; gemeint ist wohl {}.", anfang, *name);
  }
  return fmt::format(
      "{}. Gesucht werden können: {}, vollmond, neumond, feiertag, ein Feiertag wie Praiosfest oder ein Wochentag "
      "wie Windstag.",
      anfang, fmt::join(calendar::madaphasen, ", "));
}

}  // namespace

std::optional<std::string_view> gemeint(const Fehler& fehler) {
  // A name already in the fault wins and spares the search. Where namen holds several candidates,
  // as for monatMehrdeutig, this would return just the first; the helpers here ask only for
  // unknown months, weekdays and search words.
  if (!fehler.namen.empty()) {
    return fehler.namen.front();
  }
  switch (fehler.unter) {
    // This is the default of unter, so a fault that sets neither unter nor namen gets no
    // suggestion and its message lists the possible names.
    case Namensliste::keine:
      return std::nullopt;
    case Namensliste::monate:
      return aehnlicherMonat(fehler.text);
    case Namensliste::wochentage:
      return aehnlicherWochentag(fehler.text);
    case Namensliste::phasen:
      return aehnlichePhase(fehler.text);
    case Namensliste::wuensche:
      return aehnlicherWunsch(fehler.text);
  }
  return std::nullopt;
}

std::string meldung(const Fehler& fehler, const platform::KurzDatumFormat& format) {
  // There is no default case, so a compiler that checks switches over enumerations can point out a
  // new kind without a message. Such a kind would otherwise end in the empty string below.
  switch (fehler.art) {
    case Fehlerart::keinDatum:
      return keinDatum(fehler, format);
    case Fehlerart::jahrFehlt:
      // This shows a whole day as the example, whereas keinJahr with an empty text states the
      // range of years.
      return "Das Aventurische Jahr fehlt: etwa 28. Rahja 1033 BF.";
    case Fehlerart::keinJahr:
      return keinJahr(fehler);
    case Fehlerart::jahrAusserhalb:
      return fmt::format("{} Das Jahr liegt zwischen {} und {}.", calendar::jahrFalsch, platform::kleinstesJahr,
                         platform::groesstesJahr);
    case Fehlerart::zaehlungAusserhalb:
      return zaehlungAusserhalb(fehler);
    case Fehlerart::tagAusserhalb:
      return tagAusserhalb(fehler);
    case Fehlerart::monatUnbekannt:
      return monatUnbekannt(fehler);
    case Fehlerart::monatMehrdeutig:
      return fmt::format("{} '{}' passt auf {}.", calendar::monatFalsch, zitat(fehler.text),
                         worte::aufzaehlung(fehler.namen));
    case Fehlerart::namenlosUnbekannt:
      return namenlosUnbekannt(fehler);
    case Fehlerart::wochentagUnbekannt:
      return wochentagUnbekannt(fehler);
    case Fehlerart::irdischerWochentag:
      return fmt::format("'{}' ist ein irdischer Wochentag; der Aventurische an seiner Stelle in der Woche ist {}.",
                         zitat(fehler.text), fehler.namen.front());
    case Fehlerart::wochentagFalsch:
      // The fault must carry richtig, which fehlerVon leaves unset; without it value() throws
      // std::bad_optional_access instead of giving a message.
      return fmt::format("Der Aventurische Wochentag ist nicht korrekt! Richtig ist: {}.",
                         calendar::Datumszeile{fehler.richtig.value()});
    case Fehlerart::verschobenAusserhalb:
      return verschobenAusserhalb(fehler);
    case Fehlerart::ueberzaehlig:
      // With form jahr, a left-over "xyz" gives "'xyz' ist überzählig: erwartet wird JAHR [ÄRA]
      // wie 1033 BF."
      return fmt::format("'{}' ist überzählig: erwartet wird {}.", zitat(fehler.text), erwartet(fehler.form));
    case Fehlerart::suchwortUnbekannt:
      return suchwortUnbekannt(fehler);
    case Fehlerart::suchwortMehrdeutig:
      return fmt::format("'{}' passt auf {}.", zitat(fehler.text), worte::aufzaehlung(fehler.namen));
    case Fehlerart::ohneKampagnentag:
      return fmt::format(
          "'{}' ist der Kampagnentag, aber die Kampagne setzt keinen. Ihn setzt eine Zeile wie Kampagnentag: 3. "
          "Rondra 1040 BF in der Kampagnendatei.",
          zitat(fehler.text));
  }
  return {};
}

}  // namespace grammar
