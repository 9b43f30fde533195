// The year as one printable HTML page: inline CSS only, no scripts, fonts or images.

#include <fmt/compile.h>
#include <fmt/format.h>

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "calendar/tabellen.hpp"
#include "cli/blatt.hpp"
#include "platform/steuerzeichen.hpp"

namespace avdatum {

namespace {

// Text in HTML, its markup characters escaped and its control characters left out: HTML
// forbids them in text, and a browser shows a NUL as a replacement character.
struct Html {
  // Only a view: a temporary string passed in lives until the end of the format_to statement, so
  // an Html must not be kept beyond it.
  std::string_view text;
};

}  // namespace

}  // namespace avdatum

// Has to be declared before the first use of Html in a format call, hence the namespace closed
// above and opened again below. Parsing comes from the string_view formatter, but format writes
// the characters itself, so a width or fill in the placeholder would have no effect.
template <>
struct fmt::formatter<avdatum::Html> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const avdatum::Html& html, Kontext& kontext) const {
    typename Kontext::iterator aus = kontext.out();
    const std::string_view text = html.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The loop's own ++i makes the last step: a control character of two bytes at 4 moves i to 5
      // here and to 6 there.
      if (const std::size_t laenge = platform::steuerzeichenLaenge(text, i); laenge != 0) {
        i += laenge - 1;
        continue;
      }
      const char c = text[i];
      // Both kinds of quote are replaced too, so the result also fits inside an attribute value
      // such as title. The escaped characters are ASCII and never occur within a multi-byte UTF-8
      // sequence, so going byte by byte leaves umlauts whole.
      switch (c) {
        case '&':
          aus = fmt::format_to(aus, "&amp;");
          break;
        case '<':
          aus = fmt::format_to(aus, "&lt;");
          break;
        case '>':
          aus = fmt::format_to(aus, "&gt;");
          break;
        case '"':
          aus = fmt::format_to(aus, "&quot;");
          break;
        case '\'':
          aus = fmt::format_to(aus, "&#39;");
          break;
        default:
          *aus++ = c;
      }
    }
    return aus;
  }
};

namespace avdatum {

namespace {

// Six months to a sheet of A4 landscape, three side by side; the Nameless Days on the third.
constexpr std::size_t monateJeSeite = 6;

// Passed to format_to as an argument and not as the format string, so the braces of the CSS need
// no doubling. The class names must match those written by the functions below.
constexpr std::string_view stil = R"(<style>
@page { size: A4 landscape; margin: 10mm; }
* { box-sizing: border-box; }
body { font-family: "DejaVu Sans", Verdana, sans-serif; font-size: 9pt; color: #000; margin: 0; }
.seite { display: grid; grid-template-columns: repeat(3, 1fr); gap: 4mm 6mm; padding: 2mm; }
.seite + .seite { break-before: page; }
header { grid-column: 1 / -1; display: flex; justify-content: space-between; align-items: baseline; }
h1 { font-size: 14pt; margin: 0; }
.legende { font-size: 8pt; }
.monat { break-inside: avoid; border: 0.3mm solid #888; padding: 2mm 3mm; }
h2 { font-size: 11pt; margin: 0; }
.irdisch { font-size: 8pt; color: #444; margin: 0 0 1mm 0; }
table { border-collapse: collapse; width: 100%; }
th { font-weight: normal; color: #555; font-size: 8pt; }
td { text-align: right; padding: 0.4mm 1mm; height: 6mm; width: calc(100% / 7); white-space: nowrap; }
td.fest { font-weight: bold; background: #eee; }
td.ereignis { text-decoration: underline; }
td.kampagnentag, .legende .kampagnentag { outline: 0.5mm solid #000; outline-offset: -0.5mm; }
.phase { display: inline-block; width: 1.2em; text-align: left; }
ul { list-style: none; margin: 1mm 0 0 0; padding: 0; font-size: 7.5pt; }
li .tage { display: inline-block; min-width: 3.2em; }
li.ereignis { font-style: italic; }
@media screen { body { max-width: 297mm; margin: auto; } .seite { margin-bottom: 8mm; } }
</style>
)";

using Ausgang = fmt::appender;

// A mark as the page shows it; a holiday with events, and the campaign's day with either,
// show both marks and need no entry.
std::string_view zeichenFuer(calendar::Marke marke) {
  // An empty result tells legende to leave the entry out. Without a default case, a compiler's
  // switch warning can point to a Marke that was added but not handled here.
  switch (marke) {
    case calendar::Marke::feiertag:
      return "<b>fett</b>";
    case calendar::Marke::ereignis:
      return "<u>unterstrichen</u>";
    case calendar::Marke::kampagnentag:
      return R"(<span class="kampagnentag">umrandet</span>)";
    case calendar::Marke::geheim:
      return R"(<span class="geheim">¤</span>)";
    case calendar::Marke::feiertagUndEreignis:
    case calendar::Marke::kampagnentagMitZeichen:
      break;
  }
  return {};
}

// An appender adds to the end of its buffer, and its copies share that buffer. The functions here
// can therefore take it by value and drop the iterator that format_to returns.
void legende(Ausgang aus, const calendar::Legende& legende) {
  fmt::format_to(aus, R"(<div class="legende">{})", Html{fmt::format("{}", calendar::Phasenlegendentext{"\u00a0 "})});
  for (const calendar::Legendeneintrag& eintrag : legende.eintraege) {
    if (const std::string_view zeichen = zeichenFuer(eintrag.marke); !zeichen.empty()) {
      // zeichen is markup and goes in as it stands, while bedeutung is text and must pass through
      // Html.
      fmt::format_to(aus, " &nbsp; {}: {}", zeichen, Html{eintrag.bedeutung});
    }
  }
  fmt::format_to(aus, "</div>\n");
}

// A day's cell: the classes of its holidays, its events and the campaign's day.
void tageszelle(Ausgang aus, const calendar::Kalendertag& tag, const Blattumgebung& umgebung) {
  std::string klassen;
  // The classes add up: a holiday with events gets "fest ereignis", and the campaign's day appends
  // "kampagnentag" to whatever is there. std::pair turns each literal into a const char*, which
  // gives the three pairs one type despite their different lengths.
  for (const auto& [hat, klasse] :
       {std::pair{!tag.feiertage.empty(), "fest"}, std::pair{!tag.ereignisse.empty(), "ereignis"},
        std::pair{umgebung.kampagnentag == tag.nummer, "kampagnentag"}}) {
    if (hat) {
      klassen += klassen.empty() ? klasse : fmt::format(" {}", klasse);
    }
  }
  // The phase span is written even when empty, since the stylesheet reserves its width in each
  // cell. The phase serves as an index only on a day that begins one.
  fmt::format_to(aus, R"(<td{}><span class="phase">{}</span>{}</td>)",
                 klassen.empty() ? std::string() : fmt::format(R"( class="{}")", klassen),
                 Html{tag.phasenbeginn ? calendar::madaphasenZeichen.at(tag.tag.phase) : ""}, tag.tag.tag);
}

void monatsblatt(Ausgang aus, const calendar::Monatsblatt& monat, const Blattumgebung& umgebung) {
  const platform::KurzDatumFormat& format = umgebung.format;
  fmt::format_to(aus, R"(<section class="monat"><h2>{}</h2>)", Html{monat.name()});
  if (monat.irdisch) {
    fmt::format_to(aus, R"(<p class="irdisch">{}</p>)", Irdischespanne{*monat.irdisch, format});
  } else {
    fmt::format_to(aus, R"(<p class="irdisch">ohne irdisches Datum</p>)");
  }
  fmt::format_to(aus, "<table><tr>");
  for (const std::string_view name : calendar::wochentage) {
    // substr counts bytes, so the first two letters of a weekday must be ASCII; an umlaut there
    // would be cut in half. The full name is kept as the tooltip.
    fmt::format_to(aus, R"(<th title="{}">{}</th>)", Html{name}, Html{name.substr(0, 2)});
  }
  fmt::format_to(aus, "</tr>\n");
  for (const calendar::Woche& woche : monat.wochen) {
    fmt::format_to(aus, "<tr>");
    // Each place holds an index into monat.tage or nothing. Empty places still need a cell, or the
    // days after them would slide under the wrong weekday. The index is not checked here, so weeks
    // and days must come from the same sheet.
    for (const std::optional<std::size_t>& platz : woche) {
      if (platz) {
        tageszelle(aus, monat.tage[*platz], umgebung);
      } else {
        fmt::format_to(aus, "<td></td>");
      }
    }
    fmt::format_to(aus, "</tr>\n");
  }
  fmt::format_to(aus, "</table>\n<ul>");
  for (const calendar::Feiertagsspanne& spanne : monat.feiertage) {
    fmt::format_to(aus, R"(<li><span class="tage">{}</span> {}</li>)",
                   Html{fmt::format("{}", calendar::Spannentage{spanne})}, Html{spanne.text});
  }
  // One item for each event, not for each day: two events on the 12th give two items that both
  // begin with "12.". They follow the holidays, in the order of the days.
  for (const calendar::Kalendertag& tag : monat.tage) {
    for (const calendar::Ereignis& ereignis : tag.ereignisse) {
      // Compiled: a busy campaign writes tens of thousands of these into one year.
      fmt::format_to(aus, FMT_COMPILE(R"(<li class="ereignis{}"><span class="tage">{}.</span> {}{}</li>)"),
                     ereignis.geheim ? " geheim" : "", tag.tag.tag, vorGeheim(ereignis.geheim), Html{ereignis.text});
    }
  }
  fmt::format_to(aus, "</ul></section>\n");
}

}  // namespace

// Writes whatever events the sheet already holds and filters none, so the caller chooses the view
// when it enters them (Lauf::eintragen). Secret ones are only marked here.
void jahrAlsHtml(fmt::memory_buffer& ziel, const calendar::Jahresblatt& jahr, const Blattumgebung& umgebung) {
  const Ausgang aus(ziel);
  // Worked out once from the whole year and repeated on each sheet.
  const calendar::Legende zeichen = calendar::legende(jahr, umgebung.kampagnentag);
  std::string titel = fmt::format("{}{}", calendar::Jahrestitel{jahr.jahr, jahr.aera},
                                  calendar::Zaehlungszusatz{jahr.jahr, jahr.aera, umgebung.zaehlung});
  if (jahr.irdischesJahr) {
    fmt::format_to(std::back_inserter(titel), " (irdisches Jahr {})", *jahr.irdischesJahr);
  }
  fmt::format_to(aus, "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>{}</title>\n{}",
                 Html{titel}, stil);
  fmt::format_to(aus, "</head>\n<body>\n");
  // Thirteen months give three sheets, starting at 0, 6 and 12; std::min ends the last one after a
  // single month. A year without months would still get its closing tags.
  for (std::size_t anfang = 0; anfang < jahr.monate.size(); anfang += monateJeSeite) {
    fmt::format_to(aus, R"(<div class="seite"><header><h1>{}</h1>)", Html{titel});
    legende(aus, zeichen);
    fmt::format_to(aus, "</header>\n");
    for (std::size_t i = anfang; i < std::min(jahr.monate.size(), anfang + monateJeSeite); ++i) {
      monatsblatt(aus, jahr.monate[i], umgebung);
    }
    fmt::format_to(aus, "</div>\n");
  }
  fmt::format_to(aus, "</body>\n</html>\n");
}

}  // namespace avdatum
