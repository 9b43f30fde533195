#include "grammar/tag_im_jahr.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>
#include <string>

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
  std::string platz;
  return teile::tagImMonat(w.front(), teile::verbunden(std::span(w).subspan(1), platz));
}

}  // namespace grammar
