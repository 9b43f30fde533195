#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/datum.hpp"

namespace platform {

enum class Reihenfolge { TagMonatJahr, MonatTagJahr, JahrMonatTag };

// The user's short date format: order of the parts and their separator. Always written
// with two-digit day and month and an at least four-digit year.
struct KurzDatumFormat {
  Reihenfolge reihenfolge = Reihenfolge::TagMonatJahr;
  char trenner = '.';

  friend constexpr bool operator==(KurzDatumFormat, KurzDatumFormat) = default;
};

// The German day.month.year, used where no locale is set or the locale is unknown.
inline constexpr KurzDatumFormat deutschesFormat{};
// YYYY-MM-DD.
inline constexpr KurzDatumFormat isoFormat{Reihenfolge::JahrMonatTag, '-'};

// The format of a named locale ("de_DE.UTF-8", "en_US.UTF-8", "C", ...).
KurzDatumFormat formatDerLocale(std::string_view localeName);

// The locale the user chose for dates: LC_ALL, else LC_TIME, else LANG.
std::string datumsLocaleDesBenutzers();

// The user's format, read once from the environment.
const KurzDatumFormat& benutzerFormat();

// The year of a year written in digits, as the short date parser takes it: a year of three
// or more digits literally, of one or two digits the year ending in them within the hundred
// years starting fifty years before this year (a very long run of digits stays far outside
// every year). None for a text that is not digits alone.
std::optional<int> vollesJahr(std::string_view ziffern, int diesesJahr);

// The short date text of a date; a year outside 1..9999 is written as it is (0000, 10000).
std::string datumZuText(Datum datum, const KurzDatumFormat& format = benutzerFormat());

// A date as a {fmt} argument, written as datumZuText writes it.
struct Kurzdatum {
  Datum datum;
  const KurzDatumFormat& format;
};

// Reads a short date text. Takes surrounding blanks, one- or two-digit day and month,
// a year of three or more digits literally, a one- or two-digit year as the year ending in
// those digits within the hundred years starting fifty years before this year, and day and
// month alone as this year. Anything else, and every day outside the years 1..9999, raises
// EConvertError::keinDatum with the text as given.
Datum textZuDatum(std::string_view text, const KurzDatumFormat& format, int diesesJahr);

// The full form of the format alone, as datumZuText writes the years 1..9999: two-digit
// day and month and a four-digit year in the format's order ("24.12.2010", "2010-12-24"),
// surrounding blanks allowed. Its date, or none for a text of any other form or a day that
// does not exist.
std::optional<Datum> volleFormLesen(std::string_view text, const KurzDatumFormat& format);
Datum textZuDatum(std::string_view text, const KurzDatumFormat& format = benutzerFormat());

}  // namespace platform

namespace platform::detail {
// A short date text, written without an allocation.
struct KurzdatumText {
  std::array<char, 16> zeichen;
  std::size_t laenge;
  [[nodiscard]] std::string_view text() const { return {zeichen.data(), laenge}; }
};
KurzdatumText kurzdatumText(Datum datum, const KurzDatumFormat& format);
}  // namespace platform::detail

template <>
struct fmt::formatter<platform::Kurzdatum> {
  template <typename Kontext>
  constexpr auto parse(Kontext& kontext) {
    return kontext.begin();
  }

  template <typename Kontext>
  auto format(const platform::Kurzdatum& kurz, Kontext& kontext) const {
    const auto text = platform::detail::kurzdatumText(kurz.datum, kurz.format);
    return std::copy_n(text.zeichen.data(), text.laenge, kontext.out());
  }
};
