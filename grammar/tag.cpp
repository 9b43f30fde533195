#include "grammar/tag.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "grammar/namen.hpp"
#include "grammar/tag_teile.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/text.hpp"
#include "platform/zahl.hpp"

namespace grammar {

namespace {

using worte::gleichOhneGross;
using worte::Name;
using Woerter = std::span<const std::string_view>;

// ---- Earthly days ----------------------------------------------------------------------

// One word: YYYY-MM-DD (under every short date format), "heute", "gestern", "morgen" or a
// short date.
Gelesen<Tag> irdischLesen(std::string_view text, const Umgebung& umgebung) {
  if (const auto datum = platform::volleFormLesen(text, platform::isoFormat)) {
    return irdischerTag(*datum);
  }
  const std::string_view kern = platform::ohneRaender(text);
  for (const Name<int>& relativ : worte::relativeTage) {
    if (gleichOhneGross(kern, relativ.text)) {
      return irdischerTag(platform::plusTage(umgebung.heute, relativ.wert));
    }
  }
  try {
    return irdischerTag(platform::textZuDatum(text, umgebung.format, umgebung.diesesJahr));
  } catch (const platform::EConvertError&) {
    return fehlerVon(Fehlerart::keinDatum, text);
  }
}

// "24. Dezember 2010", "24 Dez. 2010", "24. Dezember": the year as a short date's year is
// read (two digits within a hundred years around this year; none: this year).
Gelesen<Tag> irdischMitMonatsnamen(Woerter w, int monat, const Umgebung& umgebung) {
  const auto tag = teile::tageszahl(w[0]);
  const auto jahr = w.size() == 3 ? platform::vollesJahr(w[2], umgebung.diesesJahr) : umgebung.diesesJahr;
  const auto datum = tag && jahr && w.size() <= 3 ? platform::datumAus(*jahr, monat, *tag) : std::nullopt;
  if (!datum) {
    return fehlerVon(Fehlerart::keinDatum, teile::wortText(w));
  }
  return irdischerTag(*datum);
}

// ---- The campaign's day -------------------------------------------------------------------

bool nenntKampagnentag(std::string_view wort) {
  const std::string_view kern = platform::ohneRaender(wort);
  return std::ranges::any_of(worte::kampagnentagswoerter,
                             [kern](std::string_view name) { return gleichOhneGross(kern, name); });
}

// "kampagnentag", "KT": the campaign's day, or that there is none.
Gelesen<Tag> kampagnentagLesen(std::string_view wort, const Umgebung& umgebung) {
  if (!umgebung.kampagnentag) {
    return fehlerVon(Fehlerart::ohneKampagnentag, platform::ohneRaender(wort));
  }
  return aventurischerTag(calendar::tagAusNummer(*umgebung.kampagnentag));
}

// One word: the campaign's day, or an earthly day.
Gelesen<Tag> einWortLesen(std::string_view text, const Umgebung& umgebung) {
  return nenntKampagnentag(text) ? kampagnentagLesen(text, umgebung) : irdischLesen(text, umgebung);
}

// What a shift alone counts from: the campaign's day, where there is one, else today.
Tag basistag(const Umgebung& umgebung) {
  return umgebung.kampagnentag ? aventurischerTag(calendar::tagAusNummer(*umgebung.kampagnentag))
                               : irdischerTag(umgebung.heute);
}

// ---- Aventurian days ---------------------------------------------------------------------

// Checked in the window's order: the year, the day, the month, the day within its month;
// then whatever is left over. zweites is what the second word names as a month.
Gelesen<Tag> aventurischLesen(Woerter w, const Gelesen<Monatswahl>& zweites) {
  const teile::AventurischeTeile t = teile::zerlegen(w);
  if (!t.jahr) {
    return fehlerVon(Fehlerart::jahrFehlt);
  }
  const Gelesen<teile::Jahreszahl> jahr = teile::jahrLesen(t);
  if (!jahr.ok()) {
    return jahr.fehler();
  }
  // The month is mostly the second word alone, which need not be looked up again.
  std::string platz;
  const std::string_view monat = teile::verbunden(t.monat, platz);
  const bool zweitesWort = t.monat.size() == 1 && t.monat.data() == &w[1];
  const Gelesen<TagImJahr> tag =
      teile::tagImMonat(t.tag, zweitesWort ? aventurischerMonat(zweites, monat) : aventurischerMonat(monat));
  if (!tag.ok()) {
    return tag.fehler();
  }
  if (!t.rest.empty()) {
    Fehler f = fehlerVon(Fehlerart::ueberzaehlig, t.rest);
    f.form = Form::tag;
    return f;
  }
  return aventurischerTag(calendar::tageswerte(tag->tag - 1, tag->mon, jahr->jahr, jahr->aera));
}

// ---- Weekday and shift around a day ------------------------------------------------------

// A weekday in front ("Windstag," or "Windstag"): its index, dropped from the words. A
// first word with a comma that is no weekday is refused, and so is an earthly weekday.
struct WochentagVorn {
  std::optional<int> wtag;
  std::optional<Fehler> fehler;
};

WochentagVorn wochentagVorn(Woerter& w) {
  const std::string_view wort = w.front();
  const std::string_view ohneKomma = wort.ends_with(',') ? wort.substr(0, wort.size() - 1) : wort;
  for (std::size_t i = 0; i < calendar::wochentage.size(); ++i) {
    if (gleichOhneGross(ohneKomma, calendar::wochentage.at(i))) {
      w = w.subspan(1);
      return {static_cast<int>(i), std::nullopt};
    }
  }
  if (w.size() > 1) {
    if (auto irdisch = irdischerWochentag(ohneKomma)) {
      return {std::nullopt, *std::move(irdisch)};
    }
  }
  if (wort.ends_with(',') && w.size() > 1) {
    const Gelesen<int> name = wochentagAusName(ohneKomma);
    Fehler f = name.ok() ? fehlerVon(Fehlerart::wochentagUnbekannt, ohneKomma) : name.fehler();
    f.art = Fehlerart::wochentagUnbekannt;
    if (name.ok()) {
      f.namen = {calendar::wochentage.at(*name)};  // a beginning: the whole name is meant
    }
    return {std::nullopt, f};
  }
  return {};
}

// A shift as the last word: after a whole day (its year, its era, or a single word) or
// alone. After a day and month only ("28 Rahja +5") the number stays the year it was.
std::optional<std::string_view> verschiebungHinten(Woerter& w) {
  if (w.empty() || !teile::istVerschiebung(w.back())) {
    return std::nullopt;
  }
  const Woerter davor = w.first(w.size() - 1);
  if (davor.size() <= 1 || teile::istZahl(davor.back()) || aeraAmEnde(davor)) {
    const std::string_view verschiebung = w.back();
    w = davor;
    return verschiebung;
  }
  return std::nullopt;
}

// The first and last earthly day of the years 1..9999.
constexpr platform::Datum erstesDatum{std::chrono::year{platform::kleinstesJahr} / 1 / 1};
constexpr platform::Datum letztesDatum{std::chrono::year{platform::groesstesJahr} / 12 / 31};

// The day so many days later (or earlier) in the calendar it was written in.
Gelesen<Tag> verschoben(const Tag& basis, std::string_view verschiebung) {
  Fehler ausserhalb = fehlerVon(Fehlerart::verschobenAusserhalb);
  ausserhalb.kalender = basis.kalender;
  std::int64_t tage = 0;
  try {
    tage = platform::textZuInt(verschiebung);
  } catch (const platform::EConvertError&) {
    return ausserhalb;  // beyond 32 bits: far outside either calendar
  }
  if (basis.kalender == Kalender::irdisch) {
    const platform::Datum ziel = *basis.irdisch + std::chrono::days{tage};
    if (ziel < erstesDatum || ziel > letztesDatum) {
      return ausserhalb;
    }
    return irdischerTag(ziel);
  }
  const std::int64_t nummer = basis.nummer() + tage;
  if (nummer < calendar::ersterTag || nummer > calendar::letzterTag) {
    return ausserhalb;
  }
  return aventurischerTag(calendar::tagAusNummer(static_cast<calendar::Tagesnummer>(nummer)));
}

Gelesen<Tag> mitWorten(Woerter w, const Umgebung& umgebung) {
  const WochentagVorn wochentag = wochentagVorn(w);
  if (wochentag.fehler) {
    return *wochentag.fehler;
  }
  const auto verschiebung = verschiebungHinten(w);
  if (w.empty() && !verschiebung) {
    return fehlerVon(Fehlerart::keinDatum);
  }
  Gelesen<Tag> basis = w.empty()       ? Gelesen<Tag>(basistag(umgebung))
                       : w.size() == 1 ? einWortLesen(w.front(), umgebung)
                                       : teile::tagAusWorten(w, umgebung);
  if (!basis.ok()) {
    return basis;
  }
  if (wochentag.wtag && basis->werte.wtag != *wochentag.wtag) {
    Fehler f = fehlerVon(Fehlerart::wochentagFalsch);
    f.richtig = basis->werte;
    return f;
  }
  return verschiebung ? verschoben(*basis, *verschiebung) : basis;
}

}  // namespace

namespace teile {

std::optional<int> tageszahl(std::string_view text) {
  if (text.ends_with('.')) {
    text.remove_suffix(1);
  }
  if (!istZahl(text) || text.size() > 2) {
    return std::nullopt;
  }
  return platform::textZuInt(text);
}

Gelesen<Tag> tagAusWorten(std::span<const std::string_view> woerter, const Umgebung& umgebung) {
  Worte platz;
  const Woerter w = tagUndMonatGetrennt(woerter, platz);
  const Gelesen<Monatswahl> monat = monatAusName(w[1]);
  if (monat.ok() && monat->kalender == Kalender::irdisch) {
    return irdischMitMonatsnamen(w, monat->nummer, umgebung);
  }
  return aventurischLesen(w, monat);
}

}  // namespace teile

Tag aventurischerTag(const calendar::TAdat& werte) {
  const auto irdisch = calendar::irdischeTage(calendar::tagesnummer(werte));
  return Tag{.werte = werte,
             .kalender = Kalender::aventurisch,
             .irdisch = irdisch ? std::optional(irdisch->erster) : std::nullopt};
}

Tag irdischerTag(platform::Datum datum) {
  return Tag{.werte = calendar::aventurisch(datum), .kalender = Kalender::irdisch, .irdisch = datum};
}

int tageZwischen(const Tag& a, const Tag& b) {
  if (a.kalender == Kalender::irdisch && b.kalender == Kalender::irdisch) {
    return static_cast<int>((*b.irdisch - *a.irdisch).count());
  }
  return calendar::tageZwischen(a.nummer(), b.nummer());
}

bool istKampagnentag(std::string_view wort) { return nenntKampagnentag(wort); }

bool vomKampagnentag(std::string_view text, const Umgebung& umgebung) {
  const teile::Worte woerter = worte::woerter(text);
  std::span<const std::string_view> w(woerter);
  if (!w.empty() && w.size() <= 2 && teile::istVerschiebung(w.back())) {
    w = w.first(w.size() - 1);
  }
  return w.empty() ? umgebung.kampagnentag.has_value() && !woerter.empty()
                   : w.size() == 1 && nenntKampagnentag(w.front());
}

Gelesen<Tag> tagLesen(std::string_view text, const Umgebung& umgebung) {
  const std::string_view kern = platform::ohneRaender(text);
  // One word is the campaign's day or an earthly date, quoted as typed when it is none; but
  // a shift alone counts from the campaign's day or today.
  if (!platform::hatLeerzeichen(kern) && !teile::istVerschiebung(kern)) {
    return einWortLesen(text, umgebung);
  }
  return tagLesen(worte::woerter(kern), umgebung);
}

Gelesen<Tag> tagLesen(std::span<const std::string_view> woerter, const Umgebung& umgebung) {
  if (woerter.size() <= 1 && (woerter.empty() || !teile::istVerschiebung(woerter.front()))) {
    return einWortLesen(teile::wortText(woerter), umgebung);
  }
  return mitWorten(woerter, umgebung);
}

}  // namespace grammar
