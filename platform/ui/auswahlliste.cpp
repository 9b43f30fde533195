#include "platform/ui/auswahlliste.hpp"

#include <QSize>

namespace platform::ui {

void eingabelisteEinrichten(QComboBox& box, int eintragshoehe) {
  box.setInsertPolicy(QComboBox::NoInsert);
  // Inline completion would change the text without a change event.
  box.setCompleter(nullptr);
  if (QLineEdit* feld = box.lineEdit(); feld != nullptr) {
    // Screen readers name a box that one can type into by its text field.
    feld->setAccessibleName(box.accessibleName());
    // The current item follows the text, read as it stands (a slot run before this one may
    // have changed it again). The item's text is that text: the text and the cursor stay.
    QObject::connect(feld, &QLineEdit::textChanged, &box, [&box] {
      if (const int position = gewaehltePosition(box); position >= 0 && position != box.currentIndex()) {
        box.setCurrentIndex(position);
      }
    });
    // Choosing leaves the cursor at the end: a text wider than the box would show its tail.
    QObject::connect(&box, &QComboBox::activated, feld, [feld] { feld->home(false); });
  }
  for (int i = 0; i < box.count(); ++i) {
    box.setItemData(i, QSize(0, eintragshoehe), Qt::SizeHintRole);
  }
}

int gewaehltePosition(const QComboBox& box) { return box.findText(box.currentText()); }

void positionWaehlen(QComboBox& box, int position) {
  box.setCurrentIndex(position);
  if (QLineEdit* feld = box.lineEdit(); feld != nullptr) {
    feld->home(false);
  }
}

}  // namespace platform::ui
