// A reference for the window's start-up: the stored form of the main window (main/hauptf.ui,
// its controls, fonts and icon, Tahoma made available as the program does), showing one
// description and nothing else: no reckoning, no actions, no month sheet. What the window
// needs beyond it is the program's own.
//
//     nur_formular

#include <QApplication>
#include <QWidget>

#include "platform/ui/anwendung.hpp"
#include "ui_hauptf.h"

int main(int argc, char* argv[]) {
  const QApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  QWidget fenster;
  Ui::ThauptF form;
  form.setupUi(&fenster);
  form.adatL->setText(QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall\r\n\r\n(Aves, Kor, Marbo, Kelch)"));
  form.adatL->adjustSize();
  fenster.show();
  return QApplication::exec();
}
