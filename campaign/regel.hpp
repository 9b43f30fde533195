#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/kalender.hpp"

// When an entry of the campaign occurs, as plain integers: read once from its line, then
// tested against the days of a span at the cost of a few comparisons each.
namespace campaign {

enum class Art : std::uint8_t {
  einmal,            // nummer: that day
  jaehrlich,         // tag, mon: that day of every year
  monatlich,         // tag: that day of every month that has it
  woechentlich,      // wtag: every such weekday
  wochentagImMonat,  // nte (1..5, or letzte), wtag, mon: e.g. the first Erdtag in Rondra
  phase,             // phase: each day that moon phase begins
  alleNTage,         // schritt: every schritt-th day from the rule's first day
  spanne,            // every day from ab to bis: a journey of several days, once
  jaehrlicheSpanne,  // tag, mon: the first day; schritt: the days (1..365) from it, every year
};

// "letzter Windstag im Rahja".
inline constexpr int letzte = -1;

// The ordinals of a weekday in its month, as the file writes them.
struct Ordnungswort {
  std::string_view wort;
  int nte;
};
inline constexpr std::array<Ordnungswort, 6> ordnungswoerter{
    {{"erster", 1}, {"zweiter", 2}, {"dritter", 3}, {"vierter", 4}, {"fünfter", 5}, {"letzter", letzte}}};

// The small values are a byte each: a campaign holds a rule for every entry, and a file of
// many entries is held in about three times its size.
struct Regel {
  Art art = Art::einmal;
  calendar::Tagesnummer nummer = 0;
  std::int8_t tag = 1;  // day of month
  std::int8_t mon = 0;
  std::int8_t wtag = 0;
  std::int8_t nte = 0;
  std::int8_t phase = 0;
  int schritt = 1;
  // The days it may occur on, inclusive: its "ab" and "bis", else the calendar's ends.
  // alleNTage counts from ab.
  calendar::Tagesnummer ab = calendar::ersterTag;
  calendar::Tagesnummer bis = calendar::letzterTag;

  friend constexpr bool operator==(const Regel&, const Regel&) = default;
};

// A day of the month, a month, a weekday, an ordinal or a phase as a rule holds it: each
// lies within -1..30.
constexpr std::int8_t klein(int wert) { return static_cast<std::int8_t>(wert); }

// What the rules ask of a day, worked out once per day of a span.
struct Tagesmerkmale {
  calendar::Tagesnummer nummer;
  int tag;
  int mon;
  int wtag;
  int phase;
  bool phasenbeginn;  // the phase differs from the day before's
  int nte;            // the how-manieth of its weekday in its month, from 1
  bool letzte;        // no day of the same weekday follows in its month
};

Tagesmerkmale merkmale(calendar::Tagesnummer nummer);

// The features of the days of a span, one after the other, each from the day before.
class Tagesfolge {
 public:
  explicit Tagesfolge(calendar::Tagesnummer erster);
  [[nodiscard]] const Tagesmerkmale& tag() const { return tag_; }
  void weiter();

 private:
  Tagesmerkmale tag_;
};

// The days of one run of a span that holds the day, within the rule's limits (a yearly span
// across the year's end runs on into the next year, through the Nameless Days); none for a
// rule of single days or a day off the span.
struct Lauftage {
  calendar::Tagesnummer erster;
  calendar::Tagesnummer letzter;
  friend constexpr bool operator==(const Lauftage&, const Lauftage&) = default;
};
std::optional<Lauftage> lauftage(const Regel& regel, calendar::Tagesnummer tag);

// True for a rule that recurs once a year from its "ab": the entries whose text may count
// the years since that day ("{n}").
bool jaehrlichAbEinemTag(const Regel& regel);

// True when the rule occurs on the day: the one definition of an entry's days, which the
// campaign's index of days answers faster.
bool trifft(const Regel& regel, const Tagesmerkmale& tag);

// The first day after `nach` on which the rule occurs, up to `hoechstens` inclusive; none
// when it does not occur in between.
std::optional<calendar::Tagesnummer> naechstesVorkommen(const Regel& regel, calendar::Tagesnummer nach,
                                                        calendar::Tagesnummer hoechstens = calendar::letzterTag);

}  // namespace campaign
