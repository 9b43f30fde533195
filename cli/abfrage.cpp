/*
 * Turns the words of a search for the next day of some kind into a Wunsch and tests calendar days
 * against it. naechsteZerlegen splits the words into the wish and the rest, asking wunschAus about
 * ever shorter beginnings; passt then holds a day against the Wunsch that came out. Holiday names
 * are views into the texts of calendar::feiertage throughout, so they do not depend on the user's
 * input. The last two functions stand apart: one spots an Aventurian month in a text, the other
 * counts the days between two results.
 */
#include "cli/abfrage.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "calendar/tabellen.hpp"
#include "cli/eingabe_worte.hpp"
#include "platform/text.hpp"

namespace avdatum {

namespace {

using worte::beginntOhneGross;
using worte::gleichOhneGross;
using worte::woerter;

// The names in one holiday text: "Tag der Heimkehr, Fest der eingebrachten Früchte" holds two.
std::vector<std::string_view> namenIn(std::string_view text) {
  // The names are views into text. A text without ", " yields itself as the one name, even when
  // empty.
  std::vector<std::string_view> namen;
  while (true) {
    const auto komma = text.find(", ");
    namen.push_back(text.substr(0, komma));
    if (komma == std::string_view::npos) {
      return namen;
    }
    text.remove_prefix(komma + 2);
  }
}

template <typename Tabelle>
std::optional<int> indexIn(const Tabelle& tabelle, std::string_view name) {
  for (std::size_t i = 0; i < tabelle.size(); ++i) {
    if (gleichOhneGross(tabelle[i], name)) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

// Indices in the numbering that indexIn yields for calendar::madaphasen; they must change with the
// order of that table.
constexpr int rad = 2;
constexpr int toteMada = 0;

}  // namespace

std::vector<std::string_view> feiertagsnamen() {
  std::vector<std::string_view> alle;
  for (const calendar::Feiertag& zeile : calendar::feiertage) {
    for (const std::string_view name : namenIn(zeile.text)) {
      // A holiday found in several rows is kept once; twice in the list, its beginning would match
      // two names and wunschAus would call it ambiguous.
      if (std::find(alle.begin(), alle.end(), name) == alle.end()) {
        alle.push_back(name);
      }
    }
  }
  return alle;
}

WunschOderFehler wunschAus(std::string_view was) {
  was = platform::ohneRaender(was);
  if (const auto phase = indexIn(calendar::madaphasen, was)) {
    return {Phase{*phase}, {}};
  }
  if (gleichOhneGross(was, "vollmond")) {
    return {Phase{rad}, {}};
  }
  if (gleichOhneGross(was, "neumond")) {
    return {Phase{toteMada}, {}};
  }
  if (gleichOhneGross(was, "feiertag")) {
    return {IrgendeinFeiertag{}, {}};
  }
  if (const auto wtag = indexIn(calendar::wochentage, was)) {
    return {Wochentag{*wtag}, {}};
  }
  const auto namen = feiertagsnamen();
  // The full name goes before the beginnings, so that a name which also begins a longer one can
  // still be chosen.
  if (const auto genau = indexIn(namen, was)) {
    return {Feiertagsname{namen[static_cast<std::size_t>(*genau)]}, {}};
  }
  std::vector<std::string_view> treffer;
  // An empty word begins every name and would match them all.
  if (!was.empty()) {
    std::copy_if(namen.begin(), namen.end(), std::back_inserter(treffer),
                 [was](std::string_view name) { return beginntOhneGross(name, was); });
  }
  if (treffer.size() == 1) {
    return {Feiertagsname{treffer.front()}, {}};
  }
  if (treffer.size() > 1) {
    return {std::nullopt, fmt::format("'{}' passt zu mehreren Feiertagen: {}", was, fmt::join(treffer, ", "))};
  }
  return {std::nullopt, fmt::format("'{}' ist keine Madaphase, kein Feiertag und kein Wochentag", was)};
}

bool passt(const Wunsch& wunsch, const calendar::Kalendertag& tag) {
  struct Pruefung {
    const calendar::Kalendertag& tag;
    // Only the day on which the phase begins counts, not the later days of the same phase.
    bool operator()(Phase p) const { return tag.phasenbeginn && tag.tag.phase == p.index; }
    bool operator()(IrgendeinFeiertag /*alle*/) const { return !tag.feiertage.empty(); }
    bool operator()(Feiertagsname f) const {
      return std::any_of(tag.feiertage.begin(), tag.feiertage.end(), [f](std::string_view text) {
        const auto namen = namenIn(text);
        return std::find(namen.begin(), namen.end(), f.name) != namen.end();
      });
    }
    bool operator()(Wochentag w) const { return tag.tag.wtag == w.index; }
  };
  return std::visit(Pruefung{tag}, wunsch);
}

NaechsteTeile naechsteZerlegen(const std::vector<std::string>& worte) {
  std::vector<std::string_view> alle;
  for (const std::string& wort : worte) {
    for (const std::string_view teil : woerter(wort)) {
      alle.push_back(teil);
    }
  }
  if (alle.empty()) {
    return {{std::nullopt, "es fehlt, was gesucht wird"}, {}};
  }
  std::optional<WunschOderFehler> mehrdeutig;  // the longest words that begin several holidays
  // The longest beginning that is a wish wins: "vollmond ab heute" fails with three words and with
  // two, then "vollmond" fits and "ab heute" is the rest.
  for (std::size_t anzahl = alle.size(); anzahl > 0; --anzahl) {
    const auto davor = std::vector<std::string_view>(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(anzahl));
    WunschOderFehler was = wunschAus(fmt::format("{}", fmt::join(davor, " ")));
    // Ambiguity is recognised by the word "mehreren" in the message of wunschAus, so the two must
    // be changed together.
    if (!was.wunsch && !mehrdeutig && was.fehler.find("mehreren") != std::string::npos) {
      mehrdeutig = was;
    }
    if (was.wunsch) {
      const auto danach = std::vector<std::string_view>(alle.begin() + static_cast<std::ptrdiff_t>(anzahl), alle.end());
      return {std::move(was), fmt::format("{}", fmt::join(danach, " "))};
    }
  }
  return {mehrdeutig ? *mehrdeutig : wunschAus(alle.front()), {}};
}

bool nenntAventurischenTag(std::string_view text) {
  constexpr std::size_t mindestens = 3;
  constexpr std::string_view namenlos = "Namenlosen";
  for (std::string_view wort : woerter(text)) {
    // "Rah.," becomes "Rah", which begins "Rahja"; "28." becomes "28" and is too short to count.
    while (!wort.empty() && (wort.back() == '.' || wort.back() == ',')) {
      wort.remove_suffix(1);
    }
    if (wort.size() < mindestens) {
      continue;
    }
    for (int mon = 0; mon < calendar::namenloserMonat; ++mon) {
      if (beginntOhneGross(calendar::monate.at(mon), wort)) {
        return true;
      }
    }
    if (beginntOhneGross(namenlos, wort)) {
      return true;
    }
  }
  return false;
}

int spanne(const Ergebnis& a, bool aIrdisch, const Ergebnis& b, bool bIrdisch) {
  // Earthly dates are subtracted only if both sides are flagged earthly and hold one; the result
  // is negative when b is earlier. Otherwise both tag members must be set, as they are
  // dereferenced unchecked.
  if (aIrdisch && bIrdisch && a.irdisch && b.irdisch) {
    return static_cast<int>((*b.irdisch - *a.irdisch).count());
  }
  return calendar::tageZwischen(calendar::tagesnummer(*a.tag), calendar::tagesnummer(*b.tag));
}

}  // namespace avdatum
