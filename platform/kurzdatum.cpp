#include "platform/kurzdatum.hpp"

#include <fmt/compile.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <locale>
#include <sstream>

#include "platform/konvertierung.hpp"
#include "platform/text.hpp"

namespace platform {

namespace {

// A one- or two-digit year is the year ending in those digits within the hundred years
// beginning fifty years before this year; longer years are taken as written.
int vollesJahrAus(std::size_t ziffern, int wert, int diesesJahr) {
  if (ziffern > 2) {
    return wert;
  }
  const int anfang = diesesJahr - 50;
  return anfang + (((wert - anfang) % 100) + 100) % 100;
}

bool istCLocale(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// The locale's own date text (%x) of 22 November 2033, from which order and separator
// are read off: every part there is distinct.
std::string beispielDatum(const std::locale& locale) {
  std::tm beispiel{};
  beispiel.tm_year = 2033 - 1900;
  beispiel.tm_mon = 10;
  beispiel.tm_mday = 22;
  std::ostringstream text;
  text.imbue(locale);
  std::use_facet<std::time_put<char>>(locale).put(std::ostreambuf_iterator<char>(text), text, ' ', &beispiel, 'x');
  return text.str();
}

std::optional<Reihenfolge> reihenfolgeIn(std::string_view beispiel) {
  const auto tag = beispiel.find("22");
  const auto monat = beispiel.find("11");
  const auto jahr = beispiel.find("33");
  if (tag == std::string_view::npos || monat == std::string_view::npos || jahr == std::string_view::npos) {
    return std::nullopt;
  }
  if (tag < monat && monat < jahr) {
    return Reihenfolge::TagMonatJahr;
  }
  if (monat < tag && tag < jahr) {
    return Reihenfolge::MonatTagJahr;
  }
  if (jahr < monat && monat < tag) {
    return Reihenfolge::JahrMonatTag;
  }
  return std::nullopt;
}

char trennerIn(std::string_view beispiel) {
  for (const char c : beispiel) {
    if (c == '.' || c == '/' || c == '-') {
      return c;
    }
  }
  return deutschesFormat.trenner;
}

// One part of a date text: its digits and its value (saturated, so that a long run of
// digits stays far outside every range instead of overflowing).
struct Teil {
  std::string_view ziffern;
  int wert = 0;
};

// Reads the parts of a date text, runs of digits between separators, in one pass; returns
// how many (at most three), or 0 when anything else stands in the text. Day and month alone
// may keep their closing separator ("24.12.").
std::size_t teileLesen(std::string_view text, char trenner, std::array<Teil, 3>& teile) {
  std::size_t anzahl = 0;
  std::size_t anfang = 0;  // where the part being read began
  int wert = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == trenner) {
      // An empty part, or a separator after the third part.
      if (i == anfang || anzahl == teile.size() - 1) {
        return 0;
      }
      teile[anzahl++] = Teil{text.substr(anfang, i - anfang), wert};
      anfang = i + 1;
      wert = 0;
    } else if (istZiffer(c)) {
      wert = std::min(wert * 10 + (c - '0'), 1'000'000);
    } else {
      return 0;
    }
  }
  if (anfang == text.size()) {
    return anzahl == 2 ? anzahl : 0;  // ends in a separator, or is empty
  }
  teile[anzahl++] = Teil{text.substr(anfang), wert};
  return anzahl;
}

int vollesJahr(const Teil& jahr, int diesesJahr) { return vollesJahrAus(jahr.ziffern.size(), jahr.wert, diesesJahr); }

// The value of the digits text[von..von + anzahl), or -1 when one of them is no digit.
constexpr int ziffernwert(std::string_view text, std::size_t von, std::size_t anzahl) {
  int wert = 0;
  for (const char c : text.substr(von, anzahl)) {
    if (!istZiffer(c)) {
      return -1;
    }
    wert = wert * 10 + (c - '0');
  }
  return wert;
}

struct Tagesfelder {
  int jahr;
  int monat;
  int tag;
};

// The fields of a text in the full form, read at their fixed places; they mean what the
// parts read by teileLesen mean.
std::optional<Tagesfelder> felderDerVollenForm(std::string_view text, const KurzDatumFormat& format) {
  const bool jahrVorn = format.reihenfolge == Reihenfolge::JahrMonatTag;
  const std::size_t erstesEnde = jahrVorn ? 4 : 2;
  const std::size_t zweitesEnde = erstesEnde + 3;
  if (text.size() != 10 || istZiffer(format.trenner) || text[erstesEnde] != format.trenner ||
      text[zweitesEnde] != format.trenner) {
    return std::nullopt;
  }
  const int erstes = ziffernwert(text, 0, erstesEnde);
  const int zweites = ziffernwert(text, erstesEnde + 1, 2);
  const int drittes = ziffernwert(text, zweitesEnde + 1, jahrVorn ? 2 : 4);
  if (erstes < 0 || zweites < 0 || drittes < 0) {
    return std::nullopt;
  }
  switch (format.reihenfolge) {
    case Reihenfolge::TagMonatJahr:
      return Tagesfelder{drittes, zweites, erstes};
    case Reihenfolge::MonatTagJahr:
      return Tagesfelder{drittes, erstes, zweites};
    case Reihenfolge::JahrMonatTag:
      return Tagesfelder{erstes, zweites, drittes};
  }
  return std::nullopt;
}

std::optional<Datum> leseDatum(std::string_view text, const KurzDatumFormat& format, int diesesJahr) {
  std::array<Teil, 3> teile{};
  const std::size_t anzahl = teileLesen(ohneRaender(text), format.trenner, teile);
  if (anzahl < 2) {
    return std::nullopt;
  }

  const bool mitJahr = anzahl == 3;
  const std::size_t erstes = (mitJahr && format.reihenfolge == Reihenfolge::JahrMonatTag) ? 1 : 0;
  Teil tag{};
  Teil monat{};
  switch (format.reihenfolge) {
    case Reihenfolge::TagMonatJahr:
      tag = teile.at(erstes);
      monat = teile.at(erstes + 1);
      break;
    case Reihenfolge::MonatTagJahr:
    case Reihenfolge::JahrMonatTag:
      monat = teile.at(erstes);
      tag = teile.at(erstes + 1);
      break;
  }
  if (tag.ziffern.size() > 2 || monat.ziffern.size() > 2) {
    return std::nullopt;
  }
  int jahr = diesesJahr;
  if (mitJahr) {
    jahr = vollesJahr(format.reihenfolge == Reihenfolge::JahrMonatTag ? teile[0] : teile[2], diesesJahr);
  }
  return datumAus(jahr, monat.wert, tag.wert);
}

}  // namespace

KurzDatumFormat formatDerLocale(std::string_view localeName) {
  if (istCLocale(localeName)) {
    return deutschesFormat;
  }
  std::locale locale;
  try {
    locale = std::locale(std::string(localeName));
  } catch (const std::runtime_error&) {
    return deutschesFormat;  // not installed: the interface's own language
  }
  const std::string beispiel = beispielDatum(locale);
  const auto reihenfolge = reihenfolgeIn(beispiel);
  if (!reihenfolge) {
    return deutschesFormat;
  }
  return KurzDatumFormat{*reihenfolge, trennerIn(beispiel)};
}

std::string datumsLocaleDesBenutzers() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* wert = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): read once at start
    if (wert != nullptr && *wert != '\0') {
      return wert;
    }
  }
  return {};
}

const KurzDatumFormat& benutzerFormat() {
  static const KurzDatumFormat format = formatDerLocale(datumsLocaleDesBenutzers());
  return format;
}

// Day and month as two digits and the year as at least four. {fmt}'s "{:02}" takes the
// general path of padded numbers, which cost the batch a fifth of its time; the digits are
// set by hand, and only a year beyond four digits is left to {fmt}.
detail::KurzdatumText detail::kurzdatumText(Datum datum, const KurzDatumFormat& format) {
  const auto ymd = kalendertag(datum);
  const auto stellen = [](unsigned zahl, char* ziel, int anzahl) {
    for (int i = anzahl - 1; i >= 0; --i, zahl /= 10) {
      ziel[i] = static_cast<char>('0' + zahl % 10);  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }
    return ziel + anzahl;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
  };
  const auto jahr = static_cast<int>(ymd.year());
  const auto jahrSchreiben = [jahr, &stellen](char* stelle) {
    return jahr >= 0 && jahr <= 9999 ? stellen(static_cast<unsigned>(jahr), stelle, 4)
                                     : fmt::format_to(stelle, FMT_COMPILE("{}"), jahr);
  };
  const auto tag = static_cast<unsigned>(ymd.day());
  const auto monat = static_cast<unsigned>(ymd.month());
  const char t = format.trenner;

  KurzdatumText text{};
  char* ende = text.zeichen.data();
  switch (format.reihenfolge) {
    case Reihenfolge::TagMonatJahr:
      ende = stellen(tag, ende, 2);
      *ende++ = t;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
      ende = stellen(monat, ende, 2);
      *ende++ = t;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
      ende = jahrSchreiben(ende);
      break;
    case Reihenfolge::MonatTagJahr:
      ende = stellen(monat, ende, 2);
      *ende++ = t;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
      ende = stellen(tag, ende, 2);
      *ende++ = t;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
      ende = jahrSchreiben(ende);
      break;
    case Reihenfolge::JahrMonatTag:
      ende = jahrSchreiben(ende);
      *ende++ = t;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
      ende = stellen(monat, ende, 2);
      *ende++ = t;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
      ende = stellen(tag, ende, 2);
      break;
  }
  text.laenge = static_cast<std::size_t>(ende - text.zeichen.data());
  return text;
}

std::optional<int> vollesJahr(std::string_view ziffern, int diesesJahr) {
  if (ziffern.empty() || !std::ranges::all_of(ziffern, istZiffer)) {
    return std::nullopt;
  }
  std::array<Teil, 3> teile{};
  teileLesen(ziffern, '.', teile);  // one part: its value, saturated
  return vollesJahr(teile[0], diesesJahr);
}

std::string datumZuText(Datum datum, const KurzDatumFormat& format) {
  return std::string(detail::kurzdatumText(datum, format).text());
}

std::optional<Datum> volleFormLesen(std::string_view text, const KurzDatumFormat& format) {
  const auto felder = felderDerVollenForm(ohneRaender(text), format);
  if (!felder) {
    return std::nullopt;
  }
  return datumAus(felder->jahr, felder->monat, felder->tag);
}

Datum textZuDatum(std::string_view text, const KurzDatumFormat& format, int diesesJahr) {
  if (const auto datum = volleFormLesen(text, format)) {
    return *datum;
  }
  if (const auto datum = leseDatum(text, format, diesesJahr)) {
    return *datum;
  }
  throw EConvertError::keinDatum(text);
}

Datum textZuDatum(std::string_view text, const KurzDatumFormat& format) {
  return textZuDatum(text, format, jahrVon(heute()));
}

}  // namespace platform
