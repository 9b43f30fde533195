#pragma once

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/rechnung.hpp"
#include "calendar/tadat.hpp"

// Other counts of years that published adventures date events in, each a shift of the
// count this program keeps: c, the year after Bosparan's fall ("nach" n is n, "vor" n is
// 1 - n, so 1 vor is the year 0).
namespace calendar {

enum class Zaehlung : std::uint8_t { hal, horas, jl };

struct Zaehlweise {
  Zaehlung art;
  std::string_view name;        // as a year is written in it: "40 Hal"
  std::string_view schluessel;  // its word in avdatum's options and JSON
  int versatz;                  // the year in this count is c + versatz
  int erstesJahr;               // the count's first year; earlier years are not written in it
};

// The reign of Hal from 0 Hal = 993 BF on; the old imperial count, in which 0 BF is
// 1492 Horas; the Thorwal count after Jurgas Landung, in which 1023 BF is 2650 nJL.
inline constexpr std::array<Zaehlweise, 3> zaehlweisen{{
    {Zaehlung::hal, "Hal", "hal", -993, 0},
    {Zaehlung::horas, "Horas", "horas", 1492, 1},
    {Zaehlung::jl, "nJL", "jl", 1627, 1},
}};

constexpr const Zaehlweise& zaehlweise(Zaehlung art) { return zaehlweisen.at(static_cast<std::size_t>(art)); }

// The year after Bosparan's fall of a year number and era: 1 vor is 0.
constexpr int jahrNachBF(int jahr, Aera aera) { return irdischesJahr(jahr, aera) - jahrVorNullNach; }

// The year of a year number and era in a count; none before the count's first year.
constexpr std::optional<int> jahrInZaehlung(int jahr, Aera aera, Zaehlung art) {
  const Zaehlweise& z = zaehlweise(art);
  const int gezaehlt = jahrNachBF(jahr, aera) + z.versatz;
  return gezaehlt >= z.erstesJahr ? std::optional(gezaehlt) : std::nullopt;
}

// The year number and era of a year written in a count.
constexpr AeraUndJahr ausZaehlung(int gezaehlt, Zaehlung art) {
  return aeraUndJahr(gezaehlt - zaehlweise(art).versatz + jahrVorNullNach);
}

// " = 47 Hal": the year in another count, as the sheets' titles, the agenda and the
// calendar file write it after a year or a day, as a {fmt} argument; nothing without a
// count, or before the count's first year.
struct Zaehlungszusatz {
  int jahr = 1;
  Aera aera = Aera::nach;
  std::optional<Zaehlung> zaehlung{};
};

}  // namespace calendar

template <>
struct fmt::formatter<calendar::Zaehlungszusatz> : fmt::formatter<std::string_view> {
  template <typename Kontext>
  auto format(const calendar::Zaehlungszusatz& z, Kontext& kontext) const {
    const auto jahr = z.zaehlung ? calendar::jahrInZaehlung(z.jahr, z.aera, *z.zaehlung) : std::nullopt;
    return jahr ? fmt::format_to(kontext.out(), " = {} {}", *jahr, calendar::zaehlweise(*z.zaehlung).name)
                : kontext.out();
  }
};
