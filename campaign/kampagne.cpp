#include "campaign/kampagne.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "campaign/zeile.hpp"
#include "grammar/worte.hpp"
#include "platform/text.hpp"

namespace campaign {

namespace {

// True when the text's first words are the words of anfang, in any case.
bool beginntMitWorten(std::string_view text, const std::vector<std::string_view>& anfang) {
  const std::vector<std::string_view> woerter = grammar::worte::woerter(text);
  return woerter.size() >= anfang.size() &&
         std::equal(anfang.begin(), anfang.end(), woerter.begin(), grammar::worte::gleichOhneGross);
}

// Each day's occurrences of the campaign into the day's list: the months follow one another
// day by day, as the days come, so that none need be kept in between.
void verteilen(const Kampagne& kampagne, std::span<calendar::Monatsblatt> monate, Sicht sicht) {
  if (monate.empty() || kampagne.eintraege().empty()) {
    return;
  }
  auto monat = monate.begin();
  std::size_t tag = 0;
  tageweise(
      kampagne, monate.front().erster(), monate.back().letzter(),
      [&](calendar::Tagesnummer nummer, std::span<const Vorkommen> amTag) {
        while (monat->tage.at(tag).nummer != nummer) {
          if (++tag == monat->tage.size()) {
            ++monat;
            tag = 0;
          }
        }
        for (const Vorkommen& v : amTag) {
          monat->tage[tag].ereignisse.push_back({std::string(v.text), v.geheim});
        }
        return true;
      },
      sicht);
}

// True where an entry's text asks for the years to be counted in it: any brace. A brace
// that is not part of "{n}", "{{" or "}}" stays as it is.
bool zaehltJahre(const Regel& regel, std::string_view text) {
  return jaehrlichAbEinemTag(regel) && text.find_first_of("{}") != std::string_view::npos;
}

std::string jahrestext(std::string_view vorlage, int jahre) {
  std::string text;
  text.reserve(vorlage.size() + 4);
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    const std::string_view rest = vorlage.substr(i);
    if (rest.starts_with("{n}")) {
      fmt::format_to(std::back_inserter(text), "{}", jahre);
      i += 2;
    } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += rest.front();
      ++i;
    } else {
      text += rest.front();
    }
  }
  return text;
}

}  // namespace

struct Kampagne::Jahrestexte {
  std::mutex sperre;
  // By line and years: a node's text stays where it is while others are added.
  std::unordered_map<std::uint64_t, std::string> texte;
};

// The entries whose limits meet a span, sorted by what a day must have for them: the day
// of the year, of the month, the weekday, the month and weekday, the phase begun; the
// single days in order; every N days with their first day in the span. A day then asks
// only the lists its own values point to, and costs about as much as it has candidates,
// whatever the order the days are asked in. The lists lie one after the other in a single
// array of exactly their size (counted first, then filled): a large campaign's index is
// held once, never in vectors grown twice over.
class Verzeichnis {
 public:
  Verzeichnis(const std::vector<Eintrag>& eintraege, calendar::Tagesnummer von, calendar::Tagesnummer bis,
              Sicht sicht) {
    const auto imSpann = [von, bis, sicht](const Eintrag& e) {
      return e.regel.ab <= bis && e.regel.bis >= von && (sicht == Sicht::alles || !e.geheim);
    };
    std::size_t alle = 0;
    for (const Eintrag& e : eintraege) {
      if (!imSpann(e)) {
        continue;
      }
      if (!inListen(e.regel, [this](std::size_t l) { ++anfang_.at(l + 1); })) {
        ++alle;
      }
    }
    for (std::size_t l = 1; l < anfang_.size(); ++l) {
      anfang_[l] += anfang_[l - 1];
    }
    // Every place is filled below: no zeroing of a large campaign's lists first.
    kandidaten_ = std::make_unique_for_overwrite<Kandidat[]>(anfang_.back());  // NOLINT(*-avoid-c-arrays)
    alleN_.reserve(alle);
    std::array<std::uint32_t, listen> frei{};
    std::copy(anfang_.begin(), anfang_.end() - 1, frei.begin());
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
      const Regel& r = eintraege[i].regel;
      if (!imSpann(eintraege[i])) {
        continue;
      }
      const auto eintrag = static_cast<std::uint32_t>(i);
      const int wert = r.art == Art::einmal ? r.nummer : r.art == Art::wochentagImMonat ? int{r.nte} : 0;
      if (inListen(r, [&](std::size_t l) { kandidaten_[frei.at(l)++] = {r.ab, r.bis, wert, eintrag}; })) {
        continue;
      }
      if (const auto erster = naechstesVorkommen(r, von - 1, bis)) {
        alleN_.push_back({*erster, r.bis, r.art == Art::spanne ? 1 : r.schritt, eintrag});
      }
    }
    // Sorted by day, stable: one day's entries stay in file order.
    std::ranges::stable_sort(kandidatenVon(einmal), {}, &Kandidat::wert);
  }

  // The indices of the entries on the day, in file order.
  void amTag(const Tagesmerkmale& t, std::vector<std::uint32_t>& aus) const {
    aus.clear();
    const auto dazu = [&aus, &t](std::span<const Kandidat> kandidaten, auto passt) {
      for (const Kandidat& k : kandidaten) {
        if (t.nummer >= k.ab && t.nummer <= k.bis && passt(k)) {
          aus.push_back(k.eintrag);
        }
      }
    };
    const auto immer = [](const Kandidat& /*k*/) { return true; };
    dazu(kandidatenVon(jaehrlich + static_cast<std::size_t>(calendar::indexVon(t.tag, t.mon))), immer);
    dazu(kandidatenVon(monatlich + static_cast<std::size_t>(t.tag)), immer);
    dazu(kandidatenVon(woechentlich + static_cast<std::size_t>(t.wtag)), immer);
    dazu(kandidatenVon(imMonat + imMonatListe(t.mon, t.wtag)),
         [&t](const Kandidat& k) { return k.wert == letzte ? t.letzte : k.wert == t.nte; });
    if (t.phasenbeginn) {
      dazu(kandidatenVon(phase + static_cast<std::size_t>(t.phase)), immer);
    }
    // The single days are sorted by day: those of this one follow the first not before it.
    const std::span<const Kandidat> tage = kandidatenVon(einmal);
    for (auto k = std::ranges::lower_bound(tage, t.nummer, {}, &Kandidat::wert); k != tage.end() && k->wert == t.nummer;
         ++k) {
      aus.push_back(k->eintrag);
    }
    for (const Alle& a : alleN_) {
      if (t.nummer >= a.erster && t.nummer <= a.bis && (t.nummer - a.erster) % a.schritt == 0) {
        aus.push_back(a.eintrag);
      }
    }
    std::ranges::sort(aus);
  }

 private:
  // Where each kind's lists begin among all lists, and how many there are.
  static constexpr std::size_t jaehrlich = 0;
  static constexpr std::size_t monatlich = jaehrlich + calendar::tageJeJahr;
  static constexpr std::size_t woechentlich = monatlich + calendar::tageJeMonat + 1;
  static constexpr std::size_t imMonat = woechentlich + calendar::wochentage.size();
  static constexpr std::size_t phase = imMonat + calendar::monate.size() * calendar::wochentage.size();
  static constexpr std::size_t einmal = phase + calendar::madaphasen.size();
  static constexpr std::size_t listen = einmal + 1;

  // The list of a month and weekday among those of its kind.
  static constexpr std::size_t imMonatListe(int mon, int wtag) {
    return static_cast<std::size_t>(mon) * calendar::wochentage.size() + static_cast<std::size_t>(wtag);
  }
  // Hands each list a rule's candidates go to to dazu(list), and answers whether there are
  // any: a yearly span goes to the list of each of its days; every N days and a span with
  // years are kept apart.
  template <typename Dazu>
  static bool inListen(const Regel& r, Dazu dazu) {
    switch (r.art) {
      case Art::einmal:
        dazu(einmal);
        return true;
      case Art::jaehrlich:
        dazu(jaehrlich + static_cast<std::size_t>(calendar::indexVon(r.tag, r.mon)));
        return true;
      case Art::jaehrlicheSpanne:
        for (int i = 0; i < r.schritt; ++i) {
          dazu(jaehrlich + static_cast<std::size_t>((calendar::indexVon(r.tag, r.mon) + i) % calendar::tageJeJahr));
        }
        return true;
      case Art::monatlich:
        dazu(monatlich + static_cast<std::size_t>(r.tag));
        return true;
      case Art::woechentlich:
        dazu(woechentlich + static_cast<std::size_t>(r.wtag));
        return true;
      case Art::wochentagImMonat:
        dazu(imMonat + imMonatListe(r.mon, r.wtag));
        return true;
      case Art::phase:
        dazu(phase + static_cast<std::size_t>(r.phase));
        return true;
      case Art::alleNTage:
      case Art::spanne:
        return false;
    }
    return false;
  }

  struct Kandidat {
    calendar::Tagesnummer ab;
    calendar::Tagesnummer bis;
    int wert;  // einmal: the day; wochentagImMonat: which of the month's such weekdays
    std::uint32_t eintrag;
  };
  struct Alle {
    calendar::Tagesnummer erster;  // the first day in the span
    calendar::Tagesnummer bis;
    int schritt;
    std::uint32_t eintrag;
  };
  [[nodiscard]] std::span<const Kandidat> kandidatenVon(std::size_t l) const {
    return std::span<const Kandidat>(kandidaten_.get(), anfang_.back())
        .subspan(anfang_.at(l), anfang_.at(l + 1) - anfang_[l]);
  }
  [[nodiscard]] std::span<Kandidat> kandidatenVon(std::size_t l) {
    return std::span(kandidaten_.get(), anfang_.back()).subspan(anfang_.at(l), anfang_.at(l + 1) - anfang_[l]);
  }

  std::array<std::uint32_t, listen + 1> anfang_{};  // where each list begins; the last: the end
  std::unique_ptr<Kandidat[]> kandidaten_;          // NOLINT(*-avoid-c-arrays): made without zeroing
  std::vector<Alle> alleN_;
};

Kampagne::Kampagne(std::string bytes, const grammar::Umgebung& umgebung)
    : text_(std::move(bytes)), umgebung_(umgebung) {
  const std::size_t zeilen = text_.zeilenzahl();
  arten_.reserve(zeilen);
  eintragDerZeile_.assign(zeilen, keinEintrag);
  eintraege_.reserve(zeilen);
  for (std::size_t i = 0; i < zeilen; ++i) {
    const int nummer = static_cast<int>(i) + 1;
    const Zeilenwert wert = zeileLesen(text_.inhalt(i), umgebung);
    if (const auto* tag = std::get_if<Tagzeile>(&wert); tag != nullptr && !tag_) {
      tag_ = Kampagnentag{nummer, tag->nummer};
      arten_.push_back(Zeilenart::kampagnentag);
    } else if (const auto* datei = std::get_if<Kalenderzeile>(&wert); datei != nullptr && !kalenderdatei_) {
      kalenderdatei_ = Kalenderdatei{nummer, datei->pfad};
      arten_.push_back(Zeilenart::kalenderdatei);
    } else if (const auto* e = std::get_if<Eintragszeile>(&wert)) {
      const bool zaehlt = zaehltJahre(e->regel, e->text);
      if (zaehlt && !jahrestexte_) {
        jahrestexte_ = std::make_shared<Jahrestexte>();
      }
      eintragDerZeile_[i] = static_cast<std::uint32_t>(eintraege_.size());
      eintraege_.push_back({nummer, e->regel, e->text, e->geheim, zaehlt});
      arten_.push_back(Zeilenart::eintrag);
    } else if (std::holds_alternative<Kommentar>(wert)) {
      arten_.push_back(Zeilenart::kommentar);
    } else {
      // Unreadable, or a second line that sets the campaign's day or names a calendar file.
      unlesbar_.push_back(nummer);
      arten_.push_back(Zeilenart::unlesbar);
    }
  }
}

std::optional<Lesegrund> Kampagne::grund(int zeile) const {
  Zeilenwert wert = zeileLesen(this->zeile(zeile), umgebung_);
  if (auto* u = std::get_if<Unlesbar>(&wert)) {
    return std::move(u->grund);
  }
  if (std::holds_alternative<Tagzeile>(wert) && tag_ && tag_->zeile != zeile) {
    Lesegrund doppelt = lesegrundVon(Lesegrund::Art::kampagnentagDoppelt);
    doppelt.zahl = tag_->zeile;
    return doppelt;
  }
  if (std::holds_alternative<Kalenderzeile>(wert) && kalenderdatei_ && kalenderdatei_->zeile != zeile) {
    Lesegrund doppelt = lesegrundVon(Lesegrund::Art::kalenderdateiDoppelt);
    doppelt.zahl = kalenderdatei_->zeile;
    return doppelt;
  }
  return std::nullopt;
}

std::string_view Kampagne::textAm(const Eintrag& eintrag, calendar::Tagesnummer tag) const {
  if (!eintrag.zaehlt || tag < eintrag.regel.ab) {
    return eintrag.text;
  }
  // Every year has as many days, so the whole years since the first day are a division.
  const int jahre = (tag - eintrag.regel.ab) / calendar::tageJeJahr;
  const std::uint64_t schluessel =
      (static_cast<std::uint64_t>(eintrag.zeile) << 32U) | static_cast<std::uint32_t>(jahre);
  const std::scoped_lock gesperrt(jahrestexte_->sperre);
  auto [ort, neu] = jahrestexte_->texte.try_emplace(schluessel);
  if (neu) {
    ort->second = jahrestext(eintrag.text, jahre);
  }
  return ort->second;
}

std::vector<UnlesbareZeile> Kampagne::unlesbareZeilen() const {
  std::vector<UnlesbareZeile> zeilen;
  zeilen.reserve(unlesbar_.size());
  for (const int zeile : unlesbar_) {
    zeilen.push_back({zeile, grund(zeile).value()});
  }
  return zeilen;
}

void tageweise(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
               const Tagesempfaenger& mit, Sicht sicht) {
  von = std::max(von, calendar::ersterTag);
  bis = std::min(bis, calendar::letzterTag);
  if (von > bis) {
    return;
  }
  // Without entries there is nothing to look up; the days are handed on all the same.
  const std::optional<Verzeichnis> verzeichnis =
      kampagne.eintraege().empty() ? std::nullopt
                                   : std::optional<Verzeichnis>(std::in_place, kampagne.eintraege(), von, bis, sicht);
  std::vector<std::uint32_t> indizes;
  std::vector<Vorkommen> amTag;
  for (Tagesfolge folge(von);; folge.weiter()) {
    const Tagesmerkmale& tag = folge.tag();
    amTag.clear();
    if (verzeichnis) {
      verzeichnis->amTag(tag, indizes);
      for (const std::uint32_t i : indizes) {
        const Eintrag& e = kampagne.eintraege()[i];
        amTag.push_back({tag.nummer, e.zeile, kampagne.textAm(e, tag.nummer), e.geheim});
      }
    }
    if (!mit(tag.nummer, amTag) || tag.nummer == bis) {
      return;
    }
  }
}

void fuerJedesVorkommen(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
                        const std::function<void(const Vorkommen&)>& mit, Sicht sicht) {
  tageweise(
      kampagne, von, bis,
      [&mit](calendar::Tagesnummer /*tag*/, std::span<const Vorkommen> amTag) {
        for (const Vorkommen& v : amTag) {
          mit(v);
        }
        return true;
      },
      sicht);
}

std::vector<Vorkommen> vorkommen(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
                                 Sicht sicht) {
  std::vector<Vorkommen> alle;
  fuerJedesVorkommen(
      kampagne, von, bis, [&alle](const Vorkommen& v) { alle.push_back(v); }, sicht);
  return alle;
}

const Eintrag* Kampagne::eintragIn(int zeile) const {
  if (zeile < 1 || zeile > zeilenzahl()) {
    return nullptr;
  }
  const std::uint32_t index = eintragDerZeile_[static_cast<std::size_t>(zeile - 1)];
  return index == keinEintrag ? nullptr : &eintraege_[index];
}

std::vector<Vorkommen> naechste(const Kampagne& kampagne, calendar::Tagesnummer nach, std::string_view text) {
  const std::string gesucht = grammar::worte::gefaltet(text);
  std::optional<calendar::Tagesnummer> erster;
  std::vector<Vorkommen> amErsten;
  for (const Eintrag& e : kampagne.eintraege()) {
    if (!gesucht.empty() && grammar::worte::gefaltet(e.text) != gesucht) {
      continue;
    }
    // Looking no further than the earliest day found so far keeps the walks short.
    const auto tag = naechstesVorkommen(e.regel, nach, erster.value_or(calendar::letzterTag));
    if (!tag) {
      continue;
    }
    if (!erster || *tag < *erster) {
      erster = tag;
      amErsten.clear();
    }
    amErsten.push_back({*tag, e.zeile, kampagne.textAm(e, *tag), e.geheim});
  }
  return amErsten;
}

std::vector<int> zeilenZu(const Kampagne& kampagne, std::string_view text) {
  const std::string_view gesucht = platform::ohneRaender(text);
  // The lines that may be named, with their texts: an entry's, or what follows the colon of
  // a line that cannot be read (after "geheim:"), else all of it.
  std::vector<std::pair<int, std::string_view>> zeilen;
  for (int z = 1; z <= kampagne.zeilenzahl(); ++z) {
    if (const Eintrag* e = kampagne.eintragIn(z)) {
      zeilen.emplace_back(z, e->text);
    } else if (kampagne.art(z) == Zeilenart::unlesbar) {
      const std::string_view zeile = kampagne.zeile(z);
      const auto teile = zeilenteile(ohneGeheim(zeile).value_or(zeile));
      zeilen.emplace_back(z, teile ? teile->text : platform::ohneRaender(zeile));
    }
  }
  std::vector<int> ganz;
  for (const auto& [z, t] : zeilen) {
    if (!gesucht.empty() && (grammar::worte::gleichOhneGross(t, gesucht) ||
                             grammar::worte::gleichOhneGross(platform::ohneRaender(kampagne.zeile(z)), gesucht))) {
      ganz.push_back(z);
    }
  }
  if (!ganz.empty()) {
    return ganz;
  }
  const std::vector<std::string_view> anfang = grammar::worte::woerter(gesucht);
  std::vector<int> beginnend;
  for (const auto& [z, t] : zeilen) {
    if (!anfang.empty() && beginntMitWorten(t, anfang)) {
      beginnend.push_back(z);
    }
  }
  return beginnend;
}

std::vector<Texttreffer> texteZu(const Kampagne& kampagne, std::string_view woerter) {
  const std::string gesucht = grammar::worte::gefaltet(woerter);
  std::vector<Texttreffer> texte;
  std::unordered_set<std::string> schon;
  for (const Eintrag& e : kampagne.eintraege()) {
    const grammar::Treffer t = grammar::treffer(gesucht, e.text);
    if (t != grammar::Treffer::keiner && schon.insert(grammar::worte::gefaltet(e.text)).second) {
      texte.push_back({e.text, t});
    }
  }
  return texte;
}

Tagesverzeichnis::Tagesverzeichnis(const Kampagne& kampagne, Sicht sicht)
    : kampagne_(kampagne),
      verzeichnis_(
          std::make_unique<Verzeichnis>(kampagne.eintraege(), calendar::ersterTag, calendar::letzterTag, sicht)) {}

Tagesverzeichnis::~Tagesverzeichnis() = default;

void Tagesverzeichnis::texte(calendar::Tagesnummer tag, std::vector<std::string_view>& aus) {
  aus.clear();
  if (tag < calendar::ersterTag || tag > calendar::letzterTag) {
    return;
  }
  verzeichnis_->amTag(merkmale(tag), indizes_);
  for (const std::uint32_t i : indizes_) {
    aus.emplace_back(kampagne_.textAm(kampagne_.eintraege()[i], tag));
  }
}

void Tagesverzeichnis::vorkommen(calendar::Tagesnummer tag, std::vector<Vorkommen>& aus) {
  aus.clear();
  if (tag < calendar::ersterTag || tag > calendar::letzterTag) {
    return;
  }
  verzeichnis_->amTag(merkmale(tag), indizes_);
  for (const std::uint32_t i : indizes_) {
    const Eintrag& e = kampagne_.eintraege()[i];
    aus.push_back({tag, e.zeile, kampagne_.textAm(e, tag), e.geheim});
  }
}

void eintragen(const Kampagne& kampagne, calendar::Monatsblatt& monat, Sicht sicht) {
  verteilen(kampagne, std::span(&monat, 1), sicht);
}

void eintragen(const Kampagne& kampagne, calendar::Jahresblatt& jahr, Sicht sicht) {
  verteilen(kampagne, jahr.monate, sicht);
}

}  // namespace campaign
