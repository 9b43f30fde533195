#include "main/zelltext.hpp"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace zelltext {

namespace {

void umbrechen(const QString& text, qsizetype quelle, const QFont& schrift, qreal breite, const QPaintDevice* geraet,
               std::vector<Zeile>& aus) {
  QTextLayout satz(text, schrift, geraet);
  QTextOption art;
  art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  satz.setTextOption(art);
  satz.beginLayout();
  for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
    zeile.setLineWidth(breite);
    aus.push_back({text.mid(zeile.textStart(), zeile.textLength()).trimmed(), quelle});
  }
  satz.endLayout();
}

}  // namespace

std::vector<Zeile> imRaum(const QStringList& texte, const QFont& schrift, qreal breite, qreal hoehe,
                          const QPaintDevice* geraet) {
  std::vector<Zeile> alle;
  for (qsizetype i = 0; i < texte.size(); ++i) {
    umbrechen(texte.at(i), i, schrift, breite, geraet, alle);
  }
  const QFontMetricsF masse = geraet != nullptr ? QFontMetricsF(schrift, geraet) : QFontMetricsF(schrift);
  const auto platz = static_cast<std::size_t>(std::max(0.0, std::floor(hoehe / masse.lineSpacing())));
  if (alle.size() <= platz) {
    return alle;
  }
  std::vector<Zeile> gezeigt(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(platz));
  if (!gezeigt.empty()) {
    QStringList rest;
    for (std::size_t i = platz - 1; i < alle.size(); ++i) {
      rest << alle[i].text;
    }
    gezeigt.back().text = masse.elidedText(rest.join(' '), Qt::ElideRight, breite);
  }
  return gezeigt;
}

QStringList zeilen(const std::vector<Zeile>& zeilen) {
  QStringList texte;
  for (const Zeile& z : zeilen) {
    texte << z.text;
  }
  return texte;
}

}  // namespace zelltext
