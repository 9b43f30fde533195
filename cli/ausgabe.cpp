#include "cli/ausgabe.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "calendar/beschreibung.hpp"
#include "calendar/tabellen.hpp"
#include "platform/zahl.hpp"

namespace avdatum {

namespace {

// Printable ASCII other than quote and backslash: the JSON serializer copies it unchanged.
constexpr bool bleibtInJson(char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; }
constexpr bool bleibtInJson(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return bleibtInJson(c); });
}

// A JSON string. Text the serializer would copy unchanged is written as it stands, the rest
// (escapes, other than ASCII, invalid UTF-8 replaced) by nlohmann::json.
void jsonText(std::string& ziel, std::string_view text) {
  if (bleibtInJson(text)) {
    ziel += '"';
    ziel += text;
    ziel += '"';
    return;
  }
  // Input that is not UTF-8 is written with replacement characters rather than refused.
  ziel += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A JSON string of the text that schreiben appends to a std::string, written in place.
template <typename Schreiben>
void jsonTextVon(std::string& ziel, Schreiben schreiben) {
  ziel += '"';
  const std::size_t anfang = ziel.size();
  schreiben(ziel);
  if (bleibtInJson(std::string_view(ziel).substr(anfang))) {
    ziel += '"';
    return;
  }
  const std::string text = ziel.substr(anfang);
  ziel.resize(anfang - 1);
  jsonText(ziel, text);
}

// Writes one JSON object, its members in the order they are given, then schliessen().
class JsonObjekt {
 public:
  explicit JsonObjekt(std::string& ziel) : ziel_(ziel) { ziel_ += '{'; }
  void schliessen() { ziel_ += '}'; }

  // Starts a member; its value follows in ziel.
  std::string& schluessel(std::string_view name) {
    if (!leer_) {
      ziel_ += ',';
    }
    leer_ = false;
    jsonText(ziel_, name);
    ziel_ += ':';
    return ziel_;
  }
  void zahl(std::string_view name, int wert) { platform::zahlAnhaengen(schluessel(name), wert); }
  void text(std::string_view name, std::string_view wert) { jsonText(schluessel(name), wert); }
  void null(std::string_view name) { schluessel(name) += "null"; }

 private:
  std::string& ziel_;
  bool leer_ = true;
};

void markierteZeile(std::string& ziel, std::string_view marke, std::string_view inhalt) {
  ziel += marke;
  ziel += inhalt;
  ziel += '\n';
}

}  // namespace

std::string isoText(platform::Datum datum) { return platform::datumZuText(datum, platform::isoFormat); }

void alsJson(std::string& ziel, std::string_view eingabe, const Ergebnis& ergebnis) {
  JsonObjekt objekt(ziel);
  objekt.text("eingabe", eingabe);
  if (const auto& tag = ergebnis.tag) {
    objekt.zahl("tag", tag->tag);
    objekt.zahl("mon", tag->mon);
    objekt.zahl("jahr", tag->jahr);
    objekt.zahl("wtag", tag->wtag);
    objekt.zahl("sechs", tag->sechs);
    objekt.zahl("gruppe", tag->gruppe);
    objekt.zahl("phase", tag->phase);
    objekt.text("vor", tag->vor);
    // The three lines of the description, as an array.
    std::string& zeilen = objekt.schluessel("zeilen");
    zeilen += '[';
    jsonTextVon(zeilen, [&tag](std::string& z) { calendar::datumszeileAnhaengen(z, *tag); });
    zeilen += ',';
    jsonTextVon(zeilen, [&tag](std::string& z) { calendar::feiertagAnhaengen(z, tag->tag, tag->mon); });
    zeilen += ',';
    jsonTextVon(zeilen, [&tag](std::string& z) { calendar::zyklenzeileAnhaengen(z, *tag); });
    zeilen += ']';
    if (ergebnis.irdisch) {
      jsonTextVon(objekt.schluessel("irdisch"),
                  [&ergebnis](std::string& z) { platform::datumAnhaengen(z, *ergebnis.irdisch, platform::isoFormat); });
    } else {
      objekt.null("irdisch");
    }
  }
  if (!ergebnis.ok()) {
    objekt.text("fehler", ergebnis.fehler);
  }
  objekt.schliessen();
  ziel += '\n';
}

void alsText(std::string& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format) {
  if (!ergebnis.tag) {
    return;
  }
  const calendar::TAdat& tag = *ergebnis.tag;
  ziel += "Aventurisch:  ";
  calendar::datumszeileAnhaengen(ziel, tag);
  ziel += '\n';
  // The holiday line only when the day has a holiday.
  const std::size_t ohneFeiertag = ziel.size();
  ziel += "Feiertag:     ";
  const std::size_t vorDemFeiertag = ziel.size();
  calendar::feiertagAnhaengen(ziel, tag.tag, tag.mon);
  if (ziel.size() == vorDemFeiertag) {
    ziel.resize(ohneFeiertag);
  } else {
    ziel += '\n';
  }
  ziel += "Zyklen:       ";
  calendar::zyklenzeileAnhaengen(ziel, tag);
  ziel += '\n';
  if (ergebnis.irdisch) {
    ziel += "Irdisch:      ";
    platform::datumAnhaengen(ziel, *ergebnis.irdisch, format);
    ziel += '\n';
  } else if (ergebnis.ok()) {
    markierteZeile(ziel, "Irdisch:      ", "keines (vor dem Jahr 1)");
  }
}

}  // namespace avdatum
