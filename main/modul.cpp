/*
 * Finds a plugin's file relative to the program's folder and loads it once, handing out its root
 * object. The metadata is checked before the instance is asked for, and each failure ends in an
 * exception with a German sentence. Only an object that loaded enters the table, so a failed
 * module is tried again at the next call.
 */
#include "main/modul.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QLatin1String>
#include <QObject>
#include <QPluginLoader>
#include <stdexcept>

#include "platform/ui/qtext.hpp"

namespace modul {

namespace {

[[noreturn]] void fehlschlag(const Zweck& zweck, const QString& grund) {
  throw std::runtime_error(
      platform::ui::alsText(QStringLiteral("%1: das %2 %3").arg(zweck.wasNicht, zweck.name, grund)));
}

}  // namespace

QString datei(const QString& installiert, const QString& daneben) {
  const QDir programm(QCoreApplication::applicationDirPath());
  const QString dort = programm.absoluteFilePath(installiert);
  const QString hier = programm.absoluteFilePath(daneben);
  // The file beside the program is taken only where it exists and the installed one does not.
  return QFileInfo::exists(dort) || !QFileInfo::exists(hier) ? QDir::cleanPath(dort) : hier;
}

QObject& laden(const QString& datei, const char* schnittstelle, const Zweck& zweck) {
  static QHash<QString, QObject*> geladen;
  QObject* objekt = geladen.value(datei);
  if (objekt == nullptr) {
    if (!QFileInfo::exists(datei)) {
      fehlschlag(zweck, QStringLiteral("%1 fehlt").arg(datei));
    }
    QPluginLoader lader(datei);  // its end leaves the module loaded
    // The id is read from the file: a module of another build is refused before any of its
    // code runs.
    const QJsonObject angaben = lader.metaData();
    if (angaben.isEmpty()) {
      fehlschlag(zweck, QStringLiteral("%1 ist kein Modul dieses Programms").arg(datei));
    }
    if (angaben.value(QStringLiteral("IID")).toString() != QLatin1String(schnittstelle)) {
      fehlschlag(zweck, QStringLiteral("%1 gehört zu einer anderen Fassung des Programms").arg(datei));
    }
    objekt = lader.instance();
    if (objekt == nullptr) {
      fehlschlag(zweck, QStringLiteral("%1 lässt sich nicht laden: %2").arg(datei, lader.errorString()));
    }
    geladen.insert(datei, objekt);
  }
  // Asked for a stored object too: a later call may name the same file with another interface id.
  if (objekt->qt_metacast(schnittstelle) == nullptr) {
    fehlschlag(zweck, QStringLiteral("%1 gehört zu einer anderen Fassung des Programms").arg(datei));
  }
  return *objekt;
}

}  // namespace modul
