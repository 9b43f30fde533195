#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "calendar/tadat.hpp"

// The fixed vocabulary of the Aventurian calendar. The reckoning yields indices into these
// tables; their order is part of the calendar.
namespace calendar {

inline constexpr std::array<std::string_view, 7> wochentage{"Erdtag",   "Markttag",  "Praiostag", "Rohalstag",
                                                            "Feuertag", "Wassertag", "Windstag"};

// Month 12 in the singular: it follows a day number ("3. Tag des Namenlosen").
inline constexpr std::array<std::string_view, 13> monate{
    "Praios", "Rondra", "Efferd",  "Travia",   "Boron", "Hesinde",           "Firun",
    "Tsa",    "Phex",   "Peraine", "Ingerimm", "Rahja", "Tag des Namenlosen"};

// The months as the month list offers them: month 12 in the plural.
inline constexpr std::array<std::string_view, 13> monatsliste{"Praios",
                                                              "Rondra",
                                                              "Efferd",
                                                              "Travia",
                                                              "Boron",
                                                              "Hesinde",
                                                              "Firun",
                                                              "Tsa",
                                                              "Phex",
                                                              "Peraine",
                                                              "Ingerimm",
                                                              "Rahja",
                                                              "Tage des Namenlosen"};

inline constexpr int tageJeMonat = 30;
inline constexpr int namenloseTage = 5;
inline constexpr int namenloserMonat = 12;

// Days in a month: 30, and 5 in the Nameless Days.
constexpr int monatslaenge(int mon) { return mon == namenloserMonat ? namenloseTage : tageJeMonat; }

inline constexpr std::array<std::string_view, 7> zyklus7{"Simia", "Horas", "Ucuri", "Nandus", "Kor", "Marbo", "Aves"};
inline constexpr std::array<std::string_view, 6> zyklus6{"Horas", "Simia", "Levthan", "Kor", "Ucuri", "Marbo"};
inline constexpr std::array<std::string_view, 5> zyklus5{"Simia", "Aves", "Kor", "Ucuri", "Marbo"};
inline constexpr std::array<std::string_view, 4> madaphasen{"Tote Mada", "Kelch", "Rad", "Helm"};

// The sign of each moon phase, as every sheet draws it on the day the phase begins: the lit
// part filled, so the new moon is an empty circle, the waxing Kelch lit on the right, the
// full moon ("Rad") filled.
inline constexpr std::array<std::string_view, 4> madaphasenZeichen{"○", "◑", "●", "◐"};

// One holiday row: the days vonTag..bisTag (inclusive) of month mon.
struct Feiertag {
  int vonTag;
  int bisTag;
  int mon;
  std::string_view text;
};

inline constexpr std::array<Feiertag, 40> feiertage{{
    {1, 1, 0, "Sommersonnenwende"},
    {2, 2, 0, "Praiosfest"},
    {3, 3, 0, "Greifenfest"},
    {5, 5, 1, "Tag des Schwurs"},
    {6, 9, 1, "Nationalfeiertag"},
    {15, 15, 1, "Schwertfest"},
    {16, 16, 1, "Schwertfest"},
    {1, 1, 2, "Tag des Wassers"},
    {16, 16, 2, "Nebelfest"},
    {30, 30, 2, "Fischerfest und Prüfungsfest"},
    {1, 1, 3, "Tag der Heimkehr, Fest der eingebrachten Früchte"},
    {2, 2, 3, "Fest der eingebrachten Früchte"},
    {3, 3, 3, "Fest der eingebrachten Früchte"},
    {4, 4, 3, "Tag der Helden"},
    {12, 12, 3, "Tag der Treue"},
    {29, 29, 3, "Tag des Hl. Gilborn"},
    {1, 1, 4, "Totenfest"},
    {30, 30, 4, "Tag des großen Schlafes"},
    {7, 7, 5, "Rohals Verhüllung"},
    {30, 30, 5, "Erleuchtungsfest"},
    {1, 1, 6, "Tag der Jagd"},
    {30, 30, 6, "Tag der Ifirn"},
    {30, 30, 7, "Tag der Erneuerung"},
    {1, 1, 8, "Tag der Erneuerung"},
    {16, 16, 8, "Tag des Phex"},
    {24, 24, 8, "Glückstag"},
    {30, 30, 8, "Versenkungsfest"},
    {1, 1, 9, "Saatfest"},
    {4, 4, 9, "Tag der Hl. Thalionmel"},
    {1, 1, 10, "Tag des Feuers"},
    {8, 8, 10, "Tag des Aufbruchs"},
    {21, 21, 10, "Tag der Waffenschmiede"},
    {22, 22, 10, "Schlacht an der Trollpforte"},
    {1, 7, 11, "Fest der Freuden"},
    {30, 30, 11, "Reinigungsfest"},
    {1, 1, 12, "Isyahadin"},
    {2, 2, 12, "Aphestadil"},
    {3, 3, 12, "Rahastes"},
    {4, 4, 12, "Madaraestra"},
    {5, 5, 12, "Shihayazad"},
}};

// The era words, in the order of Aera.
inline constexpr std::array<std::string_view, 2> aeraWorte{"vor", "nach"};
constexpr std::string_view aeraWort(Aera aera) { return aeraWorte.at(static_cast<std::size_t>(aera)); }
// The era of a word as the window passes it on: "vor", and "nach" for every other word.
constexpr Aera aeraVon(std::string_view wort) { return wort == aeraWort(Aera::vor) ? Aera::vor : Aera::nach; }

// The holiday rows of a month. The table is ordered by month, so each month's rows stand
// together; where they begin and end is found once, at compile time.
struct NachMonat {
  constexpr bool operator()(const Feiertag& a, const Feiertag& b) const { return a.mon < b.mon; }
};
static_assert(std::is_sorted(feiertage.begin(), feiertage.end(), NachMonat{}));
namespace detail {
inline constexpr auto monatsanfaenge = [] {
  std::array<std::size_t, monate.size() + 1> anfang{};
  for (std::size_t mon = 0; mon <= monate.size(); ++mon) {
    anfang.at(mon) = static_cast<std::size_t>(
        std::find_if(feiertage.begin(), feiertage.end(),
                     [mon](const Feiertag& zeile) { return static_cast<std::size_t>(zeile.mon) >= mon; }) -
        feiertage.begin());
  }
  return anfang;
}();
}  // namespace detail
constexpr std::span<const Feiertag> feiertageIm(int mon) {
  const auto m = static_cast<std::size_t>(mon);
  return std::span(feiertage).subspan(detail::monatsanfaenge.at(m),
                                      detail::monatsanfaenge.at(m + 1) - detail::monatsanfaenge.at(m));
}

// True when the row holds that day of its month.
constexpr bool enthaelt(const Feiertag& zeile, int tag) { return zeile.vonTag <= tag && tag <= zeile.bisTag; }

// Calls mitText(text) for each holiday row that holds the day, in table order.
template <typename MitText>
constexpr void fuerJedenFeiertag(int tag, int mon, MitText mitText) {
  for (const Feiertag& zeile : feiertageIm(mon)) {
    if (enthaelt(zeile, tag)) {
      mitText(zeile.text);
    }
  }
}

}  // namespace calendar
