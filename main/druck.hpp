#pragma once

#include <QString>

#include "calendar/kalender.hpp"

class QWidget;
class TKampagnenquelle;

// Printing from the window, through the print module (main/druckmodul.hpp), loaded at the
// first print.
namespace druck {

// Qt's print dialog for a year, or for the month of a day, with the campaign's entries on
// their days, its day marked and its file's name in the heading; prints when the user
// confirms. Prints are handed to players: secret entries go on paper only with
// mitGeheimen. Throws, naming the module's file, when the module is missing or cannot be
// loaded, and with the reason when the campaign's file cannot be read.
void jahrImDialogDrucken(QWidget* eltern, int jahr, calendar::Aera aera, TKampagnenquelle& kampagne,
                         bool mitGeheimen = false);
void monatImDialogDrucken(QWidget* eltern, calendar::Tagesnummer tagImMonat, TKampagnenquelle& kampagne,
                          bool mitGeheimen = false);

// The module's file. The program looks where cmake --install puts it, relative to its own
// folder, and then beside itself, where the build tree has it. Programs outside those
// places (the tests) name it before a print.
[[nodiscard]] QString druckmodul();
void druckmodulVorgeben(const QString& datei);

}  // namespace druck
