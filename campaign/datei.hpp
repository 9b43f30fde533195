#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/fehlschlag.hpp"
#include "campaign/kampagne.hpp"
#include "grammar/umgebung.hpp"

// The campaign file on disk: read, and changed safely. Only a regular file is a campaign,
// and only one its user may write is changed. A change locks the file itself (and, once it
// has the lock, makes sure the path still names the file it locked), reads it, changes only
// its own line, writes the whole text to a new file ".NAME.XXXXXX" in the same folder,
// flushes it, renames it over the old one and flushes the folder: a crash, a full disk or a
// second writer leaves the old file or the new one, never a torn one, and no writer loses
// another's change. Nothing stays beside the file: a writer holding the lock removes the new
// files a writer that died left. A file that is a symbolic link is changed where it points
// and keeps its mode and, where the writer may keep it, its owner.
namespace campaign {

// The largest campaign file read: far above any campaign kept by hand (10,000 entries are
// some 400 KiB), low enough that reading one never takes the machine's memory.
inline constexpr std::size_t groessteDatei = std::size_t{64} << 20U;

// A change made: the number of the line it wrote (or removed), that line as it was where
// it replaced or removed one, whether it created the file, and what else the user should
// know of it (the file now belongs to them; a crash of the system may still lose it).
struct Aenderung {
  // What it did to its line.
  enum class Wie : std::uint8_t { eingefuegt, ersetzt, entfernt };
  int zeile = 0;
  std::string vorher;
  bool angelegt = false;
  std::vector<Hinweis> hinweise;
  // Why the players' calendar file the campaign names could not be written after it; the
  // change itself is made.
  std::optional<Fehlschlag> kalenderdatei;
  Wie wie = Wie::ersetzt;
  std::string nachher;  // the line as it wrote it; empty where it removed one
  // Where it removed a line, the bytes that went (the line with its break, or the break
  // before a last line without one) and those that came in their place, their place
  // counted from the start of the line before (and that line's text): undone, exactly
  // those bytes come back where the lines around are still the same.
  std::string weg;
  std::string hin;
  std::size_t abstand = 0;
  std::string davor;
};

// Writes a piece of the players' calendar file; false where the write failed, and no more
// pieces should come.
using Kalenderstueck = std::function<bool(std::string_view)>;
// The bytes of the players' calendar file, handed to their argument piece by piece as they
// are made: a large campaign's two years are megabytes, never held whole.
using Kalenderquelle = std::function<void(const Kalenderstueck&)>;
// The iCalendar text of the players' calendar file for a campaign as a change left it, the
// day it is written around given (the campaign's day, else today), handed to stueck piece
// by piece: made above this library, which knows no iCalendar.
using Kalendertext = std::function<void(const Kampagne&, calendar::Tagesnummer tag, const Kalenderstueck& stueck)>;

// The steps of a change where a test may stop the process or fail the step.
enum class Schritt : std::uint8_t {
  gesperrt,        // each time the lock is had, before the path is checked to still name the file
  geschrieben,     // after each write call into the new file
  vorFsync,        // the new file is written, not yet flushed
  vorUmbenennen,   // flushed, not yet renamed over the old one
  nachUmbenennen,  // renamed, the folder not yet flushed
};

// Called at each step: 0 goes on, an error number fails the step as if the system had
// answered it (ENOSPC: the disk is full).
using Naht = std::function<int(Schritt)>;

// The bytes as a small file's whole new text, written as a change writes the campaign (a
// new file beside it, flushed, renamed over it, the folder flushed): a crash leaves the old
// text or the new one. A file there keeps its mode; a new one is its user's alone. No lock:
// the last writer's text is the file's. What the user should know of it, or why it failed.
Ergebnis<std::vector<Hinweis>> ganzSchreiben(const std::filesystem::path& pfad, std::string_view bytes);

// Why a line is no entry to be written (a line that does not read as one, a comment, the
// campaign's day, a control character); none where it is one. What every change that
// writes an entry refuses, asked before the change is made.
std::optional<Fehlschlag> keinEintrag(std::string_view zeile, const grammar::Umgebung& umgebung);

// True where the line, as written and shown, is the line seen: the same WANN and TEXT
// with any blanks around them, or the same bytes but for blanks at its ends.
bool istDieZeile(std::string_view zeile, std::string_view gesehen);

// The players' calendar file a campaign names: its line's path, relative to the folder of
// the campaign file (the file it is, where that is a symbolic link) unless absolute.
std::filesystem::path kalenderpfad(const Kampagne& kampagne, const std::filesystem::path& kampagnendatei);

// The bytes of text as the whole new text of the file at pfad, written as a change writes
// the campaign: into a new file beside it, flushed, renamed over it, the folder flushed, so
// that a reader finds the old text or the new one. A symbolic link is followed; the file
// keeps its mode, a new one is readable by everyone. Only a file that is no file yet or an
// iCalendar file (it begins with BEGIN:VCALENDAR) is replaced, so that a mistyped path
// never overwrites another file with a calendar.
Ergebnis<std::vector<Hinweis>> kalenderErsetzen(const std::filesystem::path& pfad, const Kalenderquelle& text,
                                                const Naht& naht = {});

class Kampagnendatei {
 public:
  explicit Kampagnendatei(std::filesystem::path pfad, grammar::Umgebung umgebung, Naht naht = {});

  [[nodiscard]] const std::filesystem::path& pfad() const { return pfad_; }

  // The campaign as the file holds it; an empty one where there is no file.
  [[nodiscard]] Ergebnis<Kampagne> laden() const;

  // The line, when it reads as an entry, as the file's new last line.
  [[nodiscard]] Ergebnis<Aenderung> hinzufuegen(std::string_view zeile) const;

  // The entry on that line, or the line that cannot be read, goes; any other line is
  // refused, saying what it is. With the line as the caller saw it, a line changed since is
  // refused too.
  [[nodiscard]] Ergebnis<Aenderung> entfernen(int zeile, std::optional<std::string_view> gesehen = std::nullopt) const;

  // The entry on that line gives way to another, in its place; refused as entfernen and
  // hinzufuegen refuse.
  [[nodiscard]] Ergebnis<Aenderung> ersetzen(int zeile, std::string_view neu,
                                             std::optional<std::string_view> gesehen = std::nullopt) const;

  // The campaign's day, written as "3. Rondra 1040 BF" into its line, or into a new line
  // after the comments the file begins with. A line meant to set it that cannot be read is
  // never rewritten: the change is refused, naming it (but for one with nothing after its
  // colon, which is filled in).
  [[nodiscard]] Ergebnis<Aenderung> tagSetzen(calendar::Tagesnummer tag) const;

  // The campaign's day so many days on (or back), read and written under one lock, so that
  // no other change of it comes between: the day it was, the day it is, the change.
  struct Tageswechsel {
    calendar::Tagesnummer von = 0;
    calendar::Tagesnummer nach = 0;
    Aenderung aenderung;
  };
  [[nodiscard]] Ergebnis<Tageswechsel> tagVerschieben(int tage) const;

  // The players' calendar file the campaign names, written into its line (or a new line
  // after the campaign's day, else after the comments the file begins with); none: the line
  // goes. A line meant to name it that cannot be read is never rewritten: refused, naming it.
  [[nodiscard]] Ergebnis<Aenderung> kalenderdateiSetzen(std::optional<std::string_view> pfad) const;

  // A change undone where its line is still what it wrote, byte for byte: a line it added
  // goes, a line it replaced comes back, a line it removed comes back in its place. A line
  // changed since is refused (Art::geaendert), as is a place no longer in the file.
  [[nodiscard]] Ergebnis<Aenderung> zuruecknehmen(const Aenderung& aenderung) const;

  // From now on every change that names a players' calendar file rewrites it with this
  // text, under the change's lock, after the campaign is written.
  void kalenderSchreiben(Kalendertext text) { kalendertext_ = std::move(text); }

  // The players' calendar file the campaign names brought up to date with the file as it
  // is, for a writer that leaves it out of its changes (making it takes seconds for a large
  // campaign, too long to wait for): the text is made without the lock, and written under
  // it where the campaign is still what it was made from; else made again. Nothing where
  // the campaign names none. What the user should know of it, or why it failed.
  [[nodiscard]] Ergebnis<std::vector<Hinweis>> kalenderErneuern(const Kalendertext& text) const;

 private:
  // A change worked out on the campaign as read under the lock: the new text, the line.
  struct Neu {
    Fassung fassung;
    int zeile = 0;
    std::string vorher;
    Aenderung::Wie wie = Aenderung::Wie::ersetzt;
    std::string nachher;
  };
  using Aenderer = std::function<Ergebnis<Neu>(const Kampagne&)>;
  [[nodiscard]] Ergebnis<Aenderung> aendern(const Aenderer& aenderer) const;
  // What a removal took from the text, for its undo.
  static void entfernteBytes(const Kampagne& alt, const Fassung& fassung, Aenderung& aenderung);
  // The text with the day in its line, or in a new line after the comments it begins with.
  static Ergebnis<Neu> mitKampagnentag(const Kampagne& k, calendar::Tagesnummer tag);

  // The players' calendar file of the campaign as changed, beside the campaign file at pfad:
  // why it could not be written, where it could not.
  [[nodiscard]] std::optional<Fehlschlag> kalenderNachschreiben(const Kampagne& k, const std::filesystem::path& pfad,
                                                                std::vector<Hinweis>& hinweise) const;

  std::filesystem::path pfad_;
  grammar::Umgebung umgebung_;
  Naht naht_;
  Kalendertext kalendertext_;
};

}  // namespace campaign
