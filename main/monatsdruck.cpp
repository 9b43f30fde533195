/*
 * Paints one Aventurian month onto a single landscape page and offers it through the system's
 * print dialog. monatDrucken sets up the printer and asks the user, then monatMalen lays out
 * title, weekday names, day grid and legend, calling tagMalen for each day present. All lengths
 * are millimetres times a factor taken from the device's resolution, so one layout fits whatever
 * paper or paged device it is given. The helpers share one painter and leave their font and pen
 * set on it, so each step sets what it needs before drawing.
 */
#include "main/monatsdruck.hpp"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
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
#include "main/zelltext.hpp"
#include "platform/ui/qtext.hpp"

using beschriftung::druckschrift;
using platform::ui::alsQString;

namespace {

constexpr int wochentage = static_cast<int>(calendar::wochenlaenge);

// The fonts of the page, in points: a day's number and sign large enough to be read from
// across the table.
struct Schriften {
  QFont titel = druckschrift(20, true);
  QFont spanne = druckschrift(11);
  QFont wochentag = druckschrift(10, true);
  QFont zahl = druckschrift(16, true);
  QFont zeichen = druckschrift(14);
  QFont text = druckschrift(9);
  QFont legende = druckschrift(9);
};

// A day's cell: its frame, its number (red on a holiday), on the campaign's day its sign
// after the number, and its phase's sign at the top, then its holidays in red and the
// campaign's events, wrapped into the rest of the cell; where they do not fit, the last
// line ends in "…".
void tagMalen(QPainter& maler, const QRectF& zelle, const calendar::Kalendertag& tag, bool kampagnentag,
              const Schriften& s, double mm) {
  maler.setPen(QPen(Qt::gray, 0.3 * mm));
  maler.drawRect(zelle);
  // The padding keeps text off the frame; number, signs and entries all align to this inner
  // rectangle.
  const QRectF innen = zelle.adjusted(1.5 * mm, 1 * mm, -1.5 * mm, -1 * mm);
  maler.setFont(s.zahl);
  maler.setPen(tag.feiertage.empty() ? QColor(Qt::black) : beschriftung::feiertagsfarbe);
  const QString zahl = QString::number(tag.tag.tag);
  maler.drawText(innen, Qt::AlignLeft | Qt::AlignTop, zahl);
  if (kampagnentag) {
    maler.setFont(s.zeichen);
    maler.setPen(Qt::black);
    // Measured with the number's font on the print device, since screen metrics would give a
    // different width; the extra 1.5 mm separates sign and number.
    const double nachDerZahl = QFontMetricsF(s.zahl, maler.device()).horizontalAdvance(zahl) + 1.5 * mm;
    maler.drawText(innen.adjusted(nachDerZahl, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   alsQString(calendar::kampagnentagszeichen));
  }
  if (tag.phasenbeginn) {
    maler.setFont(s.zeichen);
    maler.setPen(Qt::black);
    maler.drawText(innen, Qt::AlignRight | Qt::AlignTop, alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)));
  }
  const std::vector<calendar::Zellzeile> zeilen = calendar::zellzeilen(tag);
  const QStringList texte = zelltext::tageszeilen(zeilen);
  const QFontMetricsF zahlmasse(s.zahl, maler.device());
  const QFontMetricsF text(s.text, maler.device());
  // One text line high and starting below the number; the loop moves it down by a line spacing
  // after each line drawn.
  QRectF zeile(innen.left(), innen.top() + zahlmasse.height() + 0.5 * mm, innen.width(), text.lineSpacing());
  maler.setFont(s.text);
  for (const zelltext::Zeile& z :
       zelltext::imRaum(texte, s.text, innen.width(), innen.bottom() - zeile.top(), maler.device())) {
    // quelle is the index of the entry a line came from, so texte must keep the order of zeilen,
    // or the holiday red lands on the wrong lines.
    maler.setPen(zeilen.at(static_cast<std::size_t>(z.quelle)).feiertag ? beschriftung::feiertagsfarbe
                                                                        : QColor(Qt::black));
    maler.drawText(zeile, Qt::AlignLeft | Qt::AlignTop, z.text);
    zeile.translate(0, text.lineSpacing());
  }
}

}  // namespace

namespace druck {

void monatMalen(QPagedPaintDevice& geraet, const calendar::Monatsblatt& monat, const Kampagnenangaben& kampagne) {
  // Must come before the painter begins: a page layout cannot be relied on to change during
  // painting, and the width and height read below depend on it.
  geraet.setPageOrientation(QPageLayout::Landscape);
  QPainter maler(&geraet);
  // A painter that cannot begin on the device only stays inactive, so the failure is turned into
  // an exception for the caller.
  if (!maler.isActive()) {
    throw std::runtime_error("Der Monat kann nicht gedruckt werden");
  }
  maler.setRenderHint(QPainter::Antialiasing);
  // Device units per millimetre: with 25.4 mm to the inch, 254 dpi gives 10.
  const double mm = geraet.logicalDpiX() / beschriftung::zollInMm;
  const QRectF seite(0, 0, geraet.width(), geraet.height());
  const Schriften s;

  const QRectF titel(seite.left(), seite.top(), seite.width(), 12 * mm);
  maler.setFont(s.titel);
  maler.drawText(titel, Qt::AlignLeft | Qt::AlignVCenter, beschriftung::monatstitel(monat));
  // On the right the earthly span and, beneath it, the campaign.
  QString rechts = beschriftung::irdischeSpanne(monat);
  if (!kampagne.name.isEmpty()) {
    rechts += '\n' + beschriftung::kampagnenkopf(kampagne.name);
  }
  maler.setFont(s.spanne);
  maler.drawText(titel, Qt::AlignRight | Qt::AlignVCenter, rechts);

  const QRectF legende(seite.left(), seite.bottom() - 7 * mm, seite.width(), 7 * mm);
  const double zelle = seite.width() / wochentage;
  const QRectF namen(seite.left(), titel.bottom() + 1 * mm, seite.width(), 7 * mm);
  maler.setFont(s.wochentag);
  maler.setPen(Qt::darkGray);
  for (int spalte = 0; spalte < wochentage; ++spalte) {
    maler.drawText(QRectF(namen.left() + spalte * zelle, namen.top(), zelle, namen.height()), Qt::AlignCenter,
                   alsQString(calendar::wochentage.at(static_cast<std::size_t>(spalte))));
  }

  // What is left between the weekday names and the legend, shared by the month's week rows. On a
  // page 190 mm high the grid runs from 20 to 182 mm, so five rows get 32.4 mm each.
  const double hoehe = (legende.top() - 1 * mm - namen.bottom()) / static_cast<double>(monat.wochenzeilen());
  for (std::size_t woche = 0; woche < monat.wochen.size(); ++woche) {
    for (std::size_t spalte = 0; spalte < calendar::wochenlaenge; ++spalte) {
      // A place without a day stays blank, without even a frame.
      if (const auto platz = monat.wochen[woche].at(spalte)) {
        const QRectF feld(seite.left() + static_cast<double>(spalte) * zelle,
                          namen.bottom() + static_cast<double>(woche) * hoehe, zelle, hoehe);
        const calendar::Kalendertag& tag = monat.tage[*platz];
        tagMalen(maler, feld, tag, kampagne.tag == tag.nummer, s, mm);
      }
    }
  }

  maler.setFont(s.legende);
  // The last cell may have left the holiday colour in the pen.
  maler.setPen(Qt::black);
  // The events stand written in their cells: of their marks only the secrets' sign.
  using calendar::Marke;
  maler.drawText(legende, Qt::AlignLeft | Qt::AlignVCenter,
                 beschriftung::drucklegende(calendar::legende(monat, kampagne.tag),
                                            {Marke::feiertag, Marke::geheim, Marke::kampagnentag}));
}

void monatDrucken(QWidget* eltern, const calendar::Monatsblatt& monat, const Kampagnenangaben& kampagne) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  // Set before the dialog opens, as its starting values; monatMalen sets landscape again, whatever
  // was chosen there.
  drucker.setPageOrientation(QPageLayout::Landscape);
  drucker.setDocName(beschriftung::monatstitel(monat));
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(QStringLiteral("Monat drucken"));
  if (dialog.exec() == QDialog::Accepted) {
    monatMalen(drucker, monat, kampagne);
  }
}

}  // namespace druck
