#pragma once

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "main/zelltext.hpp"

// One place of the month sheet's grid and the day in it: its number, the sign of a moon
// phase that begins on it, and beneath them its lines of text (its holidays in italics and
// a colour of their own, then the campaign's events, the secret ones behind their sign),
// each beginning a line and wrapped inside the cell; where they do not all fit, the last
// line says how many more there are. Accessible by its date line, its full text in its
// description and tooltip, labelled ("Feiertag: …", "Ereignisse: …", "Geheim: …"; of each
// event up to zelltext::hoechstensZeichen characters), the described day selected. Enter,
// Space, a double click and the accessibility action "Press" choose it (clicked), a single
// click only puts the focus on it; a right click or the menu key asks for its menu. The
// arrow keys are the sheet's.
class TTagesfeld : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TTagesfeld(QWidget* parent);

  // What a day's cell marks beside its text.
  struct Marken {
    bool gezeigt = false;       // the day the main window describes: highlighted
    bool heute = false;         // today: framed
    bool kampagnentag = false;  // the campaign's day: a dashed frame
  };

  // Shows the day.
  void tagSetzen(const calendar::Kalendertag& tag, Marken marken);
  // A place with no day: hidden, and nothing of a day left for screen readers to find.
  void leeren();
  [[nodiscard]] calendar::Tagesnummer nummer() const { return nummer_; }
  [[nodiscard]] bool gezeigt() const { return marken_.gezeigt; }
  [[nodiscard]] bool heute() const { return marken_.heute; }
  [[nodiscard]] bool kampagnentag() const { return marken_.kampagnentag; }
  [[nodiscard]] const QString& zeichen() const { return zeichen_; }
  // The holiday line as the description has it: "Tag des Wassers".
  [[nodiscard]] const QString& feiertag() const { return feiertag_; }
  // The campaign's events on the day, in file order, each as the cell takes it: a text
  // longer than zelltext::hoechstensZeichen characters cut with "…".
  [[nodiscard]] const QStringList& ereignisse() const { return ereignisse_; }

  // The lines of text beneath the number: one for each holiday and each event.
  [[nodiscard]] const QStringList& zeilen() const { return zeilen_; }
  // Those lines as the cell shows them at its size: wrapped at its width, and where they do
  // not all fit, the last one says how many are left out ("+2 weitere").
  [[nodiscard]] QStringList sichtbareZeilen() const;
  // The same with the text each comes from.
  [[nodiscard]] std::vector<zelltext::Zeile> gesetzteZeilen() const;
  // How many of the lines, from the first, are holidays.
  [[nodiscard]] qsizetype feiertagszeilen() const { return feiertage_; }

  // Room for the longest holiday of the calendar; at the least, its number and sign.
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 signals:
  // An arrow key, Home or End: the day that many days away, or the first (Home) or last
  // (End) day of the month.
  void schritt(int tage);
  void randtag(bool letzter);
  // The day's menu, at that place on the screen.
  void menueGewuenscht(const QPoint& wo);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  [[nodiscard]] QRect innen() const;
  [[nodiscard]] QRect textbereich() const;
  [[nodiscard]] zelltext::Satz textsatz() const;

  calendar::Tagesnummer nummer_ = 0;
  QString zahl_;
  QString zeichen_;  // the sign of a moon phase that begins, or empty
  QString feiertag_;
  QStringList ereignisse_;
  QStringList zeilen_;
  qsizetype feiertage_ = 0;
  Marken marken_;
};
