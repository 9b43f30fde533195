#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/kalender.hpp"
#include "cli/eingabe.hpp"

// avdatum's queries: the next days on which something happens, and the days between two days.
namespace avdatum {

// What "naechste" looks for: the begin of a moon phase, any holiday, one holiday by name
// (a day holds it when one of its holiday texts, split at ", ", is that name), a weekday.
struct Phase {
  int index;
};
struct IrgendeinFeiertag {};
struct Feiertagsname {
  std::string_view name;
};
struct Wochentag {
  int index;
};
using Wunsch = std::variant<Phase, IrgendeinFeiertag, Feiertagsname, Wochentag>;

// WAS: a moon phase name, "vollmond" (Rad), "neumond" (Tote Mada), "feiertag", a holiday's
// name or a unique prefix of it, or a weekday name; case is ignored. Otherwise the message.
struct WunschOderFehler {
  std::optional<Wunsch> wunsch;
  std::string fehler;
};
WunschOderFehler wunschAus(std::string_view was);

// True when the day is one the wish looks for.
bool passt(const Wunsch& wunsch, const calendar::Kalendertag& tag);

// The words after "naechste": the most leading words that name a wish are WAS, the rest is
// the day to start after (empty for today).
struct NaechsteTeile {
  WunschOderFehler was;
  std::string ab;
};
NaechsteTeile naechsteZerlegen(const std::vector<std::string>& worte);

// The holiday names a wish may give, each once, in table order.
std::vector<std::string_view> feiertagsnamen();

// True when the text names an Aventurian day: one of its words is the start (three letters
// or more) of an Aventurian month's name. Everything else avdatum reads is an earthly day.
bool nenntAventurischenTag(std::string_view text);

// The signed number of days from a to b: earthly days when both were given as earthly
// dates, otherwise Aventurian days (365 to a year). Both must have day values.
int spanne(const Ergebnis& a, bool aIrdisch, const Ergebnis& b, bool bIrdisch);

}  // namespace avdatum
