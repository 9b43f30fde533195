#include "cli/lauf.hpp"

#include <algorithm>
#include <cstdio>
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

int Lauf::ende() {
  if (!aus_.leeren()) {
    scheitere(Fehler::mitZahl(Fehlerart::ausgabeUnschreibbar, aus_.fehlernummer()));
  }
  return status_;
}

}  // namespace avdatum
