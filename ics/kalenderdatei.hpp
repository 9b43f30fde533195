#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>

#include "calendar/kalender.hpp"
#include "calendar/zaehlung.hpp"
#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"

// iCalendar (RFC 5545) of the campaign's days, for the players' own calendar programs:
// avdatum ics, and the players' calendar file a campaign names. CRLF, lines folded at 75
// octets, text escaped, and texts from the file without the control characters iCalendar
// forbids.
namespace ical {

// What to write into the iCalendar file.
struct Icsinhalt {
  bool ereignisse = true;
  bool feiertage = true;
  bool mada = true;
  std::optional<calendar::Zaehlung> zaehlung{};  // the year in another count, after the date line
  // Made for players: without the secret entries unless asked.
  campaign::Sicht sicht = campaign::Sicht::spieler;
};

// The calendar of the days von..bis: each occurrence of an entry, each holiday and each
// begin of a moon phase as an all-day event on its earthly days (days without them, and
// days after the earthly year 3000, which calendar programs do not take, left out), with a UID
// that stays the same for the same entry and day across exports. Written into ziel as it
// goes; weiter, asked after each event, may write ziel out and answers whether to go on.
// The calendar's end is written either way. Says how much it held.
struct Geschrieben {
  long tage = 0;     // days with earthly dates the calendar takes
  long termine = 0;  // events written
};
Geschrieben kalenderSchreiben(fmt::memory_buffer& ziel, const campaign::Kampagne& kampagne, calendar::Tagesnummer von,
                              calendar::Tagesnummer bis, Icsinhalt inhalt, const std::function<bool()>& weiter);

// The players' calendar file's text: every kind of event in the year of the day (the
// campaign's) and the next, handed to stueck in blocks, for a change of the campaign to
// write (campaign::Kalendertext). Stops where stueck answers false.
void spielerkalender(const campaign::Kampagne& kampagne, calendar::Tagesnummer tag,
                     const campaign::Kalenderstueck& stueck);

// The begin of a moon phase as the agenda and the calendar file name it: "● Rad (Vollmond)".
std::string phasenbeginn(int phase);

}  // namespace ical
