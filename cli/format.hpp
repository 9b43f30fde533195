#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ausgabe.hpp"
#include "grammar/tag.hpp"
#include "platform/kurzdatum.hpp"

namespace avdatum {

// A code of --format and what it writes, in the order of the help.
struct Platzhalter {
  char code;
  std::string_view bedeutung;
};
inline constexpr std::array<Platzhalter, 20> platzhalter{{
    {'A', "Wochentag"},
    {'d', "Tag"},
    {'m', "Monat als Zahl (1-13)"},
    {'B', "Monat, wie in der Datumszeile"},
    {'Y', "Jahr"},
    {'E', "Ära (vor, nach)"},
    {'H', "Jahr der Zählung Hal"},
    {'O', "Jahr der Zählung Horas"},
    {'J', "Jahr nach Jurgas Landung"},
    {'F', "Feiertag"},
    {'V', "Ereignisse, durch Tabulator getrennt"},
    {'M', "Madaphase"},
    {'1', "Name im Siebenerzyklus"},
    {'2', "Name im Sechserzyklus"},
    {'3', "Name im Fünferzyklus"},
    {'D', "irdisches Datum im eigenen Format"},
    {'I', "irdisches Datum als JJJJ-MM-TT"},
    {'n', "Zeilenumbruch"},
    {'t', "Tabulator"},
    {'%', "das Zeichen %"},
}};

// A day written after a FORMAT of %-codes, one line a day, in the manner of date +FORMAT.
class Tagesformat {
 public:
  // The format, or the first piece of it that looks like a code and is none ("%Q", "%").
  struct Gelesen;
  static Gelesen lesen(std::string_view text);

  // The day's line with its line break; %V writes the texts of its events, separated by
  // tabs, a secret one marked.
  void schreiben(fmt::memory_buffer& ziel, const grammar::Tag& tag, const platform::KurzDatumFormat& format,
                 Ereignistexte ereignisse) const;

 private:
  // Text of the source as it stands (kept as offsets, so that copies stay valid), or one
  // code (its letter in code).
  struct Stueck {
    std::size_t anfang = 0;
    std::size_t laenge = 0;
    char code = 0;
  };
  std::string quelle_;
  std::vector<Stueck> stuecke_;
};

struct Tagesformat::Gelesen {
  std::optional<Tagesformat> format;
  std::string keinCode;
};

}  // namespace avdatum
