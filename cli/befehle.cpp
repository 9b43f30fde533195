/*
 * Turns the words after a command into the texts and days that commands work on. Words are joined
 * into one text, which the grammar reads as a day. For two days the words are first split, then
 * each side is joined and read; faults go to the run, and the caller gets an empty result.
 */
#include "cli/befehle.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "calendar/blatt.hpp"
#include "campaign/kurztag.hpp"
#include "grammar/tag.hpp"

namespace avdatum::befehle {

void antworteMitTag(Lauf& lauf, calendar::Tagesnummer tag) {
  lauf.antworte(fmt::format("{}", campaign::Kurztag{tag}), grammar::aventurischerTag(calendar::tagAusNummer(tag)));
}

std::string verbunden(const Worte& worte) { return fmt::format("{}", fmt::join(worte, " ")); }

bool istStapel(const Worte& worte) { return worte.size() == 1 && worte.front() == "-"; }

namespace {

// More than two words without bis, of which the first two are days: the rest is left over.
bool ueberzaehlig(const Lauf& lauf, const Worte& worte) {
  // The size is tested first, which keeps both indexes in range.
  return worte.size() > 2 && grammar::tagLesen(worte[0], lauf.umgebung()).ok() &&
         grammar::tagLesen(worte[1], lauf.umgebung()).ok();
}

}  // namespace

std::optional<ZweiTage> zweiTage(Lauf& lauf, const Worte& worte, std::string_view befehl) {
  Worte a;
  Worte b;
  // The first bis splits the words; a later one stays in the second day's text.
  const auto bis = std::ranges::find(worte, "bis");
  if (bis != worte.end()) {
    a.assign(worte.begin(), bis);
    b.assign(bis + 1, worte.end());
  } else if (worte.size() == 2) {
    a = {worte[0]};
    b = {worte[1]};
  }
  // Also catches a bis with nothing before or after it.
  if (a.empty() || b.empty()) {
    Fehler fehler = ueberzaehlig(lauf, worte)
                        ? Fehler(Fehlerart::mehrAlsZweiTage, verbunden({worte.begin() + 2, worte.end()}))
                        : Fehler(Fehlerart::zweiTageFehlen);
    fehler.befehl = befehl;
    lauf.scheitere(fehler);
    return std::nullopt;
  }
  const std::string textA = verbunden(a);
  const std::string textB = verbunden(b);
  // Both are read, but only the first fault is reported, A's before B's.
  const grammar::Gelesen<grammar::Tag> tagA = grammar::tagLesen(textA, lauf.umgebung());
  const grammar::Gelesen<grammar::Tag> tagB = grammar::tagLesen(textB, lauf.umgebung());
  if (!tagA.ok()) {
    lauf.scheitere(textA, tagA.fehler());
    return std::nullopt;
  }
  if (!tagB.ok()) {
    lauf.scheitere(textB, tagB.fehler());
    return std::nullopt;
  }
  return ZweiTage{*tagA, *tagB};
}

}  // namespace avdatum::befehle
