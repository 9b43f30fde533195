#include "campaign/text.hpp"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace campaign {

std::string Fassung::bytes() const {
  std::string aus;
  aus.reserve(davor.size() + mitte.size() + danach.size());
  aus.append(davor).append(mitte).append(danach);
  return aus;
}

Text::Text(std::string bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("Text: more than 4 GiB");
  }
  bytes_ = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view b = *bytes_;
  std::size_t i = 0;
  if (b.starts_with(bom)) {
    bom_ = true;
    i = bom.size();
  }
  // Counted with find, which looks for a byte faster than a loop over the bytes does; a
  // file with lone CRs grows the list beyond it.
  orte_.reserve(static_cast<std::size_t>(std::count(b.begin(), b.end(), '\n')) + 1);
  // The next LF is looked for only once the lines pass it: in a file of lone CRs, a search
  // from every line would cross the rest of the file each time.
  std::size_t lf = b.find('\n', i);
  while (i < b.size()) {
    if (lf != std::string_view::npos && lf < i) {
      lf = b.find('\n', i);
    }
    const std::size_t bis = lf == std::string_view::npos ? b.size() : lf;
    const std::size_t cr = b.substr(i, bis - i).find('\r');
    std::size_t ende = bis;
    std::size_t weiter = bis + 1;
    if (cr != std::string_view::npos) {
      ende = i + cr;
      weiter = ende + (ende + 1 < b.size() && b[ende + 1] == '\n' ? 2 : 1);
    }
    orte_.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(ende - i)});
    i = weiter;
  }
}

std::string_view Text::inhalt(std::size_t index) const { return bytes().substr(anfang(index), orte_[index].laenge); }

std::string_view Text::umbruch(std::size_t index) const {
  const std::string_view b = bytes();
  const std::size_t e = ende(index);
  if (e == b.size()) {
    return {};
  }
  if (b[e] == '\r') {
    return b.substr(e, e + 1 < b.size() && b[e + 1] == '\n' ? 2 : 1);
  }
  return b.substr(e, 1);
}

std::string_view Text::umbruch() const {
  for (std::size_t i = 0; i < orte_.size(); ++i) {
    if (const std::string_view u = umbruch(i); !u.empty()) {
      return u;
    }
  }
  return "\n";
}

Fassung Text::mitEingefuegt(std::size_t index, std::string_view inhalt) const {
  const std::string_view b = bytes();
  if (index == orte_.size() && !orte_.empty() && umbruch(index - 1).empty()) {
    return {b, fmt::format("{}{}", umbruch(), inhalt), {}};
  }
  const std::size_t stelle = index < orte_.size() ? anfang(index) : b.size();
  // A lone CR before a blank LF line would read as one CRLF, and that line would be gone.
  const std::string_view neuerUmbruch = umbruch() == "\r" && b.substr(stelle).starts_with('\n') ? "\n" : umbruch();
  return {b.substr(0, stelle), fmt::format("{}{}", inhalt, neuerUmbruch), b.substr(stelle)};
}

Fassung Text::ohne(std::size_t index) const {
  const std::string_view b = bytes();
  std::size_t von = anfang(index);
  const std::size_t bis = ende(index) + umbruch(index).size();
  if (bis == b.size() && umbruch(index).empty() && index > 0 && orte_[index - 1].laenge > 0) {
    von = ende(index - 1);
  } else if (index > 0 && umbruch(index - 1) == "\r" && b.substr(bis).starts_with('\n')) {
    // The line before ends in a lone CR and a blank LF line follows: joined, they would read
    // as one CRLF, and the blank line would be gone. The CR becomes a CRLF instead.
    return {b.substr(0, von), "\n", b.substr(bis)};
  }
  return {b.substr(0, von), {}, b.substr(bis)};
}

Fassung Text::mitErsetzt(std::size_t index, std::string_view inhalt) const {
  const std::string_view b = bytes();
  return {b.substr(0, anfang(index)), std::string(inhalt), b.substr(ende(index))};
}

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
