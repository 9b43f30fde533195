#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calendar/tadat.hpp"
#include "calendar/zaehlung.hpp"
#include "grammar/fehler.hpp"

// The names players give the calendar's things: months of both calendars, weekdays, moon
// phases, eras and holidays, each read in any case, a full name or a unique beginning.
namespace grammar {

// The month a word names: an Aventurian month index 0..12 or an earthly month 1..12.
struct Monatswahl {
  Kalender kalender = Kalender::aventurisch;
  int nummer = 0;
  friend bool operator==(const Monatswahl&, const Monatswahl&) = default;
};

// The Nameless Days' name beside the month list's and the singular of calendar::monate.
inline constexpr std::string_view namenloseTageName = "Namenlose Tage";

// A month of either calendar: a name of the month list, the singular "Tag des Namenlosen",
// "Namenlose Tage", a German earthly month name, or a beginning of three letters or more
// that fits one month alone; a closing "." is allowed ("Dez."). An unknown name with a word
// that begins with "Namenlos" is told the Nameless Days' names (namenlosUnbekannt).
Gelesen<Monatswahl> monatAusName(std::string_view name);

// An Aventurian month, its index 0..12; an earthly month name is refused as unknown.
Gelesen<int> aventurischerMonat(std::string_view name);

// The same, of what monatAusName(name) found: for a reader that has looked the name up.
Gelesen<int> aventurischerMonat(const Gelesen<Monatswahl>& wahl, std::string_view name);

// A weekday, its index 0..6: a full name or a unique beginning. An earthly weekday's name
// is told the Aventurian one in its place (irdischerWochentag).
Gelesen<int> wochentagAusName(std::string_view name);

// The fault of a word that is an earthly weekday's name, which names the Aventurian weekday
// in its place; none for any other word.
std::optional<Fehler> irdischerWochentag(std::string_view wort);

// The begin of a moon phase a word names, its index 0..3: the phase's name or a unique
// beginning, "vollmond" (Rad) or "neumond" (Tote Mada).
Gelesen<int> phaseAusName(std::string_view name);

// The name of each kind nearest to a word, when the word is close enough to be a typo of
// it: what a fault of an unknown name suggests (gemeint).
std::optional<std::string_view> aehnlicherMonat(std::string_view wort);
std::optional<std::string_view> aehnlicherWochentag(std::string_view wort);
std::optional<std::string_view> aehnlichePhase(std::string_view wort);

// The era written from word `ab` on, the longest form first ("vor BF" before "vor"):
// "vor", "nach", "BF", "v. BF", "v.BF", "vBF", "vor BF", "vor Bosparans Fall", the same
// with "nach" and "n.", "Bosparans Fall"; or another count of years: "Hal", "Horas", "nJL",
// "n. JL", "nach Jurgas Landung". The era or the count, and how many words it takes.
struct Aerawoerter {
  calendar::Aera aera = calendar::Aera::nach;
  std::size_t anzahl = 0;
  std::optional<calendar::Zaehlung> zaehlung;  // none: the count after Bosparan's fall
};
std::optional<Aerawoerter> aeraAb(std::span<const std::string_view> woerter, std::size_t ab);

// The era written in the last words, with at least one word before it.
std::optional<Aerawoerter> aeraAmEnde(std::span<const std::string_view> woerter);

// The holiday names, each once, in table order: a holiday text holds several where it
// joins them with ", " ("Tag der Heimkehr, Fest der eingebrachten Früchte").
const std::vector<std::string_view>& feiertagsnamen();

// The names in one holiday text.
std::vector<std::string_view> namenIn(std::string_view feiertag);

}  // namespace grammar
