#include "calendar/rechnung.hpp"

#include <fmt/format.h>

#include "platform/konvertierung.hpp"

namespace calendar {

std::optional<platform::Datum> irdischesDatum(const TAdat& tag) {
  const int jahr = irdischesJahr(tag.jahr, tag.vor);
  if (jahr <= 0) {
    return std::nullopt;
  }
  const auto neujahr = platform::datumAus(jahr, 1, 1);
  if (!neujahr) {
    // The year as 1 January would have been written: at least four digits.
    throw platform::EConvertError::keinDatum(fmt::format("01.01.{:04}", jahr));
  }
  return platform::plusTage(*neujahr, indexVon(tag.tag, tag.mon));
}

}  // namespace calendar
