#include "cli/eingabe.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <vector>

#include "calendar/beschreibung.hpp"
#include "calendar/kalender.hpp"
#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "cli/eingabe_worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/text.hpp"
#include "platform/zahl.hpp"

namespace avdatum {

namespace {

using calendar::Aera;
using worte::gleichOhneGross;
using worte::Name;
using worte::woerter;
using Worte = std::vector<std::string_view>;

// ---- The vocabulary: months, eras, weekdays ------------------------------------------

// The month a word names: an Aventurian month index 0..12 or an earthly month 1..12.
struct Monatswahl {
  bool irdisch = false;
  int nummer = 0;
  friend bool operator==(const Monatswahl&, const Monatswahl&) = default;
};

// Every spelling of a month of either calendar. Prefixes must fit one month of the two
// calendars alone.
const std::vector<Name<Monatswahl>>& monatsnamen() {
  static const std::vector<Name<Monatswahl>> namen = [] {
    std::vector<Name<Monatswahl>> n;
    for (int mon = 0; mon <= calendar::namenloserMonat; ++mon) {
      n.push_back({calendar::monatsliste.at(mon), {.irdisch = false, .nummer = mon}});
      if (calendar::monate.at(mon) != calendar::monatsliste.at(mon)) {
        n.push_back({calendar::monate.at(mon), {.irdisch = false, .nummer = mon}});
      }
    }
    n.push_back({"Namenlose Tage", {.irdisch = false, .nummer = calendar::namenloserMonat}});
    for (const Name<int>& m : worte::irdischeMonate) {
      n.push_back({m.text, {.irdisch = true, .nummer = m.wert}});
    }
    return n;
  }();
  return namen;
}

// The month's name as a message names it.
std::string_view monatsname(Monatswahl wahl) {
  if (!wahl.irdisch) {
    return calendar::monatsliste.at(wahl.nummer);
  }
  return std::ranges::find(worte::irdischeMonate, wahl.nummer, &Name<int>::wert)->text;
}

// A word without its closing ".", as abbreviations are written ("Dez.").
std::string_view ohnePunkt(std::string_view wort) {
  if (wort.ends_with('.')) {
    wort.remove_suffix(1);
  }
  return wort;
}

std::vector<Monatswahl> monateZu(std::string_view text) {
  return worte::passende<Monatswahl>(ohnePunkt(text), monatsnamen());
}

// One way to write an era, as words.
struct Aeraform {
  std::vector<std::string> worte;
  Aera aera;
};

// The era written as its word, abbreviated with the first letter ("v. BF", "v.BF", "vBF"),
// with "BF" or "Bosparans Fall" after it; "BF" and "Bosparans Fall" alone are "nach".
const std::vector<Aeraform>& aeraformen() {
  static const std::vector<Aeraform> formen = [] {
    constexpr std::string_view bf = "BF";
    const std::vector<std::string> bosparansFall{"Bosparans", "Fall"};
    std::vector<Aeraform> f;
    for (const Aera aera : {Aera::vor, Aera::nach}) {
      const std::string wort(calendar::aeraWort(aera));
      const std::string kurz = wort.substr(0, 1);
      f.push_back({{wort}, aera});
      f.push_back({{wort, std::string(bf)}, aera});
      f.push_back({{wort, bosparansFall[0], bosparansFall[1]}, aera});
      f.push_back({{kurz + ".", std::string(bf)}, aera});
      f.push_back({{kurz + "." + std::string(bf)}, aera});
      f.push_back({{kurz + std::string(bf)}, aera});
    }
    f.push_back({{std::string(bf)}, Aera::nach});
    f.push_back({bosparansFall, Aera::nach});
    return f;
  }();
  return formen;
}

struct AeraAmEnde {
  Aera aera;
  std::size_t anzahl;  // how many words it takes
};

// The era written in the last words, the longest form first ("nach BF" before "BF"); at
// least one word stays before it.
std::optional<AeraAmEnde> aeraAmEnde(const Worte& w) {
  constexpr std::size_t laengsteForm = 3;
  if (w.size() < 2) {
    return std::nullopt;
  }
  for (std::size_t anzahl = std::min(laengsteForm, w.size() - 1); anzahl >= 1; --anzahl) {
    const auto ende = w.end() - static_cast<std::ptrdiff_t>(anzahl);
    for (const Aeraform& form : aeraformen()) {
      if (form.worte.size() == anzahl &&
          std::equal(ende, w.end(), form.worte.begin(), [](auto a, const auto& b) { return gleichOhneGross(a, b); })) {
        return AeraAmEnde{form.aera, anzahl};
      }
    }
  }
  return std::nullopt;
}

std::vector<Name<int>> wochentagsnamen() {
  std::vector<Name<int>> namen;
  for (std::size_t i = 0; i < calendar::wochentage.size(); ++i) {
    namen.push_back({calendar::wochentage.at(i), static_cast<int>(i)});
  }
  return namen;
}

// ---- Small recognisers -----------------------------------------------------------------

// The words of the input they were read from, from the first to the last, as typed.
std::string_view wortText(const Worte& w) {
  return {w.front().data(), static_cast<std::size_t>(w.back().data() + w.back().size() - w.front().data())};
}

// The words joined by single blanks.
std::string verbunden(Worte::const_iterator von, Worte::const_iterator bis) {
  return fmt::format("{}", fmt::join(von, bis, " "));
}

bool istZahl(std::string_view text) { return !text.empty() && std::ranges::all_of(text, platform::istZiffer); }

// "28" or "28.": the number, or none.
std::optional<int> tageszahl(std::string_view text) {
  text = ohnePunkt(text);
  if (!istZahl(text) || text.size() > 2) {
    return std::nullopt;
  }
  return platform::textZuInt(text);
}

// "+N" or "-N".
bool istVerschiebung(std::string_view wort) {
  return wort.size() >= 2 && (wort.front() == '+' || wort.front() == '-') && istZahl(wort.substr(1));
}

// The text as a message quotes it: a control character (but the tab) as "?", so that a
// message stays one line of plain text.
std::string zitierbar(std::string_view text) {
  std::string ergebnis(text);
  std::ranges::replace_if(
      ergebnis, [](char c) { return c != '\t' && ((c >= 0 && c < ' ') || c == '\x7f'); }, '?');
  return ergebnis;
}

// ---- Messages ----------------------------------------------------------------------------

std::string jahrBereich() {
  return fmt::format("Das Jahr liegt zwischen {} und {}.", platform::kleinstesJahr, platform::groesstesJahr);
}

// The written form of a short date format: "TT.MM.JJJJ", "MM/TT/JJJJ", "JJJJ-MM-TT".
std::string muster(const platform::KurzDatumFormat& format) {
  switch (format.reihenfolge) {
    case platform::Reihenfolge::TagMonatJahr:
      return fmt::format("TT{0}MM{0}JJJJ", format.trenner);
    case platform::Reihenfolge::MonatTagJahr:
      return fmt::format("MM{0}TT{0}JJJJ", format.trenner);
    case platform::Reihenfolge::JahrMonatTag:
      return fmt::format("JJJJ{0}MM{0}TT", format.trenner);
  }
  return {};
}

std::string keinDatum(std::string_view text, const Umgebung& umgebung) {
  const std::string formen = umgebung.format == platform::isoFormat
                                 ? muster(platform::isoFormat)
                                 : fmt::format("{}, {}", muster(umgebung.format), muster(platform::isoFormat));
  return fmt::format(
      "{}. Erwartet: {}, 24. Dezember 2010, heute, gestern oder morgen, oder ein Aventurischer Tag wie 28. Rahja "
      "1033 BF.",
      platform::EConvertError::keinDatum(zitierbar(text)).meldung(), formen);
}

std::string jahrFehlt() { return "Das Aventurische Jahr fehlt: etwa 28. Rahja 1033 BF."; }

std::string keinJahr(std::string_view text) {
  return fmt::format("{}. Das Aventurische Jahr ist eine Zahl von {} bis {}.",
                     platform::EConvertError::keinInteger(zitierbar(text)).meldung(), platform::kleinstesJahr,
                     platform::groesstesJahr);
}

std::string tagNichtImMonat(int mon) {
  return mon == calendar::namenloserMonat
             ? fmt::format("{} Die Tage des Namenlosen sind die Tage 1 bis {}.", tagFalsch, calendar::namenloseTage)
             : fmt::format("{} Ein Monat hat die Tage 1 bis {}.", tagFalsch, calendar::tageJeMonat);
}

std::string monatUnbekannt(std::string_view text, const std::vector<Monatswahl>& kandidaten) {
  const std::string zitat = zitierbar(text);
  if (kandidaten.size() > 1) {
    std::vector<std::string_view> namen;
    std::ranges::transform(kandidaten, std::back_inserter(namen), monatsname);
    return fmt::format("{} '{}' passt zu mehreren Monaten: {}.", monatFalsch, zitat, fmt::join(namen, ", "));
  }
  if (const auto naechster = worte::aehnlichster<Monatswahl>(ohnePunkt(text), monatsnamen())) {
    return fmt::format("{} '{}' ist kein Monat; gemeint ist wohl {}.", monatFalsch, zitat, naechster->text);
  }
  return fmt::format("{} '{}' ist kein Monat. Die Monate sind {}.", monatFalsch, zitat,
                     fmt::join(calendar::monatsliste, ", "));
}

std::string wochentagUnbekannt(std::string_view wort) {
  const auto namen = wochentagsnamen();
  if (const auto naechster = worte::aehnlichster<int>(wort, namen)) {
    return fmt::format("'{}' ist kein Aventurischer Wochentag; gemeint ist wohl {}.", zitierbar(wort), naechster->text);
  }
  return fmt::format("'{}' ist kein Aventurischer Wochentag. Die Wochentage sind {}.", zitierbar(wort),
                     fmt::join(calendar::wochentage, ", "));
}

std::string wochentagFalsch(const calendar::TAdat& tag) {
  return fmt::format("Der Aventurische Wochentag ist nicht korrekt! Richtig ist: {}.", calendar::Datumszeile{tag});
}

// ---- Results -----------------------------------------------------------------------------

// Whether a day was written in the earthly or the Aventurian calendar: a shift counts days
// of that calendar.
enum class Kalender : std::uint8_t { irdisch, aventurisch };

struct Gelesen {
  Ergebnis ergebnis;
  Kalender kalender = Kalender::irdisch;
};

Gelesen fehlerhaft(std::string meldung) {
  Gelesen gelesen;
  gelesen.ergebnis.fehler = std::move(meldung);
  return gelesen;
}

Gelesen irdisch(platform::Datum datum) {
  Gelesen gelesen;
  gelesen.ergebnis.tag = calendar::aventurisch(datum);
  gelesen.ergebnis.irdisch = datum;
  return gelesen;
}

// An Aventurian day with its earthly date; past the earthly year 9999 the day with the
// reckoning's conversion error.
Gelesen aventurisch(const calendar::TAdat& tag) {
  Gelesen gelesen;
  gelesen.kalender = Kalender::aventurisch;
  gelesen.ergebnis.tag = tag;
  try {
    gelesen.ergebnis.irdisch = calendar::irdischesDatum(tag);
  } catch (const platform::EConvertError& fehler) {
    gelesen.ergebnis.fehler = fehler.meldung();  // the reckoning's own message, as the window shows it
  }
  return gelesen;
}

// ---- The forms of a day ------------------------------------------------------------------

// One word: YYYY-MM-DD (under every short date format), "heute", "gestern", "morgen" or a
// short date.
Gelesen irdischLesen(std::string_view text, const Umgebung& umgebung) {
  if (const auto datum = platform::volleFormLesen(text, platform::isoFormat)) {
    return irdisch(*datum);
  }
  const std::string_view kern = platform::ohneRaender(text);
  for (const Name<int>& relativ : worte::relativeTage) {
    if (gleichOhneGross(kern, relativ.text)) {
      return irdisch(platform::plusTage(umgebung.heute, relativ.wert));
    }
  }
  try {
    return irdisch(platform::textZuDatum(text, umgebung.format, umgebung.diesesJahr));
  } catch (const platform::EConvertError&) {
    return fehlerhaft(keinDatum(text, umgebung));
  }
}

// "24. Dezember 2010", "24 Dez. 2010", "24. Dezember": read as the German short date of its
// numbers, so that the year follows the same rules.
Gelesen irdischMitMonatsnamen(const Worte& w, int monat, const Umgebung& umgebung) {
  const auto tag = tageszahl(w[0]);
  const bool mitJahr = w.size() == 3;
  if (!tag || w.size() > 3 || (mitJahr && !istZahl(w[2]))) {
    return fehlerhaft(keinDatum(wortText(w), umgebung));
  }
  const std::string kurz = fmt::format("{}.{}.{}", *tag, monat, mitJahr ? w[2] : "");
  try {
    return irdisch(platform::textZuDatum(kurz, platform::deutschesFormat, umgebung.diesesJahr));
  } catch (const platform::EConvertError&) {
    return fehlerhaft(keinDatum(wortText(w), umgebung));
  }
}

// TAG MONAT JAHR [ÄRA], as written.
struct AventurischeEingabe {
  std::string_view tag;
  std::string monat;                     // the month's words, joined by single blanks
  std::optional<std::string_view> jahr;  // none when no year is written
  Aera aera = Aera::nach;
};

// The era from the end, the day in front; the last word is the year unless the words
// after the day all together name a month ("5 Tage des Namenlosen": no year).
AventurischeEingabe zerlegen(Worte w) {
  AventurischeEingabe teile;
  if (const auto aera = aeraAmEnde(w)) {
    teile.aera = aera->aera;
    w.resize(w.size() - aera->anzahl);
  }
  teile.tag = w.front();
  const std::string alle = verbunden(w.begin() + 1, w.end());
  if (w.size() >= 3 && monateZu(alle).empty()) {
    teile.jahr = w.back();
    teile.monat = verbunden(w.begin() + 1, w.end() - 1);
  } else {
    teile.monat = alle;
  }
  return teile;
}

// Checked in the window's order: the year, the day, the month, the day within its month.
Gelesen aventurischLesen(const Worte& w) {
  const AventurischeEingabe teile = zerlegen(w);
  if (!teile.jahr) {
    return fehlerhaft(jahrFehlt());
  }
  int jahr = 0;
  try {
    jahr = platform::textZuInt(*teile.jahr);
  } catch (const platform::EConvertError&) {
    return fehlerhaft(keinJahr(*teile.jahr));
  }
  if (!calendar::jahrGueltig(jahr)) {
    return fehlerhaft(fmt::format("{} {}", jahrFalsch, jahrBereich()));
  }
  const auto tag = tageszahl(teile.tag);
  if (!tag || *tag < 1 || *tag > calendar::tageJeMonat) {
    return fehlerhaft(tagNichtImMonat(0));
  }
  const std::vector<Monatswahl> kandidaten = monateZu(teile.monat);
  if (kandidaten.size() != 1 || kandidaten.front().irdisch) {
    return fehlerhaft(monatUnbekannt(teile.monat, kandidaten));
  }
  const int mon = kandidaten.front().nummer;
  if (*tag > calendar::monatslaenge(mon)) {
    return fehlerhaft(tagNichtImMonat(mon));
  }
  return aventurisch(calendar::tageswerte(*tag - 1, mon, jahr, teile.aera));
}

// A day of one or more words: earthly with a German month name as its second word,
// otherwise Aventurian.
Gelesen tagLesen(Worte w, const Umgebung& umgebung) {
  if (w.size() == 1) {
    return irdischLesen(w.front(), umgebung);
  }
  // "28.Rahja" is the day and the month written together.
  const std::string_view erstes = w.front();
  const auto punkt = erstes.find('.');
  if (punkt != std::string_view::npos && punkt + 1 < erstes.size()) {
    w.front() = erstes.substr(0, punkt + 1);
    w.insert(w.begin() + 1, erstes.substr(punkt + 1));
  }
  const std::vector<Monatswahl> monat = monateZu(w[1]);
  if (monat.size() == 1 && monat.front().irdisch) {
    return irdischMitMonatsnamen(w, monat.front().nummer, umgebung);
  }
  return aventurischLesen(w);
}

// ---- Weekday and shift around a day ------------------------------------------------------

// A weekday in front ("Windstag," or "Windstag"): its index, taken from the words. A
// first word with a comma that is no weekday is refused.
struct Wochentag {
  std::optional<int> wtag;
  std::string fehler;
};

Wochentag wochentagVorn(Worte& w) {
  const std::string_view wort = w.front();
  const std::string_view ohneKomma = wort.ends_with(',') ? wort.substr(0, wort.size() - 1) : wort;
  for (std::size_t i = 0; i < calendar::wochentage.size(); ++i) {
    if (gleichOhneGross(ohneKomma, calendar::wochentage.at(i))) {
      w.erase(w.begin());
      return {static_cast<int>(i), {}};
    }
  }
  if (wort.ends_with(',') && w.size() > 1) {
    return {std::nullopt, wochentagUnbekannt(ohneKomma)};
  }
  return {};
}

// A shift as the last word: after a whole day (its year, its era, or a single word) or
// alone. After a day and month only ("28 Rahja +5") the number stays the year it was.
std::optional<std::string_view> verschiebungHinten(Worte& w) {
  if (w.empty() || !istVerschiebung(w.back())) {
    return std::nullopt;
  }
  const Worte davor(w.begin(), w.end() - 1);
  if (davor.size() <= 1 || istZahl(davor.back()) || aeraAmEnde(davor)) {
    const std::string_view verschiebung = w.back();
    w.pop_back();
    return verschiebung;
  }
  return std::nullopt;
}

// The first and last earthly day of the years 1..9999.
constexpr platform::Datum erstesDatum{std::chrono::year{platform::kleinstesJahr} / 1 / 1};
constexpr platform::Datum letztesDatum{std::chrono::year{platform::groesstesJahr} / 12 / 31};

// The day so many days later (or earlier) in the calendar it was written in.
Ergebnis verschoben(const Gelesen& basis, std::string_view verschiebung) {
  if (!basis.ergebnis.tag) {
    return basis.ergebnis;
  }
  const bool irdischeTage = basis.kalender == Kalender::irdisch;
  const std::string ausserhalb =
      irdischeTage ? fmt::format("Der verschobene Tag liegt nicht in den irdischen Jahren {} bis {}.",
                                 platform::kleinstesJahr, platform::groesstesJahr)
                   : fmt::format("Der verschobene Tag liegt nicht in den Jahren {0} vor bis {0} nach Bosparans Fall.",
                                 platform::groesstesJahr);
  std::int64_t tage = 0;
  try {
    tage = platform::textZuInt(verschiebung);
  } catch (const platform::EConvertError&) {
    return fehlerhaft(ausserhalb).ergebnis;  // beyond 32 bits: far outside either calendar
  }
  if (irdischeTage) {
    const platform::Datum ziel = *basis.ergebnis.irdisch + std::chrono::days{tage};
    if (ziel < erstesDatum || ziel > letztesDatum) {
      return fehlerhaft(ausserhalb).ergebnis;
    }
    return irdisch(ziel).ergebnis;
  }
  const std::int64_t nummer = calendar::tagesnummer(*basis.ergebnis.tag) + tage;
  if (nummer < calendar::ersterTag || nummer > calendar::letzterTag) {
    return fehlerhaft(ausserhalb).ergebnis;
  }
  return aventurisch(calendar::tagAusNummer(static_cast<calendar::Tagesnummer>(nummer))).ergebnis;
}

Ergebnis mitWorten(Worte w, const Umgebung& umgebung) {
  const Wochentag wochentag = wochentagVorn(w);
  if (!wochentag.fehler.empty()) {
    return fehlerhaft(wochentag.fehler).ergebnis;
  }
  const auto verschiebung = verschiebungHinten(w);
  if (w.empty() && !verschiebung) {
    return fehlerhaft(keinDatum("", umgebung)).ergebnis;
  }
  const Gelesen basis = w.empty() ? irdisch(umgebung.heute) : tagLesen(w, umgebung);
  if (wochentag.wtag && basis.ergebnis.tag && basis.ergebnis.tag->wtag != *wochentag.wtag) {
    return fehlerhaft(wochentagFalsch(*basis.ergebnis.tag)).ergebnis;
  }
  return verschiebung ? verschoben(basis, *verschiebung) : basis.ergebnis;
}

}  // namespace

std::optional<int> monatAusName(std::string_view name) {
  const std::vector<Monatswahl> kandidaten = monateZu(name);
  if (kandidaten.size() != 1 || kandidaten.front().irdisch) {
    return std::nullopt;
  }
  return kandidaten.front().nummer;
}

Ergebnis auswerten(std::string_view eingabe, const Umgebung& umgebung) {
  const std::string_view kern = platform::ohneRaender(eingabe);
  // One word is an earthly date, quoted as typed when it is none; but a shift alone
  // counts from today.
  if (!platform::hatLeerzeichen(kern) && !istVerschiebung(kern)) {
    return irdischLesen(eingabe, umgebung).ergebnis;
  }
  return mitWorten(woerter(kern), umgebung);
}

}  // namespace avdatum
