#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string_view>

#include "calendar/kalender.hpp"
#include "calendar/zaehlung.hpp"
#include "grammar/tag.hpp"
#include "platform/kurzdatum.hpp"

namespace avdatum {

// The texts of a day's campaign events, in file order.
using Ereignistexte = std::span<const std::string_view>;

// One JSON object on one line (with its line break): eingabe, the eight values, zeilen,
// irdisch (the date as written, or the day's first), the names (wochentag, monat, madaphase,
// zyklen, feiertage), irdisch_bis, the day's last earthly date, zaehlungen, its year in the
// other counts that show it, and ereignisse, the texts of its campaign events.
void alsJson(fmt::memory_buffer& ziel, std::string_view eingabe, const grammar::Tag& tag,
             Ereignistexte ereignisse = {});

// An input that named no day: {"eingabe":…,"fehler":…} on one line.
void fehlerAlsJson(fmt::memory_buffer& ziel, std::string_view eingabe, std::string_view fehler);
// A fault of no one input (the command line, the run): {"fehler":…} on one line.
void fehlerAlsJson(fmt::memory_buffer& ziel, std::string_view fehler);

// One day of a sheet or a query as an object: the members alsJson writes for a day,
// without eingabe, its events those the day holds, and without a line break.
void tagAlsJson(fmt::memory_buffer& ziel, const calendar::Kalendertag& tag);

// Texts as the members of a JSON list, escaped, separated by commas.
void jsonListe(fmt::memory_buffer& ziel, std::span<const std::string_view> texte);

// A text as a JSON string, escaped.
void jsonText(fmt::memory_buffer& ziel, std::string_view text);

// For a person at a terminal: labelled lines, the holiday line only when there is one, the
// day's earthly dates ("30.12.2008 und 31.12.2008" for the fifth Nameless Day of a leap
// year), or "keines" and why; with a count of years, the year in it ("Zählung: 40 Hal")
// where the count shows it; a line "Ereignis:" for each of its campaign events.
void alsText(fmt::memory_buffer& ziel, const grammar::Tag& gelesen, const platform::KurzDatumFormat& format,
             std::optional<calendar::Zaehlung> zaehlung = std::nullopt, Ereignistexte ereignisse = {});

}  // namespace avdatum
