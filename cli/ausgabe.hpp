#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "calendar/kalender.hpp"
#include "calendar/zaehlung.hpp"
#include "grammar/tag.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/steuerzeichen.hpp"

namespace avdatum {

// A campaign event of a day as a day's answer writes it: its text, and whether it is the
// game master's alone (marked in every view that shows it).
struct Tagesereignis {
  std::string_view text;
  bool geheim = false;
};
// A day's campaign events, in file order.
using Ereignistexte = std::span<const Tagesereignis>;

// One JSON object on one line (with its line break): eingabe, the eight values, zeilen,
// irdisch (the date as written, or the day's first), the names (wochentag, monat, madaphase,
// zyklen, feiertage), irdisch_bis, the day's last earthly date, zaehlungen, its year in the
// other counts that show it, and ereignisse, the texts of its campaign events (a secret one
// as {"text":…,"geheim":true}).
void alsJson(fmt::memory_buffer& ziel, std::string_view eingabe, const grammar::Tag& tag,
             Ereignistexte ereignisse = {});

// An input that named no day: {"eingabe":…,"fehler":…} on one line.
void fehlerAlsJson(fmt::memory_buffer& ziel, std::string_view eingabe, std::string_view fehler);
// A fault of no one input (the command line, the run): {"fehler":…} on one line.
void fehlerAlsJson(fmt::memory_buffer& ziel, std::string_view fehler);

// One day of a sheet or a query as an object: the members alsJson writes for a day,
// without eingabe, its events those the day holds, and without a line break.
void tagAlsJson(fmt::memory_buffer& ziel, const calendar::Kalendertag& tag);

// A text as a JSON string, escaped.
void jsonText(fmt::memory_buffer& ziel, std::string_view text);

// An event's text as one field of a line of fields (the agenda's, %V's), which a text must
// never break: a tab as \t, a line break as \n or \r, a backslash as \\; the rest as
// platform::Sichtbar writes it.
struct Feldtext {
  std::string_view text;
};

// The separator of the events of a day in %V: a tab, which no text holds as it is.
inline constexpr std::string_view feldtrenner = "\t";

// For a person at a terminal: labelled lines, the holiday line only when there is one, the
// day's earthly dates ("30.12.2008 und 31.12.2008" for the fifth Nameless Day of a leap
// year), or "keines" and why; with a count of years, the year in it ("Zählung: 40 Hal")
// where the count shows it; a line "Ereignis:" for each of its campaign events, a secret
// one marked.
void alsText(fmt::memory_buffer& ziel, const grammar::Tag& gelesen, const platform::KurzDatumFormat& format,
             std::optional<calendar::Zaehlung> zaehlung = std::nullopt, Ereignistexte ereignisse = {});

}  // namespace avdatum

template <>
struct fmt::formatter<avdatum::Feldtext> {
  // No width or fill: "{}" alone.
  static constexpr auto parse(fmt::format_parse_context& kontext) { return kontext.begin(); }

  template <typename Kontext>
  auto format(const avdatum::Feldtext& f, Kontext& kontext) const {
    typename Kontext::iterator aus = kontext.out();
    // What is written as \ and a letter. A plain loop: find_first_of calls memchr on the set
    // for every character, a tenth of the agenda of a large campaign.
    const auto maskiert = [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; };
    std::string_view rest = f.text;
    const auto naechstes = [&rest, &maskiert] {
      return static_cast<std::size_t>(std::ranges::find_if(rest, maskiert) - rest.begin());
    };
    for (std::size_t i = naechstes(); i < rest.size(); i = naechstes()) {
      aus = fmt::format_to(aus, FMT_COMPILE("{}"), platform::Sichtbar{rest.substr(0, i)});
      *aus++ = '\\';
      *aus++ = rest[i] == '\t' ? 't' : rest[i] == '\n' ? 'n' : rest[i] == '\r' ? 'r' : '\\';
      rest.remove_prefix(i + 1);
    }
    return fmt::format_to(aus, FMT_COMPILE("{}"), platform::Sichtbar{rest});
  }
};
