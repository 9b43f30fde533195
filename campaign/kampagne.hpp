#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "campaign/lesegrund.hpp"
#include "campaign/regel.hpp"
#include "campaign/text.hpp"
#include "grammar/suche.hpp"
#include "grammar/umgebung.hpp"

// A campaign: the file's lines as read, its entries in file order, the lines it cannot
// read with their reasons, its day; and what occurs when.
namespace campaign {

// Line numbers count from 1, as an editor shows them; the byte order mark is no line.
struct Eintrag {
  int zeile;
  Regel regel;
  std::string_view text;  // in the campaign's text, without surrounding blanks
  bool geheim = false;    // the game master's alone: "geheim: WANN: TEXT"
  bool zaehlt = false;    // recurs every year from a day, its text counting the years: "{n}"
};

// A line that cannot be read, and why.
struct UnlesbareZeile {
  int zeile = 0;
  Lesegrund grund;
};

struct Kampagnentag {
  int zeile;
  calendar::Tagesnummer nummer;
};

// The players' calendar file the campaign names, as its line writes it (relative to the
// campaign file's folder where it is no absolute path).
struct Kalenderdatei {
  int zeile;
  std::string_view pfad;  // in the campaign's text
};

enum class Zeilenart : std::uint8_t { kommentar, kampagnentag, kalenderdatei, eintrag, unlesbar };

class Kampagne {
 public:
  // No file: no lines, no events, no day.
  Kampagne() = default;
  // The campaign of the bytes, which it keeps (its entries' texts are views into them).
  Kampagne(std::string bytes, const grammar::Umgebung& umgebung);

  [[nodiscard]] const Text& text() const { return text_; }
  [[nodiscard]] const std::vector<Eintrag>& eintraege() const { return eintraege_; }
  [[nodiscard]] const std::optional<Kampagnentag>& tag() const { return tag_; }
  [[nodiscard]] const std::optional<Kalenderdatei>& kalenderdatei() const { return kalenderdatei_; }
  [[nodiscard]] int zeilenzahl() const { return static_cast<int>(arten_.size()); }
  // The line (1..zeilenzahl), without its break.
  [[nodiscard]] std::string_view zeile(int zeile) const { return text_.inhalt(static_cast<std::size_t>(zeile - 1)); }
  // What the line (1..zeilenzahl) is.
  [[nodiscard]] Zeilenart art(int zeile) const { return arten_.at(static_cast<std::size_t>(zeile - 1)); }
  // The entry of the line (1..zeilenzahl), where it holds one: a look-up, as the agenda
  // asks it for every occurrence.
  [[nodiscard]] const Eintrag* eintragIn(int zeile) const;

  // The numbers of the lines it cannot read, in order, and why one cannot be read (none for
  // a line it reads; meldung words it). The reason is worked out when asked for: a file of
  // many broken lines costs no more to keep than one of entries.
  [[nodiscard]] const std::vector<int>& unlesbar() const { return unlesbar_; }
  [[nodiscard]] std::optional<Lesegrund> grund(int zeile) const;
  // Each line it cannot read with its reason, in order.
  [[nodiscard]] std::vector<UnlesbareZeile> unlesbareZeilen() const;

  // The text the entry shows on a day it occurs on: its own, or, where it counts the years,
  // with "{n}" the whole years since its first day ("{{" and "}}" a brace). Valid as long
  // as the campaign: each counted text is worked out once and kept.
  [[nodiscard]] std::string_view textAm(const Eintrag& eintrag, calendar::Tagesnummer tag) const;

 private:
  struct Jahrestexte;
  Text text_;
  std::vector<Eintrag> eintraege_;
  std::vector<int> unlesbar_;
  std::optional<Kampagnentag> tag_;
  std::optional<Kalenderdatei> kalenderdatei_;
  std::vector<Zeilenart> arten_;
  std::vector<std::uint32_t> eintragDerZeile_;  // by line: its entry's index, or keinEintrag
  static constexpr std::uint32_t keinEintrag = std::numeric_limits<std::uint32_t>::max();
  grammar::Umgebung umgebung_;  // as read, for the reasons asked later
  // The counted texts asked for so far; shared by copies, whose views point into it.
  std::shared_ptr<Jahrestexte> jahrestexte_;
};

// Which entries a view shows: all of them, for the game master, or what players may see,
// the secret entries left out. What is made to be handed to players asks for the latter.
enum class Sicht : std::uint8_t { alles, spieler };

// An entry on a day. The text is what it shows on that day (Kampagne::textAm), a view into
// the campaign.
struct Vorkommen {
  calendar::Tagesnummer tag;
  int zeile;
  std::string_view text;
  bool geheim = false;
  friend bool operator==(const Vorkommen&, const Vorkommen&) = default;
};

// The entries on the days von..bis (inclusive, within the calendar's ends), day by day,
// each day's in file order.
std::vector<Vorkommen> vorkommen(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
                                 Sicht sicht = Sicht::alles);

// The same, handed to mit(const Vorkommen&) one by one, for a caller that writes them out
// and needs no list of them all.
void fuerJedesVorkommen(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
                        const std::function<void(const Vorkommen&)>& mit, Sicht sicht = Sicht::alles);

// Every day von..bis (within the calendar's ends) in turn, those without entries too,
// handed to mit(day, its occurrences in file order) until mit answers false: a long span of
// a large campaign is walked a day at a time, never held whole.
using Tagesempfaenger = std::function<bool(calendar::Tagesnummer, std::span<const Vorkommen>)>;
void tageweise(const Kampagne& kampagne, calendar::Tagesnummer von, calendar::Tagesnummer bis,
               const Tagesempfaenger& mit, Sicht sicht = Sicht::alles);

// The first day after `nach` on which an entry occurs, with every entry on it, in file
// order; with a text, only the entries of that text (folded, as grammar::treffer compares:
// "markt in GARETH" is "Markt in Gareth"). Empty when no such day comes.
std::vector<Vorkommen> naechste(const Kampagne& kampagne, calendar::Tagesnummer nach, std::string_view text = {});

// A text of the campaign's entries a search's words meet, and how.
struct Texttreffer {
  std::string_view text;
  grammar::Treffer treffer;
  friend bool operator==(const Texttreffer&, const Texttreffer&) = default;
};

// The texts of the entries a search's words meet (grammar::treffer), each once (folded),
// in file order: what the words may stand for among the entries.
std::vector<Texttreffer> texteZu(const Kampagne& kampagne, std::string_view woerter);

// The numbers of the lines a text names, in file order: the entries and the lines it cannot
// read whose line or text it is (in any case, with any blanks around them); where none is,
// those whose text begins with its words. The text of a line it cannot read is what follows
// its colon (after "geheim:"), or the whole line where it has none.
std::vector<int> zeilenZu(const Kampagne& kampagne, std::string_view text);

class Verzeichnis;

// The texts of the entries on any day, the days asked in any order (a batch's, say): built
// once, each day then costs about as much as it has candidates, not a walk through all
// entries. It refers to the campaign, which must outlive it.
class Tagesverzeichnis {
 public:
  explicit Tagesverzeichnis(const Kampagne& kampagne, Sicht sicht = Sicht::alles);
  ~Tagesverzeichnis();
  Tagesverzeichnis(const Tagesverzeichnis&) = delete;
  Tagesverzeichnis& operator=(const Tagesverzeichnis&) = delete;
  Tagesverzeichnis(Tagesverzeichnis&&) = delete;
  Tagesverzeichnis& operator=(Tagesverzeichnis&&) = delete;

  // The texts of the day's entries, in file order, into aus (emptied first).
  void texte(calendar::Tagesnummer tag, std::vector<std::string_view>& aus);
  // The same with each one's secrecy.
  void vorkommen(calendar::Tagesnummer tag, std::vector<Vorkommen>& aus);

 private:
  const Kampagne& kampagne_;
  std::unique_ptr<Verzeichnis> verzeichnis_;
  std::vector<std::uint32_t> indizes_;
};

// Each day of the sheet gets its entries, in file order, the secret ones marked.
void eintragen(const Kampagne& kampagne, calendar::Monatsblatt& monat, Sicht sicht = Sicht::alles);
void eintragen(const Kampagne& kampagne, calendar::Jahresblatt& jahr, Sicht sicht = Sicht::alles);

}  // namespace campaign
