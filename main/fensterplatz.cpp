/*
 * Measures a window's frame, places a second window beside or below the main one, and keeps a
 * window size in an INI file.
 */
#include "main/fensterplatz.hpp"

#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "campaign/ort.hpp"
#include "platform/ui/qtext.hpp"

namespace blatt {

QMargins rahmenVon(const QWidget& fenster) {
  const QRect innen = fenster.geometry();
  const QRect aussen = fenster.frameGeometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

QPoint platzNeben(const QRect& haupt, QSize aussen, const QRect& frei) {
  // Where the window is larger than the free area, groesst falls below kleinst and kleinst wins,
  // so its top left corner stays visible.
  const auto eingefasst = [](int wert, int kleinst, int groesst) { return std::max(kleinst, std::min(wert, groesst)); };
  const int x = eingefasst(haupt.right() + 1, frei.left(), frei.right() + 1 - aussen.width());
  // With haupt ending at 799 and frei at 1919, a width of 400 gives x = 800, beside it; a width of
  // 1200 is pushed back to 720, so the window goes below.
  const bool daneben = x > haupt.right();
  const int y = daneben ? eingefasst(haupt.top(), frei.top(), frei.bottom() + 1 - aussen.height())
                        : eingefasst(haupt.bottom() + 1, frei.top(), frei.bottom() + 1 - aussen.height());
  return {x, y};
}

namespace {

const QString groessenschluessel = QStringLiteral("Monatsblatt/Groesse");

// Named anew each time from the environment: a QSettings of the user's scope keeps the
// folder it first found for the whole run.
QSettings einstellungen() {
  return {platform::ui::alsQPfad(campaign::ordnerXdg("XDG_CONFIG_HOME", ".config") / "monatsblatt.ini"),
          QSettings::IniFormat};
}

}  // namespace

std::optional<QSize> gemerkteGroesse() {
  const QSize groesse = einstellungen().value(groessenschluessel).toSize();
  // A missing key reads as an invalid QSize and so as nothing remembered.
  return groesse.isValid() && !groesse.isEmpty() ? std::optional(groesse) : std::nullopt;
}

void groesseMerken(QSize groesse) { einstellungen().setValue(groessenschluessel, groesse); }

}  // namespace blatt
