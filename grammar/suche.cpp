#include "grammar/suche.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/tabellen.hpp"
#include "grammar/namen.hpp"
#include "grammar/tag_teile.hpp"
#include "grammar/worte.hpp"

namespace grammar {

namespace {

using worte::Name;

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

Gelesen<Wunsch> wunschLesen(std::string_view was) {
  const auto& namen = wunschnamen();
  worte::Wahl<Wunsch> wahl = worte::waehlen<Wunsch>(was, namen);
  if (wahl.wert) {
    return *wahl.wert;
  }
  if (wahl.kandidaten.size() > 1) {
    Fehler fehler = fehlerVon(Fehlerart::suchwortMehrdeutig, was);
    fehler.namen = std::move(wahl.kandidaten);
    return fehler;
  }
  Fehler fehler = fehlerVon(Fehlerart::suchwortUnbekannt, was);
  fehler.unter = Namensliste::wuensche;
  return fehler;
}

std::optional<std::string_view> aehnlicherWunsch(std::string_view wort) {
  return worte::aehnlicherName(wort, wunschnamen());
}

Gelesen<Suche> sucheLesen(std::span<const std::string_view> woerter, const Umgebung& umgebung) {
  // The most leading words that name a wish; where none do, the fault of the longest
  // ambiguous beginning, else of the first word.
  std::optional<Fehler> mehrdeutig;
  for (std::size_t anzahl = woerter.size(); anzahl > 0; --anzahl) {
    std::string platz;
    const Gelesen<Wunsch> was = wunschLesen(teile::verbunden(woerter.first(anzahl), platz));
    if (!was.ok()) {
      if (!mehrdeutig && was.fehler().art == Fehlerart::suchwortMehrdeutig) {
        mehrdeutig = was.fehler();
      }
      continue;
    }
    const auto rest = woerter.subspan(anzahl);
    if (rest.empty()) {
      return Suche{*was, std::nullopt};
    }
    const Gelesen<Tag> ab = tagLesen(rest, umgebung);
    if (!ab.ok()) {
      return ab.fehler();
    }
    return Suche{*was, *ab};
  }
  if (mehrdeutig) {
    return *mehrdeutig;
  }
  return wunschLesen(woerter.empty() ? std::string_view() : woerter.front()).fehler();
}

bool passt(const Wunsch& wunsch, const calendar::Kalendertag& tag) {
  struct Pruefung {
    const calendar::Kalendertag& tag;
    bool operator()(Phase p) const { return tag.phasenbeginn && tag.tag.phase == p.index; }
    bool operator()(IrgendeinFeiertag /*alle*/) const { return !tag.feiertage.empty(); }
    bool operator()(Feiertagsname f) const {
      return std::ranges::any_of(tag.feiertage, [f](std::string_view text) {
        const auto namen = namenIn(text);
        return std::ranges::find(namen, f.name) != namen.end();
      });
    }
    bool operator()(Wochentag w) const { return tag.tag.wtag == w.index; }
  };
  return std::visit(Pruefung{tag}, wunsch);
}

}  // namespace grammar
