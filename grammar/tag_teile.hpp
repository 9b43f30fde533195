#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tadat.hpp"
#include "calendar/zaehlung.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "grammar/tag_im_jahr.hpp"
#include "grammar/umgebung.hpp"

// The pieces the readers of days, months and years share: numbers, the parts of an
// Aventurian day, the year with its era.
namespace grammar::teile {

using Worte = std::vector<std::string_view>;

// Decimal digits only.
bool istZahl(std::string_view text);

// A word that is meant as a number: a digit first, or a sign and a digit.
bool istZahlartig(std::string_view text);

// "+N" or "-N".
bool istVerschiebung(std::string_view wort);

// The words of the input they were read from, from the first to the last, as typed.
std::string_view wortText(std::span<const std::string_view> w);

// The words joined by single blanks. Where they stand so in the text they were read from,
// as players mostly write them, that is a view of the text; else platz holds the joined
// copy, and the view is of platz.
std::string_view verbunden(std::span<const std::string_view> w, std::string& platz);

// "28.Rahja" is the day and the month written together: two words. The words with those
// two apart: the words themselves where the first is no such word, else platz holding them.
std::span<const std::string_view> tagUndMonatGetrennt(std::span<const std::string_view> w, Worte& platz);

// TAG MONAT JAHR [ÄRA], as written: the year is the first number after the month (or,
// where none is, the last word unless the words after the day all name a month); the
// era follows it or ends the words; what follows the era is left over. Without the day
// (mitTag false), MONAT JAHR [ÄRA] of a month.
struct AventurischeTeile {
  std::string_view tag;
  std::span<const std::string_view> monat;  // the month's words, a part of the words read
  std::optional<std::string_view> jahr;     // none when no year is written
  calendar::Aera aera = calendar::Aera::nach;
  std::optional<calendar::Zaehlung> zaehlung;  // the year written in another count
  std::string_view rest;                       // words left over, as typed
};
AventurischeTeile zerlegen(std::span<const std::string_view> w, bool mitTag = true);

// A year number with its era, as the calendar counts it.
struct Jahreszahl {
  int jahr;
  calendar::Aera aera;
};

// The year's word: a whole number within 1..9999, or a year of another count whose year
// lies within 9999 vor and 9999 nach Bosparans Fall.
Gelesen<Jahreszahl> jahrLesen(std::string_view wort, calendar::Aera aera,
                              std::optional<calendar::Zaehlung> zaehlung = std::nullopt);

// The year of the parts, as jahrLesen of its word; but where that word is no number and
// the month's words with it mean the Nameless Days by a name they do not have ("1.
// Namenloser Tag"), that fault: the words were all the month's, and no year was written.
Gelesen<Jahreszahl> jahrLesen(const AventurischeTeile& teile);

// A day of two or more words, without a weekday in front or a shift after it: an earthly
// day with a German month name as its second word, otherwise an Aventurian day.
Gelesen<Tag> tagAusWorten(std::span<const std::string_view> woerter, const Umgebung& umgebung);

// The day's word and the month's words of an Aventurian day, checked in the window's order:
// the day within 1..30, the month, the day within its month.
Gelesen<TagImJahr> tagImMonat(std::string_view tag, std::string_view monat);

// The same, of the month read already (aventurischerMonat of the month's words).
Gelesen<TagImJahr> tagImMonat(std::string_view tag, const Gelesen<int>& mon);

// "28" or "28.": the number, or none.
std::optional<int> tageszahl(std::string_view text);

}  // namespace grammar::teile
