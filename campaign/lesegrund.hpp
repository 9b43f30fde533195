#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "grammar/fehler.hpp"

// Why a line of the campaign file cannot be read, as a value: the kind, and what the words
// about it need. The German words are chosen in one place, by meldung.
namespace campaign {

struct Lesegrund {
  enum class Art : std::uint8_t {
    grammatik,              // fehler: what the players' grammar found wrong in a day or a name
    keinUtf8,               // the line is no valid UTF-8
    ohneDoppelpunkt,        // text: the line, which has no ":"
    wannFehlt,              // nothing stands before the ":"
    textFehlt,              // nothing stands after an entry's ":"
    kampagnentagOhneTag,    // nothing stands after "Kampagnentag:"
    kampagnentagDoppelt,    // zahl: the line that sets the campaign's day already
    kampagnentagVertippt,   // text: the word before the ":", a near miss of "Kampagnentag"
    kalenderdateiOhnePfad,  // nothing stands after "Kalenderdatei:"
    kalenderdateiDoppelt,   // zahl: the line that names the players' calendar file already
    vonHeute,               // text: the day, which means another day tomorrow or next year
    keineArt,               // text: the WANN, which is no kind of entry
    zweimal,                // text: "ab" or "bis", written twice
    grenzeOhneTag,          // text: "ab" or "bis", with no day after it
    bisVorAb,               // the day after "bis" lies before the day after "ab"
    spanneVerkehrt,         // a span\'s last day lies before its first
    geheimOhneEintrag,      // no entry stands after "geheim:"
    keineWiederholung,      // text: the words, which are no "alle N Tage"
    schrittZuGross,         // text: the words, whose N lies beyond the whole numbers read
    schrittNull,            // text: the words, whose N is 0
    keinMonatstag,          // text: the words, which are no "jeden 15."
    keinWochentagImMonat,   // text: the words, which are no "erster Erdtag im Rondra"
    nieImNamenlosen,        // text: the words, a second to fifth weekday of the Nameless Days
    namenloseNachIm,        // text: the words after "im" or "in", a near miss of the Nameless Days
    ordnungszahlZuGross,    // text: the ordinal, a sixth or later one ("sechster", "6.")
    ordnungszahlAlsZahl,    // text: the number written for the ordinal ("1."); zahl: the ordinal
    ordnungszahlVertippt,   // text: the word; zahl: the ordinal it is a typo of (1..5, letzte)
    einzelnerTag,           // text: a single day, limited by "ab" or "bis"
    ersterTagFehlt,         // text: "alle N Tage", which has no "ab"
  };

  Art art = Art::keineArt;
  std::string text;
  grammar::Fehler fehler;
  int zahl = 0;

  friend bool operator==(const Lesegrund&, const Lesegrund&) = default;
};

// A reason of that kind about that part of the line; the other members are set where needed.
inline Lesegrund lesegrundVon(Lesegrund::Art art, std::string_view text = {}) {
  Lesegrund grund;
  grund.art = art;
  grund.text = std::string(text);
  return grund;
}

// The reason the grammar gives.
inline Lesegrund lesegrundVon(grammar::Fehler fehler) {
  Lesegrund grund;
  grund.art = Lesegrund::Art::grammatik;
  grund.fehler = std::move(fehler);
  return grund;
}

// The message of a reason, in German, for a person: what is wrong, quoting the part of the
// line, and what would be right.
std::string meldung(const Lesegrund& grund);

}  // namespace campaign
