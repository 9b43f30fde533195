#pragma once

#include <QString>

#include "calendar/blatt.hpp"

class QWidget;

// Printing from the window, through the print module (main/druckmodul.hpp), loaded at the
// first print.
namespace druck {

// Qt's print dialog for the year, or for the month with the campaign's events its days
// carry; prints when the user confirms. Throws, naming the module's file, when the module
// is missing or cannot be loaded.
void jahrImDialogDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr);
void monatImDialogDrucken(QWidget* eltern, const calendar::Monatsblatt& monat);

// The module's file. The program looks where cmake --install puts it, relative to its own
// folder, and then beside itself, where the build tree has it. Programs outside those
// places (the tests) name it before a print.
[[nodiscard]] QString druckmodul();
void druckmodulVorgeben(const QString& datei);

}  // namespace druck
