#include "campaign/kampagne.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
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

// Each occurrence of the campaign on the months' days into its day's list: the months follow
// one another day by day, as the occurrences come, so that none need be kept in between.
void verteilen(const Kampagne& kampagne, std::span<calendar::Monatsblatt> monate) {
  if (monate.empty() || kampagne.eintraege().empty()) {
    return;
  }
  auto monat = monate.begin();
  std::size_t tag = 0;
  fuerJedesVorkommen(kampagne, monate.front().erster(), monate.back().letzter(), [&](const Vorkommen& v) {
    while (monat->tage.at(tag).nummer != v.tag) {
      if (++tag == monat->tage.size()) {
        ++monat;
        tag = 0;
      }
    }
    monat->tage[tag].ereignisse.emplace_back(v.text);
  });
}

}  // namespace

// The entries whose limits meet a span, sorted by what a day must have for them: the day
// of the year, of the month, the weekday, the month and weekday, the phase begun; the
// single days in order; every N days with their first day in the span. A day then asks
// only the lists its own values point to, and costs about as much as it has candidates,
// whatever the order the days are asked in.
class Verzeichnis {
 public:
  Verzeichnis(const std::vector<Eintrag>& eintraege, calendar::Tagesnummer von, calendar::Tagesnummer bis) {
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
      const Regel& r = eintraege[i].regel;
      if (r.ab > bis || r.bis < von) {
        continue;
      }
      Kandidat k{r.ab, r.bis, 0, static_cast<std::uint32_t>(i)};
      switch (r.art) {
        case Art::einmal:
          k.wert = r.nummer;
          einmal_.push_back(k);
          break;
        case Art::jaehrlich:
          jaehrlich_.at(static_cast<std::size_t>(calendar::indexVon(r.tag, r.mon))).push_back(k);
          break;
        case Art::monatlich:
          monatlich_.at(static_cast<std::size_t>(r.tag)).push_back(k);
          break;
        case Art::woechentlich:
          woechentlich_.at(static_cast<std::size_t>(r.wtag)).push_back(k);
          break;
        case Art::wochentagImMonat:
          k.wert = r.nte;
          imMonat_.at(imMonat(r.mon, r.wtag)).push_back(k);
          break;
        case Art::phase:
          phase_.at(static_cast<std::size_t>(r.phase)).push_back(k);
          break;
        case Art::alleNTage:
          if (const auto erster = naechstesVorkommen(r, von - 1, bis)) {
            alleN_.push_back({*erster, r.bis, r.schritt, k.eintrag});
          }
          break;
      }
    }
    // Sorted by day, stable: one day's entries stay in file order.
    std::ranges::stable_sort(einmal_, {}, &Kandidat::wert);
  }

  // The indices of the entries on the day, in file order.
  void amTag(const Tagesmerkmale& t, std::vector<std::uint32_t>& aus) const {
    aus.clear();
    const auto dazu = [&aus, &t](const std::vector<Kandidat>& liste, auto passt) {
      for (const Kandidat& k : liste) {
        if (t.nummer >= k.ab && t.nummer <= k.bis && passt(k)) {
          aus.push_back(k.eintrag);
        }
      }
    };
    const auto immer = [](const Kandidat& /*k*/) { return true; };
    dazu(jaehrlich_.at(static_cast<std::size_t>(calendar::indexVon(t.tag, t.mon))), immer);
    dazu(monatlich_.at(static_cast<std::size_t>(t.tag)), immer);
    dazu(woechentlich_.at(static_cast<std::size_t>(t.wtag)), immer);
    dazu(imMonat_.at(imMonat(t.mon, t.wtag)),
         [&t](const Kandidat& k) { return k.wert == letzte ? t.letzte : k.wert == t.nte; });
    if (t.phasenbeginn) {
      dazu(phase_.at(static_cast<std::size_t>(t.phase)), immer);
    }
    // The single days are sorted by day: those of this one follow the first not before it.
    const auto erster = std::ranges::lower_bound(einmal_, t.nummer, {}, &Kandidat::wert);
    for (auto k = erster; k != einmal_.end() && k->wert == t.nummer; ++k) {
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
  // The list of a month and weekday.
  static constexpr std::size_t imMonat(int mon, int wtag) {
    return static_cast<std::size_t>(mon) * calendar::wochentage.size() + static_cast<std::size_t>(wtag);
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
  std::array<std::vector<Kandidat>, calendar::tageJeJahr> jaehrlich_;
  std::array<std::vector<Kandidat>, calendar::tageJeMonat + 1> monatlich_;
  std::array<std::vector<Kandidat>, calendar::wochentage.size()> woechentlich_;
  std::array<std::vector<Kandidat>, calendar::monate.size() * calendar::wochentage.size()> imMonat_;
  std::array<std::vector<Kandidat>, calendar::madaphasen.size()> phase_;
  std::vector<Kandidat> einmal_;
  std::vector<Alle> alleN_;
};

Kampagne::Kampagne(std::string bytes, const grammar::Umgebung& umgebung)
    : text_(std::move(bytes)), umgebung_(umgebung) {
  const std::size_t zeilen = text_.zeilenzahl();
  arten_.reserve(zeilen);
  eintraege_.reserve(zeilen);
  for (std::size_t i = 0; i < zeilen; ++i) {
    const int nummer = static_cast<int>(i) + 1;
    const Zeilenwert wert = zeileLesen(text_.inhalt(i), umgebung);
    if (const auto* tag = std::get_if<Tagzeile>(&wert); tag != nullptr && !tag_) {
      tag_ = Kampagnentag{nummer, tag->nummer};
      arten_.push_back(Zeilenart::kampagnentag);
    } else if (const auto* e = std::get_if<Eintragszeile>(&wert)) {
      eintraege_.push_back({nummer, e->regel, e->text});
      arten_.push_back(Zeilenart::eintrag);
    } else if (std::holds_alternative<Kommentar>(wert)) {
      arten_.push_back(Zeilenart::kommentar);
    } else {
      // Unreadable, or a second line that sets the campaign's day.
      unlesbar_.push_back(nummer);
      arten_.push_back(Zeilenart::unlesbar);
    }
  }
}

std::string Kampagne::grund(int zeile) const {
  const Zeilenwert wert = zeileLesen(this->zeile(zeile), umgebung_);
  if (const auto* u = std::get_if<Unlesbar>(&wert)) {
    return u->grund;
  }
  if (std::holds_alternative<Tagzeile>(wert) && tag_ && tag_->zeile != zeile) {
    return fmt::format("Der Kampagnentag ist schon in Zeile {} gesetzt.", tag_->zeile);
  }
  return {};
}

std::vector<UnlesbareZeile> Kampagne::unlesbareZeilen() const {
  std::vector<UnlesbareZeile> zeilen;
  zeilen.reserve(unlesbar_.size());
  for (const int zeile : unlesbar_) {
    zeilen.push_back({zeile, grund(zeile)});
  }
  return zeilen;
}

void fuerJedesVorkommen(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
                        const std::function<void(const Vorkommen&)>& mit) {
  von = std::max(von, calendar::ersterTag);
  bis = std::min(bis, calendar::letzterTag);
  if (von > bis) {
    return;
  }
  Verzeichnis verzeichnis(kampagne.eintraege(), von, bis);
  std::vector<std::uint32_t> amTag;
  for (Tagesfolge folge(von);; folge.weiter()) {
    const Tagesmerkmale& tag = folge.tag();
    verzeichnis.amTag(tag, amTag);
    for (const std::uint32_t i : amTag) {
      const Eintrag& e = kampagne.eintraege()[i];
      mit({tag.nummer, e.zeile, e.text});
    }
    if (tag.nummer == bis) {
      return;
    }
  }
}

std::vector<Vorkommen> vorkommen(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis) {
  std::vector<Vorkommen> alle;
  fuerJedesVorkommen(kampagne, von, bis, [&alle](const Vorkommen& v) { alle.push_back(v); });
  return alle;
}

std::vector<Vorkommen> naechste(const Kampagne& kampagne, calendar::Tagesnummer nach, std::string_view textanfang) {
  const std::vector<std::string_view> anfang = grammar::worte::woerter(textanfang);
  std::optional<calendar::Tagesnummer> erster;
  std::vector<Vorkommen> amErsten;
  for (const Eintrag& e : kampagne.eintraege()) {
    if (!beginntMitWorten(e.text, anfang)) {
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
    amErsten.push_back({*tag, e.zeile, e.text});
  }
  return amErsten;
}

std::vector<const Eintrag*> eintraegeZu(const Kampagne& kampagne, std::string_view text) {
  const std::string_view gesucht = platform::ohneRaender(text);
  std::vector<const Eintrag*> ganz;
  for (const Eintrag& e : kampagne.eintraege()) {
    if (grammar::worte::gleichOhneGross(e.text, gesucht) ||
        grammar::worte::gleichOhneGross(platform::ohneRaender(kampagne.zeile(e.zeile)), gesucht)) {
      ganz.push_back(&e);
    }
  }
  if (!ganz.empty()) {
    return ganz;
  }
  const std::vector<std::string_view> anfang = grammar::worte::woerter(gesucht);
  std::vector<const Eintrag*> beginnend;
  for (const Eintrag& e : kampagne.eintraege()) {
    if (!anfang.empty() && beginntMitWorten(e.text, anfang)) {
      beginnend.push_back(&e);
    }
  }
  return beginnend;
}

std::vector<std::string_view> texteMitAnfang(const Kampagne& kampagne, std::string_view textanfang) {
  const std::vector<std::string_view> anfang = grammar::worte::woerter(textanfang);
  std::vector<std::string_view> texte;
  for (const Eintrag& e : kampagne.eintraege()) {
    if (beginntMitWorten(e.text, anfang) && std::ranges::find(texte, e.text) == texte.end()) {
      texte.emplace_back(e.text);
    }
  }
  return texte;
}

Tagesverzeichnis::Tagesverzeichnis(const Kampagne& kampagne)
    : kampagne_(kampagne),
      verzeichnis_(std::make_unique<Verzeichnis>(kampagne.eintraege(), calendar::ersterTag, calendar::letzterTag)) {}

Tagesverzeichnis::~Tagesverzeichnis() = default;

void Tagesverzeichnis::texte(calendar::Tagesnummer tag, std::vector<std::string_view>& aus) {
  aus.clear();
  if (tag < calendar::ersterTag || tag > calendar::letzterTag) {
    return;
  }
  verzeichnis_->amTag(merkmale(tag), indizes_);
  for (const std::uint32_t i : indizes_) {
    aus.emplace_back(kampagne_.eintraege()[i].text);
  }
}

void eintragen(const Kampagne& kampagne, calendar::Monatsblatt& monat) { verteilen(kampagne, std::span(&monat, 1)); }

void eintragen(const Kampagne& kampagne, calendar::Jahresblatt& jahr) { verteilen(kampagne, jahr.monate); }

}  // namespace campaign
