#include "main/jahresdruck.hpp"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "main/beschriftung.hpp"
#include "platform/datum.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;

namespace {

constexpr int monateJeZeile = 5;  // 13 months in three rows of five
constexpr int wochentage = static_cast<int>(calendar::wochenlaenge);
using beschriftung::druckschrift;
using beschriftung::feiertagsfarbe;
using beschriftung::zollInMm;

// The holidays of a month, one span a line: "6.–9. Nationalfeiertag".
QString feiertagsliste(const calendar::Monatsblatt& monat) {
  QStringList zeilen;
  for (const calendar::Feiertagsspanne& spanne : monat.feiertage) {
    zeilen << alsQString(fmt::format("{} {}", calendar::Spannentage{spanne}, spanne.text));
  }
  return zeilen.join('\n');
}

// "1033 nach Bosparans Fall"
QString jahrestitel(const calendar::Jahresblatt& jahr) {
  return alsQString(fmt::format("{}", calendar::Jahrestitel{jahr.jahr, jahr.aera}));
}

// The fonts of a day in its cell and the room they take, on the painter's device.
struct Tagesschrift {
  QFont zahl;
  QFont feiertag;  // a holiday's number: bold
  QFont zeichen;
  double ziffern;  // the widest number
  double abstand;  // after a number, and before the next
  double rand;     // before the numbers' column
};

Tagesschrift tagesschrift(const QPainter& maler, double zelle) {
  constexpr double zahlPunkte = 8.5;
  constexpr double zeichenPunkte = 6.5;
  const auto breite = [&maler](const QFont& f, const QString& text) {
    return QFontMetricsF(f, maler.device()).horizontalAdvance(text);
  };
  // The room a day takes: its widest number, a gap, the widest sign and a gap before the
  // next day's number. A gap is two spaces of the numbers' font: narrower, programs that
  // read the page's text (pdftotext) take "3 ◐" for one word.
  const auto fuer = [&](double mass) {
    Tagesschrift t{druckschrift(zahlPunkte * mass),
                   druckschrift(zahlPunkte * mass, true),
                   druckschrift(zeichenPunkte * mass),
                   0,
                   0,
                   0};
    t.ziffern = breite(t.feiertag, QStringLiteral("30"));
    t.abstand = breite(t.zahl, QStringLiteral("  "));
    double zeichen = 0;
    for (const std::string_view z : calendar::madaphasenZeichen) {
      zeichen = std::max(zeichen, breite(t.zeichen, alsQString(z)));
    }
    t.rand = (zelle - t.ziffern - zeichen - 2 * t.abstand) / 2;  // the pair stands in the middle of its cell
    return t;
  };
  Tagesschrift t = fuer(1.0);
  if (t.rand < 0) {
    t = fuer(zelle / (zelle - 2 * t.rand));  // widths grow with the point size
  }
  t.rand = std::max(t.rand, 0.0);
  return t;
}

// One month in its box: the name, a column for each weekday, the days with the sign of a
// moon phase that begins, holidays in bold and listed below.
void monatMalen(QPainter& maler, const QRectF& kasten, const calendar::Monatsblatt& monat, double mm) {
  const QRectF innen = kasten.adjusted(2 * mm, 1.5 * mm, -2 * mm, -1.5 * mm);
  maler.setPen(QPen(Qt::gray, 0.2 * mm));
  maler.drawRoundedRect(kasten, 1.5 * mm, 1.5 * mm);
  maler.setPen(Qt::black);
  maler.setFont(druckschrift(10, true));
  const QRectF kopf(innen.left(), innen.top(), innen.width(), 5.5 * mm);
  maler.drawText(kopf, Qt::AlignLeft | Qt::AlignVCenter, alsQString(monat.name()));

  const double zelle = innen.width() / wochentage;
  const double zeile = 5 * mm;
  double y = kopf.bottom();
  maler.setFont(druckschrift(6.5));
  maler.setPen(Qt::darkGray);
  for (int spalte = 0; spalte < wochentage; ++spalte) {
    const QString name = alsQString(calendar::wochentage.at(static_cast<std::size_t>(spalte))).left(2);
    maler.drawText(QRectF(innen.left() + spalte * zelle, y, zelle, zeile), Qt::AlignCenter, name);
  }
  y += zeile;
  maler.setPen(QPen(Qt::gray, 0.15 * mm));
  maler.drawLine(QPointF(innen.left(), y), QPointF(innen.right(), y));

  // The numbers stand right-aligned in a column, a sign a gap after its number ("24 ○"),
  // and a gap before the next day's number: the fonts shrink where a cell is too narrow
  // for that.
  const Tagesschrift masse = tagesschrift(maler, zelle);
  const double ziffernRechts = masse.rand + masse.ziffern;
  for (std::size_t reihe = 0; reihe < monat.wochen.size(); ++reihe) {
    for (std::size_t spalte = 0; spalte < calendar::wochenlaenge; ++spalte) {
      const auto platz = monat.wochen[reihe].at(spalte);
      if (!platz) {
        continue;
      }
      const calendar::Kalendertag& tag = monat.tage[*platz];
      const QRectF feld(innen.left() + static_cast<double>(spalte) * zelle, y + static_cast<double>(reihe) * zeile,
                        zelle, zeile);
      maler.setPen(tag.feiertage.empty() ? QColor(Qt::black) : feiertagsfarbe);
      maler.setFont(tag.feiertage.empty() ? masse.zahl : masse.feiertag);
      maler.drawText(QRectF(feld.left(), feld.top(), ziffernRechts, feld.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(tag.tag.tag));
      if (tag.phasenbeginn) {
        maler.setPen(Qt::black);
        maler.setFont(masse.zeichen);
        const double zeichenLinks = ziffernRechts + masse.abstand;
        maler.drawText(QRectF(feld.left() + zeichenLinks, feld.top(), feld.width() - zeichenLinks, feld.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)));
      }
    }
  }
  y += static_cast<double>(calendar::hoechstensWochen) * zeile + 1 * mm;

  maler.setFont(druckschrift(6.5));
  maler.setPen(feiertagsfarbe);
  maler.drawText(QRectF(innen.left(), y, innen.width(), innen.bottom() - y),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, feiertagsliste(monat));
}

}  // namespace

namespace druck {

void jahrMalen(QPagedPaintDevice& geraet, const calendar::Jahresblatt& jahr) {
  geraet.setPageOrientation(QPageLayout::Landscape);
  QPainter maler(&geraet);
  if (!maler.isActive()) {
    throw std::runtime_error("Das Jahr kann nicht gedruckt werden");
  }
  maler.setRenderHint(QPainter::Antialiasing);
  const double mm = geraet.logicalDpiX() / zollInMm;
  const QRectF seite(0, 0, geraet.width(), geraet.height());

  const QRectF titel(seite.left(), seite.top(), seite.width(), 9 * mm);
  maler.setFont(druckschrift(16, true));
  maler.drawText(titel, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Jahr ") + jahrestitel(jahr));
  if (jahr.irdischesJahr) {
    maler.setFont(druckschrift(11));
    maler.drawText(titel, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("irdisches Jahr %1").arg(*jahr.irdischesJahr));
  }
  const QRectF legende(seite.left(), titel.bottom(), seite.width(), 6 * mm);
  maler.setFont(druckschrift(8));
  maler.drawText(legende, Qt::AlignLeft | Qt::AlignVCenter,
                 beschriftung::drucklegende(calendar::legende(jahr, std::nullopt)));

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

void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageOrientation(QPageLayout::Landscape);
  drucker.setDocName(QStringLiteral("Jahr ") + jahrestitel(jahr));
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(QStringLiteral("Jahr drucken"));
  if (dialog.exec() == QDialog::Accepted) {
    jahrMalen(drucker, jahr);
  }
}

}  // namespace druck
