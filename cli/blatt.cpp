#include "cli/blatt.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "calendar/tabellen.hpp"
#include "cli/ausgabe.hpp"

namespace avdatum {

namespace {

constexpr const auto& zeichenDerPhasen = calendar::madaphasenZeichen;
constexpr std::string_view feiertagszeichen = "*";
constexpr std::string_view umkehren = "\x1b[7m";
constexpr std::string_view zuruecksetzen = "\x1b[27m";
constexpr int zellenbreite = 5;  // two digits, the phase mark, the holiday mark, a blank
constexpr int luecke = 2;        // between months side by side

// A line of a sheet with the columns it takes on a terminal (escape sequences take none).
struct Zeile {
  std::string text;
  int breite = 0;
};

// Columns of a UTF-8 text: every character of the tables takes one.
int breiteVon(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

Zeile zeileAus(std::string text) {
  const int breite = breiteVon(text);
  return {std::move(text), breite};
}

void auffuellen(Zeile& zeile, int breite) {
  if (zeile.breite < breite) {
    zeile.text.append(static_cast<std::size_t>(breite - zeile.breite), ' ');
    zeile.breite = breite;
  }
}

Zeile mittig(std::string_view text, int breite) {
  const int links = std::max(0, (breite - breiteVon(text)) / 2);
  return zeileAus(std::string(static_cast<std::size_t>(links), ' ') + std::string(text));
}

std::string_view monatsname(const calendar::Monat& monat) { return calendar::monatsliste.at(monat.mon); }

// "24.11.2010 – 23.12.2010", or none where the month has no earthly dates.
std::optional<std::string> irdischeSpanne(const calendar::Monat& monat, const platform::KurzDatumFormat& format) {
  const auto& erster = monat.tage.front().irdisch;
  const auto& letzter = monat.tage.back().irdisch;
  if (!erster || !letzter) {
    return std::nullopt;
  }
  return fmt::format("{} – {}", platform::Kurzdatum{*erster, format}, platform::Kurzdatum{*letzter, format});
}

// "Er Ma Pr Ro Fe Wa Wi" with the cells' spacing.
Zeile wochenkopf() {
  std::string text;
  for (const std::string_view name : calendar::wochentage) {
    fmt::format_to(std::back_inserter(text), "{:<{}}", name.substr(0, 2), zellenbreite);
  }
  return zeileAus(std::string(text.substr(0, static_cast<std::size_t>(monatsbreite))));
}

// The weeks of a month: each day under its weekday, a new row where the weekdays start over.
std::vector<Zeile> raster(const calendar::Monat& monat, const Blattumgebung& umgebung) {
  std::vector<Zeile> zeilen;
  Zeile zeile;
  int spalte = 0;
  for (const calendar::Kalendertag& tag : monat.tage) {
    if (tag.tag.wtag < spalte) {
      zeilen.push_back(std::move(zeile));
      zeile = {};
      spalte = 0;
    }
    for (; spalte < tag.tag.wtag; ++spalte) {
      zeile.text.append(static_cast<std::size_t>(zellenbreite), ' ');
    }
    const bool heute = umgebung.heute == tag.nummer;
    fmt::format_to(std::back_inserter(zeile.text), "{}{:>2}{}{}{}", heute ? umkehren : "", tag.tag.tag,
                   heute ? zuruecksetzen : "", tag.phasenbeginn ? zeichenDerPhasen.at(tag.tag.phase) : " ",
                   tag.feiertage.empty() ? " " : feiertagszeichen);
    spalte = tag.tag.wtag + 1;
    if (spalte < static_cast<int>(calendar::wochentage.size())) {
      zeile.text += ' ';
    }
    zeile.breite = spalte * zellenbreite - (spalte == static_cast<int>(calendar::wochentage.size()) ? 1 : 0);
  }
  zeilen.push_back(std::move(zeile));
  return zeilen;
}

// The holidays of a month, neighbouring days of the same text as one span.
struct Feiertagsspanne {
  int von;
  int bis;
  std::string_view text;
};

std::vector<Feiertagsspanne> feiertage(const calendar::Monat& monat) {
  std::vector<Feiertagsspanne> spannen;
  for (const calendar::Kalendertag& tag : monat.tage) {
    for (const std::string_view text : tag.feiertage) {
      if (!spannen.empty() && spannen.back().text == text && spannen.back().bis + 1 == tag.tag.tag) {
        spannen.back().bis = tag.tag.tag;
      } else {
        spannen.push_back({tag.tag.tag, tag.tag.tag, text});
      }
    }
  }
  return spannen;
}

// "6.–9." or "1."
std::string tage(const Feiertagsspanne& spanne) {
  return spanne.von == spanne.bis ? fmt::format("{}.", spanne.von) : fmt::format("{}.–{}.", spanne.von, spanne.bis);
}

void legende(fmt::memory_buffer& ziel) {
  fmt::format_to(fmt::appender(ziel), "{} Tote Mada (Neumond)  {} Kelch  {} Rad (Vollmond)  {} Helm  {} Feiertag\n",
                 zeichenDerPhasen[0], zeichenDerPhasen[1], zeichenDerPhasen[2], zeichenDerPhasen[3], feiertagszeichen);
}

// A line without its trailing blanks.
void schreiben(fmt::memory_buffer& ziel, std::string_view zeile) {
  while (zeile.ends_with(' ')) {
    zeile.remove_suffix(1);
  }
  fmt::format_to(fmt::appender(ziel), "{}\n", zeile);
}

void schreiben(fmt::memory_buffer& ziel, const std::vector<Zeile>& zeilen) {
  for (const Zeile& zeile : zeilen) {
    schreiben(ziel, zeile.text);
  }
}

// A month as a block of the year sheet: name, earthly span, header, grid.
std::vector<Zeile> monatsblock(const calendar::Monat& monat, const Blattumgebung& umgebung) {
  std::vector<Zeile> zeilen{mittig(monatsname(monat), monatsbreite),
                            mittig(irdischeSpanne(monat, umgebung.format).value_or(""), monatsbreite), wochenkopf()};
  for (Zeile& zeile : raster(monat, umgebung)) {
    zeilen.push_back(std::move(zeile));
  }
  return zeilen;
}

// Writes blocks side by side, each padded to the month's width.
void nebeneinander(fmt::memory_buffer& ziel, std::vector<std::vector<Zeile>> bloecke) {
  std::size_t hoehe = 0;
  for (const auto& block : bloecke) {
    hoehe = std::max(hoehe, block.size());
  }
  for (std::size_t i = 0; i < hoehe; ++i) {
    std::string zeile;
    for (std::size_t b = 0; b < bloecke.size(); ++b) {
      Zeile teil = i < bloecke[b].size() ? std::move(bloecke[b][i]) : Zeile{};
      if (b + 1 < bloecke.size()) {
        auffuellen(teil, monatsbreite + luecke);
      }
      zeile += teil.text;
    }
    schreiben(ziel, zeile);
  }
}

std::string_view aeraText(calendar::Aera aera) { return calendar::aeraWort(aera); }

// The separators of the JSON lists: nothing before the first element, a comma before the rest.
std::string_view komma(std::size_t i) { return i == 0 ? "" : ","; }

void monatsobjekt(fmt::memory_buffer& ziel, const calendar::Monat& monat) {
  fmt::format_to(fmt::appender(ziel), R"({{"monat":"{}","jahr":{},"vor":"{}","tage":[)", monatsname(monat), monat.jahr,
                 aeraText(monat.aera));
  for (std::size_t i = 0; i < monat.tage.size(); ++i) {
    ziel.append(komma(i));
    tagAlsJson(ziel, monat.tage[i].tag, monat.tage[i].irdisch);
  }
  ziel.append(std::string_view("]}"));
}

}  // namespace

std::string_view phasenzeichen(int phase) { return zeichenDerPhasen.at(static_cast<std::size_t>(phase)); }

void monatAlsText(fmt::memory_buffer& ziel, const calendar::Monat& monat, const Blattumgebung& umgebung) {
  fmt::format_to(fmt::appender(ziel), "{} {} {} Bosparans Fall\n", monatsname(monat), monat.jahr, aeraText(monat.aera));
  const auto spanne = irdischeSpanne(monat, umgebung.format);
  fmt::format_to(fmt::appender(ziel), "({})\n\n", spanne.value_or("ohne irdisches Datum"));
  schreiben(ziel, {wochenkopf()});
  schreiben(ziel, raster(monat, umgebung));
  ziel.push_back('\n');
  legende(ziel);
  const auto spannen = feiertage(monat);
  if (!spannen.empty()) {
    fmt::format_to(fmt::appender(ziel), "\nFeiertage:\n");
    for (const Feiertagsspanne& s : spannen) {
      Zeile tag = zeileAus(tage(s));
      auffuellen(tag, 8);
      fmt::format_to(fmt::appender(ziel), "  {}{}\n", tag.text, s.text);
    }
  }
}

void jahrAlsText(fmt::memory_buffer& ziel, const calendar::Jahr& jahr, const Blattumgebung& umgebung) {
  fmt::format_to(fmt::appender(ziel), "{} {} Bosparans Fall", jahr.jahr, aeraText(jahr.aera));
  if (const auto& neujahr = jahr.monate.front().tage.front().irdisch) {
    fmt::format_to(fmt::appender(ziel), " (irdisches Jahr {})", platform::jahrVon(*neujahr));
  }
  fmt::format_to(fmt::appender(ziel), "\n");
  const int proZeile = std::clamp((umgebung.breite + luecke) / (monatsbreite + luecke), 1, 3);
  for (std::size_t anfang = 0; anfang < jahr.monate.size(); anfang += static_cast<std::size_t>(proZeile)) {
    std::vector<std::vector<Zeile>> bloecke;
    for (std::size_t i = anfang; i < std::min(jahr.monate.size(), anfang + static_cast<std::size_t>(proZeile)); ++i) {
      bloecke.push_back(monatsblock(jahr.monate[i], umgebung));
    }
    ziel.push_back('\n');
    nebeneinander(ziel, std::move(bloecke));
  }
  ziel.push_back('\n');
  legende(ziel);
  fmt::format_to(fmt::appender(ziel), "\nFeiertage:\n");
  for (const calendar::Monat& monat : jahr.monate) {
    for (const Feiertagsspanne& s : feiertage(monat)) {
      fmt::format_to(fmt::appender(ziel), "  {} {}: {}\n", tage(s), calendar::monate.at(monat.mon), s.text);
    }
  }
}

void monatAlsJson(fmt::memory_buffer& ziel, const calendar::Monat& monat) {
  monatsobjekt(ziel, monat);
  ziel.push_back('\n');
}

void jahrAlsJson(fmt::memory_buffer& ziel, const calendar::Jahr& jahr) {
  fmt::format_to(fmt::appender(ziel), R"({{"jahr":{},"vor":"{}","monate":[)", jahr.jahr, aeraText(jahr.aera));
  for (std::size_t i = 0; i < jahr.monate.size(); ++i) {
    ziel.append(komma(i));
    monatsobjekt(ziel, jahr.monate[i]);
  }
  ziel.append(std::string_view("]}\n"));
}

}  // namespace avdatum
