#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the month sheet's window goes beside the main window.
namespace blatt {

// The frame the window manager draws around a window, as far as it is known.
QMargins rahmenVon(const QWidget& fenster);

// Where a window of this outer size goes in the free area: right of or below the main
// window where there is room, else as far from it as the area allows.
QPoint platzNeben(const QRect& haupt, QSize aussen, const QRect& frei);

}  // namespace blatt
