// avdatum ereignisse: the agenda of the days to come, in the manner of calendar(1).

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/kurztag.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "cli/blatt.hpp"
#include "grammar/tag.hpp"

namespace avdatum::befehle {

const Befehlstext ereignisseText{.name = "ereignisse",
                                 .form = "[AB]",
                                 .kurz = "die Ereignisse, Feiertage und Madaphasen der\nnächsten Tage",
                                 .lang =
                                     "Tag für Tag ab AB (ohne Angabe: ab dem Kampagnentag, ohne ihn ab heute) für\n"
                                     "TAGE Tage (-n, ohne Angabe 7) die Ereignisse der Kampagne, die Feiertage (*)\n"
                                     "und den Beginn einer Madaphase, je eine Zeile mit dem Tag davor und einem\n"
                                     "Tabulator, wie calendar(1) sie schreibt; Tage ohne sie fehlen. Im Text eines\n"
                                     "Ereignisses steht ein Tabulator als \\t, ein Zeilenende als \\n oder \\r, ein\n"
                                     "Backslash als \\\\ (so auch in %V von --format). Mit --json je aufgeführtem Tag\n"
                                     "ein Objekt, der Text, wie er ist. AB ist ein TAG, wie ihn avdatum --help\n"
                                     "beschreibt.\n"
                                     "\n"
                                     "Beispiele:\n"
                                     "  avdatum ereignisse\n"
                                     "  avdatum ereignisse 1. Praios 1040 -n 365 | grep Markt\n",
                                 .schreibtTage = false};

namespace {

// The days of the span's run an occurrence belongs to, where it is one of a span.
std::optional<campaign::Lauftage> spanneVon(const campaign::Kampagne& k, const campaign::Vorkommen& v) {
  const campaign::Eintrag* e = k.eintragIn(v.zeile);
  if (e == nullptr || (e->regel.art != campaign::Art::spanne && e->regel.art != campaign::Art::jaehrlicheSpanne)) {
    return std::nullopt;
  }
  return campaign::lauftage(e->regel, v.tag);
}

// A day's lines: its events in file order (a span's on its first day, with its days; the
// secret ones marked), its holidays, the moon phase that begins on it, each after the day
// (with its year in the chosen count) and a tab. Written out block by block: a day of a large campaign has hundreds of
// thousands.
void tageszeilen(Lauf& lauf, const calendar::Kalendertag& tag, std::span<const campaign::Vorkommen> vorkommen,
                 calendar::Tagesnummer von) {
  fmt::memory_buffer& ziel = lauf.puffer();
  fmt::memory_buffer datum;  // written once, copied to each line
  fmt::format_to(fmt::appender(datum), FMT_COMPILE("{}{}\t"), campaign::Kurztag{tag.nummer},
                 calendar::Zaehlungszusatz{tag.tag.jahr, tag.tag.vor, lauf.zaehlung()});
  const std::string_view davor(datum.data(), datum.size());
  for (const campaign::Vorkommen& v : vorkommen) {
    const std::string_view geheim = vorGeheim(v.geheim);
    // A span is listed once: on its first day, or on the agenda's first where it began before.
    if (const auto spanne = spanneVon(lauf.kampagne(), v)) {
      if (v.tag == std::max(spanne->erster, von)) {
        fmt::format_to(fmt::appender(ziel), FMT_COMPILE("{}{}{}: {}\n"), davor, geheim,
                       campaign::Kurzspanne{spanne->erster, spanne->letzter}, Feldtext{v.text});
      }
    } else {
      fmt::format_to(fmt::appender(ziel), FMT_COMPILE("{}{}{}\n"), davor, geheim, Feldtext{v.text});
    }
    lauf.beantwortet();
  }
  for (const std::string_view feiertag : tag.feiertage) {
    fmt::format_to(fmt::appender(ziel), FMT_COMPILE("{}* {}\n"), davor, feiertag);
  }
  if (tag.phasenbeginn) {
    fmt::format_to(fmt::appender(ziel), FMT_COMPILE("{}{}\n"), davor, phasenbeginn(tag.tag.phase));
  }
}

}  // namespace

void ereigniszeile(Lauf& lauf, const campaign::Vorkommen& vorkommen) {
  fmt::format_to(fmt::appender(lauf.puffer()), FMT_COMPILE("{}\t{}{}\n"), campaign::Kurztag{vorkommen.tag},
                 vorGeheim(vorkommen.geheim), Feldtext{vorkommen.text});
  lauf.beantwortet();
}

void agenda(Lauf& lauf, calendar::Tagesnummer von, calendar::Tagesnummer bis) {
  tageweise(lauf, von, bis, true, [&lauf, von](calendar::Kalendertag tag, std::span<const campaign::Vorkommen> amTag) {
    if (amTag.empty() && tag.feiertage.empty() && !tag.phasenbeginn) {
      return;
    }
    if (!lauf.json()) {
      tageszeilen(lauf, tag, amTag, von);
      return;
    }
    for (const campaign::Vorkommen& v : amTag) {
      tag.ereignisse.push_back({std::string(v.text), v.geheim});
    }
    tagAlsJson(lauf.puffer(), tag);
    lauf.puffer().push_back('\n');
  });
}

void ereignisse(Lauf& lauf, const Worte& worte, int tage) {
  calendar::Tagesnummer ab = lauf.standardtag();
  if (!worte.empty()) {
    const std::string text = verbunden(worte);
    const grammar::Gelesen<grammar::Tag> tag = grammar::tagLesen(text, lauf.umgebung());
    if (!tag.ok()) {
      lauf.scheitere(text, tag.fehler());
      return;
    }
    ab = tag->nummer();
  }
  // long: so many days from a day near the end may pass the range of an int
  agenda(lauf, ab,
         static_cast<calendar::Tagesnummer>(std::min<long>(static_cast<long>(ab) + tage - 1, calendar::letzterTag)));
}

}  // namespace avdatum::befehle
