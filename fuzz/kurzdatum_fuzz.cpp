// The short date parser under the German, a US and the ISO format: a text either reads as a
// day of 1..9999 that is written back to a text reading as the same day, with the numbers
// of the text as its day, month and year, or it is refused with its message.

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "fuzz/pruefen.hpp"
#include "platform/konvertierung.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/text.hpp"

namespace {

using platform::Datum;
using platform::KurzDatumFormat;
using platform::Reihenfolge;

constexpr KurzDatumFormat usFormat{Reihenfolge::MonatTagJahr, '/'};
constexpr std::array formate{platform::deutschesFormat, usFormat, platform::isoFormat};

// This year as the clock may give it: the ends of the range, where the hundred-year window
// for two-digit years reaches beyond them, and a year of today.
constexpr std::array jahre{1, 2025, 9999};

// The value of a run of decimal digits, or none.
std::optional<int> zahlAus(std::string_view ziffern) {
  int wert = 0;
  const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
  if (ziffern.empty() || ziffern.front() == '-' || fehler != std::errc{} || ende != ziffern.data() + ziffern.size()) {
    return std::nullopt;
  }
  return wert;
}

// The parts of the text between its separators, without the surrounding blanks and
// without the separator that may close day and month alone.
std::vector<std::string_view> teile(std::string_view text, char trenner) {
  std::vector<std::string_view> ergebnis;
  std::string_view rest = platform::ohneRaender(text);
  while (true) {
    const auto stelle = rest.find(trenner);
    ergebnis.push_back(rest.substr(0, stelle));
    if (stelle == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(stelle + 1);
  }
  if (ergebnis.size() == 3 && ergebnis.back().empty()) {
    ergebnis.pop_back();
  }
  return ergebnis;
}

// Where day, month and year stand among the parts.
struct Stellen {
  std::size_t tag = 0;
  std::size_t monat = 0;
  std::optional<std::size_t> jahr;
};

Stellen stellenIn(Reihenfolge reihenfolge, std::size_t anzahl) {
  const bool mitJahr = anzahl == 3;
  switch (reihenfolge) {
    case Reihenfolge::TagMonatJahr:
      return {0, 1, mitJahr ? std::optional<std::size_t>{2} : std::nullopt};
    case Reihenfolge::MonatTagJahr:
      return {1, 0, mitJahr ? std::optional<std::size_t>{2} : std::nullopt};
    case Reihenfolge::JahrMonatTag:
      return mitJahr ? Stellen{2, 1, 0} : Stellen{1, 0, std::nullopt};
  }
  return {0, 1, std::nullopt};
}

// The numbers of the text are the day, month and year of the day it was read as.
void pruefeTeile(std::string_view text, const KurzDatumFormat& format, int diesesJahr, Datum datum) {
  const auto stuecke = teile(text, format.trenner);
  fuzz::verlange(stuecke.size() == 2 || stuecke.size() == 3, "a date that reads has two or three parts", text);
  const Stellen stellen = stellenIn(format.reihenfolge, stuecke.size());
  const auto tag = zahlAus(stuecke.at(stellen.tag));
  const auto monat = zahlAus(stuecke.at(stellen.monat));
  fuzz::verlange(stuecke.at(stellen.tag).size() <= 2 && stuecke.at(stellen.monat).size() <= 2,
                 "day and month have one or two digits", text);
  const auto ymd = platform::kalendertag(datum);
  fuzz::verlange(tag == static_cast<int>(static_cast<unsigned>(ymd.day())), "the day is the text's day", text);
  fuzz::verlange(monat == static_cast<int>(static_cast<unsigned>(ymd.month())), "the month is the text's month", text);

  const int jahr = platform::jahrVon(datum);
  if (!stellen.jahr) {
    fuzz::verlange(jahr == diesesJahr, "day and month alone are this year's", text);
    return;
  }
  const std::string_view jahrText = stuecke.at(*stellen.jahr);
  const auto geschrieben = zahlAus(jahrText);
  fuzz::verlange(geschrieben.has_value(), "the year is digits", text);
  if (jahrText.size() > 2) {
    fuzz::verlange(jahr == *geschrieben, "a year of three or more digits is taken literally", text);
  } else {
    fuzz::verlange(jahr % 100 == *geschrieben && jahr >= diesesJahr - 50 && jahr < diesesJahr + 50,
                   "a short year ends in its digits within the hundred years around this year", text);
  }
}

void pruefeGelesen(std::string_view text, const KurzDatumFormat& format, int diesesJahr, Datum datum) {
  fuzz::verlange(platform::imBereich(datum), "a date that reads lies in the years 1..9999", text);
  const std::string geschrieben = platform::datumZuText(datum, format);
  for (const int jahr : jahre) {
    fuzz::verlange(platform::textZuDatum(geschrieben, format, jahr) == datum,
                   "the written date reads back as the same day, whatever this year is", text);
  }
  pruefeTeile(text, format, diesesJahr, datum);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text = fuzz::alsText(daten, groesse);
  for (const auto& format : formate) {
    for (const int diesesJahr : jahre) {
      try {
        pruefeGelesen(text, format, diesesJahr, platform::textZuDatum(text, format, diesesJahr));
      } catch (const platform::EConvertError& fehler) {
        fuzz::verlange(fuzz::gleicheMeldung(fehler.what(), "'" + std::string(text) + "' ist kein gültiges Datum"),
                       "a refused date names the text as typed", text);
      }
    }
  }
  return 0;
}
