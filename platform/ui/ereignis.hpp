#pragma once

#include <QObject>
#include <functional>

namespace platform::ui {

// Runs one event method of a window. No exception leaves it: an error ends the method
// where it was raised, what was done before stays done, the default error display shows
// the message, and the window goes on as before.
void abgesichert(const std::function<void()>& methode);

// Binds a signal to an event method of a window, run through abgesichert.
template <typename Sender, typename Signal, typename Fenster>
void verbinde(Sender* sender, Signal signal, Fenster* fenster, void (Fenster::*methode)()) {
  QObject::connect(sender, signal, fenster,
                   [fenster, methode] { abgesichert([fenster, methode] { (fenster->*methode)(); }); });
}

}  // namespace platform::ui
