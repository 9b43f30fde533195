#pragma once

#include <QObject>
#include <QString>

// The program's own modules (Qt plugins: printing), each loaded at its first use and kept
// for the rest of the run, so that the window starts without them.
namespace modul {

// A module's file: where cmake --install puts it, relative to the program's folder, else
// beside the program, where the build tree has it. Where neither is, the installed place,
// which a message then names.
[[nodiscard]] QString datei(const QString& installiert, const QString& daneben);

// What a failure says: what cannot be done ("Das Jahr kann nicht gedruckt werden") and
// which module it is ("Druckmodul").
struct Zweck {
  QString wasNicht;
  QString name;
};

// The module's object that offers the interface whose id is given. Throws, saying what
// cannot be done and naming the file, where the file is missing, is no module, offers
// another interface (a module of another build, which is then not loaded) or does not load.
QObject& laden(const QString& datei, const char* schnittstelle, const Zweck& zweck);

// The same, as the interface.
template <typename Schnittstelle>
Schnittstelle& laden(const QString& datei, const Zweck& zweck) {
  return *qobject_cast<Schnittstelle*>(&laden(datei, qobject_interface_iid<Schnittstelle*>(), zweck));
}

}  // namespace modul
