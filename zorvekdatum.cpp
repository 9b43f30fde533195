// zorvekdatum: the Aventurian date calculator's window. Closing it ends the program.

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "main/hauptf.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/sprache.hpp"
#include "zorvek/version.hpp"

namespace {

constexpr int exitAufruf = 2;

constexpr const char* hilfetext =
    "Aufruf: zorvekdatum [OPTION]\n"
    "\n"
    "Zorvek Datums- und Madaphasen-Rechner: rechnet zwischen dem irdischen und dem\n"
    "Aventurischen Kalender und beschreibt jeden Aventurischen Tag. Ohne Argument\n"
    "öffnet zorvekdatum sein Fenster.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "  --version      die Version zeigen\n"
    "\n"
    "Exit-Status: 0 wenn alles gelang, 2 bei falschem Aufruf.\n";

void schreibe(std::FILE* ziel, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  // Nowhere is left to report a failed write to.
  static_cast<void>(std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), ziel));
}

// Reads the arguments before the application exists: --help and --version need no display,
// and every other argument (Qt's own -platform and the like included) is refused. The exit
// status when the program ends here, or none when the window is to open.
std::optional<int> aufrufPruefen(int argc, char** argv) {
  QStringList argumente;
  for (int i = 0; i < argc; ++i) {
    argumente << QString::fromLocal8Bit(argv[i]);
  }
  QCommandLineParser parser;
  const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(hilfe);
  parser.addOption(version);

  if (!parser.parse(argumente) || !parser.positionalArguments().isEmpty()) {
    // Named as typed ("-platform", not the parser's "p"): the first argument it does not know.
    const auto bekannt = [](const QString& argument) {
      return argument == u"-h" || argument == u"--help" || argument == u"--version" || argument == u"--";
    };
    const auto fremd = std::find_if_not(argumente.cbegin() + 1, argumente.cend(), bekannt);
    const QString name = fremd == argumente.cend() ? QString() : *fremd;
    const QString fehler = name.startsWith(u'-') && name.size() > 1
                               ? QStringLiteral("unbekannte Option „%1“").arg(name)
                               : QStringLiteral("unerwartetes Argument „%1“").arg(name);
    schreibe(stderr, QStringLiteral("zorvekdatum: %1\nzorvekdatum --help zeigt, wie es geht.\n").arg(fehler));
    return exitAufruf;
  }
  if (parser.isSet(hilfe)) {
    schreibe(stdout, QString::fromUtf8(hilfetext));
    return 0;
  }
  if (parser.isSet(version)) {
    schreibe(stdout, QStringLiteral("zorvekdatum %1\n").arg(QString::fromUtf8(zorvek::version)));
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Without arguments there is nothing to read: the parser's code stays out of the memory of
  // the usual start.
  if (const auto ende = argc > 1 ? aufrufPruefen(argc, argv) : std::nullopt) {
    return *ende;
  }
  QApplication::setApplicationVersion(QString::fromUtf8(zorvek::version));
  // The desktop entry's name: the task bar finds its entry and icon, Wayland its app id.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(zorvek::anwendungsId));
  QApplication anwendung(argc, argv);
  platform::ui::qtUebersetzungLaden(anwendung);
  platform::ui::tahomaBereitstellen();
  ThauptF hauptF;
  QApplication::setWindowIcon(hauptF.windowIcon());
  hauptF.show();
  return QApplication::exec();
}
