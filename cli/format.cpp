/*
 * Turns a user-written day format with % codes into output text in two steps. The reading step
 * splits the text once into pieces, either literal stretches or single codes, and refuses the
 * whole format at the first % that no known code follows. The writing step then walks those pieces
 * for a day and appends each one's text to the caller's buffer, so the format is not parsed again
 * for another day.
 */
#include "cli/format.hpp"

#include <fmt/compile.h>

#include <algorithm>
#include <string_view>

#include "calendar/beschreibung.hpp"
#include "calendar/tabellen.hpp"
#include "calendar/zaehlung.hpp"
#include "cli/ausgabe.hpp"
#include "cli/blatt.hpp"
#include "platform/steuerzeichen.hpp"
#include "platform/text.hpp"

namespace avdatum {

namespace {

// The count of years a code writes the year in.
std::optional<calendar::Zaehlung> zaehlungDes(char code) {
  switch (code) {
    case 'H':
      return calendar::Zaehlung::hal;
    case 'O':
      return calendar::Zaehlung::horas;
    case 'J':
      return calendar::Zaehlung::jl;
    default:
      return std::nullopt;
  }
}

constexpr bool istCode(char c) {
  return std::ranges::any_of(platzhalter, [c](const Platzhalter& p) { return p.code == c; });
}

}  // namespace

// Returns either the format and an empty string, or no format and the offending piece, for a
// message to quote. With the codes d and B, "%d. %B" becomes code d, the literal at offset 2 of
// length 2, then code B.
Tagesformat::Gelesen Tagesformat::lesen(std::string_view text) {
  Tagesformat format;
  format.quelle_ = std::string(text);
  const std::string_view quelle = format.quelle_;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < quelle.size(); ++i) {
    if (quelle[i] != '%') {
      continue;
    }
    if (i + 1 == quelle.size() || !istCode(quelle[i + 1])) {
      // For a % at the very end this is one past the size; the loop then does not run and substr
      // cuts the piece to "%".
      std::size_t ende = i + 2;  // the whole letter after the %, also beyond ASCII
      while (ende < quelle.size() && platform::setztZeichenFort(quelle[ende])) {
        ++ende;
      }
      return {std::nullopt, std::string(quelle.substr(i, ende - i))};
    }
    if (i > anfang) {
      // Literals are kept as offsets into quelle_, not as views: moving the format on return may
      // relocate a short string's characters.
      format.stuecke_.push_back({anfang, i - anfang, 0});
    }
    format.stuecke_.push_back({0, 0, quelle[i + 1]});
    anfang = i + 2;
    // Skips the code letter, so that in "%%" the second % does not open a new code.
    ++i;
  }
  if (anfang < quelle.size()) {
    format.stuecke_.push_back({anfang, quelle.size() - anfang, 0});
  }
  return {std::move(format), {}};
}

void Tagesformat::schreiben(fmt::memory_buffer& ziel, const grammar::Tag& tag, const platform::KurzDatumFormat& format,
                            Ereignistexte ereignisse) const {
  const calendar::TAdat& t = tag.werte;
  const auto aus = fmt::appender(ziel);
  for (const Stueck& stueck : stuecke_) {
    switch (stueck.code) {
      case 0:
        ziel.append(std::string_view(quelle_).substr(stueck.anfang, stueck.laenge));
        break;
      case 'A':
        fmt::format_to(aus, "{}", calendar::wochentage.at(t.wtag));
        break;
      case 'd':
        fmt::format_to(aus, "{}", t.tag);
        break;
      case 'm':
        // The month index starts at 0, so 0 is written as 1 and the Namenlose Tage, index 12, as
        // 13.
        fmt::format_to(aus, "{}", t.mon + 1);
        break;
      case 'B':
        fmt::format_to(aus, "{}", calendar::monate.at(t.mon));
        break;
      case 'Y':
        fmt::format_to(aus, "{}", t.jahr);
        break;
      case 'E':
        fmt::format_to(aus, "{}", calendar::aeraWort(t.vor));
        break;
      // These labels must stay the same as the cases of zaehlungDes, whose result is dereferenced
      // without a check.
      case 'H':
      case 'O':
      case 'J':
        // empty before the count's first year
        if (const auto jahr = calendar::jahrInZaehlung(t.jahr, t.vor, *zaehlungDes(stueck.code))) {
          fmt::format_to(aus, "{}", *jahr);
        }
        break;
      case 'F':
        fmt::format_to(aus, "{}", calendar::Feiertagszeile{t});
        break;
      case 'V':
        for (std::size_t i = 0; i < ereignisse.size(); ++i) {
          fmt::format_to(aus, FMT_COMPILE("{}{}{}"), i == 0 ? "" : feldtrenner, vorGeheim(ereignisse[i].geheim),
                         Feldtext{ereignisse[i].text});
        }
        break;
      case '1':
        fmt::format_to(aus, "{}", calendar::zyklus7.at(t.wtag));
        break;
      case '2':
        fmt::format_to(aus, "{}", calendar::zyklus6.at(t.sechs));
        break;
      case '3':
        fmt::format_to(aus, "{}", calendar::zyklus5.at(t.gruppe));
        break;
      case 'M':
        fmt::format_to(aus, "{}", calendar::madaphasen.at(t.phase));
        break;
      case 'D':
        // A day without an earthly date leaves this code empty, while the text around it is still
        // written.
        if (tag.irdisch) {
          fmt::format_to(aus, "{}", platform::Kurzdatum{*tag.irdisch, format});
        }
        break;
      case 'I':
        if (tag.irdisch) {
          fmt::format_to(aus, "{}", platform::Kurzdatum{*tag.irdisch, platform::isoFormat});
        }
        break;
      case 'n':
        ziel.push_back('\n');
        break;
      case 't':
        ziel.push_back('\t');
        break;
      // Every code that istCode accepts but that has no case above ends here, so a new entry in
      // platzhalter needs its own case.
      default:
        ziel.push_back('%');
        break;
    }
  }
  ziel.push_back('\n');
}

}  // namespace avdatum
