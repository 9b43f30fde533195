#include "main/druck.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <stdexcept>

#include "main/druckmodul.hpp"
#include "platform/ui/qtext.hpp"

namespace druck {

namespace {

QString& vorgegebenesModul() {
  static QString datei;
  return datei;
}

[[noreturn]] void nichtDruckbar(const QString& grund) {
  throw std::runtime_error(
      platform::ui::alsText(QStringLiteral("Das Jahr kann nicht gedruckt werden: das Druckmodul %1").arg(grund)));
}

// The module of that file, loaded at its first use; it stays for the rest of the run.
TJahresdrucker& jahresdrucker(const QString& datei) {
  static QHash<QString, TJahresdrucker*> geladen;
  if (TJahresdrucker* drucker = geladen.value(datei)) {
    return *drucker;
  }
  if (!QFileInfo::exists(datei)) {
    nichtDruckbar(QStringLiteral("%1 fehlt").arg(datei));
  }
  QPluginLoader lader(datei);  // its end leaves the module loaded
  auto* drucker = qobject_cast<TJahresdrucker*>(lader.instance());
  if (drucker == nullptr) {
    nichtDruckbar(QStringLiteral("%1 lässt sich nicht laden: %2").arg(datei, lader.errorString()));
  }
  geladen.insert(datei, drucker);
  return *drucker;
}

}  // namespace

QString druckmodul() {
  if (!vorgegebenesModul().isEmpty()) {
    return vorgegebenesModul();
  }
  const QDir programm(QCoreApplication::applicationDirPath());
  const QString installiert = programm.absoluteFilePath(QStringLiteral(ZORVEK_DRUCKMODUL_INSTALLIERT));
  const QString daneben = programm.absoluteFilePath(QStringLiteral(ZORVEK_DRUCKMODUL_DATEI));
  // Where neither is, the message names the place of the installed one.
  return QFileInfo::exists(installiert) || !QFileInfo::exists(daneben) ? QDir::cleanPath(installiert) : daneben;
}

void druckmodulVorgeben(const QString& datei) { vorgegebenesModul() = datei; }

void jahrImDialogDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr) {
  jahresdrucker(druckmodul()).jahrDrucken(eltern, jahr);
}

}  // namespace druck
