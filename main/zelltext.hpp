#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "calendar/blatt.hpp"

class QPaintDevice;

// The text of a day's cell, on the screen and on paper: its lines (holidays, the
// campaign's events) wrapped into the cell's room.
namespace zelltext {

// The most characters of one campaign text the sheet, its tooltips and descriptions and the
// print take: minutes for a screen reader, yet laid out at once (100 MB froze the window).
inline constexpr qsizetype hoechstensZeichen = 4000;

// A text of the campaign's file (UTF-8) as the sheet, its description and the print take
// it: whole where it has at most hoechstensZeichen characters, else its first ones and "…".
// Only those are converted; the cut falls between characters.
QString gekuerzt(std::string_view text);

// A day's lines of text (calendar::zellzeilen) as the sheet and the print take them: each
// event's text gekuerzt.
QStringList tageszeilen(const std::vector<calendar::Zellzeile>& zeilen);

// A line as the cell shows it, and the text it comes from (an index into the texts).
struct Zeile {
  QString text;
  qsizetype quelle;
};

// The lines of the texts, each wrapped at breite, between words and inside a word only
// where the word alone is wider, as many as fit into hoehe; where not all do, the last one
// shown holds the start of the rest, cut with "…". Measured on the device, the screen
// where none is given.
std::vector<Zeile> imRaum(const QStringList& texte, const QFont& schrift, qreal breite, qreal hoehe,
                          const QPaintDevice* geraet = nullptr);

// Only the lines' text.
QStringList zeilen(const std::vector<Zeile>& zeilen);

}  // namespace zelltext
