#pragma once

#include <QLabel>
#include <QSize>
#include <QWidget>
#include <array>

#include "calendar/blatt.hpp"
#include "main/tagesfeld.hpp"

class QResizeEvent;

// The month sheet's grid: a column for each weekday, a row for each week.
namespace blatt {

inline constexpr int wochentage = static_cast<int>(calendar::wochenlaenge);
inline constexpr int wochen = static_cast<int>(calendar::hoechstensWochen);

// The days of the month in the places of its grid, week by week; none where a place is empty.
std::array<const calendar::Kalendertag*, wochen * calendar::wochenlaenge> tageImGitter(
    const calendar::Monatsblatt& monat);

}  // namespace blatt

// The weekday headings over six weeks of seven places, every place of one size, together
// filling the room the sheet gives them: the weeks of the month shown share it, so that a
// month of five weeks and the Nameless Days have taller cells, not empty rows. Its
// preferred and least sizes are those of six weeks, which every month fits.
class TMonatsgitter : public QWidget {
 public:
  explicit TMonatsgitter(QWidget* eltern);

  [[nodiscard]] const auto& felder() const { return felder_; }
  // The weeks the month shown spans: the first rows of places, the rest left out.
  void wochenSetzen(int wochen);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* /*event*/) override;

 private:
  [[nodiscard]] int kopfhoehe() const;
  [[nodiscard]] QSize fuerZellen(QSize zelle) const;

  int wochen_ = blatt::wochen;
  std::array<QLabel*, calendar::wochenlaenge> namen_{};
  std::array<TTagesfeld*, blatt::wochen * calendar::wochenlaenge> felder_{};
};
