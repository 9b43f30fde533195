/*
 * Derives the application's title from its program file's path and registers Tahoma font files
 * with Qt, for this process alone, where no such family is installed.
 */
#include "platform/ui/anwendung.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace platform::ui {

QString titelVonProgramm(const QString& programmDatei) {
  // Only the last extension goes: "Ab.Cd.bin" gives "Ab.Cd", in the end "Ab.cd".
  QString name = QFileInfo(programmDatei).completeBaseName();
  // front() below needs a character; "/opt/.bin" leaves none.
  if (name.isEmpty()) {
    return name;
  }
  return name.front() + name.mid(1).toLower();
}

QString anwendungsTitel() { return titelVonProgramm(QCoreApplication::applicationFilePath()); }

void tahomaBereitstellen() {
  static const QString familie = QStringLiteral("Tahoma");
  if (QFontDatabase::families().contains(familie, Qt::CaseInsensitive)) {
    return;
  }
  static constexpr std::array dateien{"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};
  for (const char* datei : dateien) {
    // Checked singly, so one missing file does not keep the other from loading.
    if (QFile::exists(QString::fromLatin1(datei))) {
      QFontDatabase::addApplicationFont(QString::fromLatin1(datei));
    }
  }
}

}  // namespace platform::ui
