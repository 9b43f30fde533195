#include "main/druck.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <stdexcept>

#include "main/druckmodul.hpp"
#include "platform/ui/qtext.hpp"

namespace druck {

namespace {

QString& vorgegebenesModul() {
  static QString datei;
  return datei;
}

// The module once loaded: it stays for the rest of the run.
TJahresdrucker& jahresdrucker() {
  static QPluginLoader lader;
  if (!lader.isLoaded()) {
    const QString datei = druckmodul();
    lader.setFileName(datei);
    if (datei.isEmpty() || !lader.load()) {
      const QString grund = datei.isEmpty() ? QStringLiteral("nicht gefunden") : lader.errorString();
      throw std::runtime_error(platform::ui::alsText(
          QStringLiteral("Das Jahr kann nicht gedruckt werden: das Druckmodul fehlt (%1)").arg(grund)));
    }
  }
  auto* drucker = qobject_cast<TJahresdrucker*>(lader.instance());
  if (drucker == nullptr) {
    throw std::runtime_error(platform::ui::alsText(
        QStringLiteral("Das Jahr kann nicht gedruckt werden: %1 ist kein Druckmodul dieses Programms")
            .arg(lader.fileName())));
  }
  return *drucker;
}

}  // namespace

QString druckmodul() {
  if (!vorgegebenesModul().isEmpty()) {
    return vorgegebenesModul();
  }
  const QDir programm(QCoreApplication::applicationDirPath());
  for (const QString& ort : {QStringLiteral(ZORVEK_DRUCKMODUL_INSTALLIERT), QStringLiteral(ZORVEK_DRUCKMODUL_DATEI)}) {
    if (const QFileInfo datei(programm.filePath(ort)); datei.exists()) {
      return datei.canonicalFilePath();
    }
  }
  return {};
}

void druckmodulVorgeben(const QString& datei) { vorgegebenesModul() = datei; }

void jahrImDialogDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr) {
  jahresdrucker().jahrDrucken(eltern, jahr);
}

}  // namespace druck
