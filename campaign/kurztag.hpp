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

// The days of a span as short as they read: "3.–5. Rahja 1040 BF", "28. Ingerimm – 2. Rahja
// 1040 BF", "28. Rahja 1040 BF – 2. Praios 1041 BF". A {fmt} argument.
struct Kurzspanne {
  calendar::Tagesnummer erster;
  calendar::Tagesnummer letzter;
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

template <>
struct fmt::formatter<campaign::Kurzspanne> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const campaign::Kurzspanne& s, Kontext& kontext) const {
    const calendar::TAdat a = calendar::tagAusNummer(s.erster);
    const calendar::TAdat b = calendar::tagAusNummer(s.letzter);
    const campaign::Kurztag bis{s.letzter};
    if (s.erster == s.letzter) {
      return fmt::format_to(kontext.out(), "{}", bis);
    }
    if (a.jahr != b.jahr || a.vor != b.vor) {
      return fmt::format_to(kontext.out(), "{} – {}", campaign::Kurztag{s.erster}, bis);
    }
    if (a.mon != b.mon) {
      return fmt::format_to(kontext.out(), "{}. {} – {}", a.tag, calendar::monate.at(static_cast<std::size_t>(a.mon)),
                            bis);
    }
    return fmt::format_to(kontext.out(), "{}.–{}", a.tag, bis);
  }
};
