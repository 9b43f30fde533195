// The campaign file, whatever its bytes: read as lines and joined again, it is the same
// bytes; read as a campaign, every line is one of its kinds, an unreadable one with its
// reason; every kind of change (a line added anywhere, one removed, one replaced) keeps
// every other line as it was, byte for byte, but for the one break a change must move so
// that the file ends as it did and no two lines run together; and the players' calendar
// file of its days parses, each event whole, with no character iCalendar forbids.

#include <libical/ical.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/lesegrund.hpp"
#include "campaign/text.hpp"
#include "fuzz/pruefen.hpp"
#include "grammar/umgebung.hpp"
#include "ics/kalenderdatei.hpp"
#include "platform/datum.hpp"
#include "platform/steuerzeichen.hpp"

namespace {

using campaign::Text;

struct Zeile {
  std::string inhalt;
  std::string umbruch;
  friend bool operator==(const Zeile&, const Zeile&) = default;
};

std::vector<Zeile> zeilen(const Text& text) {
  std::vector<Zeile> alle;
  for (std::size_t i = 0; i < text.zeilenzahl(); ++i) {
    alle.push_back({std::string(text.inhalt(i)), std::string(text.umbruch(i))});
  }
  return alle;
}

void pruefeLesen(std::string_view bytes) {
  const Text text{std::string(bytes)};
  fuzz::verlange(text.bytes() == bytes, "the text gives back the bytes read", bytes);
  std::string wieder(text.mitBom() ? campaign::bom : "");
  for (std::size_t i = 0; i < text.zeilenzahl(); ++i) {
    const std::string_view inhalt = text.inhalt(i);
    const std::string_view umbruch = text.umbruch(i);
    fuzz::verlange(inhalt.find_first_of("\r\n") == std::string_view::npos, "a line holds no line break", bytes);
    fuzz::verlange(
        umbruch == "\n" || umbruch == "\r\n" || umbruch == "\r" || (umbruch.empty() && i + 1 == text.zeilenzahl()),
        "a line ends in LF, CRLF or CR, only the last in none", bytes);
    wieder.append(inhalt).append(umbruch);
  }
  fuzz::verlange(wieder == bytes, "the lines with their breaks are the bytes", bytes);

  const grammar::Umgebung umgebung{platform::deutschesFormat, 2026, platform::datumAus(2026, 3, 15).value()};
  const campaign::Kampagne k(std::string(bytes), umgebung);
  fuzz::verlange(static_cast<std::size_t>(k.zeilenzahl()) == text.zeilenzahl(), "the campaign has the text's lines",
                 bytes);
  std::size_t eintraege = 0;
  for (int zeile = 1; zeile <= k.zeilenzahl(); ++zeile) {
    const campaign::Zeilenart art = k.art(zeile);
    eintraege += art == campaign::Zeilenart::eintrag ? 1 : 0;
    const std::optional<campaign::Lesegrund> grund = k.grund(zeile);
    fuzz::verlange((art == campaign::Zeilenart::unlesbar) == grund.has_value(),
                   "a line it cannot read, and only such a line, has a reason", bytes);
    fuzz::verlange(!grund || !campaign::meldung(*grund).empty(), "every reason has its words", bytes);
  }
  fuzz::verlange(eintraege == k.eintraege().size(), "each entry line is an entry", bytes);
  for (const campaign::Eintrag& e : k.eintraege()) {
    const std::string_view zeile = k.zeile(e.zeile);
    fuzz::verlange(!e.text.empty() && e.text.data() >= zeile.data() &&
                       e.text.data() + e.text.size() <= zeile.data() + zeile.size(),
                   "an entry's text is part of its line", bytes);
  }
}

// The lines of the new version: those of the old one where the change keeps them, and the
// one break a change may move, on the line before the change.
void pruefeAenderungen(std::string_view bytes) {
  const Text text{std::string(bytes)};
  const std::vector<Zeile> alt = zeilen(text);
  const std::size_t n = alt.size();
  constexpr std::string_view neu = "Rad: neu";
  // The lines as bytes: a byte order mark belongs to the first. A line that begins with
  // those bytes reads as the mark once it is the first; its bytes are the same.
  const auto mitMarke = [](std::vector<Zeile> z, bool bom) {
    if (bom && !z.empty()) {
      z.front().inhalt.insert(0, campaign::bom);
    }
    return z;
  };
  const auto gelesen = [&mitMarke](const campaign::Fassung& f) {
    const Text t(f.bytes());
    return mitMarke(zeilen(t), t.mitBom());
  };
  // Every line but the one before i as it was; that one keeps its bytes, its break may move.
  const auto gleich = [&bytes](const std::vector<Zeile>& ist, const std::vector<Zeile>& soll, std::size_t vorI,
                               std::string_view was) {
    fuzz::verlange(ist.size() == soll.size(), was, bytes);
    for (std::size_t j = 0; j < soll.size(); ++j) {
      fuzz::verlange(j == vorI ? ist[j].inhalt == soll[j].inhalt : ist[j] == soll[j], was, bytes);
    }
  };
  constexpr auto keine = static_cast<std::size_t>(-1);
  for (std::size_t i = 0; i <= n; ++i) {
    const std::vector<Zeile> ist = gelesen(text.mitEingefuegt(i, neu));
    std::vector<Zeile> soll = alt;
    soll.insert(soll.begin() + static_cast<std::ptrdiff_t>(i), Zeile{std::string(neu), ""});
    soll = mitMarke(soll, text.mitBom());
    fuzz::verlange(ist.size() == soll.size() && ist[i].inhalt == soll[i].inhalt, "a line added is there", bytes);
    fuzz::verlange(ist[i].umbruch == text.umbruch() || ist[i].umbruch == "\n" || (i == n && ist[i].umbruch.empty()),
                   "a line added takes the file's break, LF before a blank line, none at the end of one without",
                   bytes);
    soll[i].umbruch = ist[i].umbruch;
    gleich(ist, soll, i > 0 ? i - 1 : keine, "a line added keeps every other line");
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::vector<Zeile> ist = gelesen(text.ohne(i));
    std::vector<Zeile> soll = alt;
    soll.erase(soll.begin() + static_cast<std::ptrdiff_t>(i));
    soll = mitMarke(soll, text.mitBom());
    gleich(ist, soll, i > 0 ? i - 1 : keine, "a line removed keeps every other line");
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::vector<Zeile> ist = gelesen(text.mitErsetzt(i, neu));
    std::vector<Zeile> soll = alt;
    soll[i].inhalt = neu;
    soll = mitMarke(soll, text.mitBom());
    gleich(ist, soll, keine, "a line replaced keeps its break and every other line");
  }
}

// The calendar file of a month of the campaign (the month of its day, else the first of
// 1040 BF): CRLF line ends alone, no control character, no line over 75 octets, and read
// back by libical as one calendar with every event that was written, each with its summary.
void pruefeKalender(std::string_view bytes) {
  const grammar::Umgebung umgebung{platform::deutschesFormat, 2026, platform::datumAus(2026, 3, 15).value()};
  const campaign::Kampagne k(std::string(bytes), umgebung);
  const calendar::Tagesnummer von =
      k.tag() ? k.tag()->nummer : calendar::tagesnummer(calendar::TAdat{.tag = 1, .mon = 0, .jahr = 1040});
  fmt::memory_buffer ziel;
  ical::kalenderSchreiben(ziel, k, von, von + calendar::tageJeMonat, {}, [] { return true; });
  const std::string ics(ziel.data(), ziel.size());
  std::size_t zeilenanfang = 0;
  std::size_t termine = 0;
  for (std::size_t i = 0; i < ics.size(); ++i) {
    if (ics[i] == '\r') {
      fuzz::verlange(i + 1 < ics.size() && ics[i + 1] == '\n', "a line of the calendar ends in CRLF", bytes);
      fuzz::verlange(i - zeilenanfang <= 75, "a line of the calendar has at most 75 octets", bytes);
      termine += std::string_view(ics).substr(zeilenanfang, i - zeilenanfang) == "BEGIN:VEVENT" ? 1 : 0;
      zeilenanfang = i + 2;
      ++i;
      continue;
    }
    fuzz::verlange(platform::steuerzeichenLaenge(ics, i) == 0, "the calendar holds no control character", bytes);
  }
  fuzz::verlange(ics.ends_with("END:VCALENDAR\r\n"), "the calendar is whole", bytes);
  icalcomponent* kalender = icalparser_parse_string(ics.c_str());
  fuzz::verlange(kalender != nullptr && icalcomponent_isa(kalender) == ICAL_VCALENDAR_COMPONENT,
                 "the calendar parses as one", bytes);
  std::size_t gelesen = 0;
  for (icalcomponent* t = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); t != nullptr;
       t = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT)) {
    ++gelesen;
    const char* zusammenfassung = icalcomponent_get_summary(t);
    fuzz::verlange(zusammenfassung != nullptr && !platform::hatSteuerzeichen(zusammenfassung),
                   "each event has its summary, without control characters", bytes);
    fuzz::verlange(icalcomponent_count_errors(t) == 0, "libical finds no fault in an event", bytes);
  }
  fuzz::verlange(gelesen == termine, "every event written is read back", bytes);
  icalcomponent_free(kalender);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view bytes = fuzz::alsText(daten, groesse);
  pruefeLesen(bytes);
  pruefeAenderungen(bytes);
  pruefeKalender(bytes);
  return 0;
}
