#include "cli/eingabe.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "platform/konvertierung.hpp"
#include "platform/text.hpp"
#include "platform/zahl.hpp"

namespace avdatum {

namespace {

char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool gleichOhneGross(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return klein(x) == klein(y); });
}

// "vor" or "nach", ignoring case.
std::optional<calendar::Aera> aeraAusWort(std::string_view wort) {
  for (const calendar::Aera aera : {calendar::Aera::vor, calendar::Aera::nach}) {
    if (gleichOhneGross(wort, calendar::aeraWort(aera))) {
      return aera;
    }
  }
  return std::nullopt;
}

std::vector<std::string_view> woerter(std::string_view text) {
  std::vector<std::string_view> ergebnis;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && platform::istLeerzeichen(text[i])) {
      ++i;
    }
    const std::size_t anfang = i;
    while (i < text.size() && !platform::istLeerzeichen(text[i])) {
      ++i;
    }
    if (i > anfang) {
      ergebnis.push_back(text.substr(anfang, i - anfang));
    }
  }
  return ergebnis;
}

Ergebnis irdisch(platform::Datum datum) {
  Ergebnis ergebnis;
  ergebnis.tag = calendar::aventurisch(datum);
  ergebnis.irdisch = datum;
  return ergebnis;
}

Ergebnis fehlerhaft(const platform::EConvertError& fehler) {
  Ergebnis ergebnis;
  ergebnis.fehler = fehler.meldung();
  return ergebnis;
}

Ergebnis irdischAuswerten(std::string_view eingabe, const platform::KurzDatumFormat& format, int diesesJahr) {
  try {
    return irdisch(platform::textZuDatum(eingabe, format, diesesJahr));
  } catch (const platform::EConvertError& fehler) {
    return fehlerhaft(fehler);
  }
}

// "28" or "28."; the day of month 1..30, or none.
std::optional<int> tagAusText(std::string_view text) {
  if (text.ends_with('.')) {
    text.remove_suffix(1);
  }
  if (text.empty() || text.size() > 2 || !std::ranges::all_of(text, platform::istZiffer)) {
    return std::nullopt;
  }
  const int tag = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
  if (tag < 1 || tag > calendar::tageJeMonat) {
    return std::nullopt;
  }
  return tag;
}

struct AventurischeEingabe {
  std::string_view tag;
  std::string monat;  // the month's words, joined by single blanks
  std::string_view jahr;
  calendar::Aera aera = calendar::Aera::nach;
};

AventurischeEingabe zerlegen(std::vector<std::string_view> w) {
  AventurischeEingabe teile;
  // "28.Rahja" is the day and the month written together.
  if (!w.empty()) {
    const auto punkt = w.front().find('.');
    if (punkt != std::string_view::npos && punkt + 1 < w.front().size()) {
      const std::string_view ganz = w.front();
      w.front() = ganz.substr(0, punkt + 1);
      w.insert(w.begin() + 1, ganz.substr(punkt + 1));
    }
  }
  if (w.size() > 1) {
    if (const auto aera = aeraAusWort(w.back())) {
      teile.aera = *aera;
      w.pop_back();
    }
  }
  if (w.size() >= 3) {
    teile.jahr = w.back();
    w.pop_back();
  }
  if (!w.empty()) {
    teile.tag = w.front();
  }
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (i > 1) {
      teile.monat += ' ';
    }
    teile.monat += w[i];
  }
  return teile;
}

Ergebnis aventurischAuswerten(const std::vector<std::string_view>& w) {
  Ergebnis ergebnis;
  const AventurischeEingabe teile = zerlegen(w);
  try {
    const int jahr = platform::textZuInt(teile.jahr);
    if (!calendar::jahrGueltig(jahr)) {
      ergebnis.fehler = jahrFalsch;
      return ergebnis;
    }
    const auto tag = tagAusText(teile.tag);
    if (!tag) {
      ergebnis.fehler = tagFalsch;
      return ergebnis;
    }
    const auto mon = monatAusName(teile.monat);
    if (!mon) {
      ergebnis.fehler = monatFalsch;
      return ergebnis;
    }
    if (*tag > calendar::monatslaenge(*mon)) {
      ergebnis.fehler = tagFalsch;
      return ergebnis;
    }
    ergebnis.tag = calendar::tageswerte(*tag - 1, *mon, jahr, teile.aera);
    ergebnis.irdisch = calendar::irdischesDatum(*ergebnis.tag);
  } catch (const platform::EConvertError& fehler) {
    ergebnis.fehler = fehler.meldung();
  }
  return ergebnis;
}

}  // namespace

std::optional<int> monatAusName(std::string_view name) {
  for (std::size_t i = 0; i < calendar::monatsliste.size(); ++i) {
    if (gleichOhneGross(name, calendar::monatsliste.at(i)) || gleichOhneGross(name, calendar::monate.at(i))) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

Ergebnis auswerten(std::string_view eingabe, const Umgebung& umgebung) {
  // YYYY-MM-DD is read as such under every short date format (and holds no blank).
  if (const auto datum = platform::volleFormLesen(eingabe, platform::isoFormat)) {
    return irdisch(*datum);
  }
  const std::string_view kern = platform::ohneRaender(eingabe);
  if (!platform::hatLeerzeichen(kern)) {
    return irdischAuswerten(eingabe, umgebung.format, umgebung.diesesJahr);
  }
  return aventurischAuswerten(woerter(kern));
}

}  // namespace avdatum
