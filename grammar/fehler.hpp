#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tadat.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/wert_oder_fehler.hpp"

// What went wrong reading the players' words, as a value: the kind of fault and the part
// of the input it concerns. The German words are chosen in one place, by meldung.
namespace grammar {

// The calendar a day was written in.
enum class Kalender : std::uint8_t { irdisch, aventurisch };

// What the words were meant to be, where a word is left over.
enum class Form : std::uint8_t { tag, monat, jahr };

enum class Fehlerart : std::uint8_t {
  keinDatum,             // text: the input, which is no day avdatum reads
  jahrFehlt,             // an Aventurian day without its year
  keinJahr,              // text: the year's word, no whole number (empty: none written)
  jahrAusserhalb,        // the year number lies outside 1..9999
  zaehlungAusserhalb,    // text: the year in another count; namen: the count's name; outside the calendar
  tagAusserhalb,         // monat: the month the day number does not fit (-1: none read yet)
  monatUnbekannt,        // text; unter, or namen: the month meant (see gemeint)
  monatMehrdeutig,       // text; namen: the months it begins
  namenlosUnbekannt,     // text: a month's words that mean the Nameless Days but are none of their names
  wochentagUnbekannt,    // text; unter, or namen: the weekday meant (see gemeint)
  irdischerWochentag,    // text: an earthly weekday's name; namen: the Aventurian one in its place in the week
  wochentagFalsch,       // richtig: the day, whose weekday is another
  verschobenAusserhalb,  // kalender: the calendar whose years the shifted day leaves
  ueberzaehlig,          // text: the words left over; form: what the words before them are
  suchwortUnbekannt,     // text; unter, or namen: the name meant (see gemeint)
  suchwortMehrdeutig,    // text; namen: the names it begins
  ohneKampagnentag,      // text: the word naming the campaign's day, where there is none
};

// The names a word of an unknown name was looked up among.
enum class Namensliste : std::uint8_t { keine, monate, wochentage, phasen, wuensche };

struct Fehler {
  Fehlerart art = Fehlerart::keinDatum;
  std::string text;
  std::vector<std::string_view> namen;
  std::optional<calendar::TAdat> richtig;
  int monat = -1;
  Kalender kalender = Kalender::irdisch;
  Form form = Form::tag;
  Namensliste unter = Namensliste::keine;

  friend bool operator==(const Fehler&, const Fehler&) = default;
};

// A fault of that kind about that part of the input; the other members are set where needed.
inline Fehler fehlerVon(Fehlerart art, std::string_view text = {}) {
  Fehler fehler;
  fehler.art = art;
  fehler.text = std::string(text);
  return fehler;
}

// The name an unknown name's word is a typo of: the one the fault names, else the nearest
// of the names it was looked up among, when near enough. Sought only when asked, as a
// reading that tries a word as one kind of name and then another discards most faults.
std::optional<std::string_view> gemeint(const Fehler& fehler);

// The message of a fault, in German, for a person: what is wrong, quoting the part of the
// input (cut to about 60 letters), and what would be right. format is the user's short date
// format, which the message for an unreadable date names first.
std::string meldung(const Fehler& fehler, const platform::KurzDatumFormat& format);

// A value read from the words, or the fault that kept it from being read.
template <typename Wert>
using Gelesen = platform::WertOderFehler<Wert, Fehler>;

}  // namespace grammar
