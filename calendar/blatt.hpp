#pragma once

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/kalender.hpp"
#include "calendar/tabellen.hpp"
#include "calendar/tadat.hpp"

// The sheet of a month and of a year as values, filled once: the weeks, the holiday spans,
// the earthly span, the legend, the title, stepping. The terminal, HTML, JSON, the window's
// sheet and the print render these and choose glyphs; none of them reckons on its own.
namespace calendar {

inline constexpr std::size_t wochenlaenge = wochentage.size();

// The most weeks a month spans: a 30-day month that begins on the last weekday has that day
// alone in its first week. A grid of so many rows holds every month.
inline constexpr std::size_t hoechstensWochen =
    1 + (static_cast<std::size_t>(tageJeMonat) - 1 + wochenlaenge - 1) / wochenlaenge;
// The fewest weeks a 30-day month spans.
inline constexpr std::size_t wenigstensWochen =
    (static_cast<std::size_t>(tageJeMonat) + wochenlaenge - 1) / wochenlaenge;

// A week of a sheet, a place for each weekday in the weekday table's order: the position of
// that weekday's day in the month's days, or none.
using Woche = std::array<std::optional<std::size_t>, wochenlaenge>;

// Consecutive days of a month with the same holiday text, as one span: "1.–7. Fest der
// Freuden". von and bis are days of the month.
struct Feiertagsspanne {
  int von;
  int bis;
  std::string_view text;
  friend constexpr bool operator==(const Feiertagsspanne&, const Feiertagsspanne&) = default;
};

// What a sheet's signs mean: each moon phase's sign and name, and the name players know the
// new and the full moon by.
struct Phasenlegende {
  std::string_view zeichen;
  std::string_view name;
  std::string_view beiname;  // empty where there is none
};
inline constexpr std::array<Phasenlegende, 4> phasenlegende{{
    {madaphasenZeichen[0], madaphasen[0], "Neumond"},
    {madaphasenZeichen[1], madaphasen[1], ""},
    {madaphasenZeichen[2], madaphasen[2], "Vollmond"},
    {madaphasenZeichen[3], madaphasen[3], ""},
}};

// A month: its days (30, or 5 for the Nameless Days), the weeks they stand in, its holiday
// spans and its earthly span (the first day's first date to the last day's last: a leap
// year's Nameless Days end on 31 December), none where the month has no earthly dates.
struct Monatsblatt {
  int mon = 0;
  int jahr = 1;
  Aera aera = Aera::nach;
  std::vector<Kalendertag> tage;
  std::vector<Woche> wochen;
  std::vector<Feiertagsspanne> feiertage;
  std::optional<IrdischeTage> irdisch;

  // The month as the month list names it: "Tage des Namenlosen".
  [[nodiscard]] std::string_view name() const { return monatsliste.at(static_cast<std::size_t>(mon)); }
  [[nodiscard]] Tagesnummer erster() const { return tage.front().nummer; }
  [[nodiscard]] Tagesnummer letzter() const { return tage.back().nummer; }
  // The day of that number, when it lies in this month.
  [[nodiscard]] const Kalendertag* tagMit(Tagesnummer nummer) const;
  // The rows of the month's grid where it has a page of its own: its weeks, and never fewer
  // than a 30-day month spans, so that the Nameless Days' cells are of a month's size.
  [[nodiscard]] std::size_t wochenzeilen() const;
};

Monatsblatt monatsblatt(int mon, int jahr, Aera aera);

// The month of a day.
Monatsblatt monatsblattVon(Tagesnummer tagImMonat);

// The first day of the month so many months (or, for jahrNach, years) from the month of a
// day, counting the Nameless Days as a month; none beyond the ends of the calendar.
std::optional<Tagesnummer> monatNach(Tagesnummer tagImMonat, int monate);
std::optional<Tagesnummer> jahrNach(Tagesnummer tagImMonat, int jahre);

// A year: its thirteen months and the earthly year it is, where it is one of 1..9999.
struct Jahresblatt {
  int jahr = 1;
  Aera aera = Aera::nach;
  std::vector<Monatsblatt> monate;
  std::optional<int> irdischesJahr;
};

Jahresblatt jahresblatt(int jahr, Aera aera);

// A line of text in a day's cell, beneath its number: a holiday's or an event's.
struct Zellzeile {
  std::string_view text;
  bool feiertag = false;
  bool geheim = false;  // an event the game master's alone
  friend constexpr bool operator==(const Zellzeile&, const Zellzeile&) = default;
};

// The lines of a day's cell: each of its holidays, then each of the campaign's events on it.
std::vector<Zellzeile> zellzeilen(const Kalendertag& tag);

// The marks of a sheet's days that its legend explains beside the moon phases' signs:
// geheim marks each secret event in a day's list of them; kampagnentagMitZeichen is the
// campaign's day where it has a holiday or events, whose marks it keeps beside its own.
enum class Marke : std::uint8_t {
  feiertag,
  ereignis,
  feiertagUndEreignis,
  geheim,
  kampagnentag,
  kampagnentagMitZeichen
};

// The signs the text sheets and the printed year mark a day's events and the campaign's day
// with, in its cell and in the legend.
inline constexpr std::string_view ereigniszeichen = "+";
inline constexpr std::string_view kampagnentagszeichen = "◂";

struct Legendeneintrag {
  Marke marke;
  std::string_view bedeutung;  // "Feiertag und Ereignis"
  friend constexpr bool operator==(const Legendeneintrag&, const Legendeneintrag&) = default;
};

// A sheet's legend beyond the phases' signs, in the order it lists them: the holidays' mark
// on every sheet, the marks of a day's events and of a holiday with events where a day of
// the sheet has events, the secret events' mark where one of them is secret, the campaign's
// day where it lies in the sheet, and after it that day's marks beside its own where it has
// a holiday or events. Each view chooses its glyph for a mark and leaves out the marks it
// does not draw.
struct Legende {
  std::vector<Legendeneintrag> eintraege;
  [[nodiscard]] bool hat(Marke marke) const;
};

Legende legende(const Monatsblatt& monat, std::optional<Tagesnummer> kampagnentag);
Legende legende(const Jahresblatt& jahr, std::optional<Tagesnummer> kampagnentag);

// "6.–9." or "1.": the days of a holiday span, as a {fmt} argument.
struct Spannentage {
  const Feiertagsspanne& spanne;
};

// The legend of the phases as one line, as a {fmt} argument: "○ Tote Mada (Neumond)",
// "◑ Kelch", … joined by trenner.
struct Phasenlegendentext {
  std::string_view trenner;
};

// The titles, as {fmt} arguments: "Rahja 1033 nach Bosparans Fall" and
// "1033 nach Bosparans Fall".
struct Monatstitel {
  const Monatsblatt& blatt;
};
struct Jahrestitel {
  int jahr;
  Aera aera;
};

}  // namespace calendar

template <>
struct fmt::formatter<calendar::Spannentage> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const calendar::Spannentage& t, Kontext& kontext) const {
    return t.spanne.von == t.spanne.bis ? fmt::format_to(kontext.out(), "{}.", t.spanne.von)
                                        : fmt::format_to(kontext.out(), "{}.–{}.", t.spanne.von, t.spanne.bis);
  }
};

template <>
struct fmt::formatter<calendar::Phasenlegendentext> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const calendar::Phasenlegendentext& legende, Kontext& kontext) const {
    typename Kontext::iterator aus = kontext.out();
    for (const calendar::Phasenlegende& phase : calendar::phasenlegende) {
      aus = fmt::format_to(aus, "{}{} {}", &phase == calendar::phasenlegende.data() ? "" : legende.trenner,
                           phase.zeichen, phase.name);
      if (!phase.beiname.empty()) {
        aus = fmt::format_to(aus, " ({})", phase.beiname);
      }
    }
    return aus;
  }
};

template <>
struct fmt::formatter<calendar::Monatstitel> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const calendar::Monatstitel& titel, Kontext& kontext) const {
    return fmt::format_to(kontext.out(), "{} {} {} Bosparans Fall", titel.blatt.name(), titel.blatt.jahr,
                          calendar::aeraWort(titel.blatt.aera));
  }
};

template <>
struct fmt::formatter<calendar::Jahrestitel> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const calendar::Jahrestitel& titel, Kontext& kontext) const {
    return fmt::format_to(kontext.out(), "{} {} Bosparans Fall", titel.jahr, calendar::aeraWort(titel.aera));
  }
};
