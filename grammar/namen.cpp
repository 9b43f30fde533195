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
// (with the name it is a typo of, when there is one).
template <typename Wert>
Gelesen<Wert> ausNamen(std::string_view wort, std::span<const Name<Wert>> namen, Fehlerart unbekannt,
                       Fehlerart mehrdeutig) {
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
  if (const auto naechster = worte::aehnlichster(wort, namen)) {
    fehler.namen.push_back(naechster->text);
  }
  return fehler;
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
    return f;
  }();
  return formen;
}

constexpr std::size_t laengsteAeraform = 3;

// True when the words from ab on begin with the form.
bool beginntMit(std::span<const std::string_view> woerter, std::size_t ab, const Aeraform& form) {
  return woerter.size() - ab >= form.worte.size() &&
         std::equal(form.worte.begin(), form.worte.end(), woerter.begin() + static_cast<std::ptrdiff_t>(ab),
                    [](const std::string& a, std::string_view b) { return gleichOhneGross(a, b); });
}

}  // namespace

Gelesen<Monatswahl> monatAusName(std::string_view name) {
  return ausNamen<Monatswahl>(ohnePunkt(name), monatsnamen(), Fehlerart::monatUnbekannt, Fehlerart::monatMehrdeutig);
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
  static const std::vector<Name<int>> namen = namenDer(calendar::wochentage);
  return ausNamen<int>(name, namen, Fehlerart::wochentagUnbekannt, Fehlerart::suchwortMehrdeutig);
}

Gelesen<int> phaseAusName(std::string_view name) {
  return ausNamen<int>(name, phasennamen(), Fehlerart::suchwortUnbekannt, Fehlerart::suchwortMehrdeutig);
}

std::optional<Aerawoerter> aeraAb(std::span<const std::string_view> woerter, std::size_t ab) {
  for (std::size_t anzahl = laengsteAeraform; anzahl >= 1; --anzahl) {
    for (const Aeraform& form : aeraformen()) {
      if (form.worte.size() == anzahl && beginntMit(woerter, ab, form)) {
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
    for (const Aeraform& form : aeraformen()) {
      if (form.worte.size() == anzahl && beginntMit(woerter, ab, form)) {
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
