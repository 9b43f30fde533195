#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/kalender.hpp"
#include "campaign/lesegrund.hpp"
#include "campaign/regel.hpp"
#include "grammar/umgebung.hpp"

// One line of the campaign file, read with the players' grammar:
//   # …, a blank line                a comment
//   Kampagnentag: TAG                 the campaign's day
//   Kalenderdatei: PFAD               the players' calendar file, kept current by every change
//   WANN: TEXT                        an entry; WANN is one of
//     28. Rahja 1033 BF, 2010-12-24   once (any day the grammar reads, with its year)
//     28. Rahja                       every year
//     jeden 15.                       every month that has that day
//     Windstag                        every week
//     erster Erdtag im Rondra         every year: erster .. fünfter, letzter; also "im
//                                     Namenlosen", "in den Tagen des Namenlosen"
//     Rad, vollmond, neumond          each day that moon phase begins
//     alle 10 Tage ab TAG             that day and every 10th after it
//     3. Rahja 1040 BF bis 5. Rahja 1040 BF   each day of that span, once
//     3. Rahja bis 5. Rahja           each day of that span, every year (28. Rahja bis
//                                     2. Praios runs through the Nameless Days)
//   and a repeating WANN may end in "ab TAG" and/or "bis TAG" (inclusive).
//   geheim: WANN: TEXT                an entry of any kind, the game master's alone
namespace campaign {

struct Kommentar {
  friend bool operator==(const Kommentar&, const Kommentar&) = default;
};
struct Tagzeile {
  calendar::Tagesnummer nummer;
  friend bool operator==(const Tagzeile&, const Tagzeile&) = default;
};
struct Kalenderzeile {
  std::string_view pfad;  // in the line read, without surrounding blanks, never empty
  friend bool operator==(const Kalenderzeile&, const Kalenderzeile&) = default;
};
struct Eintragszeile {
  Regel regel;
  std::string_view text;  // in the line read, without surrounding blanks, never empty
  bool geheim = false;    // the line began with "geheim:"
  friend bool operator==(const Eintragszeile&, const Eintragszeile&) = default;
};
// A line that cannot be read, and why.
struct Unlesbar {
  Lesegrund grund;
  friend bool operator==(const Unlesbar&, const Unlesbar&) = default;
};
using Zeilenwert = std::variant<Kommentar, Tagzeile, Kalenderzeile, Eintragszeile, Unlesbar>;

// What the line says (its text a view into it). A short date is read as the German day.month.year whatever the
// user's format, since the file is shared between machines; a day that depends on today
// ("heute", "24.12." without its year) is refused, since the file is kept for years. The
// environment gives today.
Zeilenwert zeileLesen(std::string_view inhalt, const grammar::Umgebung& umgebung);

// The parts of a line with a ":": what comes before the first one and what after it,
// without surrounding blanks, as views into the line.
struct Zeilenteile {
  std::string_view wann;
  std::string_view text;
};
std::optional<Zeilenteile> zeilenteile(std::string_view inhalt);

// True when the part before the ":" names the campaign's day.
bool istKampagnentag(std::string_view wann);
// True when the part before the ":" names the players' calendar file.
bool istKalenderdatei(std::string_view wann);

// The word that makes an entry secret, before its own "WANN: TEXT".
inline constexpr std::string_view geheimWort = "geheim";

// The line after "geheim:", where it begins with that; none otherwise.
std::optional<std::string_view> ohneGeheim(std::string_view inhalt);

// The WANN and the TEXT of an entry's line, behind its "geheim:" where it has one, as views
// into the line; none where either is missing.
std::optional<Zeilenteile> eintragsteile(std::string_view inhalt);

// The entry's line with another WANN, or another TEXT, in place of its own: every other byte
// (the blanks around each part, "geheim:", the other part as written) stays, so that a change
// of the file touches no more than what the user changed. None where the line has no
// "WANN: TEXT".
std::optional<std::string> mitWann(std::string_view inhalt, std::string_view wann);
std::optional<std::string> mitText(std::string_view inhalt, std::string_view text);

}  // namespace campaign
