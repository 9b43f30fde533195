#include "main/fensterplatz.hpp"

#include <QWidget>
#include <algorithm>

namespace blatt {

QMargins rahmenVon(const QWidget& fenster) {
  const QRect innen = fenster.geometry();
  const QRect aussen = fenster.frameGeometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

QPoint platzNeben(const QRect& haupt, QSize aussen, const QRect& frei) {
  const auto eingefasst = [](int wert, int kleinst, int groesst) { return std::max(kleinst, std::min(wert, groesst)); };
  const int x = eingefasst(haupt.right() + 1, frei.left(), frei.right() + 1 - aussen.width());
  const bool daneben = x > haupt.right();
  const int y = daneben ? eingefasst(haupt.top(), frei.top(), frei.bottom() + 1 - aussen.height())
                        : eingefasst(haupt.bottom() + 1, frei.top(), frei.bottom() + 1 - aussen.height());
  return {x, y};
}

}  // namespace blatt
