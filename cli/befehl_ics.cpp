// avdatum ics: a year or a span of days as iCalendar (RFC 5545), written by libical, for the
// players' own calendar programs.

#include <fmt/format.h>
#include <libical/ical.h>
#include <uuid.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/zeile.hpp"
#include "cli/befehle.hpp"
#include "grammar/tag.hpp"
#include "grammar/zeitraum.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/steuerzeichen.hpp"
#include "zorvek/version.hpp"

namespace avdatum::befehle {

const Befehlstext icsText{.name = "ics",
                          .form = "[JAHR [ÄRA] | AB BIS | AB bis BIS]",
                          .kurz = "ein Jahr oder die Tage von AB bis BIS als\niCalendar-Datei für Kalenderprogramme",
                          .lang =
                              "Schreibt iCalendar (RFC 5545) für die Kalenderprogramme der Spieler: jedes\n"
                              "Ereignis der Kampagne an jedem seiner Tage, jeden Feiertag und jeden Beginn\n"
                              "einer Madaphase als ganztägigen Termin an seinem irdischen Tag, die\n"
                              "Aventurische Datumszeile in der Beschreibung. Ohne Angabe das Jahr des\n"
                              "Kampagnentages (ohne ihn dieses Jahr). Tage ohne irdisches Datum fehlen. Ein\n"
                              "Termin behält seine UID über jede Ausfuhr: sie folgt aus WANN und TEXT seines\n"
                              "Eintrags und dem Tag, nicht aus der Nummer seiner Zeile.\n"
                              "\n"
                              "Beispiele:\n"
                              "  avdatum ics > kampagne.ics\n"
                              "  avdatum ics 1040 --ohne-mada > 1040.ics\n"
                              "  avdatum ics 1. Praios 1040 bis 30. Rondra 1040 --ohne-feiertage\n",
                          .schreibtTage = false};

namespace {

// libical's values, freed when they go.
struct Freigabe {
  void operator()(icalcomponent* komponente) const { icalcomponent_free(komponente); }
  void operator()(char* text) const { icalmemory_free_buffer(text); }
};
using Komponente = std::unique_ptr<icalcomponent, Freigabe>;
using Icstext = std::unique_ptr<char, Freigabe>;

// The names the UIDs are derived from live in a namespace of their own (a UUID made once
// for this program), so that no other program's name-based UUIDs meet them.
constexpr std::string_view uidNamensraum = "a00a8e67-97bd-45c0-bbca-c13375e0a4d2";

// A name-based UUID (version 5, SHA-1) of the name: the same name gives the same UID in
// every export, on every machine.
std::string uidVon(const std::string& name) {
  std::array<unsigned char, sizeof(uuid_t)> raum{};
  uuid_parse(std::string(uidNamensraum).c_str(), raum.data());
  std::array<unsigned char, sizeof(uuid_t)> uid{};
  uuid_generate_sha1(uid.data(), raum.data(), name.data(), name.size());
  std::array<char, 37> text{};  // 36 characters and the terminating zero
  uuid_unparse_lower(uid.data(), text.data());
  return {text.data()};
}

icaltimetype alsDatum(platform::Datum datum) {
  const std::chrono::year_month_day t{datum};
  icaltimetype ical = icaltime_null_date();
  ical.year = static_cast<int>(t.year());
  ical.month = static_cast<int>(static_cast<unsigned>(t.month()));
  ical.day = static_cast<int>(static_cast<unsigned>(t.day()));
  return ical;
}

// The iCalendar text of a component, as libical writes it: CRLF, lines folded at 75
// octets between characters, text values escaped.
void anhaengen(fmt::memory_buffer& ziel, icalcomponent* komponente) {
  const Icstext text(icalcomponent_as_ical_string_r(komponente));
  ziel.append(std::string_view(text.get()));
}

// Writes the calendar: its head, then one VEVENT after the other, then its end.
class Kalenderdatei {
 public:
  explicit Kalenderdatei(fmt::memory_buffer& ziel)
      : ziel_(ziel), stempel_(icaltime_from_timet_with_zone(std::time(nullptr), 0, icaltimezone_get_utc_timezone())) {}

  // VERSION, PRODID and the calendar's name, from libical's own calendar; its end waits.
  void anfang() {
    const Komponente kalender(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(kalender.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(
        kalender.get(), icalproperty_new_prodid(fmt::format("-//Zorvek//avdatum {}//DE", zorvek::version).c_str()));
    icalcomponent_add_property(kalender.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty* name = icalproperty_new_x("Aventurischer Kalender");
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(kalender.get(), name);
    const Icstext text(icalcomponent_as_ical_string_r(kalender.get()));
    std::string_view kopf(text.get());
    kopf.remove_suffix(std::min(kopf.size(), ende.size()));  // libical ends it with END:VCALENDAR
    ziel_.append(kopf);
  }

  void schluss() { ziel_.append(ende); }

  // An all-day VEVENT on the day's earthly dates: DTEND the day after its last, so that a
  // leap year's fifth Nameless Day covers 30 and 31 December. The summary, a text of the
  // file, goes without its control characters, which iCalendar forbids (and a NUL would end
  // libical's C string); the UID is named by the text as it is. Description and category
  // are the program's own words.
  void termin(const std::string& name, std::string_view kategorie, std::string_view zusammenfassung,
              const calendar::Kalendertag& tag) {
    const Komponente termin(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalcomponent* t = termin.get();
    icalcomponent_add_property(t, icalproperty_new_uid(uidVon(name).c_str()));
    icalcomponent_add_property(t, icalproperty_new_dtstamp(stempel_));
    icalcomponent_add_property(t, icalproperty_new_dtstart(alsDatum(tag.irdisch->erster)));
    icalcomponent_add_property(t, icalproperty_new_dtend(alsDatum(platform::plusTage(tag.irdisch->letzter, 1))));
    icalcomponent_add_property(t, icalproperty_new_summary(platform::ohneSteuerzeichen(zusammenfassung).c_str()));
    icalcomponent_add_property(t,
                               icalproperty_new_description(fmt::format("{}", calendar::Datumszeile{tag.tag}).c_str()));
    icalcomponent_add_property(t, icalproperty_new_categories(std::string(kategorie).c_str()));
    icalcomponent_add_property(t, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    anhaengen(ziel_, t);
  }

 private:
  static constexpr std::string_view ende = "END:VCALENDAR\r\n";
  fmt::memory_buffer& ziel_;
  icaltimetype stempel_;
};

// The span a year's words or two days' name; none where they name neither (reported).
struct Spanne {
  calendar::Tagesnummer von;
  calendar::Tagesnummer bis;
};

Spanne jahresspanne(int jahr, calendar::Aera aera) {
  const calendar::Tagesnummer erster =
      calendar::tagesnummer(calendar::TAdat{.tag = 1, .mon = 0, .jahr = jahr, .vor = aera});
  return {erster, erster + calendar::tageJeJahr - 1};
}

std::optional<Spanne> spanneDerWorte(Lauf& lauf, const Worte& worte) {
  if (worte.empty()) {
    const calendar::TAdat standard = calendar::tagAusNummer(lauf.standardtag());
    return jahresspanne(standard.jahr, standard.vor);
  }
  const std::string text = verbunden(worte);
  const grammar::Gelesen<grammar::Jahreszahl> jahr = grammar::jahrLesen(text);
  if (jahr.ok()) {
    return jahresspanne(jahr->jahr, jahr->aera);
  }
  // Two days where there is "bis" or the first word is a day; else the year's fault.
  if (std::ranges::find(worte, "bis") == worte.end() && !grammar::tagLesen(worte.front(), lauf.umgebung()).ok()) {
    lauf.scheitere(text, jahr.fehler());
    return std::nullopt;
  }
  const std::optional<ZweiTage> tage = zweiTage(lauf, worte, icsText.name);
  if (!tage) {
    return std::nullopt;
  }
  return Spanne{std::min(tage->a.nummer(), tage->b.nummer()), std::max(tage->a.nummer(), tage->b.nummer())};
}

// What an entry's occurrence is named by for its UID: its WANN and TEXT as the file writes
// them, and the day's earthly date; a line repeated word for word gets a count after it.
std::string ereignisname(const campaign::Kampagne& k, const campaign::Vorkommen& v, std::string_view iso) {
  const std::string_view inhalt = k.zeile(v.zeile);
  const std::optional<campaign::Zeilenteile> teile = campaign::zeilenteile(inhalt);
  return fmt::format("ereignis\n{}\n{}\n{}", teile ? teile->wann : std::string_view(), v.text, iso);
}

// The day's events, each with a UID of its own: the second and later of a line repeated word
// for word get their count after the name. Counted in a map of the day's names, so that a
// day of many entries costs no more per entry than a day of few; and written out as they
// go, while the run can write.
void ereignisseDesTages(Lauf& lauf, Kalenderdatei& datei, std::span<const campaign::Vorkommen> amTag,
                        std::string_view iso, const calendar::Kalendertag& tag) {
  std::unordered_map<std::string, int> schon;  // each name, and how often it came so far
  schon.reserve(amTag.size());
  for (const campaign::Vorkommen& v : amTag) {
    if (!lauf.weiter()) {
      return;
    }
    std::string name = ereignisname(lauf.kampagne(), v, iso);
    const int wiederholung = ++schon[name];
    if (wiederholung > 1) {
      fmt::format_to(std::back_inserter(name), "\n{}", wiederholung);
    }
    datei.termin(name, "Ereignis", v.text, tag);
    lauf.beantwortet();
  }
}

}  // namespace

void ics(Lauf& lauf, const Worte& worte, Icsinhalt inhalt) {
  const std::optional<Spanne> spanne = spanneDerWorte(lauf, worte);
  if (!spanne) {
    return;
  }
  Kalenderdatei datei(lauf.puffer());
  datei.anfang();
  tageweise(lauf, spanne->von, spanne->bis, inhalt.ereignisse,
            [&](const calendar::Kalendertag& tag, std::span<const campaign::Vorkommen> amTag) {
              if (!tag.irdisch) {
                return;
              }
              const std::string iso(platform::detail::kurzdatumText(tag.irdisch->erster, platform::isoFormat).text());
              ereignisseDesTages(lauf, datei, amTag, iso, tag);
              if (inhalt.feiertage) {
                for (const std::string_view feiertag : tag.feiertage) {
                  datei.termin(fmt::format("feiertag\n{}\n{}", feiertag, iso), "Feiertag", feiertag, tag);
                }
              }
              if (inhalt.mada && tag.phasenbeginn) {
                datei.termin(fmt::format("madaphase\n{}\n{}", calendar::madaphasen.at(tag.tag.phase), iso), "Madaphase",
                             phasenbeginn(tag.tag.phase), tag);
              }
            });
  datei.schluss();
}

}  // namespace avdatum::befehle
