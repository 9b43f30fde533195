#pragma once

#include <QtPlugin>

#include "calendar/blatt.hpp"

class QWidget;

// What the print module offers the window: Qt's print dialog for a year, the year printed
// on one page when the user confirms. The module is loaded at the first print, so that the
// window starts without Qt's print support.
class TJahresdrucker {
 public:
  TJahresdrucker() = default;
  TJahresdrucker(const TJahresdrucker&) = delete;
  TJahresdrucker& operator=(const TJahresdrucker&) = delete;
  TJahresdrucker(TJahresdrucker&&) = delete;
  TJahresdrucker& operator=(TJahresdrucker&&) = delete;
  virtual ~TJahresdrucker() = default;

  virtual void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr) = 0;
};

// The module and the program it was built with must agree on this interface: its version
// is part of the name. A macro, as moc reads the name only as a literal.
#define ZORVEK_JAHRESDRUCKER_IID "de.zorvek.Datumsrechner.Jahresdrucker/1"  // NOLINT(cppcoreguidelines-macro-usage)
Q_DECLARE_INTERFACE(TJahresdrucker, ZORVEK_JAHRESDRUCKER_IID)
