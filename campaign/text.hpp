#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The campaign file as lines, byte for byte: a UTF-8 byte order mark at its start, each
// line's own break (LF, CRLF, or none for a last line without one). Joining the lines gives
// back the bytes read; a change touches only the lines it means.
namespace campaign {

inline constexpr std::string_view bom = "\xEF\xBB\xBF";

struct Zeile {
  std::string inhalt;   // without its break; a CR inside the line (not before LF) stays here
  std::string umbruch;  // "\n", "\r\n", or empty for a last line without a break
  friend bool operator==(const Zeile&, const Zeile&) = default;
};

class Text {
 public:
  Text() = default;
  // The lines of the bytes as read.
  explicit Text(std::string_view bytes);

  // The bytes: the mark, then each line with its break.
  [[nodiscard]] std::string bytes() const;

  [[nodiscard]] const std::vector<Zeile>& zeilen() const { return zeilen_; }
  [[nodiscard]] bool mitBom() const { return bom_; }

  // The file's break: that of its first line with one, LF where no line has one.
  [[nodiscard]] std::string_view umbruch() const;

  // A new line before the line at index (the size: after the last), in the file's break.
  // A file that ended without a break still does: the line before the new last one gets
  // the break instead.
  void einfuegen(std::size_t index, std::string_view inhalt);

  // The line at index goes with its break; where it was the last line and had none, the
  // break before it goes instead, so the file ends as it did.
  void entfernen(std::size_t index);

  // The line at index holds other bytes; its break stays.
  void ersetzen(std::size_t index, std::string_view inhalt);

 private:
  bool bom_ = false;
  std::vector<Zeile> zeilen_;
};

// True when the bytes are UTF-8 throughout.
bool gueltigesUtf8(std::string_view text);

}  // namespace campaign
