#include "campaign/kampagne.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

#include "campaign/zeile.hpp"
#include "grammar/worte.hpp"

namespace campaign {

namespace {

// True when the text's first words are the words of anfang, in any case.
bool beginntMitWorten(std::string_view text, const std::vector<std::string_view>& anfang) {
  const std::vector<std::string_view> woerter = grammar::worte::woerter(text);
  return woerter.size() >= anfang.size() &&
         std::equal(anfang.begin(), anfang.end(), woerter.begin(), grammar::worte::gleichOhneGross);
}

// The occurrences from v on that fall in the month go to their days; v moves past them.
// Occurrences come day by day, as the month's days do.
void verteilen(std::vector<Vorkommen>::const_iterator& v, std::vector<Vorkommen>::const_iterator ende,
               calendar::Monatsblatt& monat) {
  for (calendar::Kalendertag& tag : monat.tage) {
    for (; v != ende && v->tag == tag.nummer; ++v) {
      tag.ereignisse.emplace_back(v->text);
    }
  }
}

}  // namespace

Kampagne::Kampagne(std::string_view bytes, const grammar::Umgebung& umgebung) : text_(bytes) {
  arten_.reserve(text_.zeilen().size());
  int nummer = 0;
  for (const Zeile& zeile : text_.zeilen()) {
    ++nummer;
    Zeilenwert wert = zeileLesen(zeile.inhalt, umgebung);
    if (const auto* tag = std::get_if<Tagzeile>(&wert)) {
      if (tag_) {
        wert = Unlesbar{fmt::format("Der Kampagnentag ist schon in Zeile {} gesetzt.", tag_->zeile)};
      } else {
        tag_ = Kampagnentag{nummer, tag->nummer};
      }
    }
    struct Einordnen {
      Kampagne& k;
      int nummer;
      Zeilenart operator()(const Kommentar& /*kommentar*/) const { return Zeilenart::kommentar; }
      Zeilenart operator()(const Tagzeile& /*tag*/) const { return Zeilenart::kampagnentag; }
      Zeilenart operator()(Eintragszeile& e) const {
        k.eintraege_.push_back({nummer, e.regel, std::move(e.text)});
        return Zeilenart::eintrag;
      }
      Zeilenart operator()(Unlesbar& u) const {
        k.unlesbar_.push_back({nummer, std::move(u.grund)});
        return Zeilenart::unlesbar;
      }
    };
    arten_.push_back(std::visit(Einordnen{*this, nummer}, wert));
  }
}

const UnlesbareZeile* Kampagne::unlesbareZeile(int zeile) const {
  const auto it = std::ranges::lower_bound(unlesbar_, zeile, {}, &UnlesbareZeile::zeile);
  return it != unlesbar_.end() && it->zeile == zeile ? &*it : nullptr;
}

std::vector<Vorkommen> vorkommen(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis) {
  von = std::max(von, calendar::ersterTag);
  bis = std::min(bis, calendar::letzterTag);
  // Only the entries whose limits meet the span are tested day by day.
  std::vector<const Eintrag*> moegliche;
  for (const Eintrag& e : kampagne.eintraege()) {
    if (e.regel.ab <= bis && e.regel.bis >= von) {
      moegliche.push_back(&e);
    }
  }
  std::vector<Vorkommen> alle;
  if (von > bis || moegliche.empty()) {
    return alle;
  }
  for (Tagesfolge folge(von);; folge.weiter()) {
    const Tagesmerkmale& tag = folge.tag();
    for (const Eintrag* e : moegliche) {
      if (trifft(e->regel, tag)) {
        alle.push_back({tag.nummer, e->zeile, e->text});
      }
    }
    if (tag.nummer == bis) {
      return alle;
    }
  }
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

void eintragen(const Kampagne& kampagne, calendar::Monatsblatt& monat) {
  const std::vector<Vorkommen> alle = vorkommen(kampagne, monat.erster(), monat.letzter());
  auto v = alle.begin();
  verteilen(v, alle.end(), monat);
}

void eintragen(const Kampagne& kampagne, calendar::Jahresblatt& jahr) {
  const std::vector<Vorkommen> alle = vorkommen(kampagne, jahr.monate.front().erster(), jahr.monate.back().letzter());
  auto v = alle.begin();
  for (calendar::Monatsblatt& monat : jahr.monate) {
    verteilen(v, alle.end(), monat);
  }
}

}  // namespace campaign
