// zorvekdatum: the Aventurian date calculator's window. Closing it ends the program.

#include <QApplication>

#include "main/hauptf.hpp"
#include "platform/ui/anwendung.hpp"

int main(int argc, char* argv[]) {
  const QApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  ThauptF hauptF;
  QApplication::setWindowIcon(hauptF.windowIcon());
  hauptF.show();
  return QApplication::exec();
}
