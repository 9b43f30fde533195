#pragma once

class QCoreApplication;

namespace platform::ui {

// Loads Qt's own translations (qtbase_*.qm, Debian's qt6-translations-l10n) for the user's
// language, so that context menus and standard buttons speak it; English where none fits.
// The translator belongs to the application. True when a translation was loaded.
bool qtUebersetzungLaden(QCoreApplication& anwendung);

}  // namespace platform::ui
