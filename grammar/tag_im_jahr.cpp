#include "grammar/tag_im_jahr.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>
#include <string>

#include "calendar/tabellen.hpp"
#include "grammar/namen.hpp"
#include "grammar/tag_teile.hpp"
#include "grammar/worte.hpp"

namespace grammar {

Gelesen<TagImJahr> tagImJahrLesen(std::string_view text) {
  teile::Worte w = worte::woerter(text);
  if (w.empty()) {
    return fehlerVon(Fehlerart::keinDatum, text);
  }
  teile::tagUndMonatTrennen(w);
  const auto tag = teile::tageszahl(w.front());
  if (!tag || w.size() < 2) {
    return fehlerVon(Fehlerart::keinDatum, text);
  }
  if (*tag < 1 || *tag > calendar::tageJeMonat) {
    return fehlerVon(Fehlerart::tagAusserhalb);
  }
  const Gelesen<int> mon = aventurischerMonat(fmt::format("{}", fmt::join(std::span(w).subspan(1), " ")));
  if (!mon.ok()) {
    return mon.fehler();
  }
  if (*tag > calendar::monatslaenge(*mon)) {
    Fehler f = fehlerVon(Fehlerart::tagAusserhalb);
    f.monat = *mon;
    return f;
  }
  return TagImJahr{*tag, *mon};
}

}  // namespace grammar
