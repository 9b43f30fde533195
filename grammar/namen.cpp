#include "grammar/namen.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "calendar/tabellen.hpp"
#include "grammar/worte.hpp"

namespace grammar {

namespace {

using calendar::Aera;
using worte::gleichOhneGross;
using worte::Name;

// Every spelling of a month of either calendar; prefixes must fit one month of the two.
const std::vector<Name<Monatswahl>>& monatsnamen() {
  static const std::vector<Name<Monatswahl>> namen = [] {
    std::vector<Name<Monatswahl>> n;
    for (int mon = 0; mon <= calendar::namenloserMonat; ++mon) {
      const Monatswahl wahl{Kalender::aventurisch, mon};
      n.push_back({calendar::monatsliste.at(mon), wahl});
      if (calendar::monate.at(mon) != calendar::monatsliste.at(mon)) {
        n.push_back({calendar::monate.at(mon), wahl});
      }
    }
    n.push_back({"Namenlose Tage", {Kalender::aventurisch, calendar::namenloserMonat}});
    for (const Name<int>& m : worte::irdischeMonate) {
      n.push_back({m.text, {Kalender::irdisch, m.wert}});
    }
    return n;
  }();
  return namen;
}

// The names of a table, each standing for its index.
template <typename Tabelle>
std::vector<Name<int>> namenDer(const Tabelle& tabelle) {
  std::vector<Name<int>> namen;
  for (std::size_t i = 0; i < tabelle.size(); ++i) {
    namen.push_back({tabelle[i], static_cast<int>(i)});
  }
  return namen;
}

constexpr int toteMada = 0;
constexpr int rad = 2;

const std::vector<Name<int>>& phasennamen() {
  static const std::vector<Name<int>> namen = [] {
    std::vector<Name<int>> n = namenDer(calendar::madaphasen);
    n.push_back({"vollmond", rad});
    n.push_back({"neumond", toteMada});
    return n;
  }();
  return namen;
}

// A word without its closing ".", as abbreviations are written ("Dez.").
std::string_view ohnePunkt(std::string_view wort) {
  if (wort.ends_with('.')) {
    wort.remove_suffix(1);
  }
  return wort;
}

// A name of one of the names, or the fault: ambiguous (the names it begins), or unknown
// (the names it was looked up among, for the one it is a typo of).
template <typename Wert>
Gelesen<Wert> ausNamen(std::string_view wort, std::span<const Name<Wert>> namen, Fehlerart unbekannt,
                       Fehlerart mehrdeutig, Namensliste liste) {
  worte::Wahl<Wert> wahl = worte::waehlen(wort, namen);
  if (wahl.wert) {
    return *wahl.wert;
  }
  if (wahl.kandidaten.size() > 1) {
    Fehler fehler = fehlerVon(mehrdeutig, wort);
    fehler.namen = std::move(wahl.kandidaten);
    return fehler;
  }
  Fehler fehler = fehlerVon(unbekannt, wort);
  fehler.unter = liste;
  return fehler;
}

template <typename Wert>
std::optional<std::string_view> aehnlichsterText(std::string_view wort, std::span<const Name<Wert>> namen) {
  const auto name = worte::aehnlichster(wort, namen);
  return name ? std::optional(name->text) : std::nullopt;
}

const std::vector<Name<int>>& wochentagsnamen() {
  static const std::vector<Name<int>> namen = namenDer(calendar::wochentage);
  return namen;
}

// One way to write an era or another count of years, as words.
struct Aeraform {
  std::vector<std::string> worte;
  Aera aera;
  std::optional<calendar::Zaehlung> zaehlung;
};

// The era written as its word, abbreviated with the first letter ("v. BF", "v.BF", "vBF"),
// with "BF" or "Bosparans Fall" after it; "BF" and "Bosparans Fall" alone are "nach".
const std::vector<Aeraform>& aeraformen() {
  static const std::vector<Aeraform> formen = [] {
    const std::string bf = "BF";
    const std::vector<std::string> bosparansFall{"Bosparans", "Fall"};
    std::vector<Aeraform> f;
    for (const Aera aera : {Aera::vor, Aera::nach}) {
      const std::string wort(calendar::aeraWort(aera));
      const std::string kurz = wort.substr(0, 1);
      const std::string kurzMitPunkt = kurz + ".";
      f.push_back({{wort}, aera, std::nullopt});
      f.push_back({{wort, bf}, aera, std::nullopt});
      f.push_back({{wort, bosparansFall[0], bosparansFall[1]}, aera, std::nullopt});
      f.push_back({{kurzMitPunkt, bf}, aera, std::nullopt});
      f.push_back({{kurzMitPunkt + bf}, aera, std::nullopt});
      f.push_back({{kurz + bf}, aera, std::nullopt});
    }
    f.push_back({{bf}, Aera::nach, std::nullopt});
    f.push_back({bosparansFall, Aera::nach, std::nullopt});
    using calendar::Zaehlung;
    f.push_back({{"Hal"}, Aera::nach, Zaehlung::hal});
    f.push_back({{"Horas"}, Aera::nach, Zaehlung::horas});
    for (std::vector<std::string> jl : std::vector<std::vector<std::string>>{
             {"nJL"}, {"n.", "JL"}, {"n.JL"}, {"nach", "JL"}, {"nach", "Jurgas", "Landung"}}) {
      f.push_back({std::move(jl), Aera::nach, Zaehlung::jl});
    }
    // By the number of words, each number's forms in the order above: a reader looks among
    // the forms of one length only.
    std::ranges::stable_sort(f, {}, [](const Aeraform& form) { return form.worte.size(); });
    return f;
  }();
  return formen;
}

constexpr std::size_t laengsteAeraform = 3;

// The forms of so many words (1..laengsteAeraform), in the order above.
std::span<const Aeraform> formenMit(std::size_t anzahl) {
  static const std::array<std::span<const Aeraform>, laengsteAeraform + 1> gruppen = [] {
    std::array<std::span<const Aeraform>, laengsteAeraform + 1> g;
    for (std::size_t n = 1; n <= laengsteAeraform; ++n) {
      const auto [von, bis] =
          std::ranges::equal_range(aeraformen(), n, {}, [](const Aeraform& form) { return form.worte.size(); });
      g.at(n) = {von, bis};
    }
    return g;
  }();
  return gruppen.at(anzahl);
}

// True when the words from ab on begin with the form.
bool beginntMit(std::span<const std::string_view> woerter, std::size_t ab, const Aeraform& form) {
  return woerter.size() - ab >= form.worte.size() &&
         std::equal(form.worte.begin(), form.worte.end(), woerter.begin() + static_cast<std::ptrdiff_t>(ab),
                    [](const std::string& a, std::string_view b) { return gleichOhneGross(a, b); });
}

}  // namespace

Gelesen<Monatswahl> monatAusName(std::string_view name) {
  return ausNamen<Monatswahl>(ohnePunkt(name), monatsnamen(), Fehlerart::monatUnbekannt, Fehlerart::monatMehrdeutig,
                              Namensliste::monate);
}

Gelesen<int> aventurischerMonat(std::string_view name) {
  Gelesen<Monatswahl> wahl = monatAusName(name);
  if (!wahl.ok()) {
    return wahl.fehler();
  }
  if (wahl->kalender == Kalender::irdisch) {
    return fehlerVon(Fehlerart::monatUnbekannt, name);
  }
  return wahl->nummer;
}

Gelesen<int> wochentagAusName(std::string_view name) {
  return ausNamen<int>(name, wochentagsnamen(), Fehlerart::wochentagUnbekannt, Fehlerart::suchwortMehrdeutig,
                       Namensliste::wochentage);
}

Gelesen<int> phaseAusName(std::string_view name) {
  return ausNamen<int>(name, phasennamen(), Fehlerart::suchwortUnbekannt, Fehlerart::suchwortMehrdeutig,
                       Namensliste::phasen);
}

std::optional<std::string_view> aehnlicherMonat(std::string_view wort) {
  return aehnlichsterText<Monatswahl>(wort, monatsnamen());
}

std::optional<std::string_view> aehnlicherWochentag(std::string_view wort) {
  return aehnlichsterText<int>(wort, wochentagsnamen());
}

std::optional<std::string_view> aehnlichePhase(std::string_view wort) {
  return aehnlichsterText<int>(wort, phasennamen());
}

std::optional<Aerawoerter> aeraAb(std::span<const std::string_view> woerter, std::size_t ab) {
  if (ab >= woerter.size()) {
    return std::nullopt;
  }
  for (std::size_t anzahl = laengsteAeraform; anzahl >= 1; --anzahl) {
    for (const Aeraform& form : formenMit(anzahl)) {
      if (beginntMit(woerter, ab, form)) {
        return Aerawoerter{form.aera, anzahl, form.zaehlung};
      }
    }
  }
  return std::nullopt;
}

std::optional<Aerawoerter> aeraAmEnde(std::span<const std::string_view> woerter) {
  if (woerter.size() < 2) {
    return std::nullopt;
  }
  for (std::size_t anzahl = std::min(laengsteAeraform, woerter.size() - 1); anzahl >= 1; --anzahl) {
    const std::size_t ab = woerter.size() - anzahl;
    for (const Aeraform& form : formenMit(anzahl)) {
      if (beginntMit(woerter, ab, form)) {
        return Aerawoerter{form.aera, anzahl, form.zaehlung};
      }
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> namenIn(std::string_view feiertag) {
  std::vector<std::string_view> namen;
  while (true) {
    const auto komma = feiertag.find(", ");
    namen.push_back(feiertag.substr(0, komma));
    if (komma == std::string_view::npos) {
      return namen;
    }
    feiertag.remove_prefix(komma + 2);
  }
}

const std::vector<std::string_view>& feiertagsnamen() {
  static const std::vector<std::string_view> alle = [] {
    std::vector<std::string_view> namen;
    for (const calendar::Feiertag& zeile : calendar::feiertage) {
      for (const std::string_view name : namenIn(zeile.text)) {
        if (std::find(namen.begin(), namen.end(), name) == namen.end()) {
          namen.push_back(name);
        }
      }
    }
    return namen;
  }();
  return alle;
}

}  // namespace grammar
