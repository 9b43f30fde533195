/*
 * Decides on which calendar days a rule occurs, by testing a day's precomputed features against
 * it. A single day goes through merkmale and then trifft; a walk over consecutive days uses
 * Tagesfolge, which hands each day's moon phase on to the next. The search for the next occurrence
 * computes the answer where the kind allows it and otherwise walks day by day with the same test,
 * so both agree. The limits ab and bis are inclusive throughout.
 */
#include "campaign/regel.hpp"

#include <algorithm>

#include "calendar/tabellen.hpp"

namespace campaign {

namespace {

constexpr int wochenlaenge = static_cast<int>(calendar::wochentage.size());

// How many days a day of the year lies after the first day of a yearly span, 0..364: a
// span across the year's end wraps round.
int tageSeitAnfang(const Regel& r, int tag, int mon) {
  // A start at index 360 and a day at index 2 give -358, and adding 365 makes that 7 days into the
  // span.
  const int abstand = calendar::indexVon(tag, mon) - calendar::indexVon(r.tag, r.mon);
  return abstand < 0 ? abstand + calendar::tageJeJahr : abstand;
}

// With a week of seven days, the 7th is still the first of its weekday (6 / 7 + 1) and the 8th the
// second. In a month of 30 days the 24th is a last one, since 24 + 7 passes 30, while the 23rd is
// not.
Tagesmerkmale merkmaleAus(calendar::Tagesnummer nummer, const calendar::TAdat& t, int phaseDavor) {
  return Tagesmerkmale{.nummer = nummer,
                       .tag = t.tag,
                       .mon = t.mon,
                       .wtag = t.wtag,
                       .phase = t.phase,
                       .phasenbeginn = calendar::phasenbeginn(t.phase, phaseDavor),
                       .nte = (t.tag - 1) / wochenlaenge + 1,
                       .letzte = t.tag + wochenlaenge > calendar::monatslaenge(t.mon)};
}

bool trifftOhneGrenzen(const Regel& r, const Tagesmerkmale& t) {
  switch (r.art) {
    case Art::einmal:
      return t.nummer == r.nummer;
    case Art::jaehrlich:
      return t.tag == r.tag && t.mon == r.mon;
    case Art::monatlich:
      return t.tag == r.tag;
    case Art::woechentlich:
      return t.wtag == r.wtag;
    case Art::wochentagImMonat:
      return t.wtag == r.wtag && t.mon == r.mon && (r.nte == letzte ? t.letzte : t.nte == r.nte);
    case Art::phase:
      return t.phasenbeginn && t.phase == r.phase;
    // Days before ab can also leave no remainder, so this relies on trifft checking the limits
    // first; schritt must not be 0.
    case Art::alleNTage:
      return (t.nummer - r.ab) % r.schritt == 0;
    case Art::spanne:
      return true;
    case Art::jaehrlicheSpanne:
      return tageSeitAnfang(r, t.tag, t.mon) < r.schritt;
  }
  return false;
}

}  // namespace

Tagesmerkmale merkmale(calendar::Tagesnummer nummer) {
  return merkmaleAus(nummer, calendar::tagAusNummer(nummer), calendar::tagAusNummer(nummer - 1).phase);
}

Tagesfolge::Tagesfolge(calendar::Tagesnummer erster) : tag_(merkmale(erster)) {}

void Tagesfolge::weiter() {
  const calendar::Tagesnummer n = tag_.nummer + 1;
  tag_ = merkmaleAus(n, calendar::tagAusNummer(n), tag_.phase);
}

bool trifft(const Regel& regel, const Tagesmerkmale& tag) {
  return tag.nummer >= regel.ab && tag.nummer <= regel.bis && trifftOhneGrenzen(regel, tag);
}

std::optional<Lauftage> lauftage(const Regel& regel, calendar::Tagesnummer tag) {
  if (tag < regel.ab || tag > regel.bis) {
    return std::nullopt;
  }
  if (regel.art == Art::spanne) {
    return Lauftage{regel.ab, regel.bis};
  }
  if (regel.art != Art::jaehrlicheSpanne) {
    return std::nullopt;
  }
  const calendar::TAdat t = calendar::tagAusNummer(tag);
  const int seit = tageSeitAnfang(regel, t.tag, t.mon);
  if (seit >= regel.schritt) {
    return std::nullopt;
  }
  // The run is found by stepping back to its first day: with schritt 10, day 1000 at distance 3
  // gives 997 to 1006, then cut to the rule's limits.
  return Lauftage{std::max(regel.ab, tag - seit), std::min(regel.bis, tag - seit + regel.schritt - 1)};
}

bool jaehrlichAbEinemTag(const Regel& regel) {
  // An ab at the calendar's first day is the default and counts as none given, so there is no year
  // to count from.
  return (regel.art == Art::jaehrlich || regel.art == Art::wochentagImMonat) && regel.ab != calendar::ersterTag;
}

std::optional<calendar::Tagesnummer> naechstesVorkommen(const Regel& regel, calendar::Tagesnummer nach,
                                                        calendar::Tagesnummer hoechstens) {
  if (nach >= calendar::letzterTag) {
    return std::nullopt;
  }
  const calendar::Tagesnummer von = std::max(nach + 1, regel.ab);
  const calendar::Tagesnummer bis = std::min(hoechstens, regel.bis);
  if (von > bis) {
    return std::nullopt;
  }
  switch (regel.art) {
    case Art::einmal:
      return regel.nummer >= von && regel.nummer <= bis ? std::optional(regel.nummer) : std::nullopt;
    case Art::spanne:
      return von;
    case Art::alleNTage: {
      // von >= ab, so the division sees no negative distance.
      const long schritte = (static_cast<long>(von - regel.ab) + regel.schritt - 1) / regel.schritt;
      const long tag = regel.ab + schritte * regel.schritt;
      return tag <= bis ? std::optional(static_cast<calendar::Tagesnummer>(tag)) : std::nullopt;
    }
    default:
      break;
  }
  // Every other kind comes back within a few years (the weekdays of the Nameless Days go
  // round in seven), or its "bis" ends the walk first.
  for (Tagesfolge folge(von); folge.tag().nummer <= bis; folge.weiter()) {
    if (trifft(regel, folge.tag())) {
      return folge.tag().nummer;
    }
  }
  return std::nullopt;
}

}  // namespace campaign
