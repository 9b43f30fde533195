/*
 * Turns a running day count into a calendar day. The count is split into earthly year and day
 * index, from which Aventurian values and earthly dates are derived separately; kalendertag joins
 * both, adds moon phase and holidays, and leaves the events empty.
 */
#include "calendar/kalender.hpp"

#include "calendar/tabellen.hpp"

namespace calendar {

namespace {

// The earthly year and day index of a count; the days before the earthly year 0 keep
// indices 0..364.
struct JahrUndIndex {
  int irdischesJahr;
  int index;
};
constexpr JahrUndIndex jahrUndIndex(Tagesnummer nummer) {
  // Rounding down keeps the index in 0..364 for negative counts: -1 gives year -1, index 364, not
  // year 0, index -1.
  const auto jahr = static_cast<int>(abgerundetGeteilt(nummer, tageJeJahr));
  return {jahr, nummer - jahr * tageJeJahr};
}

}  // namespace

TAdat tagAusNummer(Tagesnummer nummer) {
  const auto [irdisch, index] = jahrUndIndex(nummer);
  const AeraUndJahr aera = aeraUndJahr(irdisch);
  return tageswerteAusIndex(index, irdisch, aera.aera, aera.jahr);
}

std::optional<IrdischeTage> irdischeTage(Tagesnummer nummer) {
  const auto [irdisch, index] = jahrUndIndex(nummer);
  const auto neujahr = platform::datumAus(irdisch, 1, 1);
  if (!neujahr) {
    return std::nullopt;
  }
  const platform::Datum erster = platform::plusTage(*neujahr, index);
  // Index 364 from 1 January is 30 December in a leap year, so 31 December needs the extra day.
  const bool fuenfterNamenloserImSchaltjahr = kannZweiIrdischeTageHaben(index) && std::chrono::year{irdisch}.is_leap();
  return IrdischeTage{erster, fuenfterNamenloserImSchaltjahr ? platform::plusTage(erster, 1) : erster};
}

Kalendertag kalendertag(Tagesnummer nummer) {
  Kalendertag tag{.nummer = nummer,
                  .tag = tagAusNummer(nummer),
                  .irdisch = irdischeTage(nummer),
                  .phasenbeginn = false,
                  .feiertage = {},
                  .ereignisse = {}};
  // Taking the day before by its count also works on 1 Praios, where it lies in another year with
  // its own offset.
  tag.phasenbeginn = phasenbeginn(tag.tag.phase, tagAusNummer(nummer - 1).phase);
  fuerJedenFeiertag(tag.tag.tag, tag.tag.mon, [&tag](std::string_view text) { tag.feiertage.push_back(text); });
  return tag;
}

}  // namespace calendar
