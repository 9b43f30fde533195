/*
 * Makes month sheets through a preset factory or, without one, through the module whose file
 * blattmodul() names. Both presets are kept for the whole process, so they affect only the calls
 * of erzeugen that come after them.
 */
#include "main/blattlader.hpp"

#include <utility>

#include "main/modul.hpp"

namespace blattlader {

namespace {

QString& vorgegebenesModul() {
  static QString datei;
  return datei;
}

Fabrik& vorgegebeneFabrik() {
  static Fabrik fabrik;
  return fabrik;
}

}  // namespace

TMonatsblattAnsicht* erzeugen(QWidget* eltern, TMonatsblattAnsicht::Rueckrufe rueckrufe) {
  if (vorgegebeneFabrik()) {
    return vorgegebeneFabrik()(eltern, std::move(rueckrufe));
  }
  return modul::laden<TBlattmodul>(
             blattmodul(), {QStringLiteral("Das Monatsblatt kann nicht geöffnet werden"), QStringLiteral("Blattmodul")})
      .monatsblatt(eltern, std::move(rueckrufe));
}

QString blattmodul() {
  if (!vorgegebenesModul().isEmpty()) {
    return vorgegebenesModul();
  }
  return modul::datei(QStringLiteral(ZORVEK_BLATTMODUL_INSTALLIERT), QStringLiteral(ZORVEK_BLATTMODUL_DATEI));
}

// An empty name undoes the preset, since blattmodul() then asks modul::datei again.
void blattmodulVorgeben(const QString& datei) { vorgegebenesModul() = datei; }

void fabrikVorgeben(Fabrik fabrik) { vorgegebeneFabrik() = std::move(fabrik); }

}  // namespace blattlader
