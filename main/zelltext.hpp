#pragma once

#include <QFont>
#include <QFontMetricsF>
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

// A line as the cell shows it, and the text it comes from (an index into the texts). The
// line that names the texts not shown ("+2 weitere") has their count in weitere, and the
// first of them as its source.
struct Zeile {
  QString text;
  qsizetype quelle;
  qsizetype weitere = 0;
};

// The fonts a cell's lines are set in: the first feiertage of its texts (its holidays) in
// one, the others in another.
struct Satz {
  QFont text;
  QFont feiertag;
  qsizetype feiertage = 0;
};

// The step from one line of a cell to the next, one for both its fonts: never less than a
// line's height, so that no descender reaches into the next line (a font's leading may be
// negative). Measured on the device, the screen where none is given.
qreal zeilenschritt(const Satz& satz, const QPaintDevice* geraet = nullptr);

// "+1 weiterer" (Eintrag), "+2 weitere": the texts of a cell that have no line left.
QString weitere(qsizetype anzahl);

// A line cut to the width, ending in "…" even where it would fit: the rest is not shown.
QString abgeschnitten(const QString& zeile, const QFontMetricsF& masse, qreal breite);

// The lines of the texts, each wrapped at breite, between words and inside a word only
// where the word alone is wider, as many as fit into hoehe; each text begins a line of its
// own. Where not all fit, the last line says how many texts are not shown ("+2 weitere"),
// and a text that has no room for all its lines shows its first ones, the last cut with
// "…". Measured on the device, the screen where none is given.
std::vector<Zeile> imRaum(const QStringList& texte, const Satz& satz, qreal breite, qreal hoehe,
                          const QPaintDevice* geraet = nullptr);
// The same with one font for all texts.
std::vector<Zeile> imRaum(const QStringList& texte, const QFont& schrift, qreal breite, qreal hoehe,
                          const QPaintDevice* geraet = nullptr);

// Only the lines' text.
QStringList zeilen(const std::vector<Zeile>& zeilen);

}  // namespace zelltext
