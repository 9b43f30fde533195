#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"

class QPushButton;
class TEinzeiler;

// One place of the month sheet's grid and the day in it: its number, the sign of a moon
// phase that begins on it, and beneath them its lines of text (its holidays and the
// campaign's events, each wrapped inside the cell). Accessible by its date line, its full text in its description, the
// described day selected. Enter, Space, a double click and the accessibility action "Press"
// choose it (clicked), a single click only puts the focus on it. The arrow keys are the
// sheet's.
class TTagesfeld : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TTagesfeld(QWidget* parent);

  // Shows the day; gezeigt marks the day the main window describes, heute today.
  void tagSetzen(const calendar::Kalendertag& tag, bool gezeigt, bool heute);
  [[nodiscard]] calendar::Tagesnummer nummer() const { return nummer_; }
  [[nodiscard]] bool gezeigt() const { return gezeigt_; }
  [[nodiscard]] bool heute() const { return heute_; }
  [[nodiscard]] const QString& zeichen() const { return zeichen_; }
  // The holiday line as the description has it: "Tag des Wassers".
  [[nodiscard]] const QString& feiertag() const { return feiertag_; }

  // The lines of text beneath the number: one for each holiday and each event.
  [[nodiscard]] const QStringList& zeilen() const { return zeilen_; }
  // Those lines as the cell shows them at its size: wrapped at its width, and where they do
  // not all fit, the last one shown ends in "…".
  [[nodiscard]] QStringList sichtbareZeilen() const;

  // Room for the longest holiday of the calendar; at the least, its number and sign.
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 signals:
  // An arrow key, Home or End: the day that many days away, or the first (Home) or last
  // (End) day of the month.
  void schritt(int tage);
  void randtag(bool letzter);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  [[nodiscard]] QRect innen() const;
  [[nodiscard]] QRect textbereich() const;

  calendar::Tagesnummer nummer_ = 0;
  QString zahl_;
  QString zeichen_;  // the sign of a moon phase that begins, or empty
  QString feiertag_;
  QStringList zeilen_;
  bool gezeigt_ = false;
  bool heute_ = false;
};

// The Aventurian month of a day as a sheet: a column for each weekday, each day with its
// number, moon phase signs with their legend, holidays, today framed and the described
// day highlighted. Pages to the previous and next month and year (buttons, PageUp and
// PageDown, with Ctrl for the year), within the years 9999 vor to 9999 nach. The grid fills
// the window, whose size the month does not change; Escape closes it, Ctrl+P asks for its
// year on paper.
class TMonatsblatt : public QWidget {
  Q_OBJECT

 public:
  explicit TMonatsblatt(QWidget* parent);

  // Shows the month of the day the main window describes, that day marked. When the
  // focus is on the sheet's days it moves to that day.
  void tagZeigen(calendar::Tagesnummer tag);

  // Shows the window, active; the first time at a size that fits the screen, beside the
  // main window where there is room and never hiding all of it.
  void oeffnen();

  // Pages by whole months or years; at the ends of the calendar it stays.
  void monatBlaettern(int schritte);
  void jahrBlaettern(int schritte);
  void blaetternNach(calendar::Tagesnummer ziel);

  // The month shown, its first day, and its day fields in order.
  [[nodiscard]] const calendar::Monatsblatt& blatt() const { return blatt_; }
  [[nodiscard]] calendar::Tagesnummer monatsanfang() const { return blatt_.erster(); }
  [[nodiscard]] std::vector<TTagesfeld*> tagesfelder() const;

 signals:
  // A day was chosen: Enter, a double click or the accessibility action.
  void tagGewaehlt(calendar::Tagesnummer tag);
  // Ctrl+P on the sheet: its year to be printed.
  void druckGewuenscht();

 private:
  static constexpr std::size_t plaetze = 6 * calendar::wochenlaenge;  // six weeks at most

  // Fills the grid with the month of tagImMonat; with mitFokus the focus, where it is on
  // the days, goes to that day, in one move.
  void monatZeigen(calendar::Tagesnummer tagImMonat, bool mitFokus);
  void fokusAuf(calendar::Tagesnummer tag);
  void einpassen();
  [[nodiscard]] TTagesfeld* feldVon(calendar::Tagesnummer tag) const;
  [[nodiscard]] bool fokusImGitter() const;

  calendar::Monatsblatt blatt_;  // the month shown
  std::optional<calendar::Tagesnummer> gezeigt_;
  bool eingepasst_ = false;
  TEinzeiler* kopf_;
  TEinzeiler* irdisch_;
  std::array<TTagesfeld*, plaetze> felder_{};  // the places week by week, whether or not a day is in them
  QPushButton* jahrZurueck_;
  QPushButton* monatZurueck_;
  QPushButton* monatVor_;
  QPushButton* jahrVor_;
};
