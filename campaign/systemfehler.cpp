/*
 * Turns an error number into a German sentence by looking it up in a fixed table, and falls back
 * to the standard library's message for a number the table lacks. The number comes in as an
 * argument and errno is not read here, so a caller must save it before another call can overwrite
 * it.
 */
#include "campaign/systemfehler.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

namespace campaign {

namespace {

// The text is a view, which holds because the table fills it with string literals only.
struct Wortlaut {
  int nummer;
  std::string_view text;
};

// The errors opening, locking, writing, flushing and renaming a file in a folder can meet.
constexpr std::array<Wortlaut, 24> wortlaute{{
    {ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    {EACCES, "Keine Berechtigung"},
    {EPERM, "Die Operation ist nicht erlaubt"},
    {ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
    {EDQUOT, "Der zugewiesene Plattenplatz (Quota) ist erschöpft"},
    {EROFS, "Das Dateisystem ist nur lesbar"},
    {EIO, "Ein- oder Ausgabefehler"},
    {EISDIR, "Ist ein Verzeichnis"},
    {ENOTDIR, "Ist kein Verzeichnis"},
    {ELOOP, "Zu viele Ebenen aus symbolischen Verknüpfungen"},
    {ENAMETOOLONG, "Der Dateiname ist zu lang"},
    {EXDEV, "Umbenennen über Dateisystemgrenzen hinweg ist nicht möglich"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {ENOMEM, "Nicht genügend Hauptspeicher verfügbar"},
    {EBUSY, "Das Gerät oder die Ressource ist belegt"},
    {EFBIG, "Die Datei ist zu groß"},
    {ENOLCK, "Keine Sperren verfügbar"},
    {EINVAL, "Ungültiges Argument"},
    {EBADF, "Ungültiger Dateideskriptor"},
    {EEXIST, "Die Datei existiert bereits"},
    {EAGAIN, "Die Ressource ist zur Zeit nicht verfügbar"},
    {ESTALE, "Die Datei auf dem Netzlaufwerk ist nicht mehr gültig"},
    {ETXTBSY, "Die Datei ist in Benutzung"},
}};

}  // namespace

std::string systemfehler(int fehlernummer) {
  const auto* w = std::ranges::find(wortlaute, fehlernummer, &Wortlaut::nummer);
  if (w != wortlaute.end()) {
    return std::string(w->text);
  }
  // The number is kept in the text, because the message in brackets comes from the C++ library and
  // need not be German; 0 ends up here too, as no entry has it.
  return fmt::format("Systemfehler {} ({})", fehlernummer, std::generic_category().message(fehlernummer));
}

}  // namespace campaign
