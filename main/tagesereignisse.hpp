#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "calendar/kalender.hpp"

class QListWidget;
class QPushButton;
class TKampagnenquelle;

// The campaign's events on a day, each with its line of the file: one changed through the
// event's dialog, or removed. The list follows the file, also when it changes elsewhere.
class TTagesereignisse : public QDialog {
  Q_OBJECT

 public:
  TTagesereignisse(QWidget* eltern, calendar::Tagesnummer tag, TKampagnenquelle& kampagne);

  // The selected event changed in its dialog, or removed.
  void aendern();
  void entfernen();

 private:
  // The line of an event listed, with its bytes as shown: a line changed since is not
  // overwritten.
  struct Gezeigt {
    int zeile;
    std::string inhalt;
  };

  // The day's events as the campaign now has them, the selection kept on its line.
  void fuellen();
  [[nodiscard]] const Gezeigt* ausgewaehlt() const;

  calendar::Tagesnummer tag_;
  TKampagnenquelle& kampagne_;
  QListWidget* liste_;
  QPushButton* aendern_;
  QPushButton* entfernen_;
  std::vector<Gezeigt> gezeigt_;
};
