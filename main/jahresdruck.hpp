#pragma once

#include "calendar/blatt.hpp"
#include "main/kampagnenangaben.hpp"

class QPagedPaintDevice;
class QWidget;

// The Aventurian year on paper: its thirteen months on one landscape page, with the days'
// weekdays, the signs of the moon phases that begin, the holidays, the campaign's events
// (a sign in the day's cell, the texts listed in the month's box) and the campaign's day.
namespace druck {

// Paints the year onto one page of the device, turned to landscape: the events its days
// carry, and the campaign's name and day.
void jahrMalen(QPagedPaintDevice& geraet, const calendar::Jahresblatt& jahr, const Kampagnenangaben& kampagne = {});

// Qt's print dialog for the year (it also writes PDF); prints when the user confirms.
void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr, const Kampagnenangaben& kampagne);

}  // namespace druck
