// avdatum's input line, under the German and a US format. Whatever the line, the answer is
// either a day whose values are indices inside their tables, with an earthly date that
// reckons to that same day and back, or one of the known messages; both output forms can
// be written for it, the JSON form as one valid line.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "cli/ausgabe.hpp"
#include "cli/eingabe.hpp"
#include "fuzz/pruefen.hpp"
#include "platform/zahl.hpp"

namespace {

using avdatum::Ergebnis;
using calendar::TAdat;

constexpr std::array formate{platform::deutschesFormat,
                             platform::KurzDatumFormat{platform::Reihenfolge::MonatTagJahr, '/'}};
// A fixed year, so that a found input fails the same way next year.
constexpr int diesesJahr = 2025;

template <typename Tabelle>
bool imTisch(int index, const Tabelle& tabelle) {
  return index >= 0 && static_cast<std::size_t>(index) < tabelle.size();
}

void pruefeWerte(const TAdat& t, std::string_view zeile) {
  fuzz::verlange(imTisch(t.mon, calendar::monate) && imTisch(t.mon, calendar::monatsliste), "mon is a month", zeile);
  fuzz::verlange(t.tag >= 1 && t.tag <= calendar::monatslaenge(t.mon), "tag lies within its month", zeile);
  fuzz::verlange(imTisch(t.wtag, calendar::wochentage) && imTisch(t.wtag, calendar::zyklus7), "wtag is a weekday",
                 zeile);
  fuzz::verlange(imTisch(t.sechs, calendar::zyklus6), "sechs lies in the six-day cycle", zeile);
  fuzz::verlange(imTisch(t.gruppe, calendar::zyklus5), "gruppe lies in the five groups", zeile);
  fuzz::verlange(imTisch(t.phase, calendar::madaphasen), "phase is a moon phase", zeile);
  fuzz::verlange(t.vor == calendar::Aera::vor || t.vor == calendar::Aera::nach, "vor is an era", zeile);
  fuzz::verlange(t.jahr >= 1, "jahr is 1 or more", zeile);
}

// 31 December of a leap year shares its Aventurian day with 30 December.
bool istLetzterTagEinesSchaltjahres(platform::Datum datum) { return platform::tagDesJahres(datum) == 366; }

void pruefeIrdisch(const TAdat& t, platform::Datum irdisch, std::string_view zeile) {
  fuzz::verlange(platform::imBereich(irdisch), "the earthly date lies in the years 1..9999", zeile);
  fuzz::verlange(calendar::aventurisch(irdisch) == t, "the earthly date reckons forward to the same day", zeile);
  const auto zurueck = calendar::irdischesDatum(t);
  const platform::Datum erwartet = istLetzterTagEinesSchaltjahres(irdisch) ? platform::plusTage(irdisch, -1) : irdisch;
  fuzz::verlange(zurueck == erwartet, "the day reckons back to its earthly date", zeile);
}

bool endetMit(std::string_view text, std::string_view ende) { return text.ends_with(ende); }

// The text between the quotes of a conversion message, or none when it is no such message.
std::optional<std::string_view> zitat(std::string_view meldung, std::string_view rest) {
  if (!meldung.starts_with('\'') || !endetMit(meldung, rest) || meldung.size() < rest.size() + 2) {
    return std::nullopt;
  }
  const std::string_view innen = meldung.substr(1, meldung.size() - rest.size() - 1);
  if (!innen.ends_with('\'')) {
    return std::nullopt;
  }
  return innen.substr(0, innen.size() - 1);
}

void pruefeFehler(const Ergebnis& e, std::string_view zeile) {
  const std::string_view f = e.fehler;
  const auto datum = zitat(f, " ist kein gültiges Datum");
  const auto zahl = zitat(f, " ist kein gültiger Integerwert");
  fuzz::verlange(f == avdatum::tagFalsch || f == avdatum::monatFalsch || f == avdatum::jahrFalsch || datum || zahl,
                 "a failure has one of the known messages", zeile);
  fuzz::verlange(!e.irdisch, "a failure has no earthly date", zeile);
  if (zahl) {
    fuzz::verlange(zeile.find(*zahl) != std::string_view::npos, "an integer message names a text of the line", zeile);
  }
  if (!e.tag) {
    if (datum) {
      fuzz::verlange(*datum == zeile, "a date message names the line as typed", zeile);
    }
    return;
  }
  // Day values without their earthly date: only past the earthly year 9999.
  const int irdischesJahr = e.tag->jahr + calendar::jahrVorNullNach;
  fuzz::verlange(e.tag->vor == calendar::Aera::nach && irdischesJahr > platform::groesstesJahr,
                 "day values fail only past the earthly year 9999", zeile);
  fuzz::verlange(datum && *datum == "01.01." + platform::intZuText(irdischesJahr),
                 "past 9999 the message names the first of January of that year", zeile);
}

void pruefeAusgabe(const Ergebnis& e, std::string_view zeile, const platform::KurzDatumFormat& format) {
  fmt::memory_buffer text;
  avdatum::alsText(text, e, format);
  fuzz::verlange((text.size() == 0) != e.tag.has_value(), "the text form describes every reckoned day", zeile);

  fmt::memory_buffer puffer;
  avdatum::alsJson(puffer, zeile, e);
  const std::string json = fmt::to_string(puffer);
  fuzz::verlange(std::ranges::count(json, '\n') == 1 && json.ends_with('\n'), "the JSON form is one line", zeile);
  const auto objekt = nlohmann::json::parse(json, nullptr, false);
  fuzz::verlange(objekt.is_object() && objekt.contains("eingabe") && objekt.contains("fehler") != e.ok(),
                 "the JSON form is an object with eingabe, and fehler on failure", zeile);
}

void pruefe(std::string_view zeile, const platform::KurzDatumFormat& format) {
  const Ergebnis e = avdatum::auswerten(zeile, avdatum::Umgebung{format, diesesJahr});
  if (e.tag) {
    pruefeWerte(*e.tag, zeile);
  }
  if (e.ok()) {
    fuzz::verlange(e.tag.has_value(), "a success has its day values", zeile);
    if (e.irdisch) {
      pruefeIrdisch(*e.tag, *e.irdisch, zeile);
    } else {
      fuzz::verlange(e.tag->vor == calendar::Aera::vor && e.tag->jahr >= 978,
                     "only a day before the earthly year 1 has no earthly date", zeile);
    }
  } else {
    pruefeFehler(e, zeile);
  }
  pruefeAusgabe(e, zeile, format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  // Up to the first NUL byte: messages are C strings and would be cut there (the parsers'
  // own targets cover that); to the line parser a NUL is a byte like any other.
  std::string_view zeile = fuzz::alsText(daten, groesse);
  zeile = zeile.substr(0, zeile.find('\0'));
  for (const auto& format : formate) {
    pruefe(zeile, format);
  }
  return 0;
}
