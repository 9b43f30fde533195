#include "calendar/kalender.hpp"

#include "calendar/tabellen.hpp"

namespace calendar {

namespace {

// The earthly year and day index of a count; the division rounds toward minus infinity,
// so that the days before the earthly year 0 keep indices 0..364.
struct JahrUndIndex {
  int irdischesJahr;
  int index;
};
constexpr JahrUndIndex jahrUndIndex(Tagesnummer nummer) {
  const int jahr = nummer >= 0 ? nummer / tageJeJahr : -((-nummer + tageJeJahr - 1) / tageJeJahr);
  return {jahr, nummer - jahr * tageJeJahr};
}

}  // namespace

TAdat tagAusNummer(Tagesnummer nummer) {
  const auto [irdisch, index] = jahrUndIndex(nummer);
  const AeraUndJahr aera = aeraUndJahr(irdisch);
  return tageswerteAusIndex(index, irdisch, aera.aera, aera.jahr);
}

std::optional<platform::Datum> irdischVon(Tagesnummer nummer) {
  const auto [irdisch, index] = jahrUndIndex(nummer);
  const auto neujahr = platform::datumAus(irdisch, 1, 1);
  if (!neujahr) {
    return std::nullopt;
  }
  return platform::plusTage(*neujahr, index);
}

Kalendertag kalendertag(Tagesnummer nummer) {
  Kalendertag tag{.nummer = nummer,
                  .tag = tagAusNummer(nummer),
                  .irdisch = irdischVon(nummer),
                  .phasenbeginn = false,
                  .feiertage = {}};
  tag.phasenbeginn = tag.tag.phase != tagAusNummer(nummer - 1).phase;
  fuerJedenFeiertag(tag.tag.tag, tag.tag.mon, [&tag](std::string_view text) { tag.feiertage.push_back(text); });
  return tag;
}

Monat monat(int mon, int jahr, Aera aera) {
  Monat blatt{.mon = mon, .jahr = jahr, .aera = aera, .tage = {}};
  const Tagesnummer erster = tagesnummer(TAdat{.tag = 1, .mon = mon, .jahr = jahr, .vor = aera});
  const int laenge = monatslaenge(mon);
  blatt.tage.reserve(static_cast<std::size_t>(laenge));
  for (int i = 0; i < laenge; ++i) {
    blatt.tage.push_back(kalendertag(erster + i));
  }
  return blatt;
}

Monat monatVon(Tagesnummer nummer) {
  const TAdat tag = tagAusNummer(nummer);
  return monat(tag.mon, tag.jahr, tag.vor);
}

Jahr jahr(int jahr, Aera aera) {
  Jahr blatt{.jahr = jahr, .aera = aera, .monate = {}};
  blatt.monate.reserve(monate.size());
  for (int mon = 0; mon <= namenloserMonat; ++mon) {
    blatt.monate.push_back(monat(mon, jahr, aera));
  }
  return blatt;
}

}  // namespace calendar
