// iCalendar (RFC 5545) of the campaign's days, written by libical: the events of its
// entries, the holidays and the begins of the moon phases as all-day events.

#include "ics/kalenderdatei.hpp"

#include <fmt/format.h>
#include <libical/ical.h>
#include <uuid.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "calendar/tabellen.hpp"
#include "calendar/zaehlung.hpp"
#include "campaign/zeile.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/steuerzeichen.hpp"
#include "platform/text.hpp"
#include "zorvek/version.hpp"

namespace ical {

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

// A line of the calendar, folded: at most 75 octets a line, the space that begins a
// continuation among them, never inside a UTF-8 character; CRLF after each.
void gefaltet(fmt::memory_buffer& ziel, std::string_view zeile) {
  constexpr std::size_t hoechstens = 75;
  std::size_t platz = hoechstens;
  while (zeile.size() > platz) {
    std::size_t schnitt = platz;
    while (schnitt > 1 && platform::setztZeichenFort(zeile[schnitt])) {
      --schnitt;  // not before a UTF-8 continuation byte
    }
    ziel.append(zeile.substr(0, schnitt));
    ziel.append(std::string_view("\r\n "));
    zeile.remove_prefix(schnitt);
    platz = hoechstens - 1;
  }
  ziel.append(zeile);
  ziel.append(std::string_view("\r\n"));
}

// The iCalendar text of a component: libical's, with CRLF and text values escaped, its
// folds undone and the lines folded again. libical folds a line whose last piece with its
// CRLF passes 75 octets between the CR and the LF, or before the CRLF, leaving a blank
// continuation; the unfolded text holds no other CR or LF, as text values are escaped.
void anhaengen(fmt::memory_buffer& ziel, std::string_view ical) {
  constexpr std::string_view umbruch = "\r\n";
  constexpr std::string_view falte = "\r\n ";
  std::string ungefaltet;
  ungefaltet.reserve(ical.size());
  for (std::size_t stelle = 0; stelle < ical.size();) {
    const std::size_t naechste = std::min(ical.find(falte, stelle), ical.size());
    ungefaltet.append(ical.substr(stelle, naechste - stelle));
    stelle = naechste + falte.size();
  }
  std::string_view rest(ungefaltet);
  while (!rest.empty()) {
    const std::size_t ende = std::min(rest.find(umbruch), rest.size());
    gefaltet(ziel, rest.substr(0, ende));
    rest.remove_prefix(std::min(rest.size(), ende + umbruch.size()));
  }
}

void anhaengen(fmt::memory_buffer& ziel, icalcomponent* komponente) {
  const Icstext text(icalcomponent_as_ical_string_r(komponente));
  anhaengen(ziel, std::string_view(text.get()));
}

// An event's title: its text without control characters, which iCalendar forbids (and a
// NUL would end libical's C string); a text of nothing else shows them as "?", as the
// terminal does, so that the event keeps a title.
std::string titel(std::string_view text) {
  std::string ohne = platform::ohneSteuerzeichen(text);
  return platform::ohneRaender(ohne).empty() ? platform::sichtbar(text) : ohne;
}

// Writes the calendar: its head, then one VEVENT after the other, then its end.
class Kalenderdatei {
 public:
  // termine: counts the events written; zaehlung: the year in another count, written after each date line.
  Kalenderdatei(fmt::memory_buffer& ziel, long& termine, std::optional<calendar::Zaehlung> zaehlung)
      : ziel_(ziel),
        termine_(termine),
        stempel_(icaltime_from_timet_with_zone(std::time(nullptr), 0, icaltimezone_get_utc_timezone())),
        zaehlung_(zaehlung) {}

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
    anhaengen(ziel_, kopf);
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
    icalcomponent_add_property(t, icalproperty_new_summary(titel(zusammenfassung).c_str()));
    const std::string beschreibung = fmt::format("{}{}", calendar::Datumszeile{tag.tag},
                                                 calendar::Zaehlungszusatz{tag.tag.jahr, tag.tag.vor, zaehlung_});
    icalcomponent_add_property(t, icalproperty_new_description(beschreibung.c_str()));
    icalcomponent_add_property(t, icalproperty_new_categories(std::string(kategorie).c_str()));
    icalcomponent_add_property(t, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    anhaengen(ziel_, t);
    ++termine_;
  }

 private:
  static constexpr std::string_view ende = "END:VCALENDAR\r\n";
  fmt::memory_buffer& ziel_;
  long& termine_;  // written so far
  icaltimetype stempel_;
  std::optional<calendar::Zaehlung> zaehlung_;
};

// What an entry's occurrence is named by for its UID: its WANN and TEXT as the file writes
// them, and the day's earthly date; a line repeated word for word gets a count after it.
std::string ereignisname(const campaign::Kampagne& k, const campaign::Vorkommen& v, std::string_view iso) {
  const std::string_view zeile = k.zeile(v.zeile);
  const std::optional<campaign::Zeilenteile> teile = campaign::zeilenteile(campaign::ohneGeheim(zeile).value_or(zeile));
  return fmt::format("ereignis\n{}\n{}\n{}", teile ? teile->wann : std::string_view(), v.text, iso);
}

// The day's events, each with a UID of its own: the second and later of a line repeated word
// for word get their count after the name. Counted in a map of the day's names, so that a
// day of many entries costs no more per entry than a day of few; written out as they go,
// while weiter says so.
bool ereignisseDesTages(const campaign::Kampagne& k, Kalenderdatei& datei, std::span<const campaign::Vorkommen> amTag,
                        std::string_view iso, const calendar::Kalendertag& tag, const std::function<bool()>& weiter) {
  std::unordered_map<std::string, int> schon;  // each name, and how often it came so far
  schon.reserve(amTag.size());
  for (const campaign::Vorkommen& v : amTag) {
    std::string name = ereignisname(k, v, iso);
    const int wiederholung = ++schon[name];
    if (wiederholung > 1) {
      fmt::format_to(std::back_inserter(name), "\n{}", wiederholung);
    }
    datei.termin(name, "Ereignis", v.text, tag);
    if (!weiter()) {
      return false;
    }
  }
  return true;
}

// The last earthly year libical writes a date of: past it, it writes 00000000T000000.
constexpr int letztesJahr = 3000;

// True for a day the calendar file can hold: one with earthly dates, the day after them
// (its DTEND) within libical's years.
bool imKalender(const calendar::Kalendertag& tag) {
  return tag.irdisch &&
         static_cast<int>(std::chrono::year_month_day(platform::plusTage(tag.irdisch->letzter, 1)).year()) <=
             letztesJahr;
}

}  // namespace

Geschrieben kalenderSchreiben(fmt::memory_buffer& ziel, const campaign::Kampagne& kampagne, calendar::Tagesnummer von,
                              calendar::Tagesnummer bis, Icsinhalt inhalt, const std::function<bool()>& weiter) {
  static const campaign::Kampagne ohneEreignisse;
  Geschrieben geschrieben;
  Kalenderdatei datei(ziel, geschrieben.termine, inhalt.zaehlung);
  datei.anfang();
  campaign::tageweise(
      inhalt.ereignisse ? kampagne : ohneEreignisse, von, bis,
      [&](calendar::Tagesnummer nummer, std::span<const campaign::Vorkommen> amTag) {
        const calendar::Kalendertag tag = calendar::kalendertag(nummer);
        if (!imKalender(tag)) {
          return true;
        }
        ++geschrieben.tage;
        const std::string iso(platform::detail::kurzdatumText(tag.irdisch->erster, platform::isoFormat).text());
        if (!ereignisseDesTages(kampagne, datei, amTag, iso, tag, weiter)) {
          return false;
        }
        if (inhalt.feiertage) {
          for (const std::string_view feiertag : tag.feiertage) {
            datei.termin(fmt::format("feiertag\n{}\n{}", feiertag, iso), "Feiertag", feiertag, tag);
          }
        }
        if (inhalt.mada && tag.phasenbeginn) {
          datei.termin(fmt::format("madaphase\n{}\n{}", calendar::madaphasen.at(tag.tag.phase), iso), "Madaphase",
                       phasenbeginn(tag.tag.phase), tag);
        }
        return weiter();
      },
      inhalt.sicht);
  datei.schluss();
  return geschrieben;
}

std::string spielerkalender(const campaign::Kampagne& kampagne, calendar::Tagesnummer tag) {
  const calendar::TAdat jahr = calendar::tagAusNummer(tag);
  const calendar::Tagesnummer von = calendar::ersterTagDesJahres(jahr.jahr, jahr.vor);
  const calendar::Tagesnummer naechstes =
      std::min(calendar::letzterTagDesJahres(jahr.jahr, jahr.vor) + 1, calendar::letzterTag);
  const calendar::TAdat danach = calendar::tagAusNummer(naechstes);
  fmt::memory_buffer text;
  // Room for a large campaign's two years at once: growing the buffer step by step copies
  // it and faults its new pages in each time (twice the page faults of a change). Room not
  // written to is never touched.
  text.reserve(std::size_t{16} << 20U);
  kalenderSchreiben(text, kampagne, von, calendar::letzterTagDesJahres(danach.jahr, danach.vor), {},
                    [] { return true; });
  return fmt::to_string(text);
}

std::string phasenbeginn(int phase) {
  const calendar::Phasenlegende& p = calendar::phasenlegende.at(static_cast<std::size_t>(phase));
  return p.beiname.empty() ? fmt::format("{} {}", p.zeichen, p.name)
                           : fmt::format("{} {} ({})", p.zeichen, p.name, p.beiname);
}

}  // namespace ical
