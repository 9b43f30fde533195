#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/kalender.hpp"

// What players look for on the days to come: the begin of a moon phase, a holiday, a
// weekday; and how the words of a search meet a name, which the campaign's entries are
// matched by too.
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

// How the words of a search meet a name.
enum class Treffer : std::uint8_t { keiner, anfang, ganz };

// Compared as worte::gefaltet writes both: ganz where the words are the whole name; anfang
// where they begin one of its words (a word begins at the name's start and after a blank,
// a hyphen or any other sign that is no letter or digit: "Probe" begins a word of
// "Zwergenbräu-Probe"), with three letters or more unless they end a word there. gesucht is
// folded already, as a search holds it against many names.
Treffer treffer(std::string_view gesucht, std::string_view name);

// A wish the words may name, by its first name they meet.
struct Wunschkandidat {
  Wunsch wunsch;
  std::string_view name;
  Treffer treffer;
};

// The wishes a search's words (folded) meet, each once, in the order of the names: a moon
// phase's name, "vollmond" (Rad), "neumond" (Tote Mada), "feiertag", a holiday's name, a
// weekday's.
std::vector<Wunschkandidat> wunschkandidaten(std::string_view gesucht);

// The name of a wish nearest to a word, when the word is close enough to be a typo of it.
std::optional<std::string_view> aehnlicherWunsch(std::string_view wort);

// True when the day is one the wish looks for.
bool passt(const Wunsch& wunsch, const calendar::Kalendertag& tag);

}  // namespace grammar
