#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "campaign/kampagne.hpp"
#include "campaign/lesegrund.hpp"
#include "platform/wert_oder_fehler.hpp"

// Why the campaign file could not be read or changed, as a value: the kind, and what the
// words about it need. The German words are chosen in one place, by meldung.
namespace campaign {

// What a path names, where it is no regular file.
enum class Dateiart : std::uint8_t { geraet, pipe, socket, andere };

struct Fehlschlag {
  enum class Art : std::uint8_t {
    // The line given is no entry to write, or the line meant is none to change.
    mehrzeilig,             // the entry given holds a line break
    steuerzeichen,          // text: the entry given, which holds a control character
    zeileUnlesbar,          // grund: why the line given does not read as an entry
    kommentar,              // the line given is a comment
    tagzeile,               // the line given sets the campaign's day
    kalenderzeile,          // the line given names the players' calendar file
    keineZeile,             // zeile: the line meant; zahl: the lines the file has
    keinEintrag,            // zeile: the line meant; zeilenart: what it is; grund: why it cannot be read
    kampagnentagUnlesbar,   // zeile: the line meant to set the campaign's day; grund: why it cannot be read
    ohneKampagnentag,       // the campaign sets no day to move on
    kalenderdateiUnlesbar,  // zeile: the line meant to name the players' calendar file; grund: why it cannot be read
    ohneKalenderdatei,      // the campaign names no calendar file to drop
    tagAusserhalb,          // the day asked for lies outside the calendar
    // The line meant is no longer what the caller saw.
    geaendert,  // zeile; text: the line as it reads now
    // The file system; pfad is the campaign file but where said.
    nichtLesbar,        // fehlernummer
    keineDatei,         // dateiart: what the path names instead
    zuGross,            // larger than groessteDatei
    schreibgeschuetzt,  // no one has the right to write it
    nichtErlaubt,       // text: the user, who may not write it; fehlernummer
    mehrereNamen,       // zahl: its names (hard links)
    ordnerAnlegen,      // pfad: the folder, which cannot be made; fehlernummer
    ordnerFehlt,        // the file's folder does not exist, and is not made for it
    pfadMehrzeilig,     // the path to remember holds a line break
    anlegen,            // the file, which cannot be made; fehlernummer
    sperren,            // fehlernummer
    immerErsetzt,       // replaced by others again each time the lock was had
    neueDatei,          // pfad: the folder, in which no new file can be made; fehlernummer
    rechte,             // the old file's mode cannot be given to the new one; fehlernummer
    schreiben,          // fehlernummer
    aufPlatte,          // the new file cannot be flushed; fehlernummer
    ersetzen,           // the new file cannot be renamed over the old; fehlernummer
    keinKalender,       // pfad: the players' calendar file, which is there but no iCalendar file
  };

  Art art = Art::zeileUnlesbar;
  std::filesystem::path pfad;
  int fehlernummer = 0;
  int zeile = 0;
  long zahl = 0;
  std::string text;
  Lesegrund grund;
  Zeilenart zeilenart = Zeilenart::unlesbar;
  Dateiart dateiart = Dateiart::andere;

  friend bool operator==(const Fehlschlag&, const Fehlschlag&) = default;
};

template <typename Wert>
using Ergebnis = platform::WertOderFehler<Wert, Fehlschlag>;

// A fault of that kind; the other members are set where needed.
inline Fehlschlag fehlschlagVon(Fehlschlag::Art art, std::string text = {}) {
  Fehlschlag f;
  f.art = art;
  f.text = std::move(text);
  return f;
}

// A fault about a line that cannot be read: its kind, and why.
inline Fehlschlag fehlschlagVon(Fehlschlag::Art art, Lesegrund grund) {
  Fehlschlag f;
  f.art = art;
  f.grund = std::move(grund);
  return f;
}

// A fault of the file system: its kind, the path it concerns, the system's error number.
inline Fehlschlag dateifehler(Fehlschlag::Art art, std::filesystem::path pfad, int fehlernummer = 0) {
  Fehlschlag f;
  f.art = art;
  f.pfad = std::move(pfad);
  f.fehlernummer = fehlernummer;
  return f;
}

// What the user should know of a change that was made, as a value.
struct Hinweis {
  enum class Art : std::uint8_t {
    besitzerUndGruppe,    // the file is now wer's and gruppe's instead of vorher's and vorherGruppe's
    besitzer,             // the file is now wer's instead of vorher's
    ordnerNichtGeflusht,  // ordner, the file's folder, cannot be flushed: fehlernummer
  };

  Art art = Art::besitzer;
  std::filesystem::path pfad;
  std::filesystem::path ordner;
  std::string wer;
  std::string gruppe;
  std::string vorher;
  std::string vorherGruppe;
  int fehlernummer = 0;

  friend bool operator==(const Hinweis&, const Hinweis&) = default;
};

// The message of a fault, in German, for a person: what is wrong, and where a change was
// refused, that the file is as it was.
std::string meldung(const Fehlschlag& fehlschlag);

// The message of a change made whose players' calendar file could not be written, in German.
std::string kalendermeldung(const Fehlschlag& fehlschlag);

// The message of a notice of a change made, in German.
std::string meldung(const Hinweis& hinweis);

}  // namespace campaign
