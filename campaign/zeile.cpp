#include "campaign/zeile.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <chrono>
#include <limits>
#include <span>
#include <vector>

#include "calendar/tabellen.hpp"
#include "campaign/text.hpp"
#include "grammar/fehler.hpp"
#include "grammar/namen.hpp"
#include "grammar/tag.hpp"
#include "grammar/tag_im_jahr.hpp"
#include "grammar/tag_teile.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/text.hpp"
#include "platform/zahl.hpp"

namespace campaign {

namespace {

using grammar::worte::gleichOhneGross;
using Worte = std::vector<std::string_view>;
using Grund = Lesegrund::Art;

constexpr std::string_view kampagnentagWort = "Kampagnentag";

// True when the part before the ":" is a near miss of "Kampagnentag" ("Kampagntag").
bool fastKampagnentag(std::string_view wann) {
  const std::size_t grenze = grammar::worte::tippfehlerGrenze(wann);
  return grammar::worte::abstand(wann, kampagnentagWort, grenze) <= grenze;
}

// A part of a line read, or why it could not be.
template <typename Wert>
struct Teil {
  std::optional<Wert> wert;
  Lesegrund grund;

  Teil(Wert w) : wert(std::move(w)) {}                            // NOLINT(google-explicit-constructor)
  Teil(Lesegrund g) : grund(std::move(g)) {}                      // NOLINT(google-explicit-constructor)
  Teil(grammar::Fehler f) : grund(lesegrundVon(std::move(f))) {}  // NOLINT(google-explicit-constructor)
  [[nodiscard]] bool ok() const { return wert.has_value(); }
};

std::string_view wortText(std::span<const std::string_view> w) { return grammar::teile::wortText(w); }

Lesegrund keineArt(std::string_view wann) { return lesegrundVon(Grund::keineArt, wann); }

// The same environment a century later: a day read alike in both does not depend on today.
grammar::Umgebung spaeter(const grammar::Umgebung& u) {
  constexpr int jahre = 100;
  constexpr int tage = 36524;
  return {u.format, u.diesesJahr + jahre, u.heute + std::chrono::days{tage}};
}

// The day read, when it means the same whenever the file is read: an Aventurian day is
// written with its year; an earthly one may be "heute" or lack its year, and is read once
// more a century later to find out.
Teil<calendar::Tagesnummer> fest(std::string_view wort, const grammar::Gelesen<grammar::Tag>& tag,
                                 const grammar::Umgebung& umgebung) {
  if (!tag.ok()) {
    return tag.fehler();
  }
  if (tag->kalender == grammar::Kalender::irdisch) {
    const grammar::Gelesen<grammar::Tag> nochmal = grammar::tagLesen(wort, spaeter(umgebung));
    if (!nochmal.ok() || nochmal->nummer() != tag->nummer()) {
      return lesegrundVon(Grund::vonHeute, wort);
    }
  }
  return tag->nummer();
}

Teil<calendar::Tagesnummer> festerTag(std::span<const std::string_view> w, const grammar::Umgebung& umgebung) {
  return fest(wortText(w), grammar::tagLesen(w, umgebung), umgebung);
}

// ---- The limits: "ab TAG", "bis TAG" -----------------------------------------------------

constexpr std::string_view abWort = "ab";
constexpr std::string_view bisWort = "bis";

bool istGrenzwort(std::string_view wort) { return gleichOhneGross(wort, abWort) || gleichOhneGross(wort, bisWort); }

struct Grenzen {
  std::optional<calendar::Tagesnummer> ab;
  std::optional<calendar::Tagesnummer> bis;
};

// The words from the first "ab" or "bis" on: each word followed by its day.
Teil<Grenzen> grenzenLesen(std::span<const std::string_view> w, const grammar::Umgebung& umgebung) {
  Grenzen grenzen;
  std::size_t i = 0;
  while (i < w.size()) {
    const std::string_view wort = w[i];
    const bool ab = gleichOhneGross(wort, abWort);
    std::optional<calendar::Tagesnummer>& ziel = ab ? grenzen.ab : grenzen.bis;
    if (ziel) {
      return lesegrundVon(Grund::zweimal, ab ? abWort : bisWort);
    }
    std::size_t ende = i + 1;
    while (ende < w.size() && !istGrenzwort(w[ende])) {
      ++ende;
    }
    if (ende == i + 1) {
      return lesegrundVon(Grund::grenzeOhneTag, ab ? abWort : bisWort);
    }
    const Teil<calendar::Tagesnummer> tag = festerTag(w.subspan(i + 1, ende - i - 1), umgebung);
    if (!tag.ok()) {
      return tag.grund;
    }
    ziel = *tag.wert;
    i = ende;
  }
  if (grenzen.ab && grenzen.bis && *grenzen.bis < *grenzen.ab) {
    return lesegrundVon(Grund::bisVorAb);
  }
  return grenzen;
}

// ---- The kinds of WANN -------------------------------------------------------------------

// "alle N Tage"; its first day is its "ab".
Teil<Regel> alleNTage(std::span<const std::string_view> w) {
  const bool form = w.size() == 3 && (gleichOhneGross(w[2], "Tage") || gleichOhneGross(w[2], "Tag"));
  if (!form || !grammar::teile::istZahl(w[1])) {
    return lesegrundVon(Grund::keineWiederholung, wortText(w));
  }
  int schritt = 0;
  try {
    schritt = platform::textZuInt(w[1]);
  } catch (const platform::EConvertError&) {
    return lesegrundVon(Grund::schrittZuGross, wortText(w));
  }
  if (schritt < 1) {
    return lesegrundVon(Grund::schrittNull, wortText(w));
  }
  return Regel{.art = Art::alleNTage, .schritt = schritt};
}

// "jeden 15." or "jeden 15".
Teil<Regel> jedenMonat(std::span<const std::string_view> w) {
  const auto tag = w.size() == 2 ? grammar::teile::tageszahl(w[1]) : std::nullopt;
  if (!tag) {
    return lesegrundVon(Grund::keinMonatstag, wortText(w));
  }
  if (*tag < 1 || *tag > calendar::tageJeMonat) {
    return grammar::fehlerVon(grammar::Fehlerart::tagAusserhalb);
  }
  return Regel{.art = Art::monatlich, .tag = klein(*tag)};
}

std::optional<int> ordnungszahl(std::string_view wort) {
  for (const Ordnungswort& o : ordnungswoerter) {
    if (gleichOhneGross(wort, o.wort)) {
      return o.nte;
    }
  }
  return std::nullopt;
}

// The Nameless Days after "im" or "in den", where the month list's names do not fit.
constexpr std::array<std::string_view, 3> namenloseImDativ{"Namenlosen", "Tagen des Namenlosen", "Namenlosen Tagen"};

// The month's words after "im", "in" or "in den"; a near miss of the Nameless Days is told
// how they are written there.
Teil<int> monatImDativ(std::span<const std::string_view> w) {
  const std::string_view name = wortText(w);
  for (const std::string_view namenlos : namenloseImDativ) {
    if (gleichOhneGross(name, namenlos)) {
      return calendar::namenloserMonat;
    }
  }
  std::string platz;
  const grammar::Gelesen<int> mon = grammar::aventurischerMonat(grammar::teile::verbunden(w, platz));
  if (!mon.ok()) {
    if (mon.fehler().art == grammar::Fehlerart::namenlosUnbekannt) {
      return lesegrundVon(Grund::namenloseNachIm, name);
    }
    return mon.fehler();
  }
  return *mon;
}

// "erster Erdtag im Rondra", "letzter Windstag in den Tagen des Namenlosen".
Teil<Regel> wochentagImMonat(int nte, std::span<const std::string_view> w) {
  std::size_t monatAb = 3;
  const bool form = w.size() >= 4 && (gleichOhneGross(w[2], "im") || gleichOhneGross(w[2], "in"));
  if (form && gleichOhneGross(w[2], "in") && gleichOhneGross(w[3], "den")) {
    ++monatAb;
  }
  if (!form || monatAb >= w.size()) {
    return lesegrundVon(Grund::keinWochentagImMonat, wortText(w));
  }
  const grammar::Gelesen<int> wtag = grammar::wochentagAusName(w[1]);
  if (!wtag.ok()) {
    return wtag.fehler();
  }
  const Teil<int> mon = monatImDativ(w.subspan(monatAb));
  if (!mon.ok()) {
    return mon.grund;
  }
  if (*mon.wert == calendar::namenloserMonat && nte != 1 && nte != letzte) {
    return lesegrundVon(Grund::nieImNamenlosen, wortText(w));
  }
  return Regel{.art = Art::wochentagImMonat, .mon = klein(*mon.wert), .wtag = klein(*wtag), .nte = klein(nte)};
}

// The ordinals past the fifth, which no weekday reaches in a month.
constexpr std::array<std::string_view, 6> spaetereOrdnungswoerter{"sechster", "siebter", "siebenter",
                                                                  "achter",   "neunter", "zehnter"};
constexpr int hoechsteNte = std::ranges::max(ordnungswoerter, {}, &Ordnungswort::nte).nte;

// The ordinals as names, for the one a typo is near.
constexpr auto ordnungsnamen = [] {
  std::array<grammar::worte::Name<int>, ordnungswoerter.size()> namen{};
  for (std::size_t i = 0; i < namen.size(); ++i) {
    namen.at(i) = {ordnungswoerter.at(i).wort, ordnungswoerter.at(i).nte};
  }
  return namen;
}();

bool imOderIn(std::string_view wort) { return gleichOhneGross(wort, "im") || gleichOhneGross(wort, "in"); }

// Why a WANN that reads as no kind is wrong where it nearly is one: a weekday's ordinal in
// its month written as a number ("1. Windstag im Rondra"), past the fifth, or misspelt; an
// earthly weekday anywhere. None where it looks like no kind in particular.
std::optional<Lesegrund> beinahe(std::span<const std::string_view> w) {
  const std::string_view erstes = w.front();
  if (w.size() >= 2 && !grammar::teile::istZahlartig(erstes)) {
    if (std::ranges::any_of(spaetereOrdnungswoerter,
                            [erstes](std::string_view o) { return gleichOhneGross(erstes, o); })) {
      return lesegrundVon(Grund::ordnungszahlZuGross, erstes);
    }
    if (const auto nah =
            grammar::worte::aehnlichster(erstes, std::span<const grammar::worte::Name<int>>(ordnungsnamen))) {
      Lesegrund grund = lesegrundVon(Grund::ordnungszahlVertippt, erstes);
      grund.zahl = nah->wert;
      return grund;
    }
  }
  const auto zahl = grammar::teile::tageszahl(erstes);
  if (zahl && *zahl >= 1 && w.size() >= 3 && imOderIn(w[2]) && grammar::wochentagAusName(w[1]).ok()) {
    if (*zahl > hoechsteNte) {
      return lesegrundVon(Grund::ordnungszahlZuGross, erstes);
    }
    Lesegrund grund = lesegrundVon(Grund::ordnungszahlAlsZahl, erstes);
    grund.zahl = *zahl;
    return grund;
  }
  for (std::string_view wort : w) {
    if (wort.ends_with(',')) {
      wort.remove_suffix(1);
    }
    if (auto irdisch = grammar::irdischerWochentag(wort)) {
      return lesegrundVon(*std::move(irdisch));
    }
  }
  return std::nullopt;
}

// A WANN without its limits.
Teil<Regel> regelLesen(std::span<const std::string_view> w, const grammar::Umgebung& umgebung) {
  const std::string_view wann = wortText(w);
  if (gleichOhneGross(w.front(), "alle")) {
    return alleNTage(w);
  }
  if (gleichOhneGross(w.front(), "jeden")) {
    return jedenMonat(w);
  }
  if (const auto nte = ordnungszahl(w.front()); nte && w.size() > 1) {
    return wochentagImMonat(*nte, w);
  }
  // A name is a weekday or a phase; a number begins a day. A name that fits neither costs
  // the grammar its search for a near name, so each is asked only where it may fit.
  const bool einWort = w.size() == 1;
  std::optional<grammar::Gelesen<int>> wtag;
  std::optional<grammar::Gelesen<int>> phase;
  if (!grammar::teile::istZahlartig(w.front())) {
    if (einWort) {
      wtag = grammar::wochentagAusName(wann);
      if (wtag->ok()) {
        return Regel{.art = Art::woechentlich, .wtag = klein(**wtag)};
      }
    }
    phase = grammar::phaseAusName(wann);
    if (phase->ok()) {
      return Regel{.art = Art::phase, .phase = klein(**phase)};
    }
  }
  const grammar::Gelesen<grammar::Tag> tag = grammar::tagLesen(w, umgebung);
  if (tag.ok()) {
    const Teil<calendar::Tagesnummer> einmal = fest(wann, tag, umgebung);
    if (!einmal.ok()) {
      return einmal.grund;
    }
    return Regel{.art = Art::einmal, .nummer = *einmal.wert};
  }
  // No year ("28. Rahja") or no date at all ("28.Rahja" is one word): a day of every year?
  const grammar::Fehlerart art = tag.fehler().art;
  const bool ohneJahr = art == grammar::Fehlerart::jahrFehlt || art == grammar::Fehlerart::keinDatum;
  std::optional<grammar::Gelesen<grammar::TagImJahr>> imJahr;
  if (ohneJahr) {
    imJahr = grammar::tagImJahrLesen(w, wann);
    if (imJahr->ok()) {
      return Regel{.art = Art::jaehrlich, .tag = klein((*imJahr)->tag), .mon = klein((*imJahr)->mon)};
    }
  }
  if (auto grund = beinahe(w)) {
    return *std::move(grund);
  }
  if (ohneJahr) {
    const grammar::Fehlerart monat = imJahr->fehler().art;
    if (art == grammar::Fehlerart::jahrFehlt || monat == grammar::Fehlerart::monatUnbekannt ||
        monat == grammar::Fehlerart::monatMehrdeutig || monat == grammar::Fehlerart::namenlosUnbekannt) {
      return monat == grammar::Fehlerart::keinDatum ? keineArt(wann) : lesegrundVon(imJahr->fehler());
    }
  }
  // A single word near a weekday's or a phase's name is told which one was meant.
  if (wtag && grammar::gemeint(wtag->fehler())) {
    return wtag->fehler();
  }
  if (einWort && phase && grammar::gemeint(phase->fehler())) {
    return phase->fehler();
  }
  // A word that looks like a date is told the forms of a date; anything else the kinds.
  if (art == grammar::Fehlerart::keinDatum && !(einWort && grammar::teile::istZahlartig(wann))) {
    return keineArt(wann);
  }
  return tag.fehler();
}

// "bis TAG" after a day of every year, the TAG without its year: a span of every year. The
// words of that day end where the next limit begins.
std::optional<Regel> jaehrlicheSpanne(const Regel& anfang, std::span<const std::string_view> w, std::size_t& naechste,
                                      const grammar::Umgebung& umgebung) {
  if (anfang.art != Art::jaehrlich || w.empty() || !gleichOhneGross(w.front(), bisWort)) {
    return std::nullopt;
  }
  std::size_t ende = 1;
  while (ende < w.size() && !istGrenzwort(w[ende])) {
    ++ende;
  }
  const std::span<const std::string_view> tagworte = w.subspan(1, ende - 1);
  if (tagworte.empty() || grammar::tagLesen(tagworte, umgebung).ok()) {
    return std::nullopt;  // a day with its year: the limit of every year's day
  }
  const grammar::Gelesen<grammar::TagImJahr> bis = grammar::tagImJahrLesen(tagworte, wortText(tagworte));
  if (!bis.ok()) {
    return std::nullopt;
  }
  const int von = calendar::indexVon(anfang.tag, anfang.mon);
  const int abstand = calendar::indexVon(bis->tag, bis->mon) - von;
  Regel spanne = anfang;
  spanne.art = Art::jaehrlicheSpanne;
  spanne.schritt = (abstand < 0 ? abstand + calendar::tageJeJahr : abstand) + 1;
  naechste = ende;
  return spanne;
}

// A WANN: its kind, then its limits.
Teil<Regel> wannLesen(std::string_view wann, const grammar::Umgebung& umgebung) {
  const Worte w = grammar::worte::woerter(wann);
  std::size_t grenzeAb = 1;
  while (grenzeAb < w.size() && !istGrenzwort(w[grenzeAb])) {
    ++grenzeAb;
  }
  if (istGrenzwort(w.front())) {
    return keineArt(wann);
  }
  Teil<Regel> regel = regelLesen(std::span(w).first(grenzeAb), umgebung);
  if (!regel.ok()) {
    return regel;
  }
  std::size_t danach = 0;
  if (auto spanne = jaehrlicheSpanne(*regel.wert, std::span(w).subspan(grenzeAb), danach, umgebung)) {
    regel = *spanne;
    grenzeAb += danach;
  }
  const Teil<Grenzen> grenzen = grenzenLesen(std::span(w).subspan(grenzeAb), umgebung);
  if (!grenzen.ok()) {
    return grenzen.grund;
  }
  Regel& r = *regel.wert;
  if (r.art == Art::einmal && grenzen.wert->bis && !grenzen.wert->ab) {
    // "3. Rahja 1040 BF bis 5. Rahja 1040 BF": each day of the span.
    if (*grenzen.wert->bis < r.nummer) {
      return lesegrundVon(Grund::spanneVerkehrt);
    }
    r.art = Art::spanne;
    r.ab = r.nummer;
    r.bis = *grenzen.wert->bis;
    return regel;
  }
  if (r.art == Art::einmal && (grenzen.wert->ab || grenzen.wert->bis)) {
    return lesegrundVon(Grund::einzelnerTag, wortText(std::span(w).first(grenzeAb)));
  }
  if (r.art == Art::alleNTage && !grenzen.wert->ab) {
    return lesegrundVon(Grund::ersterTagFehlt, wortText(std::span(w).first(grenzeAb)));
  }
  r.ab = grenzen.wert->ab.value_or(calendar::ersterTag);
  r.bis = grenzen.wert->bis.value_or(calendar::letzterTag);
  return regel;
}

}  // namespace

std::optional<Zeilenteile> zeilenteile(std::string_view inhalt) {
  const std::size_t doppelpunkt = inhalt.find(':');
  if (doppelpunkt == std::string_view::npos) {
    return std::nullopt;
  }
  return Zeilenteile{platform::ohneRaender(inhalt.substr(0, doppelpunkt)),
                     platform::ohneRaender(inhalt.substr(doppelpunkt + 1))};
}

bool istKampagnentag(std::string_view wann) { return gleichOhneGross(wann, kampagnentagWort); }

bool istKalenderdatei(std::string_view wann) { return gleichOhneGross(wann, "Kalenderdatei"); }

std::optional<std::string_view> ohneGeheim(std::string_view inhalt) {
  const auto teile = zeilenteile(inhalt);
  if (!teile || !gleichOhneGross(teile->wann, geheimWort)) {
    return std::nullopt;
  }
  return teile->text;
}

std::optional<Zeilenteile> eintragsteile(std::string_view inhalt) {
  auto teile = zeilenteile(ohneGeheim(inhalt).value_or(inhalt));
  if (!teile || teile->wann.empty() || teile->text.empty()) {
    return std::nullopt;
  }
  return teile;
}

namespace {

// The line with neu in place of alt, a view into it.
std::string mitTeil(std::string_view inhalt, std::string_view alt, std::string_view neu) {
  const auto anfang = static_cast<std::size_t>(alt.data() - inhalt.data());
  return fmt::format("{}{}{}", inhalt.substr(0, anfang), neu, inhalt.substr(anfang + alt.size()));
}

}  // namespace

std::optional<std::string> mitWann(std::string_view inhalt, std::string_view wann) {
  const auto teile = eintragsteile(inhalt);
  return teile ? std::optional(mitTeil(inhalt, teile->wann, wann)) : std::nullopt;
}

std::optional<std::string> mitText(std::string_view inhalt, std::string_view text) {
  const auto teile = eintragsteile(inhalt);
  return teile ? std::optional(mitTeil(inhalt, teile->text, text)) : std::nullopt;
}

Zeilenwert zeileLesen(std::string_view inhalt, const grammar::Umgebung& umgebung) {
  // The file is shared between machines: a short date means one day on every one of them,
  // the German day.month.year of the file's language (ISO reads under every format).
  const grammar::Umgebung deutsch{platform::deutschesFormat, umgebung.diesesJahr, umgebung.heute};
  if (!gueltigesUtf8(inhalt)) {
    return Unlesbar{lesegrundVon(Grund::keinUtf8)};
  }
  const std::string_view kern = platform::ohneRaender(inhalt);
  if (kern.empty() || kern.starts_with('#')) {
    return Kommentar{};
  }
  // A secret is an entry like any other behind its word.
  const std::optional<std::string_view> geheim = ohneGeheim(kern);
  const auto teile = zeilenteile(geheim.value_or(kern));
  if (geheim && (geheim->empty() || (teile && (istKampagnentag(teile->wann) || istKalenderdatei(teile->wann))))) {
    return Unlesbar{lesegrundVon(Grund::geheimOhneEintrag)};
  }
  if (!teile) {
    return Unlesbar{lesegrundVon(Grund::ohneDoppelpunkt, kern)};
  }
  if (teile->wann.empty()) {
    return Unlesbar{lesegrundVon(Grund::wannFehlt)};
  }
  if (istKampagnentag(teile->wann)) {
    if (teile->text.empty()) {
      return Unlesbar{lesegrundVon(Grund::kampagnentagOhneTag)};
    }
    const Teil<calendar::Tagesnummer> tag = festerTag(grammar::worte::woerter(teile->text), deutsch);
    if (!tag.ok()) {
      return Unlesbar{tag.grund};
    }
    return Tagzeile{*tag.wert};
  }
  if (istKalenderdatei(teile->wann)) {
    if (teile->text.empty()) {
      return Unlesbar{lesegrundVon(Grund::kalenderdateiOhnePfad)};
    }
    return Kalenderzeile{teile->text};
  }
  // A line that reads as no entry but was meant to set the campaign's day is told so.
  const auto unlesbar = [&teile](Lesegrund grund) {
    return Unlesbar{fastKampagnentag(teile->wann) ? lesegrundVon(Grund::kampagnentagVertippt, teile->wann)
                                                  : std::move(grund)};
  };
  if (teile->text.empty()) {
    return unlesbar(lesegrundVon(Grund::textFehlt));
  }
  Teil<Regel> regel = wannLesen(teile->wann, deutsch);
  if (!regel.ok()) {
    return unlesbar(std::move(regel.grund));
  }
  return Eintragszeile{*regel.wert, teile->text, geheim.has_value()};
}

}  // namespace campaign
