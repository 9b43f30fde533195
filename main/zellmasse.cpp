#include "main/zellmasse.hpp"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "main/zelltext.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;

namespace blatt {

QFont zahlSchrift(const QFont& schrift, bool fett) {
  QFont zahl = schrift;
  zahl.setPointSizeF(schrift.pointSizeF() * 1.2);
  zahl.setBold(fett);
  return zahl;
}

QFont textSchrift(const QFont& schrift) {
  QFont text = schrift;
  text.setPointSizeF(schrift.pointSizeF() * 0.8);
  return text;
}

QFont feiertagsSchrift(const QFont& schrift) {
  QFont feiertag = textSchrift(schrift);
  feiertag.setItalic(true);
  return feiertag;
}

namespace {

Zellmasse zellmasseErmitteln(const QFont& schrift) {
  // The signs in the font they are drawn in on every day but today: the fonts that hold
  // them are looked up once for it.
  const QFontMetrics zahl(zahlSchrift(schrift, false));
  const QFontMetrics fett(zahlSchrift(schrift, true));
  int zeichen = 0;
  for (const std::string_view z : calendar::madaphasenZeichen) {
    zeichen = std::max(zeichen, zahl.horizontalAdvance(alsQString(z)));
  }
  const int kopfbreite = fett.horizontalAdvance(QStringLiteral("30 ")) + zeichen;
  const int kopfhoehe = fett.height() + 1;

  // The lines of every day of a year (the holidays are the same each year), each kind of
  // day once.
  QSet<QStringList> tage;
  for (int mon = 0; mon < static_cast<int>(calendar::monate.size()); ++mon) {
    for (const calendar::Kalendertag& tag : calendar::monatsblatt(mon, 1, calendar::Aera::nach).tage) {
      tage.insert(zelltext::tageszeilen(calendar::zellzeilen(tag)));
    }
  }
  // Measured as the lines are laid out, in fractions of a pixel: a word rounded down would
  // not fit its line.
  QSet<QString> woerter;
  for (const QStringList& zeilen : tage) {
    for (const QString& zeile : zeilen) {
      for (const QString& w : zeile.split(' ')) {
        woerter.insert(w);
      }
    }
  }
  const QFontMetricsF feiertag(feiertagsSchrift(schrift));
  double wort = 0;
  for (const QString& w : woerter) {
    wort = std::max(wort, feiertag.horizontalAdvance(w));
  }
  const int breite = std::max(static_cast<int>(std::ceil(wort)) + 1, kopfbreite);
  const zelltext::Satz satz{.text = textSchrift(schrift), .feiertag = feiertagsSchrift(schrift), .feiertage = 0};
  qsizetype zeilen = zeilenBeimOeffnen;
  for (const QStringList& tag : tage) {
    zelltext::Satz feiertage = satz;
    feiertage.feiertage = tag.size();
    zeilen = std::max(zeilen, static_cast<qsizetype>(zelltext::imRaum(tag, feiertage, breite, INT_MAX / 2).size()));
  }
  const qreal schritt = zelltext::zeilenschritt(satz);
  const auto hoehe = [kopfhoehe, schritt](qsizetype n) {
    return kopfhoehe + static_cast<int>(std::ceil(static_cast<qreal>(n) * schritt));
  };
  const QSize rand(zellrand.left() + zellrand.right(), zellrand.top() + zellrand.bottom());
  return {
      .bevorzugt = QSize(breite, hoehe(zeilen)) + rand,
      .kleinst = QSize(kopfbreite, hoehe(1)) + rand,
  };
}

}  // namespace

const Zellmasse& zellmasse(const QFont& schrift) {
  static QHash<QString, Zellmasse> bekannt;  // worked out once for each font
  auto gefunden = bekannt.find(schrift.key());
  if (gefunden == bekannt.end()) {
    gefunden = bekannt.insert(schrift.key(), zellmasseErmitteln(schrift));
  }
  return *gefunden;
}

}  // namespace blatt
