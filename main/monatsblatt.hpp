#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <optional>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"

class QLabel;
class QGridLayout;
class QPushButton;

// One day of the month sheet: its number, the sign of a moon phase that begins on it and
// its holiday. Accessible by its date line; Enter, Space, a double click and the
// accessibility action "Press" choose it (clicked), a single click only puts the focus
// on it. The arrow keys are the sheet's.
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
  [[nodiscard]] const QString& feiertag() const { return feiertag_; }

  [[nodiscard]] QSize sizeHint() const override;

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
  calendar::Tagesnummer nummer_ = 0;
  QString zahl_;
  QString zeichen_;  // the sign of a moon phase that begins, or empty
  QString feiertag_;
  bool gezeigt_ = false;
  bool heute_ = false;
};

// The Aventurian month of a day as a sheet: a column for each weekday, each day with its
// number, moon phase signs with their legend, holidays, today framed and the described
// day highlighted. Pages to the previous and next month and year (buttons, PageUp and
// PageDown, with Ctrl for the year), within the years 9999 vor to 9999 nach.
class TMonatsblatt : public QWidget {
  Q_OBJECT

 public:
  explicit TMonatsblatt(QWidget* parent);

  // Shows the month of the day the main window describes, that day marked. When the
  // focus is on the sheet's days it moves to that day.
  void tagZeigen(calendar::Tagesnummer tag);

  // Pages by whole months or years; at the ends of the calendar it stays.
  void monatBlaettern(int schritte);
  void jahrBlaettern(int schritte);
  void blaetternNach(calendar::Tagesnummer ziel);

  // The first day of the month shown, and its day fields in order.
  [[nodiscard]] calendar::Tagesnummer monatsanfang() const { return blatt_.erster(); }
  [[nodiscard]] std::vector<TTagesfeld*> tagesfelder() const;

 signals:
  // A day was chosen: Enter, a double click or the accessibility action.
  void tagGewaehlt(calendar::Tagesnummer tag);

 private:
  void monatZeigen(calendar::Tagesnummer tagImMonat);
  void fokusAuf(calendar::Tagesnummer tag);
  [[nodiscard]] TTagesfeld* feldVon(calendar::Tagesnummer tag) const;
  [[nodiscard]] bool fokusImGitter() const;

  calendar::Monatsblatt blatt_;  // the month shown
  std::optional<calendar::Tagesnummer> gezeigt_;
  QLabel* kopf_;
  QLabel* irdisch_;
  QGridLayout* gitter_;
  std::vector<TTagesfeld*> felder_;
  QPushButton* jahrZurueck_;
  QPushButton* monatZurueck_;
  QPushButton* monatVor_;
  QPushButton* jahrVor_;
};
