#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "main/blattmodul.hpp"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TEinzeiler;
class TKampagnenquelle;

// One place of the month sheet's grid and the day in it: its number, the sign of a moon
// phase that begins on it, and beneath them its lines of text (its holidays and the
// campaign's events, each wrapped inside the cell). Accessible by its date line, its full
// text in its description (of each event up to zelltext::hoechstensZeichen characters),
// the described day selected. Enter, Space, a double click and the accessibility action
// "Press" choose it (clicked), a single click only puts the focus on it; a right click or
// the menu key asks for its menu. The arrow keys are the sheet's.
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

  calendar::Tagesnummer nummer_ = 0;
  QString zahl_;
  QString zeichen_;  // the sign of a moon phase that begins, or empty
  QString feiertag_;
  QStringList ereignisse_;
  QStringList zeilen_;
  Marken marken_;
};

// The Aventurian month of a day as a sheet: a column for each weekday, each day with its
// number, moon phase signs with their legend, holidays and the campaign's events, today
// and the campaign's day framed, the described day highlighted. Pages to the previous and
// next month and year (buttons, PageUp and PageDown, with Ctrl for the year), within the
// years 9999 vor to 9999 nach, and goes to today and to the campaign's day. The grid fills
// the window, whose size the month does not change; Escape closes it. Each day has a menu:
// an event added, the day's events changed or removed, the day made the campaign's, the
// day copied. The campaign's file is watched: a change made elsewhere shows at once, and
// lines it cannot read are named in a notice above the days.
class TMonatsblatt : public QWidget, public TMonatsblattAnsicht {
  Q_OBJECT

 public:
  // The sheet of the campaign in that file, which it reads once its first frame is out.
  TMonatsblatt(QWidget* parent, Rueckrufe rueckrufe, const std::filesystem::path& kampagne);
  TMonatsblatt(const TMonatsblatt&) = delete;
  TMonatsblatt& operator=(const TMonatsblatt&) = delete;
  TMonatsblatt(TMonatsblatt&&) = delete;
  TMonatsblatt& operator=(TMonatsblatt&&) = delete;
  ~TMonatsblatt() override;

  [[nodiscard]] QWidget* fenster() override { return this; }
  // Shows the month of the day the main window describes, that day marked. When the
  // focus is on the sheet's days it moves to that day.
  void tagZeigen(calendar::Tagesnummer tag) override;
  // Shows the window, active; the first time at a size that fits the screen, beside the
  // main window where there is room and never hiding all of it.
  void oeffnen() override;
  // The month shown, with the campaign's events.
  [[nodiscard]] const calendar::Monatsblatt& blatt() const override { return blatt_; }

  // Pages by whole months or years; at the ends of the calendar it stays.
  void monatBlaettern(int schritte);
  void jahrBlaettern(int schritte);
  void blaetternNach(calendar::Tagesnummer ziel);
  // The month of today or of the campaign's day, the focus on that day ("Heute",
  // "Kampagnentag"); without a campaign day nothing moves.
  void zuHeute();
  void zumKampagnentag();

  // The first day of the month shown, and its day fields in order.
  [[nodiscard]] calendar::Tagesnummer monatsanfang() const { return blatt_.erster(); }
  [[nodiscard]] std::vector<TTagesfeld*> tagesfelder() const;

  // The campaign shown.
  [[nodiscard]] TKampagnenquelle& kampagne() { return *kampagne_; }
  // Another campaign file, remembered for the next start ("Kampagne öffnen…" once the
  // user has chosen it).
  void kampagneWechseln(const std::filesystem::path& pfad);

  // What a day's menu and keys do: the dialog for a new event on the day, the dialog of
  // its events, the day made the campaign's, its date line with its earthly date on the
  // clipboard.
  void ereignisHinzufuegen(calendar::Tagesnummer tag);
  void ereignisseZeigen(calendar::Tagesnummer tag);
  void zumKampagnentagMachen(calendar::Tagesnummer tag);
  void tagKopieren(calendar::Tagesnummer tag);

 protected:
  // The first frame painted, the campaign's file is read.
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr std::size_t plaetze = calendar::hoechstensWochen * calendar::wochenlaenge;

  // Fills the grid with the month of tagImMonat; with mitFokus the focus, where it is on
  // the days, goes to that day, in one move.
  void monatZeigen(calendar::Tagesnummer tagImMonat, bool mitFokus);
  // The month shown as the campaign now has it, the focus where it was.
  void kampagneNeuZeigen();
  // The month of the day, with the campaign's events.
  void blattLegen(calendar::Tagesnummer tagImMonat);
  // A day with the campaign's events and its marks into its place, or the place emptied;
  // today worked out once for the whole grid.
  void platzFuellen(std::size_t platz, const calendar::Kalendertag* tag, calendar::Tagesnummer heute);
  // The title, the notice of unreadable lines, the line naming the file, the button to the
  // campaign's day.
  void kampagneBeschriften();
  void fokusAuf(calendar::Tagesnummer tag);
  void einpassen();
  // The day's menu over its cell.
  void tagesmenue(calendar::Tagesnummer tag, const QPoint& wo);
  // The file dialog of "Kampagne öffnen…".
  void kampagneWaehlen();
  [[nodiscard]] TTagesfeld* feldVon(calendar::Tagesnummer tag) const;
  [[nodiscard]] bool fokusImGitter() const;
  // The day the focus is on; else the one the Tab key reaches.
  [[nodiscard]] calendar::Tagesnummer fokustag() const;
  [[nodiscard]] std::optional<calendar::Tagesnummer> kampagnentag();

  Rueckrufe rueckrufe_;
  TKampagnenquelle* kampagne_;
  calendar::Monatsblatt blatt_;  // the month shown
  std::optional<calendar::Tagesnummer> gezeigt_;
  bool eingepasst_ = false;
  bool gemalt_ = false;  // the first frame painted
  TEinzeiler* kopf_;
  TEinzeiler* irdisch_;
  QLabel* hinweis_;
  TEinzeiler* dateizeile_;
  std::array<TTagesfeld*, plaetze> felder_{};  // the places week by week, whether or not a day is in them
  QPushButton* jahrZurueck_;
  QPushButton* monatZurueck_;
  QPushButton* heute_;
  QPushButton* kampagnentag_;
  QPushButton* monatVor_;
  QPushButton* jahrVor_;
  QMenu* menue_ = nullptr;  // the days' menu, built at the first request
  calendar::Tagesnummer menuetag_ = 0;
  std::array<QAction*, 4> menueaktionen_{};
};

// A new sheet, as the module hands it out (the window tests make theirs so as well): the
// campaign it shows is the file $ZORVEK_KAMPAGNE names, else the one chosen last, else the
// usual place (main/einstellung.hpp).
TMonatsblattAnsicht* monatsblattErzeugen(QWidget* eltern, TMonatsblattAnsicht::Rueckrufe rueckrufe);
