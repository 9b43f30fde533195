// avdatum spanne: the days from one day to another.

#include <fmt/format.h>

#include <algorithm>

#include "cli/befehle.hpp"
#include "grammar/tag.hpp"

namespace avdatum::befehle {

const Befehlstext spanneText{.name = "spanne",
                             .form = "A B | A bis B",
                             .kurz = "die Zahl der Tage von A bis B",
                             .lang =
                                 "Die Zahl der Tage von A bis B, negativ, wenn B vor A liegt. Besteht ein Tag\n"
                                 "aus mehreren Wörtern, trennt das Wort bis die beiden, oder jeder steht in\n"
                                 "Anführungszeichen. Sind A und B irdische Daten, zählen die irdischen Tage\n"
                                 "(30.12.2008 bis 01.01.2009 sind 2), sonst die Aventurischen: 365 im Jahr; der\n"
                                 "30. und der 31. Dezember eines Schaltjahres sind der 5. Tag des Namenlosen.\n"
                                 "\n"
                                 "Beispiele:\n"
                                 "  avdatum spanne 24.12.2010 bis 1. Praios 1034\n"
                                 "  avdatum spanne \"28. Rahja 1031\" 2009-01-01\n",
                             .schreibtTage = false};

namespace {

// More than two words without bis, of which the first two are days: the rest is left over.
bool ueberzaehlig(const Lauf& lauf, const Worte& worte) {
  return worte.size() > 2 && grammar::tagLesen(worte[0], lauf.umgebung()).ok() &&
         grammar::tagLesen(worte[1], lauf.umgebung()).ok();
}

}  // namespace

void spanne(Lauf& lauf, const Worte& worte) {
  Worte a;
  Worte b;
  const auto bis = std::find(worte.begin(), worte.end(), "bis");
  if (bis != worte.end()) {
    a.assign(worte.begin(), bis);
    b.assign(bis + 1, worte.end());
  } else if (worte.size() == 2) {
    a = {worte[0]};
    b = {worte[1]};
  }
  if (a.empty() || b.empty()) {
    lauf.scheitere(ueberzaehlig(lauf, worte)
                       ? Fehler(Fehlerart::mehrAlsZweiTage, verbunden({worte.begin() + 2, worte.end()}))
                       : Fehler(Fehlerart::zweiTageFehlen));
    return;
  }
  const std::string textA = verbunden(a);
  const std::string textB = verbunden(b);
  const grammar::Gelesen<grammar::Tag> tagA = grammar::tagLesen(textA, lauf.umgebung());
  const grammar::Gelesen<grammar::Tag> tagB = grammar::tagLesen(textB, lauf.umgebung());
  if (!tagA.ok()) {
    lauf.scheitere(textA, tagA.fehler());
  } else if (!tagB.ok()) {
    lauf.scheitere(textB, tagB.fehler());
  } else if (lauf.json()) {
    fmt::format_to(fmt::appender(lauf.puffer()), "{{\"tage\":{}}}\n", grammar::tageZwischen(*tagA, *tagB));
  } else {
    fmt::format_to(fmt::appender(lauf.puffer()), "{}\n", grammar::tageZwischen(*tagA, *tagB));
  }
}

}  // namespace avdatum::befehle
