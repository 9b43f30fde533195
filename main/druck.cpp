#include "main/druck.hpp"

#include "main/druckmodul.hpp"
#include "main/modul.hpp"

namespace druck {

namespace {

QString& vorgegebenesModul() {
  static QString datei;
  return datei;
}

TDrucker& drucker(const QString& wasNicht) {
  return modul::laden<TDrucker>(druckmodul(), {wasNicht, QStringLiteral("Druckmodul")});
}

}  // namespace

QString druckmodul() {
  if (!vorgegebenesModul().isEmpty()) {
    return vorgegebenesModul();
  }
  return modul::datei(QStringLiteral(ZORVEK_DRUCKMODUL_INSTALLIERT), QStringLiteral(ZORVEK_DRUCKMODUL_DATEI));
}

void druckmodulVorgeben(const QString& datei) { vorgegebenesModul() = datei; }

void jahrImDialogDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr) {
  drucker(QStringLiteral("Das Jahr kann nicht gedruckt werden")).jahrDrucken(eltern, jahr);
}

void monatImDialogDrucken(QWidget* eltern, const calendar::Monatsblatt& monat) {
  drucker(QStringLiteral("Der Monat kann nicht gedruckt werden")).monatDrucken(eltern, monat);
}

}  // namespace druck
