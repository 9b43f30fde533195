#pragma once

#include <string>

#include "calendar/tabellen.hpp"
#include "calendar/tadat.hpp"
#include "platform/textpuffer.hpp"
#include "platform/zahl.hpp"

namespace calendar {

// The three lines that describe a day, joined with "\r\n": the date line, the holiday
// line (empty when the day has none) and the cycle line.
std::string beschreibung(const TAdat& tag);

// The lines one at a time, each appended to ziel; the holiday line is feiertagAnhaengen.
// "Windstag, 28. Rahja 1033 nach Bosparans Fall"
void datumszeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag);
// "(Aves, Kor, Marbo, Kelch)"
void zyklenzeileAnhaengen(platform::Textpuffer& ziel, const TAdat& tag);

// The same lines, and the three together, as pieces of a longer text
// (platform::Textpuffer::schreiben).
struct Datumszeile {
  const TAdat& tag;
};
struct Zyklenzeile {
  const TAdat& tag;
};
struct Beschreibung {
  const TAdat& tag;
};

}  // namespace calendar

// Each line is written from its words and numbers in the room of its longest form.
template <>
struct platform::Stueck<calendar::Datumszeile> {
  static constexpr std::size_t breite = 112;
  static char* schreiben(char* stelle, const calendar::Datumszeile& zeile) {
    const calendar::TAdat& tag = zeile.tag;
    return stueckeSchreiben<breite>(stelle, calendar::wochentagTexte.at(tag.wtag), ", ", Zahl<>{tag.tag}, ". ",
                                    calendar::monatsTexte.at(tag.mon), ' ', Zahl<>{tag.jahr}, ' ',
                                    calendar::aeraText(tag.vor), " Bosparans Fall");
  }
};

template <>
struct platform::Stueck<calendar::Zyklenzeile> {
  static constexpr std::size_t breite = 72;
  static char* schreiben(char* stelle, const calendar::Zyklenzeile& zeile) {
    const calendar::TAdat& tag = zeile.tag;
    return stueckeSchreiben<breite>(stelle, '(', calendar::zyklus7Texte.at(tag.wtag), ", ",
                                    calendar::zyklus6Texte.at(tag.sechs), ", ", calendar::zyklus5Texte.at(tag.gruppe),
                                    ", ", calendar::madaphasenTexte.at(tag.phase), ')');
  }
};

template <>
struct platform::Stueck<calendar::Beschreibung> {
  // The three lines and the two line breaks ("\r\n") between them.
  static constexpr std::size_t breite =
      breiteDer<calendar::Datumszeile, char, char, calendar::Feiertagszeile, char, char, calendar::Zyklenzeile>;
  static char* schreiben(char* stelle, const calendar::Beschreibung& beschreibung) {
    const calendar::TAdat& tag = beschreibung.tag;
    return stueckeSchreiben<breite>(stelle, calendar::Datumszeile{tag}, "\r\n",
                                    calendar::feiertagszeile(tag.tag, tag.mon), "\r\n", calendar::Zyklenzeile{tag});
  }
};
