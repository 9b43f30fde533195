#include "main/zelltext.hpp"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "main/beschriftung.hpp"
#include "platform/text.hpp"
#include "platform/ui/qtext.hpp"

namespace zelltext {

namespace {

void umbrechen(const QString& text, qsizetype quelle, const QFont& schrift, const QFontMetricsF& masse, qreal breite,
               const QPaintDevice* geraet, std::vector<Zeile>& aus) {
  // Most texts of a cell are short: one that fits its line is only measured. A QTextLayout
  // for each took a third of a busy month's first paint.
  if (!text.contains(QChar::LineSeparator) && masse.horizontalAdvance(text) <= breite) {
    aus.push_back({text.trimmed(), quelle});
    return;
  }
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

QString gekuerzt(std::string_view text) {
  // A text of no more bytes than that has no more characters.
  if (text.size() <= static_cast<std::size_t>(hoechstensZeichen)) {
    return platform::ui::alsQString(text);
  }
  qsizetype zeichen = 0;
  for (std::size_t ende = 0; ende < text.size(); ++ende) {
    if (!platform::setztZeichenFort(text[ende])) {
      if (zeichen == hoechstensZeichen) {
        return platform::ui::alsQString(text.substr(0, ende)) + QStringLiteral("…");
      }
      ++zeichen;
    }
  }
  return platform::ui::alsQString(text);
}

QStringList tageszeilen(const std::vector<calendar::Zellzeile>& zeilen) {
  QStringList texte;
  texte.reserve(static_cast<qsizetype>(zeilen.size()));
  for (const calendar::Zellzeile& zeile : zeilen) {
    texte << (zeile.geheim ? beschriftung::geheimzeichen() + gekuerzt(zeile.text) : gekuerzt(zeile.text));
  }
  return texte;
}

std::vector<Zeile> imRaum(const QStringList& texte, const QFont& schrift, qreal breite, qreal hoehe,
                          const QPaintDevice* geraet) {
  const QFontMetricsF masse = geraet != nullptr ? QFontMetricsF(schrift, geraet) : QFontMetricsF(schrift);
  const auto platz = static_cast<std::size_t>(std::max(0.0, std::floor(hoehe / masse.lineSpacing())));
  if (platz == 0) {
    return {};
  }
  // The texts are laid out only as far as the cell shows them: a day may carry hundreds of
  // events, and each text laid out costs a QTextLayout.
  std::vector<Zeile> alle;
  qsizetype naechster = 0;
  const auto weiter = [&] {
    if (naechster >= texte.size()) {
      return false;
    }
    umbrechen(texte.at(naechster), naechster, schrift, masse, breite, geraet, alle);
    ++naechster;
    return true;
  };
  while (alle.size() <= platz && weiter()) {
  }
  if (alle.size() <= platz) {
    return alle;
  }
  // The last line shown holds the start of the rest, cut with "…": of the rest, only as
  // much as reaches past the line's width.
  std::vector<Zeile> gezeigt(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(platz));
  QString rest = gezeigt.back().text;
  for (std::size_t i = platz; masse.horizontalAdvance(rest) <= breite && (i < alle.size() || weiter()); ++i) {
    rest += ' ' + alle[i].text;
  }
  gezeigt.back().text = masse.elidedText(rest, Qt::ElideRight, breite);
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
