#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "calendar/kalender.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "grammar/umgebung.hpp"

// What players look for on the days to come: the begin of a moon phase, a holiday, a
// weekday.
namespace grammar {

struct Phase {
  int index;
  friend bool operator==(const Phase&, const Phase&) = default;
};
struct IrgendeinFeiertag {
  friend bool operator==(const IrgendeinFeiertag&, const IrgendeinFeiertag&) = default;
};
// A day holds it when one of its holiday texts, split at ", ", is that name.
struct Feiertagsname {
  std::string_view name;
  friend bool operator==(const Feiertagsname&, const Feiertagsname&) = default;
};
struct Wochentag {
  int index;
  friend bool operator==(const Wochentag&, const Wochentag&) = default;
};
using Wunsch = std::variant<Phase, IrgendeinFeiertag, Feiertagsname, Wochentag>;

// A moon phase's name, "vollmond" (Rad), "neumond" (Tote Mada), "feiertag", a holiday's
// name or a weekday's, in any case; or a beginning of three letters or more that fits one of
// them alone. A full name always wins; an ambiguous beginning is refused with what it fits.
Gelesen<Wunsch> wunschLesen(std::string_view was);

// The name of a wish nearest to a word, when the word is close enough to be a typo of it.
std::optional<std::string_view> aehnlicherWunsch(std::string_view wort);

// The words after "nächste": WAS, as many leading words as name a wish, and the day to
// start after (none: today).
struct Suche {
  Wunsch was;
  std::optional<Tag> ab;
};
Gelesen<Suche> sucheLesen(std::span<const std::string_view> woerter, const Umgebung& umgebung);

// True when the day is one the wish looks for.
bool passt(const Wunsch& wunsch, const calendar::Kalendertag& tag);

}  // namespace grammar
