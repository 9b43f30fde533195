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

QFontMetricsF masseVon(const QFont& schrift, const QPaintDevice* geraet) {
  return geraet != nullptr ? QFontMetricsF(schrift, geraet) : QFontMetricsF(schrift);
}

void umbrechen(const QString& text, qsizetype quelle, const QFont& schrift, const QFontMetricsF& masse, qreal breite,
               const QPaintDevice* geraet, std::vector<Zeile>& aus) {
  // Most texts of a cell are short: one that fits its line is only measured. A QTextLayout
  // for each took a third of a busy month's first paint.
  if (!text.contains(QChar::LineSeparator) && masse.horizontalAdvance(text) <= breite) {
    aus.push_back({.text = text.trimmed(), .quelle = quelle});
    return;
  }
  QTextLayout satz(text, schrift, geraet);
  QTextOption art;
  art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  satz.setTextOption(art);
  satz.beginLayout();
  for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
    zeile.setLineWidth(breite);
    aus.push_back({.text = text.mid(zeile.textStart(), zeile.textLength()).trimmed(), .quelle = quelle});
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

qreal zeilenschritt(const Satz& satz, const QPaintDevice* geraet) {
  const QFontMetricsF text = masseVon(satz.text, geraet);
  const QFontMetricsF feiertag = masseVon(satz.feiertag, geraet);
  return std::max({text.lineSpacing(), text.height(), feiertag.lineSpacing(), feiertag.height()});
}

QString weitere(qsizetype anzahl) {
  return anzahl == 1 ? QStringLiteral("+1 weiterer") : QStringLiteral("+%1 weitere").arg(anzahl);
}

QString abgeschnitten(const QString& zeile, const QFontMetricsF& masse, qreal breite) {
  const QString kurz = masse.elidedText(zeile, Qt::ElideRight, breite);
  return kurz != zeile ? kurz : masse.elidedText(zeile + QStringLiteral("…"), Qt::ElideRight, breite);
}

std::vector<Zeile> imRaum(const QStringList& texte, const Satz& satz, qreal breite, qreal hoehe,
                          const QPaintDevice* geraet) {
  const QFontMetricsF textmasse = masseVon(satz.text, geraet);
  const QFontMetricsF feiertagsmasse = masseVon(satz.feiertag, geraet);
  const qreal schritt = zeilenschritt(satz, geraet);
  // A height worked out as lines times the step holds those lines, whatever the rounding.
  const auto platz = static_cast<std::size_t>(std::max(0.0, std::floor((hoehe / schritt) + 1e-9)));
  std::vector<Zeile> gezeigt;
  // The texts are laid out only as far as the cell shows them: a day may carry hundreds of
  // events, and each text laid out costs a QTextLayout.
  for (qsizetype i = 0; i < texte.size() && platz > 0; ++i) {
    const bool feiertag = i < satz.feiertage;
    const QFontMetricsF& masse = feiertag ? feiertagsmasse : textmasse;
    std::vector<Zeile> eigene;
    umbrechen(texte.at(i), i, feiertag ? satz.feiertag : satz.text, masse, breite, geraet, eigene);
    const qsizetype danach = texte.size() - i - 1;
    // Where more texts follow, a line stays free for "+2 weitere".
    const std::size_t raum = platz - gezeigt.size() - (danach > 0 ? 1 : 0);
    if (eigene.size() <= raum) {
      gezeigt.insert(gezeigt.end(), eigene.begin(), eigene.end());
      continue;
    }
    if (raum > 0) {
      // The text's last line shown holds the start of its rest, cut with "…": of the rest,
      // only as much as reaches past the line's width.
      QString rest = eigene.at(raum - 1).text;
      for (std::size_t j = raum; j < eigene.size() && masse.horizontalAdvance(rest) <= breite; ++j) {
        rest += ' ' + eigene.at(j).text;
      }
      eigene.at(raum - 1).text = abgeschnitten(rest, masse, breite);
      gezeigt.insert(gezeigt.end(), eigene.begin(), eigene.begin() + static_cast<std::ptrdiff_t>(raum));
    }
    // The texts with no line of their own: those after this one, and this one where none
    // of its lines is shown.
    const qsizetype ohne = raum > 0 ? danach : danach + 1;
    if (ohne > 0) {
      const qsizetype erster = texte.size() - ohne;
      gezeigt.push_back(
          {.text = textmasse.elidedText(weitere(ohne), Qt::ElideRight, breite), .quelle = erster, .weitere = ohne});
    }
    break;
  }
  return gezeigt;
}

std::vector<Zeile> imRaum(const QStringList& texte, const QFont& schrift, qreal breite, qreal hoehe,
                          const QPaintDevice* geraet) {
  return imRaum(texte, Satz{.text = schrift, .feiertag = schrift, .feiertage = 0}, breite, hoehe, geraet);
}

QStringList zeilen(const std::vector<Zeile>& zeilen) {
  QStringList texte;
  for (const Zeile& z : zeilen) {
    texte << z.text;
  }
  return texte;
}

}  // namespace zelltext
