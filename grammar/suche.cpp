/*
 * Turns the folded words of a search into wishes and tests days against them. One table, built on
 * first use, pairs names with wishes; wunschkandidaten runs treffer over it and keeps one
 * candidate per wish, while aehnlicherWunsch asks the same table for a near miss. passt then
 * decides whether a calendar day fulfils a chosen wish.
 */
#include "grammar/suche.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/tabellen.hpp"
#include "grammar/namen.hpp"
#include "grammar/worte.hpp"

namespace grammar {

namespace {

using worte::Name;

// Positions in calendar::madaphasen: "vollmond" and "neumond" must give the same Phase as the
// table's own name, or one wish would be listed twice.
constexpr int toteMada = 0;
constexpr int rad = 2;

// Every name of a wish.
const worte::Namenstafel<Wunsch>& wunschnamen() {
  static const worte::Namenstafel<Wunsch> namen{[] {
    std::vector<Name<Wunsch>> n;
    for (std::size_t i = 0; i < calendar::madaphasen.size(); ++i) {
      n.push_back({calendar::madaphasen.at(i), Phase{static_cast<int>(i)}});
    }
    n.push_back({"vollmond", Phase{rad}});
    n.push_back({"neumond", Phase{toteMada}});
    n.push_back({"feiertag", IrgendeinFeiertag{}});
    for (const std::string_view name : feiertagsnamen()) {
      n.push_back({name, Feiertagsname{name}});
    }
    for (std::size_t i = 0; i < calendar::wochentage.size(); ++i) {
      n.push_back({calendar::wochentage.at(i), Wochentag{static_cast<int>(i)}});
    }
    return n;
  }()};
  return namen;
}

}  // namespace

namespace {

// A letter or digit of a word: ASCII ones and every byte of a letter beyond ASCII.
bool imWort(char c) {
  // char may be signed, which would make bytes beyond ASCII negative and fail the comparison with
  // 0x80.
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80U || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

}  // namespace

Treffer treffer(std::string_view gesucht, std::string_view name) {
  // An empty search would be found at 0, and front() and back() below need a character.
  if (gesucht.empty()) {
    return Treffer::keiner;
  }
  const std::string gefaltet = worte::gefaltet(name);
  if (gefaltet == gesucht) {
    return Treffer::ganz;
  }
  const bool kurz = platform::zeichenzahl(gesucht) < worte::kuerzesterAnfang;
  const std::string_view text = gefaltet;
  // A later occurrence may fit where an earlier one fails: "tag" in "feiertag am tag" is refused
  // at 5, after "r", and taken at 12, after the blank.
  for (std::size_t i = text.find(gesucht); i != std::string_view::npos; i = text.find(gesucht, i + 1)) {
    const bool amWortanfang = i == 0 || !imWort(text[i - 1]) || !imWort(gesucht.front());
    const std::size_t ende = i + gesucht.size();
    const bool amWortende = ende == text.size() || !imWort(text[ende]) || !imWort(gesucht.back());
    if (amWortanfang && (!kurz || amWortende)) {
      return Treffer::anfang;
    }
  }
  return Treffer::keiner;
}

std::vector<Wunschkandidat> wunschkandidaten(std::string_view gesucht) {
  std::vector<Wunschkandidat> kandidaten;
  for (const worte::Name<Wunsch>& name : wunschnamen().alle()) {
    const Treffer t = treffer(gesucht, name.text);
    if (t == Treffer::keiner) {
      continue;
    }
    // A further name of a wish already listed replaces the entry only when it is met whole and the
    // earlier one was not; done in place, this keeps the order.
    const auto schon = std::ranges::find(kandidaten, name.wert, &Wunschkandidat::wunsch);
    if (schon == kandidaten.end()) {
      kandidaten.push_back({name.wert, name.text, t});
    } else if (t == Treffer::ganz && schon->treffer != Treffer::ganz) {
      *schon = {name.wert, name.text, t};
    }
  }
  return kandidaten;
}

std::optional<std::string_view> aehnlicherWunsch(std::string_view wort) {
  return worte::aehnlicherName(wort, wunschnamen());
}

bool passt(const Wunsch& wunsch, const calendar::Kalendertag& tag) {
  struct Pruefung {
    const calendar::Kalendertag& tag;
    // Only the day a phase begins counts, not the later days within it.
    bool operator()(Phase p) const { return tag.phasenbeginn && tag.tag.phase == p.index; }
    bool operator()(IrgendeinFeiertag /*alle*/) const { return !tag.feiertage.empty(); }
    bool operator()(Feiertagsname f) const {
      return std::ranges::any_of(tag.feiertage, [f](std::string_view text) {
        // Kept in a variable because std::ranges::find on a temporary vector gives no usable
        // iterator.
        const auto namen = namenIn(text);
        return std::ranges::find(namen, f.name) != namen.end();
      });
    }
    bool operator()(Wochentag w) const { return tag.tag.wtag == w.index; }
  };
  return std::visit(Pruefung{tag}, wunsch);
}

}  // namespace grammar
