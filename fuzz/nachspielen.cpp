// Without libFuzzer: runs a fuzz target once over every file named on the command line (or
// inside a named folder), so the committed seeds replay under any compiler and sanitizer.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz/pruefen.hpp"

namespace {

std::vector<std::filesystem::path> eingabedateien(int argc, char** argv) {
  std::vector<std::filesystem::path> dateien;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path pfad(argv[i]);  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    if (std::filesystem::is_directory(pfad)) {
      for (const auto& eintrag : std::filesystem::recursive_directory_iterator(pfad)) {
        if (eintrag.is_regular_file()) {
          dateien.push_back(eintrag.path());
        }
      }
    } else {
      dateien.push_back(pfad);
    }
  }
  std::ranges::sort(dateien);
  return dateien;
}

}  // namespace

int main(int argc, char** argv) {
  const auto dateien = eingabedateien(argc, argv);
  if (dateien.empty()) {
    std::cerr << "no inputs: name seed files or folders\n";
    return 2;
  }
  for (const auto& datei : dateien) {
    std::ifstream strom(datei, std::ios::binary);
    if (!strom) {
      std::cerr << "cannot read " << datei << '\n';
      return 2;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(strom), std::istreambuf_iterator<char>()};
    std::vector<std::uint8_t> daten(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(daten.data(), daten.size());
  }
  std::cout << dateien.size() << " inputs replayed\n";
  return 0;
}
