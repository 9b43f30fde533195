#pragma once

#include <QtPlugin>

#include "calendar/blatt.hpp"
#include "main/druckkennung.hpp"
#include "main/kampagnenangaben.hpp"

class QWidget;

// What the print module offers the window: Qt's print dialog for a year or a month, each
// printed on one page when the user confirms, with the events the sheet's days carry and
// the campaign's name and day. The module is loaded at the first print, so
// that the window starts without Qt's print support.
class TDrucker {
 public:
  TDrucker() = default;
  TDrucker(const TDrucker&) = delete;
  TDrucker& operator=(const TDrucker&) = delete;
  TDrucker(TDrucker&&) = delete;
  TDrucker& operator=(TDrucker&&) = delete;
  virtual ~TDrucker() = default;

  virtual void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr,
                           const druck::Kampagnenangaben& kampagne) = 0;
  virtual void monatDrucken(QWidget* eltern, const calendar::Monatsblatt& monat,
                            const druck::Kampagnenangaben& kampagne) = 0;
};

// The module and the program must come from one build: the id names it (main/CMakeLists.txt).
Q_DECLARE_INTERFACE(TDrucker, ZORVEK_DRUCKER_IID)
