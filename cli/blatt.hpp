#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "calendar/blatt.hpp"
#include "calendar/zaehlung.hpp"
#include "platform/kurzdatum.hpp"

// avdatum's month and year sheets: text for a terminal, JSON for scripts, HTML for print.
// They render calendar::Monatsblatt and calendar::Jahresblatt and reckon nothing themselves.
namespace avdatum {

// What a text sheet needs beyond its days.
struct Blattumgebung {
  platform::KurzDatumFormat format = platform::deutschesFormat;
  std::optional<calendar::Tagesnummer> heute;         // shown in reverse video, when set
  std::optional<calendar::Tagesnummer> kampagnentag;  // marked, where the campaign sets one
  int breite = 80;                                    // columns of the terminal
  std::optional<calendar::Zaehlung> zaehlung{};       // the year in another count, in the title
};

// The sign before a secret event's text in the lists of sheets and agenda, as the legend
// explains it; vorGeheim gives it with its blank before a secret's text, else nothing.
inline constexpr std::string_view geheimmarke = "¤ ";
inline constexpr std::string_view geheimzeichen = geheimmarke.substr(0, geheimmarke.size() - 1);
constexpr std::string_view vorGeheim(bool geheim) { return geheim ? geheimmarke : std::string_view(); }

// The columns a month takes in a text sheet.
inline constexpr int monatsbreite = 34;

// A month: its title with the earthly span, the weekday header, the grid, the legend, the
// holidays and the campaign's events below.
void monatAlsText(fmt::memory_buffer& ziel, const calendar::Monatsblatt& monat, const Blattumgebung& umgebung);

// A year: its heading, the thirteen months side by side as far as the width allows (at
// most three), the legend, the year's holidays and its events.
void jahrAlsText(fmt::memory_buffer& ziel, const calendar::Jahresblatt& jahr, const Blattumgebung& umgebung);

// {"monat":…,"jahr":…,"vor":…,"tage":[…]} and {"jahr":…,"vor":…,"monate":[…]}, each on one
// line with its line break.
void monatAlsJson(fmt::memory_buffer& ziel, const calendar::Monatsblatt& monat);
void jahrAlsJson(fmt::memory_buffer& ziel, const calendar::Jahresblatt& jahr);

// One printable, self-contained HTML page of the year, its events and the campaign's day
// marked where the sheet holds them.
void jahrAlsHtml(fmt::memory_buffer& ziel, const calendar::Jahresblatt& jahr, const Blattumgebung& umgebung);

// "24.11.2010 – 23.12.2010": a month's earthly span.
struct Irdischespanne {
  const calendar::IrdischeTage& tage;
  const platform::KurzDatumFormat& format;
};

}  // namespace avdatum

template <>
struct fmt::formatter<avdatum::Irdischespanne> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const avdatum::Irdischespanne& s, Kontext& kontext) const {
    return fmt::format_to(kontext.out(), "{} – {}", platform::Kurzdatum{s.tage.erster, s.format},
                          platform::Kurzdatum{s.tage.letzter, s.format});
  }
};
