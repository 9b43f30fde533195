// iCalendar (RFC 5545) of the campaign's days: the events of its entries, the holidays and
// the begins of the moon phases as all-day events.

#include "ics/kalenderdatei.hpp"

#include <fmt/chrono.h>
#include <fmt/compile.h>
#include <fmt/format.h>
#include <uuid.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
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

// The names the UIDs are derived from live in a namespace of their own (a UUID made once
// for this program), so that no other program's name-based UUIDs meet them.
constexpr std::string_view uidNamensraum = "a00a8e67-97bd-45c0-bbca-c13375e0a4d2";

// A name-based UUID (version 5, SHA-1) of the name: the same name gives the same UID in
// every export, on every machine.
std::string uidVon(const std::string& name) {
  static const std::array<unsigned char, sizeof(uuid_t)> raum = [] {
    std::array<unsigned char, sizeof(uuid_t)> r{};
    uuid_parse(std::string(uidNamensraum).c_str(), r.data());
    return r;
  }();
  std::array<unsigned char, sizeof(uuid_t)> uid{};
  uuid_generate_sha1(uid.data(), raum.data(), name.data(), name.size());
  std::array<char, 37> text{};  // 36 characters and the terminating zero
  uuid_unparse_lower(uid.data(), text.data());
  return {text.data()};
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

// A TEXT value as iCalendar writes it: a backslash, semicolon and comma after a backslash,
// a line break as \n. The texts come without other control characters (titel).
void textwert(std::string& zeile, std::string_view text) {
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      zeile += '\\';
      zeile += c;
    } else if (c == '\n') {
      zeile += "\\n";
    } else {
      zeile += c;
    }
  }
}

// A date as iCalendar's DATE: 20101224.
void datumswert(std::string& zeile, platform::Datum datum) {
  const std::chrono::year_month_day t{datum};
  fmt::format_to(std::back_inserter(zeile), FMT_COMPILE("{:04}{:02}{:02}"), static_cast<int>(t.year()),
                 static_cast<unsigned>(t.month()), static_cast<unsigned>(t.day()));
}

// An event's title: its text without control characters, which iCalendar forbids; a text
// of nothing else shows them as "?", as the terminal does, so that the event keeps a title.
std::string titel(std::string_view text) {
  std::string ohne = platform::ohneSteuerzeichen(text);
  return platform::ohneRaender(ohne).empty() ? platform::sichtbar(text) : ohne;
}

// Writes the calendar: its head, then one VEVENT after the other, then its end. Each
// property is composed whole in one line kept for the next (its room made once), then
// folded into the calendar: libical, which wrote it before, built and freed a component
// of allocated properties for each event, nine tenths of the time of a players' file.
class Kalenderdatei {
 public:
  // termine: counts the events written; zaehlung: the year in another count, written after each date line.
  Kalenderdatei(fmt::memory_buffer& ziel, long& termine, std::optional<calendar::Zaehlung> zaehlung)
      : ziel_(ziel),
        termine_(termine),
        stempel_(fmt::format(FMT_COMPILE("{:%Y%m%dT%H%M%S}Z"),
                             std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()))),
        zaehlung_(zaehlung) {}

  // VERSION, PRODID and the calendar's name; its end waits.
  void anfang() {
    gefaltet(ziel_, "BEGIN:VCALENDAR");
    gefaltet(ziel_, "VERSION:2.0");
    text("PRODID:", fmt::format("-//Zorvek//avdatum {}//DE", zorvek::version));
    gefaltet(ziel_, "CALSCALE:GREGORIAN");
    text("X-WR-CALNAME:", "Aventurischer Kalender");
  }

  void schluss() { gefaltet(ziel_, "END:VCALENDAR"); }

  // An all-day VEVENT on the day's earthly dates: DTEND the day after its last, so that a
  // leap year's fifth Nameless Day covers 30 and 31 December. The summary, a text of the
  // file, goes without its control characters, which iCalendar forbids; the UID is named by
  // the text as it is. Description and category are the program's own words.
  void termin(const std::string& name, std::string_view kategorie, std::string_view zusammenfassung,
              const calendar::Kalendertag& tag) {
    gefaltet(ziel_, "BEGIN:VEVENT");
    text("UID:", uidVon(name));
    zeile_.assign("DTSTAMP:");
    zeile_ += stempel_;
    gefaltet(ziel_, zeile_);
    zeile_.assign("DTSTART;VALUE=DATE:");
    datumswert(zeile_, tag.irdisch->erster);
    gefaltet(ziel_, zeile_);
    zeile_.assign("DTEND;VALUE=DATE:");
    datumswert(zeile_, platform::plusTage(tag.irdisch->letzter, 1));
    gefaltet(ziel_, zeile_);
    text("SUMMARY:", titel(zusammenfassung));
    beschreibung_.clear();
    fmt::format_to(std::back_inserter(beschreibung_), FMT_COMPILE("{}{}"), calendar::Datumszeile{tag.tag},
                   calendar::Zaehlungszusatz{tag.tag.jahr, tag.tag.vor, zaehlung_});
    text("DESCRIPTION:", beschreibung_);
    text("CATEGORIES:", kategorie);
    gefaltet(ziel_, "TRANSP:TRANSPARENT");
    gefaltet(ziel_, "END:VEVENT");
    ++termine_;
  }

 private:
  // A property of a TEXT value, its name with the colon given.
  void text(std::string_view name, std::string_view wert) {
    zeile_.assign(name);
    textwert(zeile_, wert);
    gefaltet(ziel_, zeile_);
  }

  fmt::memory_buffer& ziel_;
  long& termine_;        // written so far
  std::string stempel_;  // DTSTAMP, the time of writing in UTC
  std::optional<calendar::Zaehlung> zaehlung_;
  std::string zeile_;         // the property being written
  std::string beschreibung_;  // the event's description being written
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

// The last earthly year calendar programs take a date of: libical, for one, reads and
// writes none past it.
constexpr int letztesJahr = 3000;

// True for a day the calendar file can hold: one with earthly dates, the day after them
// (its DTEND) within the calendar programs' years.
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

void spielerkalender(const campaign::Kampagne& kampagne, calendar::Tagesnummer tag,
                     const campaign::Kalenderstueck& stueck) {
  const calendar::TAdat jahr = calendar::tagAusNummer(tag);
  const calendar::Tagesnummer von = calendar::ersterTagDesJahres(jahr.jahr, jahr.vor);
  const calendar::Tagesnummer naechstes =
      std::min(calendar::letzterTagDesJahres(jahr.jahr, jahr.vor) + 1, calendar::letzterTag);
  const calendar::TAdat danach = calendar::tagAusNummer(naechstes);
  // Handed on a block at a time through one buffer: a large campaign's two years are
  // megabytes, and fresh memory to hold them (its pages faulted in, then copied once more)
  // took most of the time of a change.
  constexpr std::size_t block = std::size_t{1} << 16U;
  fmt::memory_buffer text;
  text.reserve(2 * block);
  bool weiter = true;
  kalenderSchreiben(text, kampagne, von, calendar::letzterTagDesJahres(danach.jahr, danach.vor), {}, [&] {
    if (text.size() >= block) {
      weiter = stueck(std::string_view(text.data(), text.size()));
      text.clear();
    }
    return weiter;
  });
  if (weiter) {
    stueck(std::string_view(text.data(), text.size()));
  }
}

std::string phasenbeginn(int phase) {
  const calendar::Phasenlegende& p = calendar::phasenlegende.at(static_cast<std::size_t>(phase));
  return p.beiname.empty() ? fmt::format("{} {}", p.zeichen, p.name)
                           : fmt::format("{} {} ({})", p.zeichen, p.name, p.beiname);
}

}  // namespace ical
