// The references for the window's start-up: a bare Qt window, nothing in it, of the size and
// with the title given on the command line (the start-up benchmark passes the main window's);
// given a text and a place, one label showing it in the default font, the least a window with
// text must do.
//
//     leeres_fenster WIDTH HEIGHT TITLE [X Y TEXT]

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdio>
#include <span>
#include <string>

int main(int argc, char* argv[]) {
  const std::span argumente(argv, static_cast<std::size_t>(argc));
  if (argumente.size() != 4 && argumente.size() != 7) {
    (void)std::fputs("usage: leeres_fenster WIDTH HEIGHT TITLE [X Y TEXT]\n", stderr);
    return 2;
  }
  const QApplication anwendung(argc, argv);
  QWidget fenster;
  fenster.setFixedSize(std::stoi(argumente[1]), std::stoi(argumente[2]));
  fenster.setWindowTitle(QString::fromUtf8(argumente[3]));
  if (argumente.size() == 7) {
    auto* zeile = new QLabel(QString::fromUtf8(argumente[6]), &fenster);  // owned by the window
    zeile->move(std::stoi(argumente[4]), std::stoi(argumente[5]));
  }
  fenster.show();
  return QApplication::exec();
}
