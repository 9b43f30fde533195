#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "cli/eingabe.hpp"

namespace avdatum {

// One JSON object on one line (with its line break): eingabe, the eight values, zeilen,
// irdisch, the names (wochentag, monat, madaphase, zyklen, feiertage) and, on failure, fehler. An input that failed
// before anything was reckoned has only eingabe and fehler.
void alsJson(fmt::memory_buffer& ziel, std::string_view eingabe, const Ergebnis& ergebnis);

// One day as an object of a sheet or a query: the members alsJson writes for a day,
// without eingabe and fehler, and without a line break.
void tagAlsJson(fmt::memory_buffer& ziel, const calendar::TAdat& tag, const std::optional<platform::Datum>& irdisch);

// For a person at a terminal: labelled lines, the holiday line only when there is one.
// Errors are not written here.
void alsText(fmt::memory_buffer& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format);

}  // namespace avdatum
