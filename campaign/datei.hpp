#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "grammar/umgebung.hpp"
#include "platform/wert_oder_fehler.hpp"

// The campaign file on disk: read, and changed safely. A change takes an exclusive lock on
// "<datei>.lock" beside the file, reads it, changes only its own line, writes the whole text
// to a new file in the same folder, flushes it, renames it over the old one and flushes the
// folder: a crash, a full disk or a second writer leaves the old file or the new one, never
// a torn one, and no writer loses another's change. A file that is a symbolic link is
// changed where it points and keeps its mode (and its owner, where the process may).
namespace campaign {

// Why something could not be done, in German for a person: the input (a line that is no
// entry, a line number that is none) or the file (with the system's reason).
struct Fehlschlag {
  enum class Art : std::uint8_t { eingabe, datei };
  Art art;
  std::string grund;
  friend bool operator==(const Fehlschlag&, const Fehlschlag&) = default;
};

template <typename Wert>
using Ergebnis = platform::WertOderFehler<Wert, Fehlschlag>;

// The steps of writing where a test may stop the process or fail the step.
enum class Schritt : std::uint8_t {
  geschrieben,     // after each write call into the new file
  vorFsync,        // the new file is written, not yet flushed
  vorUmbenennen,   // flushed, not yet renamed over the old one
  nachUmbenennen,  // renamed, the folder not yet flushed
};

// Called at each step: 0 goes on, an error number fails the step as if the system had
// answered it (ENOSPC: the disk is full).
using Naht = std::function<int(Schritt)>;

class Kampagnendatei {
 public:
  explicit Kampagnendatei(std::filesystem::path pfad, grammar::Umgebung umgebung, Naht naht = {});

  [[nodiscard]] const std::filesystem::path& pfad() const { return pfad_; }

  // The campaign as the file holds it; an empty one where there is no file.
  [[nodiscard]] Ergebnis<Kampagne> laden() const;

  // The line, when it reads as an entry, as the file's new last line: its number.
  [[nodiscard]] Ergebnis<int> hinzufuegen(std::string_view zeile) const;

  // The entry on that line goes; a line that is no entry is refused, saying what it is.
  // With the line's bytes as the caller saw them, a line changed since is refused too.
  [[nodiscard]] Ergebnis<int> entfernen(int zeile, std::optional<std::string_view> erwartet = std::nullopt) const;

  // The entry on that line gives way to another, in its place; refused as entfernen and
  // hinzufuegen refuse.
  [[nodiscard]] Ergebnis<int> ersetzen(int zeile, std::string_view neu,
                                       std::optional<std::string_view> erwartet = std::nullopt) const;

  // The campaign's day, written as "3. Rondra 1040 BF" into its line, or into a new line
  // after the comments the file begins with: that line's number.
  [[nodiscard]] Ergebnis<int> tagSetzen(calendar::Tagesnummer tag) const;

  // The campaign's day so many days on (or back), read and written under one lock, so that
  // no other change of it comes between: the day it was, the day it is, its line.
  struct Tageswechsel {
    calendar::Tagesnummer von;
    calendar::Tagesnummer nach;
    int zeile;
  };
  [[nodiscard]] Ergebnis<Tageswechsel> tagVerschieben(int tage) const;

 private:
  struct Neu {
    Text text;
    int zeile = 0;
  };
  using Aenderer = std::function<Ergebnis<Neu>(const Kampagne&)>;
  // Why the line is no entry to be written; none where it is one.
  [[nodiscard]] std::optional<Fehlschlag> keinEintrag(std::string_view zeile) const;
  [[nodiscard]] Ergebnis<int> aendern(const Aenderer& aenderer) const;
  // The text with the day in its line, or in a new line after the comments it begins with.
  static Ergebnis<Neu> mitKampagnentag(const Kampagne& k, calendar::Tagesnummer tag);

  std::filesystem::path pfad_;
  grammar::Umgebung umgebung_;
  Naht naht_;
};

}  // namespace campaign
