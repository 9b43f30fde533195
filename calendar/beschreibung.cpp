#include "calendar/beschreibung.hpp"

namespace calendar {

std::string beschreibung(const TAdat& tag) {
  return fmt::format(FMT_COMPILE("{}\r\n{}\r\n{}"), Datumszeile{tag}, Feiertagszeile{tag}, Zyklenzeile{tag});
}

}  // namespace calendar
