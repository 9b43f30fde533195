/*
 * Reads a day and month without a year by handing the words to the shared pieces in
 * grammar::teile. Each input ends in tagImMonat or in a keinDatum fault carrying the whole text.
 */
#include "grammar/tag_im_jahr.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>
#include <string>

#include "grammar/tag_teile.hpp"
#include "grammar/worte.hpp"

namespace grammar {

Gelesen<TagImJahr> tagImJahrLesen(std::string_view text) { return tagImJahrLesen(worte::woerter(text), text); }

Gelesen<TagImJahr> tagImJahrLesen(std::span<const std::string_view> woerter, std::string_view text) {
  if (woerter.empty()) {
    return fehlerVon(Fehlerart::keinDatum, text);
  }
  teile::Worte platz;
  const std::span<const std::string_view> w = teile::tagUndMonatGetrennt(woerter, platz);
  const auto tag = teile::tageszahl(w.front());
  // Counted only after the split, as "28.Rahja" arrives as one word and becomes two.
  if (!tag || w.size() < 2) {
    return fehlerVon(Fehlerart::keinDatum, text);
  }
  std::string monat;
  return teile::tagImMonat(w.front(), teile::verbunden(w.subspan(1), monat));
}

}  // namespace grammar
