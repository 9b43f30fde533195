#include "cli/ausgabe.hpp"

#include <nlohmann/json.hpp>

#include "calendar/beschreibung.hpp"
#include "calendar/tabellen.hpp"

namespace avdatum {

namespace {

// The three lines of the description, in order.
std::array<std::string_view, 3> zeilenVon(std::string_view text) {
  std::array<std::string_view, 3> zeilen{};
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const auto ende = text.find(calendar::zeilenumbruch);
    zeilen.at(i) = text.substr(0, ende);
    text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + calendar::zeilenumbruch.size());
  }
  return zeilen;
}

void zeile(std::string& ziel, std::string_view marke, std::string_view inhalt) {
  ziel += marke;
  ziel += inhalt;
  ziel += '\n';
}

}  // namespace

std::string isoText(platform::Datum datum) {
  const auto ymd = platform::kalendertag(datum);
  std::string text = std::to_string(static_cast<int>(ymd.year()));
  text.insert(0, text.size() < 4 ? 4 - text.size() : 0, '0');
  const auto zweistellig = [&text](unsigned wert) {
    text += '-';
    text += static_cast<char>('0' + wert / 10);
    text += static_cast<char>('0' + wert % 10);
  };
  zweistellig(static_cast<unsigned>(ymd.month()));
  zweistellig(static_cast<unsigned>(ymd.day()));
  return text;
}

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
  zeile(ziel, "Aventurisch:  ", zeilen[0]);
  if (!zeilen[1].empty()) {
    zeile(ziel, "Feiertag:     ", zeilen[1]);
  }
  zeile(ziel, "Zyklen:       ", zeilen[2]);
  if (ergebnis.irdisch) {
    ziel += "Irdisch:      ";
    platform::datumAnhaengen(ziel, *ergebnis.irdisch, format);
    ziel += '\n';
  } else if (ergebnis.ok()) {
    zeile(ziel, "Irdisch:      ", "keines (vor dem Jahr 1)");
  }
}

}  // namespace avdatum
