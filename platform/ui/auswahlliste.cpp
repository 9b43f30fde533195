#include "platform/ui/auswahlliste.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QSize>
#include <utility>

namespace platform::ui {

namespace {

// Watches a box for Return and Enter. The text field ignores the key after its own
// returnPressed, the key passes on to the box, and the box hands it to the text field again:
// caught at the box, it counts once. Keys in the open list go to the list's own window.
class EnterFilter : public QObject {
 public:
  EnterFilter(QComboBox& box, std::function<void()> aktion) : QObject(&box), aktion_(std::move(aktion)) {}

  bool eventFilter(QObject* /*ziel*/, QEvent* ereignis) override {
    // A shortcut override is a key event, too: the press alone acts.
    const auto* taste = ereignis->type() == QEvent::KeyPress ? dynamic_cast<const QKeyEvent*>(ereignis) : nullptr;
    if (taste == nullptr || (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter)) {
      return false;
    }
    aktion_();
    return true;
  }

 private:
  std::function<void()> aktion_;
};

}  // namespace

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

void beiEnterAusfuehren(QComboBox& box, std::function<void()> aktion) {
  box.installEventFilter(new EnterFilter(box, std::move(aktion)));  // owned by the box
}

void positionWaehlen(QComboBox& box, int position) {
  box.setCurrentIndex(position);
  if (QLineEdit* feld = box.lineEdit(); feld != nullptr) {
    feld->home(false);
  }
}

}  // namespace platform::ui
