#pragma once

#include "calendar/blatt.hpp"

class QPagedPaintDevice;
class QWidget;

// The Aventurian year on paper: its thirteen months on one landscape page, with the days'
// weekdays, the signs of the moon phases that begin and the holidays.
namespace druck {

// Paints the year onto one page of the device, turned to landscape.
void jahrMalen(QPagedPaintDevice& geraet, const calendar::Jahresblatt& jahr);

// Qt's print dialog for the year (it also writes PDF); prints when the user confirms.
void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr);

}  // namespace druck
