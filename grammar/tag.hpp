#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calendar/kalender.hpp"
#include "calendar/tadat.hpp"
#include "grammar/fehler.hpp"
#include "grammar/umgebung.hpp"
#include "platform/datum.hpp"

// A day as players write one.
namespace grammar {

// A day read: its values, the calendar it was written in, and its earthly date: the date
// as written for an earthly day, else the day's first earthly date; none before the earthly
// year 1 and after 9999.
struct Tag {
  calendar::TAdat werte;
  Kalender kalender = Kalender::irdisch;
  std::optional<platform::Datum> irdisch;

  [[nodiscard]] calendar::Tagesnummer nummer() const { return calendar::tagesnummer(werte); }
  friend bool operator==(const Tag&, const Tag&) = default;
};

// One day, in any of the forms players write:
//   24.12.2010, 2010-12-24        an earthly date (short date format, ISO); without a blank
//                                 inside, an input is always read so
//   24. Dezember 2010, 24 Dez.    an earthly date with a German month name (no year: this year)
//   heute, gestern, morgen        earthly days around today
//   28. Rahja 1033 [ÄRA]          an Aventurian day; the era "vor", "nach", "BF", "v. BF",
//                                 "nach Bosparans Fall", ...; "nach" when none is written
//   Windstag, 28. Rahja 1033 nach Bosparans Fall
//                                 the program's own date line; a weekday in front must be right
//   kampagnentag, KT              the campaign's day (umgebung.kampagnentag), an Aventurian day;
//                                 a fault where the environment has none
// and after any of them, or alone (from the campaign's day where the environment has one, else
// from today), a shift "+N" or "-N": the day N days later or earlier in the calendar the day
// was written in.
Gelesen<Tag> tagLesen(std::string_view text, const Umgebung& umgebung);

// True where the word names the campaign's day: "kampagnentag" or "KT", in any case.
bool istKampagnentag(std::string_view wort);

// True where tagLesen counts the text's day from the campaign's day: its word, with a shift
// or without, or a shift alone where the environment has a campaign day.
bool vomKampagnentag(std::string_view text, const Umgebung& umgebung);

// The same, of the words of a text (worte::woerter) a caller has split already: as
// tagLesen(teile::wortText(woerter)).
Gelesen<Tag> tagLesen(std::span<const std::string_view> woerter, const Umgebung& umgebung);

// The day of the values, as written in the Aventurian calendar, with its first earthly date.
Tag aventurischerTag(const calendar::TAdat& werte);

// The day of an earthly date, as written in the earthly calendar.
Tag irdischerTag(platform::Datum datum);

// The signed number of days from a to b: earthly days when both were written as earthly
// days, otherwise Aventurian days (365 to a year, the leap day of the earth not counted).
int tageZwischen(const Tag& a, const Tag& b);

}  // namespace grammar
