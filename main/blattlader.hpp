#pragma once

#include <QString>
#include <functional>

#include "main/blattmodul.hpp"

// The month sheet for the main window, from its module (main/blattmodul.hpp), loaded when
// the sheet is first asked for.
namespace blattlader {

// A new sheet over the main window, owned by the caller. Throws, naming the module's file,
// when the module is missing or cannot be loaded.
[[nodiscard]] TMonatsblattAnsicht* erzeugen(QWidget* eltern, TMonatsblattAnsicht::Rueckrufe rueckrufe);

// The module's file, found as the print module's is; programs outside the usual places
// name it.
[[nodiscard]] QString blattmodul();
void blattmodulVorgeben(const QString& datei);

// A program that links the sheet itself (the window tests) makes its sheets so instead;
// an empty one goes back to the module.
using Fabrik = std::function<TMonatsblattAnsicht*(QWidget*, TMonatsblattAnsicht::Rueckrufe)>;
void fabrikVorgeben(Fabrik fabrik);

}  // namespace blattlader
