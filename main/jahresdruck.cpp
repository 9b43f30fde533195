#include "main/jahresdruck.hpp"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "main/beschriftung.hpp"
#include "main/zelltext.hpp"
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

// The events of a month as its box lists them: a line for each text, after the days it
// falls on, neighbouring days as one span ("1.–7., 15. Markt"), in the order of their first
// days; a secret one after its sign.
QStringList ereignisliste(const calendar::Monatsblatt& monat) {
  struct Text {
    std::string_view text;
    bool geheim;
    std::vector<calendar::Feiertagsspanne> tage;  // the spans of days, as a holiday's
  };
  std::vector<Text> texte;
  for (const calendar::Kalendertag& tag : monat.tage) {
    for (const calendar::Ereignis& ereignis : tag.ereignisse) {
      auto text = std::ranges::find_if(
          texte, [&ereignis](const Text& t) { return t.text == ereignis.text && t.geheim == ereignis.geheim; });
      if (text == texte.end()) {
        texte.push_back({ereignis.text, ereignis.geheim, {}});
        text = std::prev(texte.end());
      }
      if (!text->tage.empty() && text->tage.back().bis + 1 == tag.tag.tag) {
        text->tage.back().bis = tag.tag.tag;
      } else if (text->tage.empty() || text->tage.back().bis != tag.tag.tag) {
        text->tage.push_back({tag.tag.tag, tag.tag.tag, ereignis.text});
      }
    }
  }
  QStringList zeilen;
  for (const Text& t : texte) {
    QStringList tage;
    for (const calendar::Feiertagsspanne& spanne : t.tage) {
      tage << alsQString(fmt::format("{}", calendar::Spannentage{spanne}));
    }
    zeilen << QStringLiteral("%1 %2%3").arg(tage.join(QStringLiteral(", ")),
                                            t.geheim ? beschriftung::geheimzeichen() : QString(),
                                            zelltext::gekuerzt(t.text));
  }
  return zeilen;
}

// As many of the list's lines as fit into hoehe, each cut with "…" where wider than
// breite; where not all fit, the last one says how many more there are, as a cell does.
QStringList listeImRaum(const QStringList& zeilen, const QFontMetricsF& masse, double breite, double hoehe) {
  const auto platz = static_cast<qsizetype>(std::max(0.0, std::floor(hoehe / masse.lineSpacing())));
  QStringList gezeigt;
  for (qsizetype i = 0; i < zeilen.size() && i < platz; ++i) {
    const bool letzte = i + 1 == platz && zeilen.size() > platz;
    gezeigt << masse.elidedText(letzte ? zelltext::weitere(zeilen.size() - i) : zeilen.at(i), Qt::ElideRight, breite);
  }
  return gezeigt;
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
  double ziffern;        // the widest number
  double abstand;        // after a number, and before the next
  double rand;           // before the numbers' column
  double zeichenbreite;  // the widest sign of a phase
};

// The marks a day's cell may carry after its phase's sign: its events' and the campaign's
// day's signs, where the year has them.
struct Tagesmarken {
  bool ereignis = false;
  bool kampagnentag = false;
  [[nodiscard]] QString alle() const {
    return (ereignis ? alsQString(calendar::ereigniszeichen) : QString()) +
           (kampagnentag ? alsQString(calendar::kampagnentagszeichen) : QString());
  }
};

Tagesschrift tagesschrift(const QPainter& maler, double zelle, const Tagesmarken& marken) {
  constexpr double zahlPunkte = 8.5;
  constexpr double zeichenPunkte = 6.5;
  const auto breite = [&maler](const QFont& f, const QString& text) {
    return QFontMetricsF(f, maler.device()).horizontalAdvance(text);
  };
  // The room a day takes: its widest number, a gap, the widest sign, its marks and a gap
  // before the next day's number. A gap is two spaces of the numbers' font: narrower,
  // programs that read the page's text (pdftotext) take "3 ◐" for one word.
  const auto fuer = [&](double mass) {
    Tagesschrift t{druckschrift(zahlPunkte * mass),
                   druckschrift(zahlPunkte * mass, true),
                   druckschrift(zeichenPunkte * mass),
                   0,
                   0,
                   0,
                   0};
    t.ziffern = breite(t.feiertag, QStringLiteral("30"));
    t.abstand = breite(t.zahl, QStringLiteral("  "));
    for (const std::string_view z : calendar::madaphasenZeichen) {
      t.zeichenbreite = std::max(t.zeichenbreite, breite(t.zeichen, alsQString(z)));
    }
    const double zeichenUndMarken = t.zeichenbreite + breite(t.zeichen, marken.alle());
    t.rand = (zelle - t.ziffern - zeichenUndMarken - 2 * t.abstand) / 2;  // they stand in the middle of the cell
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
// moon phase that begins and their marks, holidays in bold; below, the holidays in red and
// the events in black, a line each.
void monatMalen(QPainter& maler, const QRectF& kasten, const calendar::Monatsblatt& monat, double mm,
                const Tagesmarken& marken, std::optional<calendar::Tagesnummer> kampagnentag) {
  const QRectF innen = kasten.adjusted(2 * mm, 1.5 * mm, -2 * mm, -1.5 * mm);
  maler.setPen(QPen(Qt::gray, 0.2 * mm));
  maler.drawRoundedRect(kasten, 1.5 * mm, 1.5 * mm);
  maler.setPen(Qt::black);
  maler.setFont(druckschrift(10, true));
  const QRectF kopf(innen.left(), innen.top(), innen.width(), 5.5 * mm);
  maler.drawText(kopf, Qt::AlignLeft | Qt::AlignVCenter, alsQString(monat.name()));

  const double zelle = innen.width() / wochentage;
  const double zeile = 5 * mm;
  const double wochenzeile = 4.2 * mm;  // close enough for the list below to have room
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
  // the marks after the signs' column, and a gap before the next day's number: the fonts
  // shrink where a cell is too narrow for that.
  const Tagesschrift masse = tagesschrift(maler, zelle, marken);
  const double ziffernRechts = masse.rand + masse.ziffern;
  const double zeichenLinks = ziffernRechts + masse.abstand;
  for (std::size_t reihe = 0; reihe < monat.wochen.size(); ++reihe) {
    for (std::size_t spalte = 0; spalte < calendar::wochenlaenge; ++spalte) {
      const auto platz = monat.wochen[reihe].at(spalte);
      if (!platz) {
        continue;
      }
      const calendar::Kalendertag& tag = monat.tage[*platz];
      const QRectF feld(innen.left() + static_cast<double>(spalte) * zelle,
                        y + static_cast<double>(reihe) * wochenzeile, zelle, wochenzeile);
      maler.setPen(tag.feiertage.empty() ? QColor(Qt::black) : feiertagsfarbe);
      maler.setFont(tag.feiertage.empty() ? masse.zahl : masse.feiertag);
      maler.drawText(QRectF(feld.left(), feld.top(), ziffernRechts, feld.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(tag.tag.tag));
      maler.setPen(Qt::black);
      maler.setFont(masse.zeichen);
      if (tag.phasenbeginn) {
        maler.drawText(QRectF(feld.left() + zeichenLinks, feld.top(), feld.width() - zeichenLinks, feld.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)));
      }
      const QString tagesmarken =
          Tagesmarken{.ereignis = !tag.ereignisse.empty(), .kampagnentag = kampagnentag == tag.nummer}.alle();
      if (!tagesmarken.isEmpty()) {
        const double markenLinks = zeichenLinks + masse.zeichenbreite;
        maler.drawText(QRectF(feld.left() + markenLinks, feld.top(), feld.width() - markenLinks, feld.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, tagesmarken);
      }
    }
  }
  // The lists begin below the month's own weeks: a short month leaves them more room.
  y += static_cast<double>(monat.wochen.size()) * wochenzeile + 1 * mm;

  const QFont listenschrift = druckschrift(6.5);
  maler.setFont(listenschrift);
  maler.setPen(feiertagsfarbe);
  const QRectF liste(innen.left(), y, innen.width(), innen.bottom() - y);
  const int umbrechen = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  const QString feiertage = feiertagsliste(monat);
  QRectF gemalt;
  maler.drawText(liste, umbrechen, feiertage, &gemalt);
  const double ereignisseOben = feiertage.isEmpty() ? liste.top() : gemalt.bottom();
  maler.setPen(Qt::black);
  const QFontMetricsF masseDerListe(listenschrift, maler.device());
  QRectF ereigniszeile(liste.left(), ereignisseOben, liste.width(), masseDerListe.lineSpacing());
  for (const QString& text :
       listeImRaum(ereignisliste(monat), masseDerListe, liste.width(), liste.bottom() - ereignisseOben)) {
    maler.drawText(ereigniszeile, Qt::AlignLeft | Qt::AlignTop, text);
    ereigniszeile.translate(0, masseDerListe.lineSpacing());
  }
}

}  // namespace

namespace druck {

void jahrMalen(QPagedPaintDevice& geraet, const calendar::Jahresblatt& jahr, const Kampagnenangaben& kampagne) {
  geraet.setPageOrientation(QPageLayout::Landscape);
  QPainter maler(&geraet);
  if (!maler.isActive()) {
    throw std::runtime_error("Das Jahr kann nicht gedruckt werden");
  }
  maler.setRenderHint(QPainter::Antialiasing);
  const double mm = geraet.logicalDpiX() / zollInMm;
  const QRectF seite(0, 0, geraet.width(), geraet.height());

  // The heading: the year on the left; on the right the earthly year and, beneath it, the
  // campaign.
  const QRectF titel(seite.left(), seite.top(), seite.width(), 10 * mm);
  maler.setFont(druckschrift(16, true));
  maler.drawText(titel, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Jahr ") + jahrestitel(jahr));
  QStringList rechts;
  if (jahr.irdischesJahr) {
    rechts << QStringLiteral("irdisches Jahr %1").arg(*jahr.irdischesJahr);
  }
  if (!kampagne.name.isEmpty()) {
    rechts << beschriftung::kampagnenkopf(kampagne.name);
  }
  maler.setFont(druckschrift(rechts.size() > 1 ? 9 : 11));
  maler.drawText(titel, Qt::AlignRight | Qt::AlignVCenter, rechts.join('\n'));

  const calendar::Legende zeichen = calendar::legende(jahr, kampagne.tag);
  const QRectF legende(seite.left(), titel.bottom(), seite.width(), 6 * mm);
  maler.setFont(druckschrift(8));
  using calendar::Marke;
  maler.drawText(
      legende, Qt::AlignLeft | Qt::AlignVCenter,
      beschriftung::drucklegende(zeichen, {Marke::feiertag, Marke::ereignis, Marke::geheim, Marke::kampagnentag}));

  const Tagesmarken marken{.ereignis = zeichen.hat(Marke::ereignis), .kampagnentag = zeichen.hat(Marke::kampagnentag)};
  const double luecke = 3 * mm;
  const double oben = legende.bottom() + 2 * mm;
  const int reihen = (static_cast<int>(jahr.monate.size()) + monateJeZeile - 1) / monateJeZeile;
  const double breite = (seite.width() - (monateJeZeile - 1) * luecke) / monateJeZeile;
  const double hoehe = (seite.bottom() - oben - (reihen - 1) * luecke) / reihen;
  for (std::size_t i = 0; i < jahr.monate.size(); ++i) {
    const int spalte = static_cast<int>(i) % monateJeZeile;
    const int reihe = static_cast<int>(i) / monateJeZeile;
    monatMalen(maler, QRectF(seite.left() + spalte * (breite + luecke), oben + reihe * (hoehe + luecke), breite, hoehe),
               jahr.monate[i], mm, marken, kampagne.tag);
  }
}

void jahrDrucken(QWidget* eltern, const calendar::Jahresblatt& jahr, const Kampagnenangaben& kampagne) {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageOrientation(QPageLayout::Landscape);
  drucker.setDocName(QStringLiteral("Jahr ") + jahrestitel(jahr));
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(QStringLiteral("Jahr drucken"));
  if (dialog.exec() == QDialog::Accepted) {
    jahrMalen(drucker, jahr, kampagne);
  }
}

}  // namespace druck
