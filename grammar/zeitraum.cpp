#include "grammar/zeitraum.hpp"

#include <string>
#include <vector>

#include "grammar/namen.hpp"
#include "grammar/tag.hpp"
#include "grammar/worte.hpp"

namespace grammar {

Gelesen<calendar::Tagesnummer> monatLesen(std::string_view text, const Umgebung& umgebung) {
  const Gelesen<Tag> alsTag = tagLesen(text, umgebung);
  if (alsTag.ok()) {
    return alsTag->nummer();
  }
  teile::Worte woerter = worte::woerter(text);
  if (woerter.empty()) {
    return alsTag.fehler();
  }
  // A text of a day's form ("31 Rahja 1033", "2010-13-01") is told what is wrong with that
  // day; any other is read as the month's words after its first day.
  const bool tagesform = (woerter.size() == 1 && teile::istZahlartig(woerter.front())) ||
                         (woerter.size() >= 3 && teile::tageszahl(woerter.front()));
  if (tagesform) {
    return alsTag.fehler();
  }
  woerter.insert(woerter.begin(), "1");
  const Gelesen<Tag> ersterTag = teile::tagAusWorten(woerter, umgebung);
  if (!ersterTag.ok()) {
    Fehler fehler = ersterTag.fehler();
    if (fehler.art == Fehlerart::ueberzaehlig) {
      fehler.form = Form::monat;
    }
    if (fehler.art == Fehlerart::keinDatum) {
      fehler.text = text;  // as typed, without the first day put in front
    }
    return fehler;
  }
  return ersterTag->nummer();
}

Gelesen<Jahreszahl> jahrLesen(std::string_view text) {
  const teile::Worte woerter = worte::woerter(text);
  if (woerter.empty()) {
    return fehlerVon(Fehlerart::keinJahr);
  }
  std::size_t danach = 1;
  calendar::Aera aera = calendar::Aera::nach;
  std::optional<calendar::Zaehlung> zaehlung;
  if (const auto gelesen = aeraAb(woerter, danach)) {
    aera = gelesen->aera;
    zaehlung = gelesen->zaehlung;
    danach += gelesen->anzahl;
  }
  Gelesen<Jahreszahl> jahr = teile::jahrLesen(woerter.front(), aera, zaehlung);
  if (!jahr.ok() || danach == woerter.size()) {
    return jahr;
  }
  Fehler fehler = fehlerVon(Fehlerart::ueberzaehlig, teile::wortText(std::span(woerter).subspan(danach)));
  fehler.form = Form::jahr;
  return fehler;
}

}  // namespace grammar
