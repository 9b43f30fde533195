#include "platform/ui/sprache.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace platform::ui {

bool qtUebersetzungLaden(QCoreApplication& anwendung) {
  auto uebersetzer = std::make_unique<QTranslator>();
  // QLocale() is the user's locale (LC_ALL, LC_MESSAGES, LANG, and LANGUAGE's list); load()
  // tries each of its languages in turn, "qtbase_de_DE.qm" then "qtbase_de.qm".
  if (!uebersetzer->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  // The application owns it from here: it must live as long as its texts are looked up.
  uebersetzer->setParent(&anwendung);
  return QCoreApplication::installTranslator(uebersetzer.release());
}

}  // namespace platform::ui
