/*
 * Builds month and year sheets and derives their legends. A month's days are filled first; its
 * weeks, holiday spans and earthly span are then read off that list, and a year is its months in
 * table order. Stepping by months or years goes through one running month count, so crossing a
 * year's end needs no special case. A legend is computed from the sheet as it stands when asked,
 * so events must be in the days beforehand to appear in it.
 */
#include "calendar/blatt.hpp"

#include <algorithm>

#include "calendar/rechnung.hpp"

namespace calendar {

namespace {

inline constexpr int monateJeJahr = static_cast<int>(monate.size());

// Every entry a legend may have, in its order, with the words it explains its mark with.
inline constexpr std::array<Legendeneintrag, 6> legendeneintraege{{
    {Marke::feiertag, "Feiertag"},
    {Marke::ereignis, "Ereignis"},
    {Marke::feiertagUndEreignis, "Feiertag und Ereignis"},
    {Marke::geheim, "geheim"},
    {Marke::kampagnentag, "Kampagnentag"},
    {Marke::kampagnentagMitZeichen, "Kampagnentag mit Feiertag oder Ereignis"},
}};

// Where the campaign's day lies in a sheet, and whether it has a holiday or events there.
struct Kampagnentagsort {
  bool imBlatt = false;
  // True only together with imBlatt, as ortIn sets both from the same found day.
  bool mitZeichen = false;
};

Legende legendeMit(bool ereignisse, bool geheime, Kampagnentagsort kampagnentag) {
  Legende legende;
  for (const Legendeneintrag& eintrag : legendeneintraege) {
    // The default stands for the two event marks, whose cases below just break; the other cases
    // overwrite it. With events but none secret, and no campaign day, the legend holds Feiertag,
    // Ereignis, and Feiertag und Ereignis.
    bool gezeigt = ereignisse;
    switch (eintrag.marke) {
      case Marke::feiertag:
        gezeigt = true;
        break;
      case Marke::geheim:
        gezeigt = geheime;
        break;
      case Marke::kampagnentag:
        gezeigt = kampagnentag.imBlatt;
        break;
      case Marke::kampagnentagMitZeichen:
        gezeigt = kampagnentag.mitZeichen;
        break;
      case Marke::ereignis:
      case Marke::feiertagUndEreignis:
        break;
    }
    if (gezeigt) {
      legende.eintraege.push_back(eintrag);
    }
  }
  return legende;
}

bool hatEreignisse(const Monatsblatt& monat) {
  return std::ranges::any_of(monat.tage, [](const Kalendertag& tag) { return !tag.ereignisse.empty(); });
}

Kampagnentagsort ortIn(const Monatsblatt& monat, std::optional<Tagesnummer> tag) {
  // No day given and a day outside the month both end as nullptr, so both flags stay false.
  const Kalendertag* gefunden = tag ? monat.tagMit(*tag) : nullptr;
  return {.imBlatt = gefunden != nullptr,
          .mitZeichen = gefunden != nullptr && (!gefunden->feiertage.empty() || !gefunden->ereignisse.empty())};
}

bool hatGeheime(const Monatsblatt& monat) {
  return std::ranges::any_of(
      monat.tage, [](const Kalendertag& tag) { return std::ranges::any_of(tag.ereignisse, &Ereignis::geheim); });
}

// Each day under its weekday; a new week where the weekdays start over.
std::vector<Woche> wochenVon(const std::vector<Kalendertag>& tage) {
  std::vector<Woche> wochen;
  for (std::size_t i = 0; i < tage.size(); ++i) {
    const auto spalte = static_cast<std::size_t>(tage[i].tag.wtag);
    // Compares with the day before, so the days must be consecutive. After the last weekday comes
    // column 0, which is not greater, and a week begins; a month starting in the last column thus
    // has one day in its first week.
    if (wochen.empty() || (i > 0 && spalte <= static_cast<std::size_t>(tage[i - 1].tag.wtag))) {
      wochen.emplace_back();
    }
    wochen.back().at(spalte) = i;
  }
  return wochen;
}

// Neighbouring days of the same holiday text make one span.
std::vector<Feiertagsspanne> feiertagsspannen(const std::vector<Kalendertag>& tage) {
  std::vector<Feiertagsspanne> spannen;
  for (const Kalendertag& tag : tage) {
    for (const std::string_view text : tag.feiertage) {
      // Searches all spans, not just the last, because holidays can overlap. A text on days 1, 2
      // and 4 gives the spans 1–2 and 4–4, since 2 + 1 is not 4. Spans come out ordered by first
      // day.
      const auto fortsetzung = std::find_if(spannen.begin(), spannen.end(), [&](const Feiertagsspanne& s) {
        return s.text == text && s.bis + 1 == tag.tag.tag;
      });
      if (fortsetzung != spannen.end()) {
        fortsetzung->bis = tag.tag.tag;
      } else {
        spannen.push_back({tag.tag.tag, tag.tag.tag, text});
      }
    }
  }
  return spannen;
}

// The month of a count as the count of months since the earthly year 0, and back.
int monatszahl(Tagesnummer tagImMonat) {
  const TAdat tag = tagAusNummer(tagImMonat);
  return irdischesJahr(tag.jahr, tag.vor) * monateJeJahr + tag.mon;
}

std::optional<Tagesnummer> monatsanfang(long monatszahl) {
  // The quotient must be rounded down for counts below 0: -1 is year -1, mon 12, where truncation
  // would give year 0, mon -1. Count 29 is year 2, mon 3.
  const long jahr = abgerundetGeteilt(monatszahl, monateJeJahr);
  const long mon = monatszahl - jahr * monateJeJahr;
  // Multiplying by the full month length works because the one shorter month comes last in the
  // year.
  const long anfang = jahr * tageJeJahr + mon * tageJeMonat;
  // Checked while still a long, before the cast narrows it.
  if (anfang < ersterTag || anfang > letzterTag) {
    return std::nullopt;
  }
  return static_cast<Tagesnummer>(anfang);
}

}  // namespace

const Kalendertag* Monatsblatt::tagMit(Tagesnummer nummer) const {
  // The empty check comes first, as erster() and letzter() read the ends of tage.
  if (tage.empty() || nummer < erster() || nummer > letzter()) {
    return nullptr;
  }
  // Position equals distance from the first day, which holds while tage has consecutive numbers
  // without gaps. The pointer refers into tage and is invalid once that vector reallocates.
  return &tage[static_cast<std::size_t>(nummer - erster())];
}

// With seven weekdays, the five Nameless Days touch one or two weeks but get 5 rows; a 30-day
// month spread over 6 weeks keeps 6.
std::size_t Monatsblatt::wochenzeilen() const { return std::max(wenigstensWochen, wochen.size()); }

Monatsblatt monatsblatt(int mon, int jahr, Aera aera) {
  Monatsblatt blatt{.mon = mon, .jahr = jahr, .aera = aera, .tage = {}, .wochen = {}, .feiertage = {}, .irdisch = {}};
  const Tagesnummer erster = tagesnummer(TAdat{.tag = 1, .mon = mon, .jahr = jahr, .vor = aera});
  const int laenge = monatslaenge(mon);
  blatt.tage.reserve(static_cast<std::size_t>(laenge));
  for (int i = 0; i < laenge; ++i) {
    blatt.tage.push_back(kalendertag(erster + i));
  }
  blatt.wochen = wochenVon(blatt.tage);
  blatt.feiertage = feiertagsspannen(blatt.tage);
  const auto& anfang = blatt.tage.front().irdisch;
  const auto& ende = blatt.tage.back().irdisch;
  // Both ends need an earthly date; a month with only one of them gets no span.
  if (anfang && ende) {
    blatt.irdisch = IrdischeTage{anfang->erster, ende->letzter};
  }
  return blatt;
}

Monatsblatt monatsblattVon(Tagesnummer tagImMonat) {
  const TAdat tag = tagAusNummer(tagImMonat);
  return monatsblatt(tag.mon, tag.jahr, tag.vor);
}

std::optional<Tagesnummer> monatNach(Tagesnummer tagImMonat, int monate) {
  // The day within the month is dropped here. One step on from mon 12 gives the next year's mon 0.
  return monatsanfang(static_cast<long>(monatszahl(tagImMonat)) + monate);
}

std::optional<Tagesnummer> jahrNach(Tagesnummer tagImMonat, int jahre) {
  return monatsanfang(static_cast<long>(monatszahl(tagImMonat)) + static_cast<long>(jahre) * monateJeJahr);
}

Jahresblatt jahresblatt(int jahr, Aera aera) {
  Jahresblatt blatt{.jahr = jahr, .aera = aera, .monate = {}, .irdischesJahr = {}};
  blatt.monate.reserve(monate.size());
  for (int mon = 0; mon < monateJeJahr; ++mon) {
    blatt.monate.push_back(monatsblatt(mon, jahr, aera));
  }
  // Taken from the first day of the first month, so the year stays empty when that month has no
  // earthly span.
  if (const auto& neujahr = blatt.monate.front().irdisch) {
    blatt.irdischesJahr = platform::jahrVon(neujahr->erster);
  }
  return blatt;
}

// The lines hold views of the texts, not copies, so they must not outlive the storage behind the
// day's texts.
std::vector<Zellzeile> zellzeilen(const Kalendertag& tag) {
  std::vector<Zellzeile> zeilen;
  zeilen.reserve(tag.feiertage.size() + tag.ereignisse.size());
  for (const std::string_view feiertag : tag.feiertage) {
    zeilen.push_back({feiertag, true});
  }
  for (const Ereignis& ereignis : tag.ereignisse) {
    zeilen.push_back({.text = ereignis.text, .geheim = ereignis.geheim});
  }
  return zeilen;
}

bool Legende::hat(Marke marke) const {
  return std::ranges::any_of(eintraege, [marke](const Legendeneintrag& e) { return e.marke == marke; });
}

Legende legende(const Monatsblatt& monat, std::optional<Tagesnummer> kampagnentag) {
  return legendeMit(hatEreignisse(monat), hatGeheime(monat), ortIn(monat, kampagnentag));
}

Legende legende(const Jahresblatt& jahr, std::optional<Tagesnummer> kampagnentag) {
  Kampagnentagsort ort;
  for (const Monatsblatt& monat : jahr.monate) {
    // A month without the day must not overwrite the place found in another, so misses are
    // skipped.
    if (const Kampagnentagsort hier = ortIn(monat, kampagnentag); hier.imBlatt) {
      ort = hier;
    }
  }
  return legendeMit(std::ranges::any_of(jahr.monate, hatEreignisse), std::ranges::any_of(jahr.monate, hatGeheime), ort);
}

}  // namespace calendar
