#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.hpp"

// The words players write: how two words are compared, which names a word may stand for,
// and the German names of the earthly months.
namespace grammar::worte {

// The words of a text, split at blanks.
std::vector<std::string_view> woerter(std::string_view text);

// True when the first `laenge` bytes of a and b are equal lower-cased, as below.
bool gleicheBytesOhneGross(std::string_view a, std::string_view b, std::size_t laenge);

// False when the first bytes differ lower-cased, for a quick answer: lower-casing sets the
// bit 0x20 alone, so bytes that differ elsewhere differ lower-cased too.
constexpr bool ersteBytesVielleichtGleich(std::string_view a, std::string_view b) {
  return a.empty() || b.empty() ||
         ((static_cast<unsigned char>(a.front()) ^ static_cast<unsigned char>(b.front())) & ~0x20U) == 0;
}

// Equal when lower-cased: ASCII letters and the umlauts Ä, Ö, Ü of UTF-8. Inline, as most
// names a word is held against differ from it in length or in the first letter, which
// costs less to tell than the call.
inline bool gleichOhneGross(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ersteBytesVielleichtGleich(a, b) && gleicheBytesOhneGross(a, b, a.size());
}

// The text as a search compares it: lower-cased as above, the umlauts and ß written out as
// ae, oe, ue and ss (so that "Zwergenbraeu" finds "Zwergenbräu"), each run of blanks one
// blank, without blanks around it.
std::string gefaltet(std::string_view text);

// True when the text begins with the prefix, lower-cased as above.
inline bool beginntOhneGross(std::string_view text, std::string_view anfang) {
  return anfang.size() <= text.size() && ersteBytesVielleichtGleich(text, anfang) &&
         gleicheBytesOhneGross(text, anfang, anfang.size());
}

// The edit distance of two texts, lower-cased: inserted, removed and replaced letters and
// two neighbours swapped count one each; any distance above `hoechstens` as hoechstens + 1.
std::size_t abstand(std::string_view a, std::string_view b,
                    std::size_t hoechstens = std::numeric_limits<std::size_t>::max() - 1);

// A word may stand for its name as a whole or for any prefix of three letters or more.
inline constexpr std::size_t kuerzesterAnfang = 3;
bool passt(std::string_view wort, std::string_view name);

// The distance up to which a word counts as a typo of a name: a third of its length,
// at least 1 and at most 2.
std::size_t tippfehlerGrenze(std::string_view wort);

// A spelling and what it stands for; several spellings may stand for the same value.
template <typename Wert>
struct Name {
  std::string_view text;
  Wert wert;
};

// The values the word may stand for, each once, in the order of the names.
template <typename Wert>
std::vector<Wert> passende(std::string_view wort, std::span<const Name<Wert>> namen) {
  std::vector<Wert> werte;
  for (const Name<Wert>& name : namen) {
    if (passt(wort, name.text) && std::find(werte.begin(), werte.end(), name.wert) == werte.end()) {
      werte.push_back(name.wert);
    }
  }
  return werte;
}

// What a word names among names: the value of a name it equals, whatever else it begins
// (a full name always wins); else the one value whose names it begins (three letters or
// more); else the first name of each value it begins, when there are several.
template <typename Wert>
struct Wahl {
  std::optional<Wert> wert;
  std::vector<std::string_view> kandidaten;
};

// Names, and for each first byte as the comparisons above see it (with its bit 0x20 set)
// the names that begin with it, in order: a word is held against those alone, as no other
// name can equal it or begin with it.
template <typename Wert>
class Namenstafel {
 public:
  explicit Namenstafel(std::vector<Name<Wert>> namen) : namen_(std::move(namen)) {
    for (std::size_t i = 0; i < namen_.size(); ++i) {
      if (!namen_[i].text.empty()) {
        gruppen_.at(gruppe(namen_[i].text)).push_back(i);
      }
    }
  }
  [[nodiscard]] std::span<const Name<Wert>> alle() const { return namen_; }
  [[nodiscard]] const Name<Wert>& name(std::size_t i) const { return namen_[i]; }
  // The places of the names a word that is not empty may equal or begin, in order.
  [[nodiscard]] std::span<const std::size_t> fuer(std::string_view wort) const { return gruppen_.at(gruppe(wort)); }

 private:
  static std::size_t gruppe(std::string_view text) { return static_cast<unsigned char>(text.front()) | 0x20U; }
  std::vector<Name<Wert>> namen_;
  std::array<std::vector<std::size_t>, std::numeric_limits<unsigned char>::max() + 1> gruppen_;
};

template <typename Wert>
Wahl<Wert> waehlen(std::string_view wort, const Namenstafel<Wert>& tafel) {
  if (wort.empty()) {
    return {};
  }
  // One pass: a full name returns at once (a beginning before it does not count); the
  // lists are made only when the word begins names of two values, which is rare. The
  // letters are counted once a name begins with the word.
  std::optional<bool> langGenug;
  std::optional<Wert> erster;
  bool mehrere = false;
  for (const std::size_t i : tafel.fuer(wort)) {
    const Name<Wert>& name = tafel.name(i);
    if (gleichOhneGross(wort, name.text)) {
      return {name.wert, {}};
    }
    if (!beginntOhneGross(name.text, wort)) {
      continue;
    }
    if (!langGenug) {
      langGenug = platform::zeichenzahl(wort) >= kuerzesterAnfang;
    }
    if (*langGenug) {
      if (!erster) {
        erster = name.wert;
      } else if (*erster != name.wert) {
        mehrere = true;
      }
    }
  }
  if (!mehrere) {
    return {erster, {}};
  }
  Wahl<Wert> wahl;
  std::vector<Wert> werte;
  for (const std::size_t i : tafel.fuer(wort)) {
    const Name<Wert>& name = tafel.name(i);
    if (passt(wort, name.text) && std::find(werte.begin(), werte.end(), name.wert) == werte.end()) {
      werte.push_back(name.wert);
      wahl.kandidaten.push_back(name.text);
    }
  }
  return wahl;
}

// The first name nearest to the word, when the word is close enough to be a typo of it.
template <typename Wert>
std::optional<Name<Wert>> aehnlichster(std::string_view wort, std::span<const Name<Wert>> namen) {
  std::optional<Name<Wert>> bester;
  std::size_t besterAbstand = tippfehlerGrenze(wort) + 1;
  for (const Name<Wert>& name : namen) {
    const std::size_t a = abstand(wort, name.text, besterAbstand - 1);
    if (a < besterAbstand) {
      bester = name;
      besterAbstand = a;
    }
  }
  return bester;
}

// The text of the name of the table nearest to the word, when the word is close enough to
// be a typo of it: what a fault of an unknown name suggests.
template <typename Wert>
std::optional<std::string_view> aehnlicherName(std::string_view wort, const Namenstafel<Wert>& tafel) {
  const auto name = aehnlichster(wort, tafel.alle());
  return name ? std::optional(name->text) : std::nullopt;
}

// A text as a message quotes it: a control character (but the tab) as "?", so that a
// message stays one line of plain text, and a long text cut to its first 60 letters and "…".
std::string zitat(std::string_view text);

// A number and its noun, the singular for 1: "1 Zeile", "3 Zeilen", "1 solchen Tag".
std::string mitZahl(long zahl, std::string_view einzahl, std::string_view mehrzahl);

// "A", "A und B", "A, B und C".
std::string aufzaehlung(std::span<const std::string_view> namen);

// The German names of the earthly months, 1 for January; abbreviations are prefixes.
inline constexpr std::array<Name<int>, 15> irdischeMonate{{
    {"Januar", 1},
    {"Jänner", 1},
    {"Februar", 2},
    {"März", 3},
    {"Maerz", 3},
    {"April", 4},
    {"Mai", 5},
    {"Juni", 6},
    {"Juli", 7},
    {"August", 8},
    {"September", 9},
    {"Oktober", 10},
    {"November", 11},
    {"Dezember", 12},
    {"Mrz", 3},
}};

// The German names of the earthly weekdays, each standing for its place in the week from
// Montag on: what a player means by one is the Aventurian weekday in the same place of the
// calendar's week, which begins with Erdtag.
inline constexpr std::array<Name<int>, 8> irdischeWochentage{{
    {"Montag", 0},
    {"Dienstag", 1},
    {"Mittwoch", 2},
    {"Donnerstag", 3},
    {"Freitag", 4},
    {"Samstag", 5},
    {"Sonnabend", 5},
    {"Sonntag", 6},
}};

// "heute", "gestern", "morgen": today and the days beside it.
inline constexpr std::array<Name<int>, 3> relativeTage{{{"heute", 0}, {"gestern", -1}, {"morgen", 1}}};

// The words that name the campaign's day, in any case: "kampagnentag", "KT".
inline constexpr std::array<std::string_view, 2> kampagnentagswoerter{"kampagnentag", "KT"};

}  // namespace grammar::worte
