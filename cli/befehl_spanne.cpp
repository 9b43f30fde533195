// avdatum spanne: the days from one day to another.

#include <fmt/format.h>

#include "cli/befehle.hpp"
#include "grammar/tag.hpp"

namespace avdatum::befehle {

// The command prints a bare number and no day, so schreibtTage is false.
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

void spanne(Lauf& lauf, const Worte& worte) {
  // zweiTage has already reported any fault to the run, naming this command, so an empty result
  // needs no message here.
  const std::optional<ZweiTage> tage = zweiTage(lauf, worte, spanneText.name);
  if (!tage) {
    return;
  }
  // The whole days are passed, not just their numbers, because the calendar they were given in
  // decides the count. 30.12.2008 to 01.01.2009 is 2 between earthly dates, but would be 1 in
  // Aventurian days, where 30 and 31 December share one day.
  const int zwischen = grammar::tageZwischen(tage->a, tage->b);
  if (lauf.json()) {
    // Doubled braces are fmt's escape for literal ones: 2 is written as {"tage":2}.
    fmt::format_to(fmt::appender(lauf.puffer()), "{{\"tage\":{}}}\n", zwischen);
  } else {
    fmt::format_to(fmt::appender(lauf.puffer()), "{}\n", zwischen);
  }
}

}  // namespace avdatum::befehle
