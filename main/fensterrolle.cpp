#include "main/fensterrolle.hpp"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* fensterZugang(const QString& klasse, QObject* objekt) {
  if (klasse != QLatin1String("ThauptF") && klasse != QLatin1String("TMonatsblatt")) {
    return nullptr;
  }
  auto* fenster = qobject_cast<QWidget*>(objekt);
  return fenster != nullptr && fenster->isWindow() ? new QAccessibleWidget(fenster, QAccessible::Window) : nullptr;
}

// Before the first window is made: an interface once made stays the window's.
void frueh() { fensterrolle::anmelden(); }
Q_CONSTRUCTOR_FUNCTION(frueh)

}  // namespace

namespace fensterrolle {

void anmelden() { QAccessible::installFactory(fensterZugang); }

}  // namespace fensterrolle
