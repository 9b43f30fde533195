#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"

class QListWidget;
class QPushButton;
class TKampagnenquelle;

// The campaign's events on a day, each with its line of the file: one changed through the
// event's dialog, or removed. The list follows the file, also when it changes elsewhere.
class TTagesereignisse : public QDialog {
  Q_OBJECT

 public:
  // In the players' view (sicht) the secret entries are not listed.
  TTagesereignisse(QWidget* eltern, calendar::Tagesnummer tag, TKampagnenquelle& kampagne,
                   campaign::Sicht sicht = campaign::Sicht::alles);

  // The selected event changed in its dialog, or removed.
  void aendern();
  void entfernen();

 private:
  // The line of an event listed, with its bytes as shown: a line changed since is not
  // overwritten.
  struct Gezeigt {
    int zeile;
    std::string inhalt;
    QString text;  // as listed
  };

  // The day's events as the campaign now has them, the selection kept on its line.
  void fuellen();
  // As wide as the widest entry, within the screen.
  void breiteAnpassen();
  // The method run as every event method is, its failures told over this dialog.
  void abgesichert(void (TTagesereignisse::*methode)());
  // The focus in the list, on its current entry (or on "Schließen" where it is empty).
  void fokusZurueck();
  [[nodiscard]] const Gezeigt* ausgewaehlt() const;

  calendar::Tagesnummer tag_;
  TKampagnenquelle& kampagne_;
  campaign::Sicht sicht_;
  QListWidget* liste_;
  QPushButton* aendern_;
  QPushButton* entfernen_;
  QPushButton* schliessen_ = nullptr;
  std::vector<Gezeigt> gezeigt_;
};
