#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "main/tagesfeld.hpp"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TEinzeiler;
class THinweis;
class TKampagnenquelle;
class TMonatsgitter;

// The Aventurian month of a day as a sheet: a column for each weekday, each day with its
// number, moon phase signs with their legend, holidays and the campaign's events, today
// and the campaign's day framed, the described day highlighted. Pages to the previous and
// next month and year (buttons, PageUp and PageDown, with Ctrl for the year), within the
// years 9999 vor to 9999 nach, and goes to today and to the campaign's day. The grid fills
// the window, whose size the month does not change; Escape closes it. Each day has a menu:
// an event added, the day's events changed or removed, the day made the campaign's, the
// day copied (alone or with its events), the last change undone (Ctrl+Z). "Weiter…" moves
// the campaign's day on and says what fell on the days passed. The players' view (F8)
// leaves the secret entries out, for a screen shared at the table. The campaign's file is
// watched: a change made elsewhere shows at once, announced to screen readers, and lines it
// cannot read are named in a notice above the days.
class TMonatsblatt : public QWidget {
  Q_OBJECT

 public:
  // What the sheet asks of the main window.
  struct Rueckrufe {
    std::function<void(calendar::Tagesnummer)> tagGewaehlt;  // Enter, a double click, "Press" on a day
    // The year or the month it shows, on paper; the secret entries only with mitGeheimen.
    std::function<void(bool mitGeheimen)> jahrDrucken;
    std::function<void(bool mitGeheimen)> monatDrucken;
  };

  // The sheet of the campaign in that file, which it reads once its first frame is out.
  TMonatsblatt(QWidget* parent, Rueckrufe rueckrufe, const std::filesystem::path& kampagne);
  TMonatsblatt(const TMonatsblatt&) = delete;
  TMonatsblatt& operator=(const TMonatsblatt&) = delete;
  TMonatsblatt(TMonatsblatt&&) = delete;
  TMonatsblatt& operator=(TMonatsblatt&&) = delete;
  ~TMonatsblatt() override;

  // Shows the month of the day the main window describes, that day marked. When the
  // focus is on the sheet's days it moves to that day.
  void tagZeigen(calendar::Tagesnummer tag);
  // Shows the window, active; the first time at the size the user last gave it, else at one
  // that gives every cell room for four lines, in either case within the screen, beside the
  // main window where there is room and never hiding all of it.
  void oeffnen();
  // The month shown, with the campaign's events.
  [[nodiscard]] const calendar::Monatsblatt& blatt() const { return blatt_; }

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
  // The same line, and beneath it the day's events as the sheet shows them, one a line.
  void tagMitEreignissenKopieren(calendar::Tagesnummer tag);

  // What the sheet shows of the campaign: everything, or in the players' view what players
  // may see (no secret entries). A print made from the sheet asks it.
  [[nodiscard]] campaign::Sicht sicht() const { return sicht_; }

 protected:
  // The first frame painted, the campaign's file is read.
  void paintEvent(QPaintEvent* event) override;
  // The menu key on a day: its menu, its first entry chosen.
  bool eventFilter(QObject* objekt, QEvent* event) override;
  // Closed, it remembers the size the user gave it.
  void hideEvent(QHideEvent* event) override;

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
  // The day's menu over its cell; from the keyboard with its first entry chosen.
  void tagesmenue(calendar::Tagesnummer tag, const QPoint& wo, bool perTaste);
  // The players' view on or off.
  void sichtSetzen(campaign::Sicht sicht);
  // The last change made here undone, where its line is still what it wrote.
  void rueckgaengig();
  // "Weiter…": the dialog asking how many days, then weiterUm.
  void weiterFragen();
  // The campaign's day so many days on, and what fell on the days passed shown.
  void weiterUm(int tage);
  // A change of the file made elsewhere, told to screen readers.
  void aenderungMelden();
  // The size the user gave the sheet, where it is not the one it opened at or last kept.
  void groesseMerken();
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
  QSize gemerkteGroesse_;  // the size it opened at, or kept since
  bool gemalt_ = false;    // the first frame painted
  TEinzeiler* kopf_;
  TEinzeiler* irdisch_;
  THinweis* hinweis_;
  TMonatsgitter* gitter_;
  TEinzeiler* dateizeile_;
  QLabel* legende_;  // the month's marks: the campaign's day is named only where it lies in it
  std::array<TTagesfeld*, plaetze> felder_{};  // the places week by week, whether or not a day is in them
  QPushButton* jahrZurueck_;
  QPushButton* monatZurueck_;
  QPushButton* heute_;
  QPushButton* kampagnentag_;
  QPushButton* monatVor_;
  QPushButton* jahrVor_;
  QPushButton* weiter_;
  QPushButton* spieleransicht_;
  QLabel* aenderungsmeldung_;  // says that the file was changed elsewhere, once for each change
  campaign::Sicht sicht_ = campaign::Sicht::alles;
  QMenu* menue_ = nullptr;  // the days' menu, built at the first request
  calendar::Tagesnummer menuetag_ = 0;
  std::array<QAction*, 6> menueaktionen_{};
};
