#pragma once

#include <fmt/compile.h>
#include <fmt/format.h>

#include "calendar/kalender.hpp"
#include "calendar/tabellen.hpp"

namespace campaign {

// A day as the campaign file writes it and the players' grammar reads it back:
// "3. Rondra 1040 BF", "3. Rondra 5 v. BF", "5. Tag des Namenlosen 1040 BF". A {fmt} argument.
struct Kurztag {
  calendar::Tagesnummer nummer;
};

}  // namespace campaign

template <>
struct fmt::formatter<campaign::Kurztag> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const campaign::Kurztag& kurz, Kontext& kontext) const {
    const calendar::TAdat t = calendar::tagAusNummer(kurz.nummer);
    // Compiled: an agenda writes one per line.
    return fmt::format_to(kontext.out(), FMT_COMPILE("{}. {} {} {}"), t.tag,
                          calendar::monate.at(static_cast<std::size_t>(t.mon)), t.jahr,
                          t.vor == calendar::Aera::vor ? "v. BF" : "BF");
  }
};
