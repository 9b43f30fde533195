#include "platform/ui/auswahlliste.hpp"

#include <QSize>

namespace platform::ui {

void eingabelisteEinrichten(QComboBox& box, int eintragshoehe) {
  box.setInsertPolicy(QComboBox::NoInsert);
  // Inline completion would change the text without a change event.
  box.setCompleter(nullptr);
  // Screen readers name a box that one can type into by its text field.
  if (QLineEdit* feld = box.lineEdit(); feld != nullptr) {
    feld->setAccessibleName(box.accessibleName());
  }
  for (int i = 0; i < box.count(); ++i) {
    box.setItemData(i, QSize(0, eintragshoehe), Qt::SizeHintRole);
  }
}

int gewaehltePosition(const QComboBox& box) { return box.findText(box.currentText()); }

void positionWaehlen(QComboBox& box, int position) { box.setCurrentIndex(position); }

}  // namespace platform::ui
