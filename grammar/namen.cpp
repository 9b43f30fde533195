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
const worte::Namenstafel<Monatswahl>& monatsnamen() {
  static const worte::Namenstafel<Monatswahl> namen{[] {
    std::vector<Name<Monatswahl>> n;
    for (int mon = 0; mon <= calendar::namenloserMonat; ++mon) {
      const Monatswahl wahl{Kalender::aventurisch, mon};
      n.push_back({calendar::monatsliste.at(mon), wahl});
      if (calendar::monate.at(mon) != calendar::monatsliste.at(mon)) {
        n.push_back({calendar::monate.at(mon), wahl});
      }
    }
    n.push_back({namenloseTageName, {Kalender::aventurisch, calendar::namenloserMonat}});
    for (const Name<int>& m : worte::irdischeMonate) {
      n.push_back({m.text, {Kalender::irdisch, m.wert}});
    }
    return n;
  }()};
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

const worte::Namenstafel<int>& phasennamen() {
  static const worte::Namenstafel<int> namen{[] {
    std::vector<Name<int>> n = namenDer(calendar::madaphasen);
    n.push_back({"vollmond", rad});
    n.push_back({"neumond", toteMada});
    return n;
  }()};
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
Gelesen<Wert> ausNamen(std::string_view wort, const worte::Namenstafel<Wert>& namen, Fehlerart unbekannt,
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

const worte::Namenstafel<int>& wochentagsnamen() {
  static const worte::Namenstafel<int> namen{namenDer(calendar::wochentage)};
  return namen;
}

// True when a word of the name begins with "Namenlos": the Nameless Days are meant, however
// the rest is written ("Namenloser Tag").
bool meintNamenlose(std::string_view name) {
  const std::vector<std::string_view> woerter = worte::woerter(name);
  return std::ranges::any_of(woerter, [](std::string_view wort) { return worte::beginntOhneGross(wort, "Namenlos"); });
}

constexpr std::size_t laengsteAeraform = 3;

// One way to write an era or another count of years, as words.
struct Aeraform {
  std::array<std::string_view, laengsteAeraform> worte;
  std::size_t anzahl = 0;  // of worte
  Aera aera = Aera::nach;
  std::optional<calendar::Zaehlung> zaehlung;
};

// The era as its word, abbreviated with the first letter ("v. BF", "v.BF", "vBF"), with
// "BF" or "Bosparans Fall" after it; "BF" and "Bosparans Fall" alone are "nach"; the
// counts of Hal, of Horas and after Jurgas' landing. The longest forms first, as a reader
// takes the first that fits.
using calendar::Zaehlung;
constexpr std::array<Aeraform, 21> aeraformen{{
    {{"vor", "Bosparans", "Fall"}, 3, Aera::vor, std::nullopt},
    {{"nach", "Bosparans", "Fall"}, 3, Aera::nach, std::nullopt},
    {{"nach", "Jurgas", "Landung"}, 3, Aera::nach, Zaehlung::jl},
    {{"vor", "BF"}, 2, Aera::vor, std::nullopt},
    {{"v.", "BF"}, 2, Aera::vor, std::nullopt},
    {{"nach", "BF"}, 2, Aera::nach, std::nullopt},
    {{"n.", "BF"}, 2, Aera::nach, std::nullopt},
    {{"Bosparans", "Fall"}, 2, Aera::nach, std::nullopt},
    {{"n.", "JL"}, 2, Aera::nach, Zaehlung::jl},
    {{"nach", "JL"}, 2, Aera::nach, Zaehlung::jl},
    {{"vor"}, 1, Aera::vor, std::nullopt},
    {{"v.BF"}, 1, Aera::vor, std::nullopt},
    {{"vBF"}, 1, Aera::vor, std::nullopt},
    {{"nach"}, 1, Aera::nach, std::nullopt},
    {{"n.BF"}, 1, Aera::nach, std::nullopt},
    {{"nBF"}, 1, Aera::nach, std::nullopt},
    {{"BF"}, 1, Aera::nach, std::nullopt},
    {{"Hal"}, 1, Aera::nach, Zaehlung::hal},
    {{"Horas"}, 1, Aera::nach, Zaehlung::horas},
    {{"nJL"}, 1, Aera::nach, Zaehlung::jl},
    {{"n.JL"}, 1, Aera::nach, Zaehlung::jl},
}};
static_assert(std::ranges::is_sorted(aeraformen, std::ranges::greater{}, &Aeraform::anzahl));
static_assert(aeraformen.front().worte.front() == calendar::aeraWort(Aera::vor) &&
              aeraformen[1].worte.front() == calendar::aeraWort(Aera::nach));

// True when the words from ab on begin with the form. Inline: most forms differ from the
// word at ab, which the first comparison tells.
inline bool beginntMit(std::span<const std::string_view> woerter, std::size_t ab, const Aeraform& form) {
  if (woerter.size() - ab < form.anzahl || !gleichOhneGross(form.worte.front(), woerter[ab])) {
    return false;
  }
  for (std::size_t i = 1; i < form.anzahl; ++i) {
    if (!gleichOhneGross(form.worte.at(i), woerter[ab + i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

Gelesen<Monatswahl> monatAusName(std::string_view name) {
  Gelesen<Monatswahl> wahl = ausNamen<Monatswahl>(ohnePunkt(name), monatsnamen(), Fehlerart::monatUnbekannt,
                                                  Fehlerart::monatMehrdeutig, Namensliste::monate);
  if (!wahl.ok() && wahl.fehler().art == Fehlerart::monatUnbekannt && meintNamenlose(name)) {
    return fehlerVon(Fehlerart::namenlosUnbekannt, name);
  }
  return wahl;
}

Gelesen<int> aventurischerMonat(std::string_view name) { return aventurischerMonat(monatAusName(name), name); }

Gelesen<int> aventurischerMonat(const Gelesen<Monatswahl>& wahl, std::string_view name) {
  if (!wahl.ok()) {
    return wahl.fehler();
  }
  if (wahl->kalender == Kalender::irdisch) {
    return fehlerVon(Fehlerart::monatUnbekannt, name);
  }
  return wahl->nummer;
}

Gelesen<int> wochentagAusName(std::string_view name) {
  Gelesen<int> wtag = ausNamen<int>(name, wochentagsnamen(), Fehlerart::wochentagUnbekannt,
                                    Fehlerart::suchwortMehrdeutig, Namensliste::wochentage);
  if (!wtag.ok() && wtag.fehler().art == Fehlerart::wochentagUnbekannt) {
    if (auto irdisch = irdischerWochentag(name)) {
      return *std::move(irdisch);
    }
  }
  return wtag;
}

std::optional<Fehler> irdischerWochentag(std::string_view wort) {
  for (const Name<int>& irdisch : worte::irdischeWochentage) {
    if (gleichOhneGross(wort, irdisch.text)) {
      Fehler fehler = fehlerVon(Fehlerart::irdischerWochentag, wort);
      fehler.namen = {calendar::wochentage.at(static_cast<std::size_t>(irdisch.wert))};
      return fehler;
    }
  }
  return std::nullopt;
}

Gelesen<int> phaseAusName(std::string_view name) {
  return ausNamen<int>(name, phasennamen(), Fehlerart::suchwortUnbekannt, Fehlerart::suchwortMehrdeutig,
                       Namensliste::phasen);
}

std::optional<std::string_view> aehnlicherMonat(std::string_view wort) {
  return worte::aehnlicherName(wort, monatsnamen());
}

std::optional<std::string_view> aehnlicherWochentag(std::string_view wort) {
  return worte::aehnlicherName(wort, wochentagsnamen());
}

std::optional<std::string_view> aehnlichePhase(std::string_view wort) {
  return worte::aehnlicherName(wort, phasennamen());
}

std::optional<Aerawoerter> aeraAb(std::span<const std::string_view> woerter, std::size_t ab) {
  if (ab >= woerter.size()) {
    return std::nullopt;
  }
  for (const Aeraform& form : aeraformen) {
    if (beginntMit(woerter, ab, form)) {
      return Aerawoerter{form.aera, form.anzahl, form.zaehlung};
    }
  }
  return std::nullopt;
}

std::optional<Aerawoerter> aeraAmEnde(std::span<const std::string_view> woerter) {
  for (const Aeraform& form : aeraformen) {
    // At least one word before it.
    if (form.anzahl < woerter.size() && beginntMit(woerter, woerter.size() - form.anzahl, form)) {
      return Aerawoerter{form.aera, form.anzahl, form.zaehlung};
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
