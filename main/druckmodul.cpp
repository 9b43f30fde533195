// The print module: Qt's print support, the printed year and the printed month, loaded at
// the first print.

#include "main/druckmodul.hpp"

#include <QObject>

#include "main/jahresdruck.hpp"
#include "main/monatsdruck.hpp"

class TDruckmodul : public QObject, public TDrucker {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ZORVEK_DRUCKER_IID)
  Q_INTERFACES(TDrucker)

 public:
  void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr,
                   const druck::Kampagnenangaben& kampagne) override {
    druck::jahrDrucken(eltern, jahr, kampagne);
  }
  void monatDrucken(QWidget* eltern, const calendar::Monatsblatt& monat,
                    const druck::Kampagnenangaben& kampagne) override {
    druck::monatDrucken(eltern, monat, kampagne);
  }
};

#include "druckmodul.moc"
