// The campaign file as the campaign library reads it, for the end-to-end test to compare
// with what the window wrote: each entry as its line ("WANN: TEXT", line number first),
// each unreadable line with its reason.
// kampagne_lesen DATEI

#include <fmt/format.h>

#include <cstdio>

#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/wann.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "kampagne_lesen DATEI\n");
    return 2;
  }
  const campaign::Kampagnendatei datei(argv[1], grammar::Umgebung::jetzt());
  const campaign::Ergebnis<campaign::Kampagne> k = datei.laden();
  if (!k.ok()) {
    fmt::print(stderr, "{}\n", k.fehler().grund);
    return 1;
  }
  for (const campaign::Eintrag& e : k.wert().eintraege()) {
    fmt::print("{}\t{}\n", e.zeile, campaign::eintragszeile(e.regel, e.text));
  }
  for (const campaign::UnlesbareZeile& u : k.wert().unlesbar()) {
    fmt::print("{}\tunlesbar: {}\n", u.zeile, u.grund);
  }
  return 0;
}
