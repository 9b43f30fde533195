#include "platform/ui/ereignis.hpp"

#include <exception>

#include "platform/ui/meldungen.hpp"

namespace platform::ui {

void abgesichert(const std::function<void()>& methode) {
  try {
    methode();
  } catch (const std::exception& fehler) {  // EConvertError above all
    zeigeFehler(fehler.what());
  } catch (...) {
    zeigeFehler("Unbekannter Fehler");
  }
}

}  // namespace platform::ui
