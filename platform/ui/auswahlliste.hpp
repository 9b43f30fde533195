#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "platform/ui/ereignis.hpp"

// A combo box as the window uses it: a text field with a list of items.
namespace platform::ui {

// Sets up an editable box as a list the user may also type into: typed text stays as typed (no
// completion, nothing added to the list), every item is eintragshoehe pixels high, and
// the text field carries the box's accessible name. A text that names an item makes it
// the current item, so that Up, Down and the mouse wheel step on from there; an item
// chosen from the list or by a key shows its text from the start.
void eingabelisteEinrichten(QComboBox& box, int eintragshoehe);

// The selected position: the index of the item whose text equals the box's text exactly,
// -1 when none does.
int gewaehltePosition(const QComboBox& box);

// Selects an item from code: the box then shows its text from the start, whatever was
// typed into it. Raises no change event.
void positionWaehlen(QComboBox& box, int position);

// The change event: the user chose an item or edited the text. Selections made by code
// do not raise it.
template <typename Fenster>
void beiAenderung(QComboBox* box, Fenster* fenster, void (Fenster::*methode)()) {
  verbinde(box, &QComboBox::activated, fenster, methode);
  if (QLineEdit* feld = box->lineEdit()) {
    verbinde(feld, &QLineEdit::textEdited, fenster, methode);
  }
}

// Runs the action on Return or Enter in the box, once, whether the key reaches the box or
// its text field. The key then does nothing else; in the open list it only chooses.
void beiEnterAusfuehren(QComboBox& box, std::function<void()> aktion);

// Enter in the box runs an event method of its window.
template <typename Fenster>
void beiEnter(QComboBox* box, Fenster* fenster, void (Fenster::*methode)()) {
  beiEnterAusfuehren(*box, [fenster, methode] { abgesichert([fenster, methode] { (fenster->*methode)(); }); });
}

// After every change of the box's text, however it came: typed, chosen, set by code or by
// an accessibility client. The action runs once the method that changed the text is done,
// so that a method writing several boxes is seen as a whole. This is no change event and
// raises none; what runs here may set a text in turn only when that text leaves it nothing
// more to do (no loop).
template <typename Ziel, typename Aktion>
void nachTextaenderung(QComboBox* box, Ziel* ziel, Aktion aktion) {
  if (QLineEdit* feld = box->lineEdit()) {
    QObject::connect(
        feld, &QLineEdit::textChanged, ziel, [aktion] { abgesichert(aktion); }, Qt::QueuedConnection);
  }
}

}  // namespace platform::ui
