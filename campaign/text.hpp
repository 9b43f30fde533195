#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The campaign file as lines, byte for byte: a UTF-8 byte order mark at its start, each
// line's own break (LF, CRLF, a lone CR as old editors wrote, or none for a last line
// without one). The bytes are held once and every line is a place in them; a change is a
// new version made of the old bytes around the line it changes, so that every other byte
// stays as it was.
namespace campaign {

inline constexpr std::string_view bom = "\xEF\xBB\xBF";

// A new version of a text: its bytes before the change, the bytes the change writes, its
// bytes after the change. Views into the text it was made from, which must outlive it.
struct Fassung {
  std::string_view davor;
  std::string mitte;
  std::string_view danach;

  [[nodiscard]] std::string bytes() const;
};

class Text {
 public:
  Text() = default;
  // The lines of the bytes as read. At most 4 GiB: a place is 32 bits, which keeps a line's
  // cost at 8 bytes (the campaign file's bound is far below).
  explicit Text(std::string bytes);

  // The bytes as read: the mark, then each line with its break.
  [[nodiscard]] std::string_view bytes() const { return bytes_ ? std::string_view(*bytes_) : std::string_view(); }
  [[nodiscard]] bool mitBom() const { return bom_; }

  [[nodiscard]] std::size_t zeilenzahl() const { return orte_.size(); }
  // The line at index, without its break.
  [[nodiscard]] std::string_view inhalt(std::size_t index) const;
  // Its break: "\n", "\r\n", "\r", or empty for a last line without one.
  [[nodiscard]] std::string_view umbruch(std::size_t index) const;
  // The file's break: that of its first line with one, LF where no line has one.
  [[nodiscard]] std::string_view umbruch() const;

  // The changes take a line's bytes that are not empty and hold no line break.

  // A new line before the line at index (the number of lines: after the last), in the
  // file's break (LF where a lone CR would join a blank LF line after it into one CRLF). A
  // file that ended without a break still does: the new line then ends it, and the line
  // before it gets the break.
  [[nodiscard]] Fassung mitEingefuegt(std::size_t index, std::string_view inhalt) const;

  // The line at index gone with its break. The last line, where it has no break, goes with
  // the break before it, so that the file ends as it did; but a blank line before it keeps
  // its break, since without it that line would be gone too. Where the line before ends in
  // a lone CR and a blank LF line follows, that CR becomes a CRLF, since the CR and the LF
  // would read as one.
  [[nodiscard]] Fassung ohne(std::size_t index) const;

  // The line at index holds other bytes; its break stays.
  [[nodiscard]] Fassung mitErsetzt(std::size_t index, std::string_view inhalt) const;

 private:
  struct Ort {
    std::uint32_t anfang;  // of the line's bytes in the text
    std::uint32_t laenge;  // without the break, which follows
  };
  [[nodiscard]] std::size_t anfang(std::size_t index) const { return orte_.at(index).anfang; }
  [[nodiscard]] std::size_t ende(std::size_t index) const { return anfang(index) + orte_[index].laenge; }

  // Shared, so that texts and views into them (an entry's text) stay valid as the text is
  // copied or moved.
  std::shared_ptr<const std::string> bytes_;
  std::vector<Ort> orte_;
  bool bom_ = false;
};

// True when the bytes are UTF-8 throughout.
bool gueltigesUtf8(std::string_view text);

}  // namespace campaign
