#include "grammar/zeitraum.hpp"

#include <string>
#include <vector>

#include "grammar/namen.hpp"
#include "grammar/tag.hpp"
#include "grammar/worte.hpp"
#include "platform/kurzdatum.hpp"

namespace grammar {

namespace {

// Words left over after a month and its year.
Fehler ueberzaehlig(std::string_view rest) {
  Fehler fehler = fehlerVon(Fehlerart::ueberzaehlig, rest);
  fehler.form = Form::monat;
  return fehler;
}

// "Dezember 2010", "Mai": the first day of the earthly month, its year read as a short
// date's year (none: this year).
Gelesen<calendar::Tagesnummer> irdischerMonat(std::span<const std::string_view> w, int monat, std::string_view text,
                                              const Umgebung& umgebung) {
  constexpr std::size_t monatUndJahr = 2;
  if (w.size() > monatUndJahr) {
    return ueberzaehlig(teile::wortText(w.subspan(monatUndJahr)));
  }
  const auto jahr = w.size() == monatUndJahr ? platform::vollesJahr(w[1], umgebung.diesesJahr) : umgebung.diesesJahr;
  const auto erster = jahr ? platform::datumAus(*jahr, monat, 1) : std::nullopt;
  if (!erster) {
    return fehlerVon(Fehlerart::keinDatum, text);
  }
  return calendar::tagesnummer(*erster);
}

// "Rahja 1033 BF", "Tage des Namenlosen 1031": the month's first day.
Gelesen<calendar::Tagesnummer> aventurischerMonatMitJahr(std::span<const std::string_view> w) {
  const teile::AventurischeTeile t = teile::zerlegen(w, false);
  if (!t.jahr) {
    return fehlerVon(Fehlerart::jahrFehlt);
  }
  const Gelesen<Jahreszahl> jahr = teile::jahrLesen(t);
  if (!jahr.ok()) {
    return jahr.fehler();
  }
  std::string platz;
  const Gelesen<int> mon = aventurischerMonat(teile::verbunden(t.monat, platz));
  if (!mon.ok()) {
    return mon.fehler();
  }
  if (!t.rest.empty()) {
    return ueberzaehlig(t.rest);
  }
  return calendar::tagesnummer(calendar::TAdat{.tag = 1, .mon = *mon, .jahr = jahr->jahr, .vor = jahr->aera});
}

}  // namespace

Gelesen<calendar::Tagesnummer> monatLesen(std::string_view text, const Umgebung& umgebung) {
  const Gelesen<Tag> alsTag = tagLesen(text, umgebung);
  if (alsTag.ok()) {
    return alsTag->nummer();
  }
  if (alsTag.fehler().art == Fehlerart::ohneKampagnentag) {
    return alsTag.fehler();
  }
  const teile::Worte woerter = worte::woerter(text);
  if (woerter.empty()) {
    return alsTag.fehler();
  }
  // A text of a day's form ("31 Rahja 1033", "2010-13-01") is told what is wrong with that
  // day; any other is read as a month and its year.
  const bool tagesform = (woerter.size() == 1 && teile::istZahlartig(woerter.front())) ||
                         (woerter.size() >= 3 && teile::tageszahl(woerter.front()));
  if (tagesform) {
    return alsTag.fehler();
  }
  const Gelesen<Monatswahl> erstesWort = monatAusName(woerter.front());
  if (erstesWort.ok() && erstesWort->kalender == Kalender::irdisch) {
    return irdischerMonat(woerter, erstesWort->nummer, text, umgebung);
  }
  return aventurischerMonatMitJahr(woerter);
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
