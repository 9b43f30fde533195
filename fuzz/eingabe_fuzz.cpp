// avdatum's input line, under the German and a US format. Whatever the line, the answer is
// either a day whose values are indices inside their tables, with an earthly date that
// reckons to that same day and back, or one of the known messages, one line of text; what
// avdatum writes of the day reads back as that day, in the other counts of years too; both
// output forms can be written for it, the JSON form as one valid line.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "calendar/beschreibung.hpp"
#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "calendar/zaehlung.hpp"
#include "cli/ausgabe.hpp"
#include "fuzz/pruefen.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "platform/steuerzeichen.hpp"
#include "platform/zahl.hpp"

namespace {

using calendar::TAdat;

// What the grammar made of a line: the day, or the fault's message.
struct Ergebnis {
  std::optional<TAdat> tag;
  std::optional<platform::Datum> irdisch;
  std::string fehler;
  [[nodiscard]] bool ok() const { return fehler.empty(); }
};

Ergebnis lesen(std::string_view zeile, const grammar::Umgebung& umgebung) {
  const grammar::Gelesen<grammar::Tag> gelesen = grammar::tagLesen(zeile, umgebung);
  if (!gelesen.ok()) {
    return {std::nullopt, std::nullopt, grammar::meldung(gelesen.fehler(), umgebung.format)};
  }
  return {gelesen->werte, gelesen->irdisch, {}};
}

constexpr std::array formate{platform::deutschesFormat,
                             platform::KurzDatumFormat{platform::Reihenfolge::MonatTagJahr, '/'}};
// A fixed year and today, so that a found input fails the same way next year.
constexpr int diesesJahr = 2025;
constexpr platform::Datum heute{std::chrono::year{diesesJahr} / 6 / 15};

template <typename Tabelle>
bool imTisch(int index, const Tabelle& tabelle) {
  return index >= 0 && static_cast<std::size_t>(index) < tabelle.size();
}

void pruefeWerte(const TAdat& t, std::string_view zeile) {
  fuzz::verlange(imTisch(t.mon, calendar::monate) && imTisch(t.mon, calendar::monatsliste), "mon is a month", zeile);
  fuzz::verlange(t.tag >= 1 && t.tag <= calendar::monatslaenge(t.mon), "tag lies within its month", zeile);
  fuzz::verlange(imTisch(t.wtag, calendar::wochentage) && imTisch(t.wtag, calendar::zyklus7), "wtag is a weekday",
                 zeile);
  fuzz::verlange(imTisch(t.sechs, calendar::zyklus6), "sechs lies in the six-day cycle", zeile);
  fuzz::verlange(imTisch(t.gruppe, calendar::zyklus5), "gruppe lies in the five groups", zeile);
  fuzz::verlange(imTisch(t.phase, calendar::madaphasen), "phase is a moon phase", zeile);
  fuzz::verlange(t.vor == calendar::Aera::vor || t.vor == calendar::Aera::nach, "vor is an era", zeile);
  fuzz::verlange(t.jahr >= 1, "jahr is 1 or more", zeile);
}

// 31 December of a leap year shares its Aventurian day with 30 December.
bool istLetzterTagEinesSchaltjahres(platform::Datum datum) { return platform::tagDesJahres(datum) == 366; }

void pruefeIrdisch(const TAdat& t, platform::Datum irdisch, std::string_view zeile) {
  fuzz::verlange(platform::imBereich(irdisch), "the earthly date lies in the years 1..9999", zeile);
  fuzz::verlange(calendar::aventurisch(irdisch) == t, "the earthly date reckons forward to the same day", zeile);
  const auto zurueck = calendar::irdischesDatum(t);
  const platform::Datum erwartet = istLetzterTagEinesSchaltjahres(irdisch) ? platform::plusTage(irdisch, -1) : irdisch;
  fuzz::verlange(zurueck == erwartet, "the day reckons back to its earthly date", zeile);
}

// The sentences a message may begin with, where it quotes nothing.
constexpr std::array<std::string_view, 6> satzAnfaenge{
    calendar::jahrFalsch,
    calendar::tagFalsch,
    calendar::monatFalsch,
    "Der Aventurische Wochentag ist nicht korrekt! Richtig ist: ",
    "Das Aventurische Jahr fehlt: ",
    "Der verschobene Tag liegt nicht in den ",
};
// What follows the quoted text of a message that quotes one.
constexpr std::array<std::string_view, 7> nachDemZitat{
    "' ist kein gültiges Datum",          "' ist kein gültiger Integerwert. ", "' ist keine Jahreszahl: ",
    "' ist kein Aventurischer Wochentag", "' ist ein irdischer Wochentag; ",   "' ist überzählig: ",
    "' ist der Kampagnentag, aber ",
};

// The quoted text of a message of that kind, or none when it is no such message.
std::optional<std::string_view> zitat(std::string_view meldung, std::string_view danach) {
  const auto ende = meldung.rfind(danach);
  if (!meldung.starts_with('\'') || ende == std::string_view::npos || ende == 0) {
    return std::nullopt;
  }
  return meldung.substr(1, ende - 1);
}

void pruefeFehler(const Ergebnis& e, std::string_view zeile) {
  const std::string_view f = e.fehler;
  const bool bekannterSatz = std::ranges::any_of(satzAnfaenge, [f](std::string_view s) { return f.starts_with(s); });
  std::optional<std::string_view> zitiert;
  for (const std::string_view danach : nachDemZitat) {
    zitiert = zitiert ? zitiert : zitat(f, danach);
  }
  fuzz::verlange(bekannterSatz || zitiert, "a failure begins with one of the known sentences", zeile);
  fuzz::verlange(f.ends_with('.') || f.ends_with('!'), "a message ends a sentence", zeile);
  fuzz::verlange(!platform::hatSteuerzeichen(f), "a message is one line of plain text", zeile);
  fuzz::verlange(!e.tag && !e.irdisch, "a failure has no day", zeile);
  if (zitiert && !platform::hatSteuerzeichen(zeile)) {
    std::string_view ohneKuerzung = *zitiert;
    if (ohneKuerzung.ends_with("…")) {
      ohneKuerzung.remove_suffix(std::string_view("…").size());
    }
    fuzz::verlange(zeile.find(ohneKuerzung) != std::string_view::npos, "a message quotes a text of the line", zeile);
  }
}

// What avdatum writes of a day reads back as that day: the date line with and without its
// weekday (as the Aventurian day, with its earthly date), the earthly date in the user's
// format and as ISO (as that date).
void pruefeZuruecklesen(const Ergebnis& e, std::string_view zeile, const grammar::Umgebung& umgebung) {
  if (!e.tag) {
    return;
  }
  std::optional<platform::Datum> irdischDesTages = e.irdisch;
  if (e.irdisch && istLetzterTagEinesSchaltjahres(*e.irdisch)) {
    irdischDesTages = platform::plusTage(*e.irdisch, -1);
  }
  const std::string datumszeile = fmt::format("{}", calendar::Datumszeile{*e.tag});
  for (const std::string_view text :
       {std::string_view(datumszeile), std::string_view(datumszeile).substr(datumszeile.find(", ") + 2)}) {
    const Ergebnis zurueck = lesen(text, umgebung);
    fuzz::verlange(zurueck.tag == e.tag && zurueck.irdisch == irdischDesTages && zurueck.fehler == e.fehler,
                   "the date line reads back as its day", zeile);
  }
  for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
    if (const auto gezaehlt = calendar::jahrInZaehlung(e.tag->jahr, e.tag->vor, z.art)) {
      const std::string text =
          fmt::format("{}. {} {} {}", e.tag->tag, calendar::monate.at(e.tag->mon), *gezaehlt, z.name);
      const Ergebnis zurueck = lesen(text, umgebung);
      fuzz::verlange(zurueck.tag == e.tag, "a day written in another count reads back as its day", zeile);
    }
  }
  if (!e.irdisch) {
    return;
  }
  for (const auto& format : {umgebung.format, platform::isoFormat}) {
    const Ergebnis zurueck = lesen(platform::datumZuText(*e.irdisch, format), umgebung);
    fuzz::verlange(zurueck.ok() && zurueck.tag == e.tag && zurueck.irdisch == e.irdisch,
                   "the earthly date reads back as its day", zeile);
  }
}

void pruefeAusgabe(const grammar::Gelesen<grammar::Tag>& gelesen, std::string_view zeile,
                   const platform::KurzDatumFormat& format) {
  fmt::memory_buffer puffer;
  if (gelesen.ok()) {
    fmt::memory_buffer text;
    avdatum::alsText(text, *gelesen, format);
    fuzz::verlange(text.size() > 0 && std::string_view(text.data(), text.size()).ends_with('\n'),
                   "the text form describes every day", zeile);
    avdatum::alsJson(puffer, zeile, *gelesen);
  } else {
    avdatum::fehlerAlsJson(puffer, zeile, grammar::meldung(gelesen.fehler(), format));
  }
  const std::string json = fmt::to_string(puffer);
  fuzz::verlange(std::ranges::count(json, '\n') == 1 && json.ends_with('\n'), "the JSON form is one line", zeile);
  const auto objekt = nlohmann::json::parse(json, nullptr, false);
  fuzz::verlange(objekt.is_object() && objekt.contains("eingabe") && objekt.contains("fehler") != gelesen.ok(),
                 "the JSON form is an object with eingabe, and fehler on failure", zeile);
}

void pruefe(std::string_view zeile, const platform::KurzDatumFormat& format) {
  const grammar::Umgebung umgebung{format, diesesJahr, heute};
  const Ergebnis e = lesen(zeile, umgebung);
  if (e.tag) {
    pruefeWerte(*e.tag, zeile);
  }
  if (e.ok()) {
    fuzz::verlange(e.tag.has_value(), "a success has its day values", zeile);
    if (e.irdisch) {
      pruefeIrdisch(*e.tag, *e.irdisch, zeile);
    } else {
      const int irdischesJahr = calendar::irdischesJahr(e.tag->jahr, e.tag->vor);
      fuzz::verlange(irdischesJahr < platform::kleinstesJahr || irdischesJahr > platform::groesstesJahr,
                     "only a day before the earthly year 1 or after 9999 has no earthly date", zeile);
    }
  } else {
    pruefeFehler(e, zeile);
  }
  pruefeZuruecklesen(e, zeile, umgebung);
  pruefeAusgabe(grammar::tagLesen(zeile, umgebung), zeile, format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  // Up to the first NUL byte: messages are C strings and would be cut there (the parsers'
  // own targets cover that); to the line parser a NUL is a byte like any other.
  std::string_view zeile = fuzz::alsText(daten, groesse);
  zeile = zeile.substr(0, zeile.find('\0'));
  for (const auto& format : formate) {
    pruefe(zeile, format);
  }
  return 0;
}
