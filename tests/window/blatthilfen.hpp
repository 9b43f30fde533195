#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bedienung.hpp"
#include "calendar/beschreibung.hpp"
#include "calendar/rechnung.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/monatsblatt.hpp"
#include "platform/ui/qtext.hpp"

// The month sheet beside the main window, as its tests drive it: a campaign file of their
// own for each test, the sheet opened with Ctrl+M, its days and buttons found as a person
// finds them, the print dialog answered, a PDF read back.
namespace blatthilfen {

inline QString datumszeile(const calendar::TAdat& tag) {
  return platform::ui::alsQString(fmt::format("{}", calendar::Datumszeile{tag}));
}

inline QString datumszeile(calendar::Tagesnummer tag) { return datumszeile(calendar::tagAusNummer(tag)); }

// The sheet's window title: "Monatsblatt – Rahja 1033 nach Bosparans Fall – kampagne.txt".
inline QString titel(const QString& monat, const QString& datei = QStringLiteral("kampagne.txt")) {
  return QStringLiteral("Monatsblatt – %1 Bosparans Fall – %2").arg(monat, datei);
}

// The pages of a PDF file: its page objects, not the page tree ("/Type /Pages").
inline int seitenImPdf(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) {
    return -1;
  }
  static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
  int seiten = 0;
  for (auto treffer = seite.globalMatch(QString::fromLatin1(datei.readAll())); treffer.hasNext(); treffer.next()) {
    ++seiten;
  }
  return seiten;
}

// Width and height of the PDF's first page, in points.
inline QSizeF seitengroesse(const QString& pfad) {
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) {
    return {};
  }
  static const QRegularExpression kasten(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
  const auto treffer = kasten.match(QString::fromLatin1(datei.readAll()));
  return treffer.hasMatch() ? QSizeF(treffer.captured(1).toDouble(), treffer.captured(2).toDouble()) : QSizeF();
}

// The text of a PDF as poppler-utils' pdftotext reads it, laid out as on the page; empty
// where it cannot be read.
inline QString pdfText(const QString& pfad) {
  QProcess lesen;
  lesen.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
  if (!lesen.waitForFinished() || lesen.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(lesen.readAllStandardOutput());
}

// The rows of a picture that hold ink (pixels darker than the cells' frames), as bands from
// their first to their last row, top to bottom: in a day's cell its number, then its lines.
struct Tintenband {
  int oben;
  int unten;
  [[nodiscard]] int hoehe() const { return unten - oben + 1; }
};

inline bool tinte(QRgb punkt) { return qGray(punkt) < 110; }

inline std::vector<Tintenband> tintenbaender(const QImage& bild) {
  std::vector<Tintenband> baender;
  bool imBand = false;
  for (int y = 0; y < bild.height(); ++y) {
    bool zeile = false;
    for (int x = 0; x < bild.width() && !zeile; ++x) {
      zeile = tinte(bild.pixel(x, y));
    }
    if (zeile && !imBand) {
      baender.push_back({y, y});
    } else if (zeile) {
      baender.back().unten = y;
    }
    imBand = zeile;
  }
  return baender;
}

// A widget as it paints itself, in device pixels, inside its outer rand logical pixels
// (where a cell draws its frame).
inline QImage gemalt(QWidget* w, int rand = 3) {
  const QImage bild = w->grab().toImage();
  const auto r = static_cast<int>(std::ceil(rand * bild.devicePixelRatio()));
  return bild.copy(r, r, bild.width() - 2 * r, bild.height() - 2 * r);
}

// A line of text drawn at a point, never clipped, on a ground as the widget paints on: its
// pixels per point and per logical pixel.
inline QImage freiGemalt(const QString& text, const QFont& schrift, const QWidget& wie) {
  const qreal dpr = wie.devicePixelRatioF();
  QImage bild((QSizeF(QFontMetricsF(schrift, &wie).horizontalAdvance(text) + 40, 80) * dpr).toSize(),
              QImage::Format_RGB32);
  bild.setDotsPerMeterX(qRound(wie.logicalDpiX() / 0.0254));
  bild.setDotsPerMeterY(qRound(wie.logicalDpiY() / 0.0254));
  bild.setDevicePixelRatio(dpr);
  bild.fill(Qt::white);
  QPainter maler(&bild);
  maler.setFont(schrift);
  maler.setPen(Qt::black);
  maler.drawText(QPointF(10, 40), text);
  maler.end();
  return bild;
}

// What the print dialog shows, opened by an action: its title, the document's name, the
// paper and whether it is set to landscape.
struct Druckauftrag {
  QString titel;
  QString dokument;
  QPageSize papier;
  bool quer = false;
};

// Runs ausloesen and takes the print dialog it opens: confirmed with the PDF file pdf as
// the printer, or cancelled where pdf is empty. No dialog leaves the order empty.
inline Druckauftrag druckdialogBei(const std::function<void()>& ausloesen, const QString& pdf = {}) {
  Druckauftrag auftrag;
  QTimer bestaetigen;
  bestaetigen.setSingleShot(true);
  QObject::connect(&bestaetigen, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      return;
    }
    auftrag.titel = dialog->windowTitle();
    auftrag.dokument = dialog->printer()->docName();
    auftrag.papier = dialog->printer()->pageLayout().pageSize();
    auftrag.quer = dialog->printer()->pageLayout().orientation() == QPageLayout::Landscape;
    if (pdf.isEmpty()) {
      dialog->done(QDialog::Rejected);
      return;
    }
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(pdf);
    dialog->done(QDialog::Accepted);
  });
  bestaetigen.start(0);
  ausloesen();
  bestaetigen.stop();  // no dialog came
  return auftrag;
}

// The visible dialog of that class among the window's children, once one shows.
template <typename Dialog>
Dialog* offenerDialog(QWidget* fenster) {
  Dialog* dialog = nullptr;
  const bool offen = QTest::qWaitFor([&] {
    const auto alle = fenster->findChildren<Dialog*>();
    const auto sichtbar = std::find_if(alle.begin(), alle.end(), [](const Dialog* d) { return d->isVisible(); });
    dialog = sichtbar != alle.end() ? *sichtbar : nullptr;
    return dialog != nullptr;
  });
  return offen ? dialog : nullptr;
}

// The window's button of that text, as it shows it ("&" marks its Alt letter).
inline QPushButton* knopfMitText(QWidget* fenster, const QString& text) {
  const auto knoepfe = fenster->findChildren<QPushButton*>();
  const auto gefunden =
      std::find_if(knoepfe.begin(), knoepfe.end(), [&text](const QPushButton* k) { return k->text() == text; });
  return gefunden != knoepfe.end() ? *gefunden : nullptr;
}

// Each test's own campaign and settings: $ZORVEK_KAMPAGNE names a file in a folder of its
// own (not there until the first change), $XDG_CONFIG_HOME a folder beside it. The window
// and the messages it shows, collected.
class Probe {
 public:
  Probe() { anlegen(); }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;
  Probe(Probe&&) = delete;
  Probe& operator=(Probe&&) = delete;
  ~Probe() {
    f.reset();
    qunsetenv("ZORVEK_KAMPAGNE");
    qunsetenv("XDG_CONFIG_HOME");
  }

  [[nodiscard]] QString kampagnendatei() const { return ordner_.filePath(QStringLiteral("kampagne.txt")); }
  [[nodiscard]] QString pfad(const QString& name) const { return ordner_.filePath(name); }
  [[nodiscard]] QString konfiguration() const { return ordner_.filePath(QStringLiteral("konfiguration")); }

  // The campaign file as it is on disk; empty where there is none.
  [[nodiscard]] QByteArray kampagneLesen() const {
    QFile datei(kampagnendatei());
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
  }
  // The campaign file written as another program writes it: a new file renamed over the
  // old. False where it could not be written.
  [[nodiscard]] bool kampagneSchreiben(const QByteArray& bytes) const {
    const QString neu = kampagnendatei() + QStringLiteral(".neu");
    QFile datei(neu);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(bytes) != bytes.size() ||
        !datei.flush()) {
      return false;
    }
    datei.close();
    return std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(kampagnendatei()).constData()) == 0;
  }

  // The main window shown, describing 24.12.2010, 28 Rahja 1033.
  [[nodiscard]] bool zeigen() const {
    f->hauptF.show();
    if (!QTest::qWaitForWindowActive(&f->hauptF)) {
      return false;
    }
    bedienung::eintippen(f->idatE, QStringLiteral("24.12.2010"));
    bedienung::klicken(f->berechnenB);
    return f->adatL->text().startsWith(QStringLiteral("Windstag, 28. Rahja 1033 nach"));
  }

  // The main window describes the chosen day, as the lower "Berechnen" does.
  void beschreiben(int tagPos, int mon, int jahr, calendar::Aera aera) const {
    f->hauptF.updateCB(jahr, mon, tagPos, calendar::aeraWort(aera));
    bedienung::klicken(f->berechnen2B);
  }

  [[nodiscard]] TMonatsblatt* offenesBlatt() const { return f->hauptF.offenesMonatsblatt(); }

  // Ctrl+M pressed in the main window, wherever its focus is: the sheet as it is when the
  // key is handled, before any event after it.
  TMonatsblatt* strgMGedrueckt() {
    f->hauptF.activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &f->hauptF; })) {
      return nullptr;
    }
    QWidget* fokus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &f->hauptF;
    QTest::keyClick(fokus, Qt::Key_M, Qt::ControlModifier);
    return offenesBlatt();
  }

  // Ctrl+M, and the sheet once it is active and shows its campaign.
  TMonatsblatt* strgM() {
    TMonatsblatt* blatt = strgMGedrueckt();
    // A child window counts as active with its parent: wait for the sheet itself, and for
    // its campaign, which arrives once read.
    return blatt != nullptr && QTest::qWaitFor([blatt] { return QApplication::activeWindow() == blatt; }) &&
                   QTest::qWaitFor([blatt] { return blatt->kampagne().gelesen(); })
               ? blatt
               : nullptr;
  }

  // The field of the month's day number tag.
  static TTagesfeld* feld(TMonatsblatt* blatt, int tag) {
    if (blatt == nullptr) {
      return nullptr;
    }
    const auto felder = blatt->tagesfelder();
    return tag >= 1 && tag <= static_cast<int>(felder.size()) ? felder[static_cast<std::size_t>(tag - 1)] : nullptr;
  }

  static TTagesfeld* gezeigtesFeld(TMonatsblatt* blatt) {
    if (blatt == nullptr) {
      return nullptr;
    }
    const auto felder = blatt->tagesfelder();
    const auto n = std::count_if(felder.begin(), felder.end(), [](const TTagesfeld* t) { return t->gezeigt(); });
    const auto it = std::find_if(felder.begin(), felder.end(), [](const TTagesfeld* t) { return t->gezeigt(); });
    return n == 1 ? *it : nullptr;
  }

  static QString fokusName(TMonatsblatt* blatt) {
    return blatt->focusWidget() != nullptr ? blatt->focusWidget()->accessibleName() : QString();
  }

  // The sheet's button of that name, as a screen reader names it.
  static QPushButton* knopf(QWidget* fenster, const QString& name) {
    const auto knoepfe = fenster->findChildren<QPushButton*>();
    const auto gefunden = std::find_if(knoepfe.begin(), knoepfe.end(),
                                       [&name](const QPushButton* k) { return k->accessibleName() == name; });
    return gefunden != knoepfe.end() ? *gefunden : nullptr;
  }

  // Steps given as key sequences ("PgDown", "Ctrl+PgUp") or "Knopf:" and a button's name.
  static void bedienen(TMonatsblatt* blatt, const QStringList& schritte) {
    for (const QString& schritt : schritte) {
      if (schritt.startsWith(QStringLiteral("Knopf:"))) {
        QPushButton* k = knopf(blatt, schritt.mid(6));
        QVERIFY2(k != nullptr, qPrintable(schritt));
        bedienung::klicken(k);
        continue;
      }
      const QKeyCombination taste = QKeySequence::fromString(schritt)[0];
      QWidget* ziel = blatt->focusWidget() != nullptr ? blatt->focusWidget() : blatt;
      QTest::keyClick(ziel, taste.key(), taste.keyboardModifiers());
    }
  }

  // The message boxes caught, and the main window (a new one replaces it: a new start).
  [[nodiscard]] bedienung::Meldungsfalle& falle() const { return *falle_; }
  [[nodiscard]] bedienung::Fenster& fenster() const { return *f; }
  void neuesFenster() { f = std::make_unique<bedienung::Fenster>(); }

 private:
  void anlegen() {
    qputenv("ZORVEK_KAMPAGNE", QFile::encodeName(kampagnendatei()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfiguration()));
    f = std::make_unique<bedienung::Fenster>();
  }

  QTemporaryDir ordner_;
  std::unique_ptr<bedienung::Meldungsfalle> falle_ = std::make_unique<bedienung::Meldungsfalle>();
  std::unique_ptr<bedienung::Fenster> f;
};

}  // namespace blatthilfen
