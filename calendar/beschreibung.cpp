#include "calendar/beschreibung.hpp"

namespace calendar {

std::string beschreibung(const TAdat& tag) {
  // Composed on the stack first: fmt::format of a compiled format grows the string piece
  // by piece, an allocation for each doubling; this way the string is allocated once.
  fmt::memory_buffer text;
  fmt::format_to(fmt::appender(text), FMT_COMPILE("{}\r\n{}\r\n{}"), Datumszeile{tag}, Feiertagszeile{tag},
                 Zyklenzeile{tag});
  return fmt::to_string(text);
}

}  // namespace calendar
