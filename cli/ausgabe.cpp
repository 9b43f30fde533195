#include "cli/ausgabe.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "calendar/beschreibung.hpp"
#include "calendar/tabellen.hpp"
#include "platform/zahl.hpp"

namespace avdatum {

namespace {

using platform::Textpuffer;

// Printable ASCII other than quote and backslash: the JSON serializer copies it unchanged.
constexpr auto bleibtUnveraendert = [] {
  std::array<bool, 256> tabelle{};
  for (int c = ' '; c <= '~'; ++c) {
    tabelle.at(static_cast<std::size_t>(c)) = c != '"' && c != '\\';
  }
  return tabelle;
}();
constexpr bool bleibtInJson(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return bleibtUnveraendert[static_cast<unsigned char>(c)]; });
}

// A JSON string. Text the serializer would copy unchanged is written as it stands, the rest
// (escapes, other than ASCII, invalid UTF-8 replaced) by nlohmann::json.
void jsonText(Textpuffer& ziel, std::string_view text) {
  if (bleibtInJson(text)) {
    ziel += '"';
    ziel += text;
    ziel += '"';
    return;
  }
  // Input that is not UTF-8 is written with replacement characters rather than refused.
  ziel += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A JSON string of the text that schreiben appends, written in place.
template <typename Schreiben>
void jsonTextVon(Textpuffer& ziel, Schreiben schreiben) {
  ziel += '"';
  const std::size_t anfang = ziel.laenge();
  schreiben(ziel);
  if (bleibtInJson(ziel.seit(anfang))) {
    ziel += '"';
    return;
  }
  const std::string text(ziel.seit(anfang));
  ziel.kuerzen(anfang - 1);
  jsonText(ziel, text);
}

// A member name, written as it stands with its quotes and colon: the compiler checks that
// it needs no escaping and composes the text once.
class Name {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): names are written as literals
  consteval Name(const char* name) {
    if (!bleibtInJson(name)) {
      throw "a member name must be printable ASCII without quote or backslash";
    }
    kopf_ += "\"";
    kopf_ += name;
    kopf_ += "\":";
  }
  // "name":
  [[nodiscard]] constexpr const platform::FesterText<16>& kopf() const { return kopf_; }

 private:
  platform::FesterText<16> kopf_;
};

// Writes one JSON object, its members in the order they are given, then schliessen().
// Each member is written with what stands before it, '{' or ',', in one piece.
class JsonObjekt {
 public:
  explicit JsonObjekt(Textpuffer& ziel) : ziel_(ziel) {}
  void schliessen() {
    if (leer_) {
      ziel_ += '{';
    }
    ziel_ += '}';
  }

  // Starts a member; its value follows in ziel.
  Textpuffer& schluessel(Name name) { return ziel_.schreiben(davor(), name.kopf()); }
  void zahl(Name name, int wert) { ziel_.schreiben(davor(), name.kopf(), platform::Zahl<>{wert}); }
  void text(Name name, std::string_view wert) { jsonText(schluessel(name), wert); }
  void null(Name name) { ziel_.schreiben(davor(), name.kopf(), "null"); }

 private:
  char davor() {
    const char zeichen = leer_ ? '{' : ',';
    leer_ = false;
    return zeichen;
  }

  Textpuffer& ziel_;
  bool leer_ = true;
};

}  // namespace

std::string isoText(platform::Datum datum) { return platform::datumZuText(datum, platform::isoFormat); }

void alsJson(Textpuffer& ziel, std::string_view eingabe, const Ergebnis& ergebnis) {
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
    Textpuffer& zeilen = objekt.schluessel("zeilen");
    zeilen += '[';
    jsonTextVon(zeilen, [&tag](Textpuffer& z) { calendar::datumszeileAnhaengen(z, *tag); });
    zeilen += ',';
    jsonTextVon(zeilen, [&tag](Textpuffer& z) { calendar::feiertagAnhaengen(z, tag->tag, tag->mon); });
    zeilen += ',';
    jsonTextVon(zeilen, [&tag](Textpuffer& z) { calendar::zyklenzeileAnhaengen(z, *tag); });
    zeilen += ']';
    if (ergebnis.irdisch) {
      jsonTextVon(objekt.schluessel("irdisch"),
                  [&ergebnis](Textpuffer& z) { platform::datumAnhaengen(z, *ergebnis.irdisch, platform::isoFormat); });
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

void alsJson(std::string& ziel, std::string_view eingabe, const Ergebnis& ergebnis) {
  Textpuffer puffer(ziel);
  alsJson(puffer, eingabe, ergebnis);
}

void alsText(Textpuffer& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format) {
  if (!ergebnis.tag) {
    return;
  }
  const calendar::TAdat& tag = *ergebnis.tag;
  ziel.schreiben("Aventurisch:  ", calendar::Datumszeile{tag}, '\n');
  // The holiday line only when the day has a holiday.
  const calendar::Feiertagszeile& feiertag = calendar::feiertagszeile(tag.tag, tag.mon);
  if (!feiertag.text().empty()) {
    ziel.schreiben("Feiertag:     ", feiertag, '\n');
  }
  ziel.schreiben("Zyklen:       ", calendar::Zyklenzeile{tag}, '\n');
  if (ergebnis.irdisch) {
    ziel.schreiben("Irdisch:      ", platform::Kurzdatum{*ergebnis.irdisch, format}, '\n');
  } else if (ergebnis.ok()) {
    ziel.schreiben("Irdisch:      keines (vor dem Jahr 1)\n");
  }
}

void alsText(std::string& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format) {
  Textpuffer puffer(ziel);
  alsText(puffer, ergebnis, format);
}

}  // namespace avdatum
