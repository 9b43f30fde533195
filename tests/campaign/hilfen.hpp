#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calendar/kalender.hpp"
#include "campaign/kurztag.hpp"
#include "grammar/tag.hpp"
#include "grammar/umgebung.hpp"
#include "platform/datum.hpp"

namespace hilfen {

// A fixed format, year and today, so that nothing depends on the machine or the date.
inline const grammar::Umgebung umgebung{platform::deutschesFormat, 2026, platform::datumAus(2026, 3, 15).value()};

// The count of a day the players' grammar reads.
inline calendar::Tagesnummer tag(std::string_view text) {
  const grammar::Gelesen<grammar::Tag> gelesen = grammar::tagLesen(text, umgebung);
  EXPECT_TRUE(gelesen.ok()) << text;
  return gelesen.ok() ? gelesen->nummer() : 0;
}

// A day as the campaign writes it: "3. Rondra 1040 BF".
inline std::string kurz(calendar::Tagesnummer nummer) { return fmt::format("{}", campaign::Kurztag{nummer}); }

}  // namespace hilfen
