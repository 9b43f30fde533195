/*
 * Puts a month's days and the widgets for them into one numbering, row by row: week * 7 + column.
 * tageImGitter returns the days in that order and resizeEvent lays out felder_ by it, so an index
 * means the same place in both. wochenSetzen sets how many rows share the height, while the size
 * hints always reckon with the full grid.
 */
#include "main/monatsgitter.hpp"

#include <QResizeEvent>
#include <algorithm>
#include <utility>

#include "calendar/tabellen.hpp"
#include "platform/ui/qtext.hpp"

using blatt::wochen;
using blatt::wochentage;
using platform::ui::alsQString;

namespace blatt {

std::array<const calendar::Kalendertag*, wochen * calendar::wochenlaenge> tageImGitter(
    const calendar::Monatsblatt& monat) {
  std::array<const calendar::Kalendertag*, wochen * calendar::wochenlaenge> tage{};
  for (std::size_t woche = 0; woche < monat.wochen.size(); ++woche) {
    for (std::size_t spalte = 0; spalte < calendar::wochenlaenge; ++spalte) {
      if (const auto platz = monat.wochen[woche].at(spalte)) {
        // Points into monat.tage: the result is valid only while the caller's month lives
        // unchanged.
        tage.at(woche * calendar::wochenlaenge + spalte) = &monat.tage[*platz];
      }
    }
  }
  return tage;
}

}  // namespace blatt

TMonatsgitter::TMonatsgitter(QWidget* eltern) : QWidget(eltern) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(QStringLiteral("Tage des Monats"));
  for (std::size_t spalte = 0; spalte < namen_.size(); ++spalte) {
    namen_.at(spalte) = new QLabel(alsQString(calendar::wochentage.at(spalte)), this);
    namen_.at(spalte)->setAlignment(Qt::AlignCenter);
  }
  for (TTagesfeld*& feld : felder_) {
    feld = new TTagesfeld(this);
    // Hidden explicitly, a cell stays hidden when the grid is shown, until it is shown itself.
    feld->hide();
  }
}

QSize TMonatsgitter::sizeHint() const { return fuerZellen(felder_.front()->sizeHint()); }

QSize TMonatsgitter::minimumSizeHint() const {
  int name = 0;
  for (const QLabel* kopf : namen_) {
    name = std::max(name, kopf->sizeHint().width());
  }
  // At least as wide as the widest heading, so that no weekday's name is cut.
  return fuerZellen(felder_.front()->minimumSizeHint().expandedTo(QSize(name, 0)));
}

void TMonatsgitter::wochenSetzen(int wochen) {
  // At least 1, since resizeEvent divides by it.
  wochen = std::clamp(wochen, 1, blatt::wochen);
  if (std::exchange(wochen_, wochen) != wochen) {
    // The widget's own size is unchanged, so Qt sends no event; the handler ignores its argument.
    resizeEvent(nullptr);
  }
}

void TMonatsgitter::resizeEvent(QResizeEvent* /*event*/) {
  const int kopf = kopfhoehe();
  const int breite = width() / wochentage;
  const int hoehe = (height() - kopf) / wochen_;
  // Half the pixels the division leaves over: at a width of 703, columns of 100 start at 1.
  const int links = (width() - breite * wochentage) / 2;
  for (int spalte = 0; spalte < wochentage; ++spalte) {
    namen_.at(static_cast<std::size_t>(spalte))->setGeometry(links + spalte * breite, 0, breite, kopf);
  }
  for (std::size_t platz = 0; platz < felder_.size(); ++platz) {
    const int spalte = static_cast<int>(platz) % wochentage;
    const int woche = static_cast<int>(platz) / wochentage;
    // A place below the month's weeks holds no day: out of the way, at no size.
    felder_.at(platz)->setGeometry(woche < wochen_ ? QRect(links + spalte * breite, kopf + woche * hoehe, breite, hoehe)
                                                   : QRect());
  }
}

int TMonatsgitter::kopfhoehe() const { return namen_.front()->sizeHint().height(); }

QSize TMonatsgitter::fuerZellen(QSize zelle) const {
  return {zelle.width() * wochentage, kopfhoehe() + zelle.height() * wochen};
}
