#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"

// The players' calendar file: iCalendar (RFC 5545) of the campaign's days, for their own
// calendar programs. Written by libical: CRLF, lines folded at 75 octets, text escaped, and
// texts from the file without the control characters iCalendar forbids.
namespace avdatum {

// What to write into the iCalendar file.
struct Icsinhalt {
  bool ereignisse = true;
  bool feiertage = true;
  bool mada = true;
  // Made for players: without the secret entries unless asked.
  campaign::Sicht sicht = campaign::Sicht::spieler;
};

// The calendar of the days von..bis: each occurrence of an entry, each holiday and each
// begin of a moon phase as an all-day event on its earthly days (days without them, and
// days after the earthly year 3000, which libical cannot write, left out), with a UID
// that stays the same for the same entry and day across exports. Written into ziel as it
// goes; weiter, asked after each event, may write ziel out and answers whether to go on.
// The calendar's end is written either way.
void kalenderSchreiben(fmt::memory_buffer& ziel, const campaign::Kampagne& kampagne, calendar::Tagesnummer von,
                       calendar::Tagesnummer bis, Icsinhalt inhalt, const std::function<bool()>& weiter);

// The begin of a moon phase as the agenda and the calendar file name it: "● Rad (Vollmond)".
std::string phasenbeginn(int phase);

}  // namespace avdatum
