#include "cli/lauf.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "cli/ausgabe.hpp"
#include "platform/konvertierung.hpp"
#include "platform/text.hpp"

namespace avdatum {

void Lauf::scheitere(std::string_view eingabe, const grammar::Fehler& fehler) {
  const std::string text = grammar::meldung(fehler, umgebung_.format);
  if (json()) {
    fehlerAlsJson(puffer(), eingabe, text);
  }
  status_ = std::max(status_, 1);
  melde(text);
}

void Lauf::scheitere(const Fehler& fehler) {
  const std::string text = meldung(fehler);
  const bool aufruf = istAufruffehler(fehler.art);
  if (json() && fehler.art != Fehlerart::ausgabeUnschreibbar) {
    fehlerAlsJson(puffer(), text);
  }
  status_ = std::max(status_, aufruf ? 2 : 1);
  melde(aufruf ? text + "\navdatum --help zeigt, wie es geht." : text);
}

void Lauf::melde(std::string_view meldung) {
  aus_.leeren();  // keeps the order of answers and messages on a shared terminal
  const std::string text = zeile_ > 0 ? fmt::format("avdatum: Zeile {}: {}\n", zeile_, platform::fehlerText(meldung))
                                      : fmt::format("avdatum: {}\n", platform::fehlerText(meldung));
  std::fwrite(text.data(), 1, text.size(), stderr);  // NOLINT(cert-err33-c): nowhere left to report a failure
}

void Lauf::kampagneLesen(std::filesystem::path pfad) {
  kampagnenpfad_ = std::move(pfad);
  campaign::Ergebnis<campaign::Kampagne> gelesen = kampagnendatei().laden();
  if (!gelesen.ok()) {
    scheitere(Fehler(Fehlerart::kampagneUnlesbar, gelesen.fehler().grund));
    return;
  }
  kampagne_ = std::move(gelesen.wert());
  std::string hinweise;
  for (const campaign::UnlesbareZeile& zeile : kampagne_.unlesbar()) {
    fmt::format_to(std::back_inserter(hinweise), "{}:{}: {}\n", kampagnenpfad_.string(), zeile.zeile, zeile.grund);
  }
  std::fwrite(hinweise.data(), 1, hinweise.size(), stderr);  // NOLINT(cert-err33-c): nowhere left to report a failure
  if (kampagne_.tag()) {
    wahl_.blatt.kampagnentag = kampagne_.tag()->nummer;
  }
}

calendar::Tagesnummer Lauf::standardtag() const {
  return kampagne_.tag() ? kampagne_.tag()->nummer : calendar::tagesnummer(umgebung_.heute);
}

const std::vector<std::string_view>& Lauf::nachschlagen(calendar::Tagesnummer tag) {
  if (!verzeichnis_) {
    verzeichnis_ = std::make_unique<campaign::Tagesverzeichnis>(kampagne_);
  }
  verzeichnis_->texte(tag, ereignisse_);
  return ereignisse_;
}

void Lauf::ereignisseEintragen(calendar::Kalendertag& tag) {
  for (const std::string_view text : ereignisseAm(tag.nummer)) {
    tag.ereignisse.emplace_back(text);
  }
}

// Without entries there is nothing to walk the sheet's days for.
void Lauf::eintragen(calendar::Monatsblatt& monat) const {
  if (!kampagne_.eintraege().empty()) {
    campaign::eintragen(kampagne_, monat);
  }
}

void Lauf::eintragen(calendar::Jahresblatt& jahr) const {
  if (!kampagne_.eintraege().empty()) {
    campaign::eintragen(kampagne_, jahr);
  }
}

int Lauf::ende() {
  if (!aus_.leeren()) {
    scheitere(Fehler::mitZahl(Fehlerart::ausgabeUnschreibbar, aus_.fehlernummer()));
  }
  return status_;
}

}  // namespace avdatum
