#include "platform/ui/ereignis.hpp"

#include <exception>

#include "platform/konvertierung.hpp"
#include "platform/ui/meldungen.hpp"

namespace platform::ui {

void abgesichert(const std::function<void()>& methode) {
  try {
    methode();
  } catch (const EConvertError& fehler) {
    zeigeFehler(fehler.meldung());  // the text as typed, even with a NUL in it
  } catch (const std::exception& fehler) {
    zeigeFehler(fehler.what());
  } catch (...) {
    zeigeFehler("Unbekannter Fehler");
  }
}

}  // namespace platform::ui
