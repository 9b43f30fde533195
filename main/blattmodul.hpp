#pragma once

#include <QtPlugin>
#include <functional>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"

class QWidget;

// The month sheet as the main window sees it. The sheet, with the campaign it shows, lives
// in a module of its own (main/blattmodul.cpp), loaded when the sheet is first asked for,
// so that the window starts without it.
class TMonatsblattAnsicht {
 public:
  // What the sheet asks of the main window.
  struct Rueckrufe {
    std::function<void(calendar::Tagesnummer)> tagGewaehlt;  // Enter, a double click, "Press" on a day
    std::function<void()> jahrDrucken;                       // the year it shows, on paper
    std::function<void()> monatDrucken;                      // the month it shows, on paper
  };

  TMonatsblattAnsicht() = default;
  TMonatsblattAnsicht(const TMonatsblattAnsicht&) = delete;
  TMonatsblattAnsicht& operator=(const TMonatsblattAnsicht&) = delete;
  TMonatsblattAnsicht(TMonatsblattAnsicht&&) = delete;
  TMonatsblattAnsicht& operator=(TMonatsblattAnsicht&&) = delete;
  virtual ~TMonatsblattAnsicht() = default;

  // Its window.
  [[nodiscard]] virtual QWidget* fenster() = 0;
  // Shows the month of the day the main window describes, that day marked.
  virtual void tagZeigen(calendar::Tagesnummer tag) = 0;
  // Shows the window, active.
  virtual void oeffnen() = 0;
  // The month shown, its days with the campaign's events.
  [[nodiscard]] virtual const calendar::Monatsblatt& blatt() const = 0;
};

// What the module offers: a new sheet, a window of its own over eltern.
class TBlattmodul {
 public:
  TBlattmodul() = default;
  TBlattmodul(const TBlattmodul&) = delete;
  TBlattmodul& operator=(const TBlattmodul&) = delete;
  TBlattmodul(TBlattmodul&&) = delete;
  TBlattmodul& operator=(TBlattmodul&&) = delete;
  virtual ~TBlattmodul() = default;

  virtual TMonatsblattAnsicht* monatsblatt(QWidget* eltern, TMonatsblattAnsicht::Rueckrufe rueckrufe) = 0;
};

// The module and the program it was built with must agree on these interfaces: their
// version is part of the name. A macro, as moc reads the name only as a literal.
#define ZORVEK_BLATTMODUL_IID "de.zorvek.Datumsrechner.Blattmodul/1"  // NOLINT(cppcoreguidelines-macro-usage)
Q_DECLARE_INTERFACE(TBlattmodul, ZORVEK_BLATTMODUL_IID)
