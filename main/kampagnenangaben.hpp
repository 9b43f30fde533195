#pragma once

#include <QString>
#include <optional>

#include "calendar/kalender.hpp"

namespace druck {

// What a print shows of the campaign beyond the events its days carry: the campaign's name
// in the heading and its day, marked where it lies on the page. Empty: the calendar alone.
struct Kampagnenangaben {
  QString name;
  std::optional<calendar::Tagesnummer> tag;
};

}  // namespace druck
