#include "main/jahresdruck.hpp"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <stdexcept>
#include <string>

#include "calendar/beschreibung.hpp"
#include "calendar/tabellen.hpp"
#include "main/blatttext.hpp"
#include "platform/datum.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;

namespace {

constexpr int monateJeZeile = 5;  // 13 months in three rows of five
constexpr int wochentage = 7;
constexpr int hoechstensZeilen = 6;
constexpr double zollInMm = 25.4;

QFont schrift(double punkte, bool fett = false) {
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

std::string feiertagVon(const calendar::Kalendertag& tag) { return blatt::feiertagszeile(tag); }

// The holidays of a month, one a line; days in a row with the same text as one line:
// "6.–9. Nationalfeiertag".
QString feiertagsliste(const calendar::Monat& monat) {
  QStringList zeilen;
  for (std::size_t i = 0; i < monat.tage.size();) {
    const std::string text = feiertagVon(monat.tage[i]);
    std::size_t bis = i;
    while (bis + 1 < monat.tage.size() && feiertagVon(monat.tage[bis + 1]) == text) {
      ++bis;
    }
    if (!text.empty()) {
      const int von = monat.tage[i].tag.tag;
      const QString tage =
          bis == i ? QStringLiteral("%1.").arg(von) : QStringLiteral("%1.–%2.").arg(von).arg(monat.tage[bis].tag.tag);
      zeilen << tage + ' ' + alsQString(text);
    }
    i = bis + 1;
  }
  return zeilen.join('\n');
}

// One month in its box: the name, a column for each weekday, the days with the sign of a
// moon phase that begins, holidays in bold and listed below.
void monatMalen(QPainter& maler, const QRectF& kasten, const calendar::Monat& monat, double mm) {
  const QRectF innen = kasten.adjusted(2 * mm, 1.5 * mm, -2 * mm, -1.5 * mm);
  maler.setPen(QPen(Qt::gray, 0.2 * mm));
  maler.drawRoundedRect(kasten, 1.5 * mm, 1.5 * mm);
  maler.setPen(Qt::black);
  maler.setFont(schrift(10, true));
  const QRectF kopf(innen.left(), innen.top(), innen.width(), 5.5 * mm);
  maler.drawText(kopf, Qt::AlignLeft | Qt::AlignVCenter, alsQString(calendar::monatsliste.at(monat.mon)));

  const double zelle = innen.width() / wochentage;
  const double zeile = 5 * mm;
  double y = kopf.bottom();
  maler.setFont(schrift(6.5));
  maler.setPen(Qt::darkGray);
  for (int spalte = 0; spalte < wochentage; ++spalte) {
    const QString name = alsQString(calendar::wochentage.at(static_cast<std::size_t>(spalte))).left(2);
    maler.drawText(QRectF(innen.left() + spalte * zelle, y, zelle, zeile), Qt::AlignCenter, name);
  }
  y += zeile;
  maler.setPen(QPen(Qt::gray, 0.15 * mm));
  maler.drawLine(QPointF(innen.left(), y), QPointF(innen.right(), y));

  const QColor feiertagsfarbe(150, 20, 20);
  const int ersteSpalte = monat.tage.front().tag.wtag;
  for (std::size_t i = 0; i < monat.tage.size(); ++i) {
    const calendar::Kalendertag& tag = monat.tage[i];
    const int reihe = (ersteSpalte + static_cast<int>(i)) / wochentage;
    const QRectF platz(innen.left() + tag.tag.wtag * zelle, y + reihe * zeile, zelle, zeile);
    maler.setPen(tag.feiertage.empty() ? QColor(Qt::black) : feiertagsfarbe);
    maler.setFont(schrift(8.5, !tag.feiertage.empty()));
    maler.drawText(platz.adjusted(0, 0, -zelle * 0.42, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(tag.tag.tag));
    if (tag.phasenbeginn) {
      maler.setPen(Qt::black);
      maler.setFont(schrift(6.5));
      maler.drawText(platz.adjusted(zelle * 0.62, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)));
    }
  }
  y += hoechstensZeilen * zeile + 1 * mm;

  maler.setFont(schrift(6.5));
  maler.setPen(feiertagsfarbe);
  maler.drawText(QRectF(innen.left(), y, innen.width(), innen.bottom() - y),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, feiertagsliste(monat));
}

}  // namespace

namespace druck {

void jahrMalen(QPagedPaintDevice& geraet, const calendar::Jahr& jahr) {
  geraet.setPageOrientation(QPageLayout::Landscape);
  QPainter maler(&geraet);
  if (!maler.isActive()) {
    throw std::runtime_error("Das Jahr kann nicht gedruckt werden");
  }
  maler.setRenderHint(QPainter::Antialiasing);
  const double mm = geraet.logicalDpiX() / zollInMm;
  const QRectF seite(0, 0, geraet.width(), geraet.height());

  const QRectF titel(seite.left(), seite.top(), seite.width(), 9 * mm);
  maler.setFont(schrift(16, true));
  maler.drawText(titel, Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("Jahr ") + alsQString(blatt::jahresname(jahr)));
  if (const auto& neujahr = jahr.monate.front().tage.front().irdisch) {
    maler.setFont(schrift(11));
    maler.drawText(titel, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("irdisches Jahr %1").arg(platform::jahrVon(*neujahr)));
  }
  const QRectF legende(seite.left(), titel.bottom(), seite.width(), 6 * mm);
  maler.setFont(schrift(8));
  maler.drawText(
      legende, Qt::AlignLeft | Qt::AlignVCenter,
      QStringLiteral("Beginn einer Madaphase:   %1        Rot: Feiertag").arg(alsQString(blatt::phasenlegende())));

  const double luecke = 3 * mm;
  const double oben = legende.bottom() + 2 * mm;
  const int reihen = (static_cast<int>(jahr.monate.size()) + monateJeZeile - 1) / monateJeZeile;
  const double breite = (seite.width() - (monateJeZeile - 1) * luecke) / monateJeZeile;
  const double hoehe = (seite.bottom() - oben - (reihen - 1) * luecke) / reihen;
  for (std::size_t i = 0; i < jahr.monate.size(); ++i) {
    const int spalte = static_cast<int>(i) % monateJeZeile;
    const int reihe = static_cast<int>(i) / monateJeZeile;
    monatMalen(maler, QRectF(seite.left() + spalte * (breite + luecke), oben + reihe * (hoehe + luecke), breite, hoehe),
               jahr.monate[i], mm);
  }
}

void jahrDrucken(QWidget* eltern, const calendar::Jahr& jahr) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageOrientation(QPageLayout::Landscape);
  drucker.setDocName(QStringLiteral("Jahr ") + alsQString(blatt::jahresname(jahr)));
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(QStringLiteral("Jahr drucken"));
  if (dialog.exec() == QDialog::Accepted) {
    jahrMalen(drucker, jahr);
  }
}

}  // namespace druck
