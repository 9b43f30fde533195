#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace avdatum {

// Reads a file descriptor in large blocks and hands out one line at a time, without its
// line break; the last line may lack one. Before it waits for more input it calls
// vorDemWarten, so that answers reach a terminal or a pipe as soon as their line is read.
// A line longer than laengsteZeile is not kept: it is read past and reported as too long.
class Zeilenleser {
 public:
  static constexpr std::size_t laengsteZeile = 4096;

  struct Zeile {
    std::string_view text;  // empty when zuLang
    bool zuLang = false;
  };

  explicit Zeilenleser(int quelle) : quelle_(quelle) { puffer_.resize(block); }

  // The next line (valid until the next call), or none at the end of the input. A read
  // error ends the input too; fehlernummer() tells it apart from the end.
  template <typename VorDemWarten>
  std::optional<Zeile> naechste(VorDemWarten vorDemWarten) {
    while (true) {
      const std::string_view vorrat(puffer_.data() + anfang_, ende_ - anfang_);
      const auto umbruch = vorrat.find('\n');
      if (umbruch != std::string_view::npos) {
        anfang_ += umbruch + 1;
        return zeile(vorrat.substr(0, umbruch));
      }
      if (amEnde_) {
        if (vorrat.empty() && !ueberlang_) {
          return std::nullopt;
        }
        anfang_ = ende_;
        return zeile(vorrat);
      }
      if (vorrat.size() > laengsteZeile) {
        ueberlang_ = true;  // forget what was read of it; the rest goes up to its line break
        anfang_ = ende_;
      }
      platzMachen();
      vorDemWarten();
      nachlesen();
    }
  }

  // The errno of the read that failed and ended the input, 0 when none did.
  [[nodiscard]] int fehlernummer() const { return fehlernummer_; }

 private:
  static constexpr std::size_t block = 1 << 16;

  // A whole line read, or that it was too long.
  Zeile zeile(std::string_view text) {
    const bool zuLang = ueberlang_ || text.size() > laengsteZeile;
    ueberlang_ = false;
    return zuLang ? Zeile{{}, true} : Zeile{text, false};
  }

  // Moves the unfinished line to the front and makes room for at least one more block.
  void platzMachen();
  void nachlesen();

  int quelle_;
  std::string puffer_;
  std::size_t anfang_ = 0;  // the first byte not yet handed out
  std::size_t ende_ = 0;    // one past the last byte read
  bool amEnde_ = false;
  int fehlernummer_ = 0;
  bool ueberlang_ = false;  // inside a line too long to keep
};

}  // namespace avdatum
