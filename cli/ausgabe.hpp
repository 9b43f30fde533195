#pragma once

#include <string>
#include <string_view>

#include "cli/eingabe.hpp"
#include "platform/textpuffer.hpp"

namespace avdatum {

// YYYY-MM-DD.
std::string isoText(platform::Datum datum);

// One JSON object on one line (with its line break): eingabe, the eight values, zeilen,
// irdisch and, on failure, fehler. An input that failed before anything was reckoned has
// only eingabe and fehler.
void alsJson(platform::Textpuffer& ziel, std::string_view eingabe, const Ergebnis& ergebnis);
void alsJson(std::string& ziel, std::string_view eingabe, const Ergebnis& ergebnis);

// For a person at a terminal: labelled lines, the holiday line only when there is one.
// Errors are not written here.
void alsText(platform::Textpuffer& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format);
void alsText(std::string& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format);

}  // namespace avdatum
