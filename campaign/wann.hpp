#pragma once

#include <string>
#include <string_view>

#include "campaign/regel.hpp"

// A rule written as the campaign file has it, so that zeileLesen reads it back as the same
// rule: "28. Rahja", "jeden 15.", "Windstag", "erster Erdtag im Rondra", "Rad",
// "alle 10 Tage ab 1. Praios 1040 BF", each repeating one with its "ab" and "bis" where
// they are not the calendar's ends.
namespace campaign {

std::string wannText(const Regel& regel);

// "erster" .. "fünfter", "letzter": a weekday's ordinal in its month, as the file writes it;
// and as it follows "am": "ersten", "letzten".
std::string_view ordnungswort(int nte);
std::string ordnungswortNachAm(int nte);

// "im Rahja", "in den Tagen des Namenlosen": a month after a weekday's ordinal.
std::string imMonat(int mon);

// "WANN: TEXT", the line of an entry.
std::string eintragszeile(const Regel& regel, std::string_view text);

}  // namespace campaign
