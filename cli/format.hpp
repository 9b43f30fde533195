#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/tag.hpp"
#include "platform/kurzdatum.hpp"

namespace avdatum {

// A day written after a FORMAT of %-codes, one line a day, in the manner of date +FORMAT.
class Tagesformat {
 public:
  // The format, or the message for its first code that is not one.
  struct Gelesen;
  static Gelesen lesen(std::string_view text);

  // The day's line with its line break.
  void schreiben(fmt::memory_buffer& ziel, const grammar::Tag& tag, const platform::KurzDatumFormat& format) const;

 private:
  // Text of the source as it stands (kept as offsets, so that copies stay valid), or one
  // code (its letter in code).
  struct Stueck {
    std::size_t anfang = 0;
    std::size_t laenge = 0;
    char code = 0;
  };
  std::string quelle_;
  std::vector<Stueck> stuecke_;
};

struct Tagesformat::Gelesen {
  std::optional<Tagesformat> format;
  std::string fehler;
};

}  // namespace avdatum
