#include "cli/ausgabe.hpp"

#include <nlohmann/json.hpp>

#include "calendar/beschreibung.hpp"
#include "calendar/tabellen.hpp"

namespace avdatum {

namespace {

// The three lines of the description, in order.
std::array<std::string_view, 3> zeilenVon(std::string_view text) {
  std::array<std::string_view, 3> zeilen{};
  for (auto& zeile : zeilen) {
    const auto ende = text.find(calendar::zeilenumbruch);
    zeile = text.substr(0, ende);
    text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + calendar::zeilenumbruch.size());
  }
  return zeilen;
}

void markierteZeile(std::string& ziel, std::string_view marke, std::string_view inhalt) {
  ziel += marke;
  ziel += inhalt;
  ziel += '\n';
}

}  // namespace

std::string isoText(platform::Datum datum) { return platform::datumZuText(datum, platform::isoFormat); }

void alsJson(std::string& ziel, std::string_view eingabe, const Ergebnis& ergebnis) {
  nlohmann::ordered_json objekt;
  objekt["eingabe"] = eingabe;
  if (const auto& tag = ergebnis.tag) {
    objekt["tag"] = tag->tag;
    objekt["mon"] = tag->mon;
    objekt["jahr"] = tag->jahr;
    objekt["wtag"] = tag->wtag;
    objekt["sechs"] = tag->sechs;
    objekt["gruppe"] = tag->gruppe;
    objekt["phase"] = tag->phase;
    objekt["vor"] = tag->vor;
    const std::string text = calendar::beschreibung(*tag);
    auto& zeilen = objekt["zeilen"] = nlohmann::ordered_json::array();
    for (const std::string_view z : zeilenVon(text)) {
      zeilen.push_back(z);
    }
    objekt["irdisch"] = ergebnis.irdisch ? nlohmann::ordered_json(isoText(*ergebnis.irdisch)) : nullptr;
  }
  if (!ergebnis.ok()) {
    objekt["fehler"] = ergebnis.fehler;
  }
  // Input that is not UTF-8 is written with replacement characters rather than refused.
  ziel += objekt.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  ziel += '\n';
}

void alsText(std::string& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format) {
  if (!ergebnis.tag) {
    return;
  }
  const std::string text = calendar::beschreibung(*ergebnis.tag);
  const auto zeilen = zeilenVon(text);
  markierteZeile(ziel, "Aventurisch:  ", zeilen[0]);
  if (!zeilen[1].empty()) {
    markierteZeile(ziel, "Feiertag:     ", zeilen[1]);
  }
  markierteZeile(ziel, "Zyklen:       ", zeilen[2]);
  if (ergebnis.irdisch) {
    ziel += "Irdisch:      ";
    platform::datumAnhaengen(ziel, *ergebnis.irdisch, format);
    ziel += '\n';
  } else if (ergebnis.ok()) {
    markierteZeile(ziel, "Irdisch:      ", "keines (vor dem Jahr 1)");
  }
}

}  // namespace avdatum
