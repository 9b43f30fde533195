// The sheet module: the month sheet and the campaign it shows, loaded when the sheet is
// first asked for.

#include "main/blattmodul.hpp"

#include <QObject>
#include <utility>

#include "main/monatsblatt.hpp"

class TBlattmodulImpl : public QObject, public TBlattmodul {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ZORVEK_BLATTMODUL_IID)
  Q_INTERFACES(TBlattmodul)

 public:
  TMonatsblattAnsicht* monatsblatt(QWidget* eltern, TMonatsblattAnsicht::Rueckrufe rueckrufe) override {
    return monatsblattErzeugen(eltern, std::move(rueckrufe));
  }
};

#include "blattmodul.moc"
