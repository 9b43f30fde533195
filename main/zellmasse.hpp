#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>
#include <QStringList>

#include "calendar/blatt.hpp"

// A day's cell on the month sheet: its margin, its fonts, its lines of text and the room
// they take.
namespace blatt {

inline constexpr QMargins zellrand(4, 4, 4, 3);  // between a cell's edge and its text

// The day's number, bold for today; the text beneath it, its holidays set apart in italics.
QFont zahlSchrift(const QFont& schrift, bool fett);
QFont textSchrift(const QFont& schrift);
QFont feiertagsSchrift(const QFont& schrift);

// The lines a cell has room for at the size the sheet opens at.
inline constexpr int zeilenBeimOeffnen = 4;

// A cell's room, for a font: preferred, so that the longest holidays of the calendar show
// whole and there is room for zeilenBeimOeffnen lines, and least, its number and sign and
// one line.
struct Zellmasse {
  QSize bevorzugt;
  QSize kleinst;
};

// Worked out once for each font.
const Zellmasse& zellmasse(const QFont& schrift);

}  // namespace blatt
