/*
 * Writes a rule back as the German words of a campaign line. The wording of the kind comes first,
 * then wannText adds the limits that differ from the calendar's ends, and eintragszeile puts the
 * entry's text behind a colon. Names are looked up with at(), so an index outside its table throws
 * instead of reading past it.
 */
#include "campaign/wann.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "campaign/kurztag.hpp"

namespace campaign {

namespace {

// The kind without its limits.
std::string artText(const Regel& r) {
  switch (r.art) {
    case Art::einmal:
      return fmt::format("{}", Kurztag{r.nummer});
    case Art::jaehrlich:
      // The day is an std::int8_t, which fmt prints as a number and not as a character.
      return fmt::format("{}. {}", r.tag, calendar::monate.at(static_cast<std::size_t>(r.mon)));
    case Art::monatlich:
      return fmt::format("jeden {}.", r.tag);
    case Art::woechentlich:
      return std::string(calendar::wochentage.at(static_cast<std::size_t>(r.wtag)));
    case Art::wochentagImMonat:
      return fmt::format("{} {} {}", ordnungswort(r.nte), calendar::wochentage.at(static_cast<std::size_t>(r.wtag)),
                         imMonat(r.mon));
    case Art::phase:
      return std::string(calendar::madaphasen.at(static_cast<std::size_t>(r.phase)));
    case Art::alleNTage:
      return fmt::format("alle {} Tage", r.schritt);
    case Art::spanne:
      return fmt::format("{} bis {}", Kurztag{r.ab}, Kurztag{r.bis});
    case Art::jaehrlicheSpanne: {
      // The first day counts as one of the schritt days, hence the -1: a start at index 360 with
      // 10 days ends at (360 + 9) % 365 = 4, in the next year. A span of 365 days ends on the day
      // before its start.
      const int letzter = (calendar::indexVon(r.tag, r.mon) + r.schritt - 1) % calendar::tageJeJahr;
      return fmt::format("{}. {} bis {}. {}", r.tag, calendar::monate.at(static_cast<std::size_t>(r.mon)),
                         calendar::tagAusIndex(letzter),
                         calendar::monate.at(static_cast<std::size_t>(calendar::monatAusIndex(letzter))));
    }
  }
  return {};
}

}  // namespace

std::string_view ordnungswort(int nte) {
  const auto* o = std::ranges::find(ordnungswoerter, nte, &Ordnungswort::nte);
  return o != ordnungswoerter.end() ? o->wort : std::string_view();
}

std::string ordnungswortNachAm(int nte) {
  // "erster" -> "ersten": each ends in the -er of its strong form.
  const std::string_view wort = ordnungswort(nte);
  // Cuts two bytes, which are the plain letters "er", so the umlaut in "fünfter" stays whole. The
  // ordinal must be one of the table's, 1 to 5 or letzte.
  return fmt::format("{}en", wort.substr(0, wort.size() - 2));
}

std::string imMonat(int mon) {
  // The month list's names follow "im"; the Nameless Days are "in den Tagen des Namenlosen".
  return mon == calendar::namenloserMonat
             ? std::string("in den Tagen des Namenlosen")
             : fmt::format("im {}", calendar::monatsliste.at(static_cast<std::size_t>(mon)));
}

std::string wannText(const Regel& regel) {
  std::string wann = artText(regel);
  // These two kinds already name their days in full, and a span's days are its ab and bis, which
  // would otherwise be written twice.
  if (regel.art == Art::einmal || regel.art == Art::spanne) {
    return wann;
  }
  // Every N days counts from its "ab", so it is written whatever it is.
  if (regel.ab != calendar::ersterTag || regel.art == Art::alleNTage) {
    wann += fmt::format(" ab {}", Kurztag{regel.ab});
  }
  if (regel.bis != calendar::letzterTag) {
    wann += fmt::format(" bis {}", Kurztag{regel.bis});
  }
  return wann;
}

std::string eintragszeile(const Regel& regel, std::string_view text) {
  // The text goes in unchanged, so it must hold no line break if the result is to stay one line.
  return fmt::format("{}: {}", wannText(regel), text);
}

}  // namespace campaign
