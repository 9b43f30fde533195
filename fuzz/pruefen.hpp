#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What the fuzz targets share: the input as text and the check of a property.
namespace fuzz {

// The fuzzer's bytes as text.
inline std::string_view alsText(const std::uint8_t* daten, std::size_t groesse) {
  return {reinterpret_cast<const char*>(daten), groesse};  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

// The text with every byte outside printable ASCII as \xNN, for the report of a violation.
inline std::string lesbar(std::string_view text) {
  std::string ergebnis;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '\\') {
      ergebnis += c;
    } else {
      constexpr std::string_view hex = "0123456789abcdef";
      ergebnis += "\\x";
      ergebnis += hex.at(byte >> 4U);
      ergebnis += hex.at(byte & 0xfU);
    }
  }
  return ergebnis;
}

// Whether an error's message is the expected one. A message is a C string (what()), so a
// text with a NUL byte in it is cut there; the comparison is cut at the same place.
inline bool gleicheMeldung(const char* meldung, const std::string& erwartet) {
  return std::string_view(meldung) == std::string_view(erwartet.c_str());
}

// Ends the run when a property does not hold, naming it and the input; libFuzzer keeps the
// input as a crash artefact, the seed replay fails its test.
inline void verlange(bool gilt, std::string_view eigenschaft, std::string_view eingabe) {
  if (gilt) {
    return;
  }
  const std::string bericht = "property violated: " + std::string(eigenschaft) + "\ninput: '" + lesbar(eingabe) + "'\n";
  std::fputs(bericht.c_str(), stderr);  // NOLINT(cert-err33-c): about to abort, nowhere to report to
  std::abort();
}

}  // namespace fuzz

// The entry point libFuzzer calls, once per input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);
