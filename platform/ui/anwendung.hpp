#pragma once

#include <QString>

namespace platform::ui {

// The application title of a program file: its name without the extension, the first
// letter as stored and the rest in lower case ("/opt/ZorvekDatum.bin" -> "Zorvekdatum").
QString titelVonProgramm(const QString& programmDatei);

// The title of the running program; message boxes carry it as their caption.
QString anwendungsTitel();

// Makes "Tahoma" available: the system's, else the free one Debian's fonts-wine ships.
// Without either, Qt falls back to a similar face. Call once the application exists.
void tahomaBereitstellen();

}  // namespace platform::ui
