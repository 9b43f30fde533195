#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Where the month sheet's window goes beside the main window.
namespace blatt {

// The frame the window manager draws around a window, as far as it is known.
QMargins rahmenVon(const QWidget& fenster);

// Where a window of this outer size goes in the free area: right of or below the main
// window where there is room, else as far from it as the area allows.
QPoint platzNeben(const QRect& haupt, QSize aussen, const QRect& frei);

// The size the user last gave the sheet, kept from one run to the next in
// $XDG_CONFIG_HOME/zorvek/monatsblatt.ini; none where none is kept or it cannot be read.
std::optional<QSize> gemerkteGroesse();
// Keeps it there. Where it cannot be written the sheet opens at its own size next time: no
// message for that.
void groesseMerken(QSize groesse);

}  // namespace blatt
