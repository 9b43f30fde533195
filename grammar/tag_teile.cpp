/*
 * Cuts the words of a day into day, month, year and era, then checks each part. zerlegen only
 * sorts words and reports no fault; tagImMonat and jahrLesen turn the sorted words into numbers or
 * a Fehler. The words are views into the text they were read from, so that text, and any platz a
 * helper filled, must outlive the results.
 */
#include "grammar/tag_teile.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "calendar/rechnung.hpp"
#include "grammar/namen.hpp"
#include "platform/konvertierung.hpp"
#include "platform/text.hpp"
#include "platform/zahl.hpp"

namespace grammar::teile {

// The test for empty is needed because all_of is true of an empty text.
bool istZahl(std::string_view text) { return !text.empty() && std::ranges::all_of(text, platform::istZiffer); }

bool istZahlartig(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) {
    text.remove_prefix(1);
  }
  // Only the first digit counts, so "10x" passes here and is left for jahrLesen to judge.
  return !text.empty() && platform::istZiffer(text.front());
}

bool istVerschiebung(std::string_view wort) {
  return wort.size() >= 2 && (wort.front() == '+' || wort.front() == '-') && istZahl(wort.substr(1));
}

// Spans from the first word's start to the last word's end by pointer, so the words must lie in
// one buffer, in order.
std::string_view wortText(std::span<const std::string_view> w) {
  if (w.empty()) {
    return {};
  }
  return {w.front().data(), static_cast<std::size_t>(w.back().data() + w.back().size() - w.front().data())};
}

std::span<const std::string_view> tagUndMonatGetrennt(std::span<const std::string_view> w, Worte& platz) {
  const std::string_view erstes = w.front();
  const auto punkt = erstes.find('.');
  // No dot, or a dot at the end as in "28.", leaves nothing to split. In "28.Rahja" the dot is at
  // 2, giving "28." and "Rahja". The words must not be empty.
  if (punkt == std::string_view::npos || punkt + 1 >= erstes.size()) {
    return w;
  }
  platz.assign(w.begin(), w.end());
  platz.front() = erstes.substr(0, punkt + 1);
  platz.insert(platz.begin() + 1, erstes.substr(punkt + 1));
  return platz;
}

std::string_view verbunden(std::span<const std::string_view> w, std::string& platz) {
  // The text from the first word to the last is the words joined when it holds each word
  // in turn with one space after all but the last.
  const std::string_view text = wortText(w);
  std::size_t stelle = 0;
  bool gleich = true;
  for (std::size_t i = 0; i < w.size() && gleich; ++i) {
    const bool letztes = i + 1 == w.size();
    // "28." and "Rahja" split from "28.Rahja" fail here, as "R" follows the dot instead of a
    // blank, and are joined as a copy.
    gleich = text.substr(stelle, w[i].size()) == w[i] && (letztes || text.substr(stelle + w[i].size(), 1) == " ");
    stelle += w[i].size() + (letztes ? 0 : 1);
  }
  if (gleich && stelle == text.size()) {
    return text;
  }
  platz = fmt::format("{}", fmt::join(w, " "));
  return platz;
}

AventurischeTeile zerlegen(std::span<const std::string_view> w, bool mitTag) {
  AventurischeTeile teile;
  const std::size_t monat = mitTag ? 1 : 0;  // where the month's words begin
  if (mitTag) {
    teile.tag = w.front();
  }
  // The search starts after the month's first word, so that word is never taken as the year; the
  // minimum keeps the start within a short input.
  const auto jahr =
      std::find_if(w.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(monat) + 1, std::ssize(w)), w.end(),
                   istZahlartig);
  if (jahr != w.end()) {
    const auto j = static_cast<std::size_t>(jahr - w.begin());
    teile.monat = w.subspan(monat, j - monat);
    teile.jahr = w[j];
    std::size_t danach = j + 1;
    if (const auto aera = aeraAb(w, danach)) {
      teile.aera = aera->aera;
      teile.zaehlung = aera->zaehlung;
      danach += aera->anzahl;
    }
    teile.rest = wortText(w.subspan(danach));
    return teile;
  }
  // Without a number the era is taken off the end first, so that its words are not mistaken for
  // the month or the year.
  if (const auto aera = aeraAmEnde(w)) {
    teile.aera = aera->aera;
    teile.zaehlung = aera->zaehlung;
    w = w.first(w.size() - aera->anzahl);
  }
  std::string platz;
  // At least two words must remain for the month, so one is left when the last becomes the year.
  // In "28. Rahja foo", "foo" becomes the year and jahrLesen faults it.
  if (w.size() >= monat + 2 && !monatAusName(verbunden(w.subspan(monat), platz)).ok()) {
    teile.jahr = w.back();
    teile.monat = w.subspan(monat, w.size() - monat - 1);
  } else {
    teile.monat = w.subspan(monat);
  }
  return teile;
}

Gelesen<TagImJahr> tagImMonat(std::string_view tagwort, std::string_view monat) {
  // The month is read first, but its fault waits in the result until the day has passed 1..30.
  return tagImMonat(tagwort, aventurischerMonat(monat));
}

Gelesen<TagImJahr> tagImMonat(std::string_view tagwort, const Gelesen<int>& mon) {
  const auto tag = tageszahl(tagwort);
  if (!tag || *tag < 1 || *tag > calendar::tageJeMonat) {
    return fehlerVon(Fehlerart::tagAusserhalb);
  }
  if (!mon.ok()) {
    return mon.fehler();
  }
  // Needs a valid month, hence last. The fault carries the month, so day 6 of month 12 can be told
  // from day 31 of any month.
  if (*tag > calendar::monatslaenge(*mon)) {
    Fehler f = fehlerVon(Fehlerart::tagAusserhalb);
    f.monat = *mon;
    return f;
  }
  return TagImJahr{*tag, *mon};
}

namespace {

// A year written in another count, as a year number and era after Bosparan's fall.
Gelesen<Jahreszahl> ausZaehlung(std::string_view wort, int gezaehlt, calendar::Zaehlung art) {
  const calendar::Zaehlweise& zaehlweise = calendar::zaehlweise(art);
  Fehler ausserhalb = fehlerVon(Fehlerart::zaehlungAusserhalb, wort);
  ausserhalb.namen = {zaehlweise.name};
  // Past the count's first year by more than both eras together, the year lies outside
  // 9999 vor to 9999 nach, and the reckoning below could overflow.
  constexpr long beideAeren = 2L * platform::groesstesJahr;
  if (gezaehlt < zaehlweise.erstesJahr || static_cast<long>(gezaehlt) - zaehlweise.erstesJahr > beideAeren) {
    return ausserhalb;
  }
  const calendar::AeraUndJahr jahr = calendar::ausZaehlung(gezaehlt, art);
  // The bound above is only coarse; this tests the converted year itself.
  if (!calendar::jahrGueltig(jahr.jahr)) {
    return ausserhalb;
  }
  return Jahreszahl{jahr.jahr, jahr.aera};
}

}  // namespace

Gelesen<Jahreszahl> jahrLesen(std::string_view wort, calendar::Aera aera, std::optional<calendar::Zaehlung> zaehlung) {
  int jahr = 0;
  try {
    jahr = platform::textZuInt(wort);
  } catch (const platform::EConvertError&) {
    return fehlerVon(Fehlerart::keinJahr, wort);
  }
  // Comes before the 1..9999 check, as a number in another count may lie outside that range while
  // its converted year does not.
  if (zaehlung) {
    return ausZaehlung(wort, jahr, *zaehlung);
  }
  if (!calendar::jahrGueltig(jahr)) {
    return fehlerVon(Fehlerart::jahrAusserhalb);
  }
  return Jahreszahl{jahr, aera};
}

Gelesen<Jahreszahl> jahrLesen(const AventurischeTeile& teile) {
  // The parts must hold a year, as it is dereferenced unchecked. "1. Namenloser Tag" can arrive as
  // month "Namenloser" and year "Tag", so the two are joined again and read as a month.
  if (!istZahlartig(*teile.jahr) && !teile.monat.empty()) {
    std::string platz;
    const Gelesen<int> mon = aventurischerMonat(fmt::format("{} {}", verbunden(teile.monat, platz), *teile.jahr));
    if (!mon.ok() && mon.fehler().art == Fehlerart::namenlosUnbekannt) {
      return mon.fehler();
    }
  }
  return jahrLesen(*teile.jahr, teile.aera, teile.zaehlung);
}

}  // namespace grammar::teile
