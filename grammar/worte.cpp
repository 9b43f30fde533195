#include "grammar/worte.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

#include "platform/steuerzeichen.hpp"
#include "platform/text.hpp"

namespace grammar::worte {

namespace {

// The byte at i, lower-cased. In UTF-8 Ä, Ö and Ü are 0xC3 followed by 0x84, 0x96 and
// 0x9C; their small letters follow 0xC3 with the second byte 0x20 higher.
unsigned char kleinesByte(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  if (c >= 'A' && c <= 'Z') {
    return static_cast<unsigned char>(c - 'A' + 'a');
  }
  const bool nachC3 = i > 0 && static_cast<unsigned char>(text[i - 1]) == 0xC3;
  if (nachC3 && (c == 0x84 || c == 0x96 || c == 0x9C)) {
    return static_cast<unsigned char>(c + 0x20);
  }
  return c;
}

std::string kleingeschrieben(std::string_view text) {
  std::string klein(text.size(), ' ');
  for (std::size_t i = 0; i < text.size(); ++i) {
    klein[i] = static_cast<char>(kleinesByte(text, i));
  }
  return klein;
}

}  // namespace

// Equal bytes are equal lower-cased too (only 0xC3 lower-cases to 0xC3), so most bytes of
// two names that agree cost one comparison.
bool gleicheBytesOhneGross(std::string_view a, std::string_view b, std::size_t laenge) {
  for (std::size_t i = 0; i < laenge; ++i) {
    if (a[i] != b[i] && kleinesByte(a, i) != kleinesByte(b, i)) {
      return false;
    }
  }
  return true;
}

std::string gefaltet(std::string_view text) {
  std::string aus;
  aus.reserve(text.size() + text.size() / 4);
  text = platform::ohneRaender(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (platform::istLeerzeichen(c)) {
      if (!aus.empty() && aus.back() != ' ') {
        aus += ' ';
      }
      continue;
    }
    // Ä Ö Ü ä ö ü ß are 0xC3 followed by 0x84 0x96 0x9C 0xA4 0xB6 0xBC 0x9F.
    if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < text.size()) {
      const auto zweites = static_cast<unsigned char>(text[i + 1]) | 0x20U;
      const std::string_view ersatz = zweites == 0xA4         ? "ae"
                                      : zweites == 0xB6       ? "oe"
                                      : zweites == 0xBC       ? "ue"
                                      : text[i + 1] == '\x9F' ? "ss"
                                                              : std::string_view();
      if (!ersatz.empty()) {
        aus += ersatz;
        ++i;
        continue;
      }
    }
    aus += static_cast<char>(kleinesByte(text, i));
  }
  return aus;
}

// The optimal string alignment distance, row by row. No row's least value is below the
// last row's, so once a row exceeds `hoechstens` the distance does too: a search for a near
// name stops there, which spares it the whole table for every name far from the word.
std::size_t abstand(std::string_view a, std::string_view b, std::size_t hoechstens) {
  const std::size_t laengen = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (laengen > hoechstens) {
    return hoechstens + 1;
  }
  const std::string x = kleingeschrieben(a);
  const std::string y = kleingeschrieben(b);
  std::vector<std::size_t> vorletzte(y.size() + 1);
  std::vector<std::size_t> letzte(y.size() + 1);
  std::vector<std::size_t> zeile(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) {
    letzte[j] = j;
  }
  for (std::size_t i = 1; i <= x.size(); ++i) {
    zeile[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const std::size_t ersetzen = letzte[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1);
      zeile[j] = std::min({letzte[j] + 1, zeile[j - 1] + 1, ersetzen});
      if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
        zeile[j] = std::min(zeile[j], vorletzte[j - 2] + 1);
      }
    }
    if (*std::min_element(zeile.begin(), zeile.end()) > hoechstens) {
      return hoechstens + 1;
    }
    std::swap(vorletzte, letzte);
    std::swap(letzte, zeile);
  }
  return std::min(letzte[y.size()], hoechstens + 1);
}

bool passt(std::string_view wort, std::string_view name) {
  return gleichOhneGross(wort, name) ||
         (platform::zeichenzahl(wort) >= kuerzesterAnfang && beginntOhneGross(name, wort));
}

std::size_t tippfehlerGrenze(std::string_view wort) {
  return std::clamp<std::size_t>(platform::zeichenzahl(wort) / 3, 1, 2);
}

std::vector<std::string_view> woerter(std::string_view text) {
  // Room for as many words as the text could hold, allocated once: cheaper than counting
  // the words first or growing the list word by word.
  std::vector<std::string_view> ergebnis;
  ergebnis.reserve((text.size() + 1) / 2);
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && platform::istLeerzeichen(text[i])) {
      ++i;
    }
    const std::size_t anfang = i;
    while (i < text.size() && !platform::istLeerzeichen(text[i])) {
      ++i;
    }
    if (i > anfang) {
      ergebnis.push_back(text.substr(anfang, i - anfang));
    }
  }
  return ergebnis;
}

std::string zitat(std::string_view text) {
  constexpr std::size_t laengstes = 60;
  std::string ergebnis;
  std::size_t buchstaben = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool beginntBuchstaben = !platform::setztZeichenFort(c);
    if (beginntBuchstaben && ++buchstaben > laengstes) {
      return ergebnis + "…";
    }
    // A control character is quoted as "?", as every view shows it.
    if (const std::size_t laenge = platform::steuerzeichenLaenge(text, i); laenge != 0) {
      ergebnis += '?';
      i += laenge - 1;
    } else {
      ergebnis += c;
    }
  }
  return ergebnis;
}

std::string mitZahl(long zahl, std::string_view einzahl, std::string_view mehrzahl) {
  return fmt::format("{} {}", zahl, zahl == 1 ? einzahl : mehrzahl);
}

std::string aufzaehlung(std::span<const std::string_view> namen) {
  if (namen.size() < 2) {
    return namen.empty() ? std::string() : std::string(namen.front());
  }
  return fmt::format("{} und {}", fmt::join(namen.first(namen.size() - 1), ", "), namen.back());
}

}  // namespace grammar::worte
