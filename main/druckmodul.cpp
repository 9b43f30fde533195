// The print module: Qt's print support and the printed year, loaded at the first print.

#include "main/druckmodul.hpp"

#include <QObject>

#include "main/jahresdruck.hpp"

class TDruckmodul : public QObject, public TJahresdrucker {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ZORVEK_JAHRESDRUCKER_IID)
  Q_INTERFACES(TJahresdrucker)

 public:
  void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr) override { druck::jahrDrucken(eltern, jahr); }
};

#include "druckmodul.moc"
