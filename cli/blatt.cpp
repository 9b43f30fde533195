#include "cli/blatt.hpp"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "calendar/tabellen.hpp"
#include "cli/ausgabe.hpp"
#include "platform/steuerzeichen.hpp"
#include "platform/text.hpp"

namespace avdatum {

namespace {

constexpr std::string_view feiertagszeichen = "*";
using calendar::ereigniszeichen;
constexpr std::string_view beidesZeichen = "#";  // a holiday and an event
using calendar::kampagnentagszeichen;
constexpr std::string_view umkehren = "\x1b[7m";
constexpr std::string_view zuruecksetzen = "\x1b[27m";
constexpr int zellenbreite = 5;       // two digits, the phase mark, the day's mark, a blank
constexpr int luecke = 2;             // between months side by side
constexpr int spaltenbreiteTage = 8;  // "1.–7.   " before a holiday's text
constexpr std::string_view ohneIrdischesDatum = "ohne irdisches Datum";

// A line of a sheet with the columns it takes on a terminal (escape sequences take none).
struct Zeile {
  std::string text;
  int breite = 0;
};

// Columns of a UTF-8 text: every character of the tables takes one.
int breiteVon(std::string_view text) { return static_cast<int>(platform::zeichenzahl(text)); }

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

// The month's earthly span, or that it has none.
std::string irdischeSpanne(const calendar::Monatsblatt& monat, const platform::KurzDatumFormat& format) {
  return monat.irdisch ? fmt::format("{}", Irdischespanne{*monat.irdisch, format}) : std::string(ohneIrdischesDatum);
}

// "Er Ma Pr Ro Fe Wa Wi" with the cells' spacing.
Zeile wochenkopf() {
  std::string text;
  for (const std::string_view name : calendar::wochentage) {
    fmt::format_to(std::back_inserter(text), "{:<{}}", name.substr(0, 2), zellenbreite);
  }
  return zeileAus(std::string(text.substr(0, static_cast<std::size_t>(monatsbreite))));
}

bool istKampagnentag(const calendar::Kalendertag& tag, const Blattumgebung& umgebung) {
  return umgebung.kampagnentag == tag.nummer;
}

// The mark after a day's phase: its holidays, its events, or both (the sheet lists them
// below); the campaign's day where it has none of them.
std::string_view tageszeichen(const calendar::Kalendertag& tag, const Blattumgebung& umgebung) {
  if (tag.ereignisse.empty()) {
    return tag.feiertage.empty() ? (istKampagnentag(tag, umgebung) ? kampagnentagszeichen : " ") : feiertagszeichen;
  }
  return tag.feiertage.empty() ? ereigniszeichen : beidesZeichen;
}

// After the mark, the blank between two cells; on the campaign's day with a mark of its
// own, the campaign's mark in that blank's place, so that the day keeps both.
std::string_view nachDemZeichen(const calendar::Kalendertag& tag, const Blattumgebung& umgebung) {
  return istKampagnentag(tag, umgebung) && tageszeichen(tag, umgebung) != kampagnentagszeichen ? kampagnentagszeichen
                                                                                               : " ";
}

// The weeks of a month, a cell for each weekday: the day's number, the sign of a moon phase
// that begins on it, the day's mark and a blank; today in reverse video. A week whose last
// day is the campaign's with a mark of its own is a column wider.
std::vector<Zeile> raster(const calendar::Monatsblatt& monat, const Blattumgebung& umgebung) {
  std::vector<Zeile> zeilen;
  for (const calendar::Woche& woche : monat.wochen) {
    std::string text;
    for (const std::optional<std::size_t>& platz : woche) {
      if (!platz) {
        text.append(static_cast<std::size_t>(zellenbreite), ' ');
        continue;
      }
      const calendar::Kalendertag& tag = monat.tage[*platz];
      const bool heute = umgebung.heute == tag.nummer;
      fmt::format_to(std::back_inserter(text), "{}{:>2}{}{}{}{}", heute ? umkehren : "", tag.tag.tag,
                     heute ? zuruecksetzen : "", tag.phasenbeginn ? calendar::madaphasenZeichen.at(tag.tag.phase) : " ",
                     tageszeichen(tag, umgebung), nachDemZeichen(tag, umgebung));
    }
    const bool breiter = !text.ends_with(' ');
    if (!breiter) {
      text.pop_back();  // no blank after the last weekday
    }
    zeilen.push_back({std::move(text), monatsbreite + (breiter ? 1 : 0)});
  }
  return zeilen;
}

// A mark's glyph in the cells.
std::string_view zeichenFuer(calendar::Marke marke) {
  switch (marke) {
    case calendar::Marke::feiertag:
      return feiertagszeichen;
    case calendar::Marke::ereignis:
      return ereigniszeichen;
    case calendar::Marke::feiertagUndEreignis:
      return beidesZeichen;
    case calendar::Marke::geheim:
      return geheimzeichen;
    case calendar::Marke::kampagnentag:
    case calendar::Marke::kampagnentagMitZeichen:
      return kampagnentagszeichen;
  }
  return " ";
}

// The campaign's day in the months, where it lies in one of them.
const calendar::Kalendertag* kampagnentagIn(std::span<const calendar::Monatsblatt> monate,
                                            const Blattumgebung& umgebung) {
  for (const calendar::Monatsblatt& monat : monate) {
    if (const calendar::Kalendertag* tag = umgebung.kampagnentag ? monat.tagMit(*umgebung.kampagnentag) : nullptr) {
      return tag;
    }
  }
  return nullptr;
}

// The signs of the phases and the holiday mark; below them those of the campaign, where the
// sheet shows them: the campaign's day that keeps a mark of its own with that mark, and then
// not alone, as the sheet shows it nowhere alone.
void legende(fmt::memory_buffer& ziel, const calendar::Legende& legende, std::span<const calendar::Monatsblatt> monate,
             const Blattumgebung& umgebung) {
  fmt::format_to(fmt::appender(ziel), "{}", calendar::Phasenlegendentext{"  "});
  std::string_view trenner = "  ";
  const bool mitZeichen = legende.hat(calendar::Marke::kampagnentagMitZeichen);
  for (const calendar::Legendeneintrag& eintrag : legende.eintraege) {
    if (eintrag.marke == calendar::Marke::kampagnentag && mitZeichen) {
      continue;
    }
    std::string zeichen(zeichenFuer(eintrag.marke));
    if (eintrag.marke == calendar::Marke::kampagnentagMitZeichen) {
      const calendar::Kalendertag* tag = kampagnentagIn(monate, umgebung);
      zeichen = fmt::format("{}{}", tag != nullptr ? tageszeichen(*tag, umgebung) : "", kampagnentagszeichen);
    }
    fmt::format_to(fmt::appender(ziel), "{}{} {}", trenner, zeichen, eintrag.bedeutung);
    trenner = eintrag.marke == calendar::Marke::feiertag ? "\n" : "  ";
  }
  ziel.push_back('\n');
}

// A month's events, a line each, in the column of its holidays' texts.
void ereignisliste(fmt::memory_buffer& ziel, const calendar::Monatsblatt& monat) {
  for (const calendar::Kalendertag& tag : monat.tage) {
    for (const calendar::Ereignis& ereignis : tag.ereignisse) {
      fmt::format_to(fmt::appender(ziel), "  {:<{}}{}{}\n", fmt::format("{}.", tag.tag.tag), spaltenbreiteTage,
                     vorGeheim(ereignis.geheim), platform::Sichtbar{ereignis.text});
    }
  }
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
std::vector<Zeile> monatsblock(const calendar::Monatsblatt& monat, const Blattumgebung& umgebung) {
  std::vector<Zeile> zeilen{mittig(monat.name(), monatsbreite),
                            mittig(irdischeSpanne(monat, umgebung.format), monatsbreite), wochenkopf()};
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

// The separators of the JSON lists: nothing before the first element, a comma before the rest.
std::string_view komma(std::size_t i) { return i == 0 ? "" : ","; }

void monatsobjekt(fmt::memory_buffer& ziel, const calendar::Monatsblatt& monat) {
  fmt::format_to(fmt::appender(ziel), R"({{"monat":"{}","jahr":{},"vor":"{}","tage":[)", monat.name(), monat.jahr,
                 calendar::aeraWort(monat.aera));
  for (std::size_t i = 0; i < monat.tage.size(); ++i) {
    ziel.append(komma(i));
    tagAlsJson(ziel, monat.tage[i]);
  }
  ziel.append(std::string_view("]}"));
}

}  // namespace

void monatAlsText(fmt::memory_buffer& ziel, const calendar::Monatsblatt& monat, const Blattumgebung& umgebung) {
  fmt::format_to(fmt::appender(ziel), "{}{}\n({})\n\n", calendar::Monatstitel{monat},
                 calendar::Zaehlungszusatz{monat.jahr, monat.aera, umgebung.zaehlung},
                 irdischeSpanne(monat, umgebung.format));
  schreiben(ziel, {wochenkopf()});
  schreiben(ziel, raster(monat, umgebung));
  ziel.push_back('\n');
  const calendar::Legende zeichen = calendar::legende(monat, umgebung.kampagnentag);
  legende(ziel, zeichen, std::span(&monat, 1), umgebung);
  if (!monat.feiertage.empty()) {
    fmt::format_to(fmt::appender(ziel), "\nFeiertage:\n");
    for (const calendar::Feiertagsspanne& spanne : monat.feiertage) {
      Zeile tage = zeileAus(fmt::format("{}", calendar::Spannentage{spanne}));
      auffuellen(tage, spaltenbreiteTage);
      fmt::format_to(fmt::appender(ziel), "  {}{}\n", tage.text, spanne.text);
    }
  }
  if (zeichen.hat(calendar::Marke::ereignis)) {
    fmt::format_to(fmt::appender(ziel), "\nEreignisse:\n");
    ereignisliste(ziel, monat);
  }
}

void jahrAlsText(fmt::memory_buffer& ziel, const calendar::Jahresblatt& jahr, const Blattumgebung& umgebung) {
  fmt::format_to(fmt::appender(ziel), "{}{}", calendar::Jahrestitel{jahr.jahr, jahr.aera},
                 calendar::Zaehlungszusatz{jahr.jahr, jahr.aera, umgebung.zaehlung});
  if (jahr.irdischesJahr) {
    fmt::format_to(fmt::appender(ziel), " (irdisches Jahr {})", *jahr.irdischesJahr);
  }
  ziel.push_back('\n');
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
  const calendar::Legende zeichen = calendar::legende(jahr, umgebung.kampagnentag);
  legende(ziel, zeichen, jahr.monate, umgebung);
  fmt::format_to(fmt::appender(ziel), "\nFeiertage:\n");
  for (const calendar::Monatsblatt& monat : jahr.monate) {
    for (const calendar::Feiertagsspanne& spanne : monat.feiertage) {
      fmt::format_to(fmt::appender(ziel), "  {} {}: {}\n", calendar::Spannentage{spanne},
                     calendar::monate.at(monat.mon), spanne.text);
    }
  }
  if (!zeichen.hat(calendar::Marke::ereignis)) {
    return;
  }
  fmt::format_to(fmt::appender(ziel), "\nEreignisse:\n");
  for (const calendar::Monatsblatt& monat : jahr.monate) {
    for (const calendar::Kalendertag& tag : monat.tage) {
      for (const calendar::Ereignis& ereignis : tag.ereignisse) {
        fmt::format_to(fmt::appender(ziel), "  {}. {}: {}{}\n", tag.tag.tag, calendar::monate.at(monat.mon),
                       vorGeheim(ereignis.geheim), platform::Sichtbar{ereignis.text});
      }
    }
  }
}

void monatAlsJson(fmt::memory_buffer& ziel, const calendar::Monatsblatt& monat) {
  monatsobjekt(ziel, monat);
  ziel.push_back('\n');
}

void jahrAlsJson(fmt::memory_buffer& ziel, const calendar::Jahresblatt& jahr) {
  fmt::format_to(fmt::appender(ziel), R"({{"jahr":{},"vor":"{}","monate":[)", jahr.jahr, calendar::aeraWort(jahr.aera));
  for (std::size_t i = 0; i < jahr.monate.size(); ++i) {
    ziel.append(komma(i));
    monatsobjekt(ziel, jahr.monate[i]);
  }
  ziel.append(std::string_view("]}\n"));
}

}  // namespace avdatum
