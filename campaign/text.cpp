#include "campaign/text.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace campaign {

Text::Text(std::string_view bytes) {
  if (bytes.starts_with(bom)) {
    bom_ = true;
    bytes.remove_prefix(bom.size());
  }
  // Counted with find, which looks for a byte faster than a loop over the bytes does.
  std::size_t zeilen = 1;
  for (auto lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n', lf + 1)) {
    ++zeilen;
  }
  zeilen_.reserve(zeilen);
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    if (lf == std::string_view::npos) {
      zeilen_.push_back({std::string(bytes), {}});
      break;
    }
    const bool crlf = lf > 0 && bytes[lf - 1] == '\r';
    const std::size_t ende = crlf ? lf - 1 : lf;
    zeilen_.push_back({std::string(bytes.substr(0, ende)), std::string(bytes.substr(ende, lf + 1 - ende))});
    bytes.remove_prefix(lf + 1);
  }
}

std::string Text::bytes() const {
  std::size_t laenge = bom_ ? bom.size() : 0;
  for (const Zeile& z : zeilen_) {
    laenge += z.inhalt.size() + z.umbruch.size();
  }
  std::string aus;
  aus.reserve(laenge);
  if (bom_) {
    aus += bom;
  }
  for (const Zeile& z : zeilen_) {
    aus += z.inhalt;
    aus += z.umbruch;
  }
  return aus;
}

std::string_view Text::umbruch() const {
  for (const Zeile& z : zeilen_) {
    if (!z.umbruch.empty()) {
      return z.umbruch;
    }
  }
  return "\n";
}

void Text::einfuegen(std::size_t index, std::string_view inhalt) {
  std::string neuerUmbruch(umbruch());
  if (index == zeilen_.size() && !zeilen_.empty() && zeilen_.back().umbruch.empty()) {
    zeilen_.back().umbruch = neuerUmbruch;
    neuerUmbruch.clear();
  }
  zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(index), Zeile{std::string(inhalt), neuerUmbruch});
}

void Text::entfernen(std::size_t index) {
  const bool letzteOhneUmbruch = index + 1 == zeilen_.size() && zeilen_[index].umbruch.empty();
  zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(index));
  if (letzteOhneUmbruch && !zeilen_.empty()) {
    zeilen_.back().umbruch.clear();
  }
}

void Text::ersetzen(std::size_t index, std::string_view inhalt) { zeilen_.at(index).inhalt = inhalt; }

namespace {

// True when no byte has its high bit set. Eight bytes at a time, which tells a line of the
// file several times faster than a loop over its bytes.
bool nurAscii(std::string_view text) {
  constexpr std::uint64_t hoheBits = 0x8080808080808080U;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t acht = 0;
    std::memcpy(&acht, text.data() + i, sizeof acht);
    if ((acht & hoheBits) != 0) {
      return false;
    }
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0x80U) == 0; });
}

}  // namespace

bool gueltigesUtf8(std::string_view text) {
  // Most lines are ASCII throughout, which is told much faster than the decoder checks.
  return nurAscii(text) || utf8::is_valid(text.begin(), text.end());
}

}  // namespace campaign
