// The campaign on the month sheet, on the offscreen platform: its events in the days'
// cells, its file watched and changed through the sheet's dialogs and menu, the file it
// remembers, its notice of unreadable lines, its prints.

#include "campaign/kampagne.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "blatthilfen.hpp"
#include "calendar/kalender.hpp"
#include "campaign/datei.hpp"
#include "campaign/kurztag.hpp"
#include "campaign/ort.hpp"
#include "grammar/tag.hpp"
#include "main/beschriftung.hpp"
#include "main/druck.hpp"
#include "main/ereignisdialog.hpp"
#include "main/jahresdruck.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/monatsblatt.hpp"
#include "main/monatsdruck.hpp"
#include "main/tagesereignisse.hpp"
#include "main/zelltext.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/qtext.hpp"
#include "wachhund.hpp"

using bedienung::klicken;
using blatthilfen::datumszeile;
using blatthilfen::knopfMitText;
using blatthilfen::offenerDialog;
using blatthilfen::Probe;
using blatthilfen::titel;
using campaign::Art;
using campaign::Regel;

namespace {

constexpr int sekunde = 1000;  // a change elsewhere shows within this many milliseconds

// A campaign entry's text far beyond any written by hand: 60 MiB, below the 64 MiB the
// campaign library is to take at most. Laid out whole, one froze the sheet for a minute.
constexpr qsizetype riesig = qsizetype{60} * 1024 * 1024;
// Of such a text, no view of the sheet needs more than this many characters (a thousandth
// of it): a cell shows a few lines, a screen reader reads a few pages at most.
constexpr qsizetype hoechstensGezeigt = qsizetype{64} * 1024;
// The steps with such a text are watched, each with a tenfold margin or more. The campaign
// library reads or changes the file in about 2 s (3 s under ASan). The sheet paints it,
// prints it and lists it in well under a second (the list 0.6 s under ASan); the sheet
// that laid the text out whole took 14 s and 1.9 GB to paint it once.
constexpr auto riesigeDatei = std::chrono::seconds(30);
constexpr auto riesigGezeigt = std::chrono::seconds(6);

// The count of a day the players' grammar reads.
calendar::Tagesnummer tag(const char* text) {
  const auto gelesen = grammar::tagLesen(text, grammar::Umgebung::jetzt());
  return gelesen.ok() ? gelesen->nummer() : 0;
}

// The campaign of the file, as the library (and avdatum) reads it.
campaign::Kampagne gelesen(const QString& pfad) {
  const auto k = campaign::Kampagnendatei(platform::ui::alsPfad(pfad), grammar::Umgebung::jetzt()).laden();
  return k.ok() ? k.wert() : campaign::Kampagne();
}

// The day's menu as a person opens it: a right click, the menu key (the window system
// turns it into a context menu event for the focus; the offscreen platform does not, so
// the test sends that event), or Shift+F10.
QMenu* menueOeffnen(TTagesfeld* feld, const QString& weise) {
  const QPoint mitte = feld->rect().center();
  if (weise == u"Maus") {
    QContextMenuEvent klick(QContextMenuEvent::Mouse, mitte, feld->mapToGlobal(mitte));
    QApplication::sendEvent(feld, &klick);
  } else {
    feld->setFocus();
    if (weise == u"Menütaste") {
      QContextMenuEvent taste(QContextMenuEvent::Keyboard, mitte, feld->mapToGlobal(mitte));
      QApplication::sendEvent(feld, &taste);
    } else {
      QTest::keyClick(feld, Qt::Key_F10, Qt::ShiftModifier);
    }
  }
  if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; })) {
    return nullptr;
  }
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A menu entry's text as a person reads it: its Alt letter's "&" gone, "&&" one "&".
QString ohneKuerzel(QString text) {
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The menu's entries but its separators.
QList<QAction*> eintraegeVon(const QMenu* menue) {
  QList<QAction*> eintraege = menue->actions();
  eintraege.removeIf([](const QAction* a) { return a->isSeparator(); });
  return eintraege;
}

// The menu's entry of that text chosen by the keyboard.
bool menuepunkt(QMenu* menue, const QString& text) {
  const auto aktionen = menue->actions();
  const auto aktion = std::find_if(aktionen.begin(), aktionen.end(),
                                   [&text](const QAction* a) { return ohneKuerzel(a->text()) == text; });
  if (aktion == aktionen.end() || !(*aktion)->isEnabled()) {
    return false;
  }
  menue->setActiveAction(*aktion);
  QTest::keyClick(menue, Qt::Key_Return);
  return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}

}  // namespace

class KampagneTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Probe> probe;

  // The sheet of 28 Rahja 1033 over the campaign of those bytes (none: no file).
  TMonatsblatt* oeffnen(const QByteArray& kampagne = {}) {
    if (!kampagne.isEmpty() && !probe->kampagneSchreiben(kampagne)) {
      return nullptr;
    }
    return probe->zeigen() ? probe->strgM() : nullptr;
  }

  // The day's field on the sheet, by its day of the month.
  static TTagesfeld* feld(TMonatsblatt* blatt, int tag) { return Probe::feld(blatt, tag); }

  // The new-event dialog of the month's day, from the day's menu.
  TEreignisDialog* neuesEreignis(TMonatsblatt* blatt, int tagImMonat) {
    QMenu* menue = menueOeffnen(feld(blatt, tagImMonat), QStringLiteral("Maus"));
    if (menue == nullptr || !menuepunkt(menue, QStringLiteral("Ereignis hinzufügen…"))) {
      return nullptr;
    }
    return offenerDialog<TEreignisDialog>(blatt);
  }

 private slots:
  void init() { probe = std::make_unique<Probe>(); }
  void cleanup() { probe.reset(); }

  // A day's cell holds its holidays, then the campaign's events in file order, a secret one
  // behind its sign; its description names each kind behind its label beside the moon
  // phase, and so does its tooltip; the campaign's day has a frame of its own, named in the
  // description and the legend, and so is the secret sign, in the month of a secret only.
  void ereignisseImFeld() {
    TMonatsblatt* blatt = oeffnen(
        "# Die Helden von Gareth\n"
        "Kampagnentag: 28. Rahja 1033 BF\n"
        "Windstag: Markt in Gareth\n"
        "1. Rahja: Erster Tag der Freuden\n"
        "geheim: 28. Rahja 1033 BF: Der Verräter schlägt zu\n"
        "24.12.2010: Alrik kehrt heim\n");
    QVERIFY(blatt);
    TTagesfeld* achtundzwanzig = feld(blatt, 28);
    QCOMPARE(achtundzwanzig->ereignisse(),
             (QStringList{"Markt in Gareth", "¤ Der Verräter schlägt zu", "Alrik kehrt heim"}));
    const QString beschreibung = QStringLiteral(
        "Ereignisse: Markt in Gareth; Alrik kehrt heim\nGeheim: Der Verräter schlägt zu\nMadaphase: Kelch\n"
        "Kampagnentag");
    QCOMPARE(achtundzwanzig->accessibleDescription(), beschreibung);
    QCOMPARE(achtundzwanzig->toolTip(), achtundzwanzig->accessibleName() + '\n' + beschreibung);
    QCOMPARE(feld(blatt, 1)->zeilen(), (QStringList{"Fest der Freuden", "Erster Tag der Freuden"}));
    QVERIFY(feld(blatt, 1)->accessibleDescription().startsWith(
        QStringLiteral("Feiertag: Fest der Freuden\nEreignisse: Erster Tag der Freuden\nMadaphase:")));
    QCOMPARE(feld(blatt, 7)->ereignisse(), QStringList{"Markt in Gareth"});
    const auto felder = blatt->tagesfelder();
    QCOMPARE(std::count_if(felder.begin(), felder.end(), [](const TTagesfeld* t) { return t->kampagnentag(); }), 1);
    QVERIFY(achtundzwanzig->kampagnentag());
    // The legend names the campaign's day's frame in its month only.
    const auto* legende = blatt->findChild<QLabel*>(QStringLiteral("legende"));
    QVERIFY(legende != nullptr);
    const QString kampagnentagsrahmen = QStringLiteral("Gestrichelt: der Kampagnentag");
    const QString geheimzeichen = QStringLiteral("¤ geheim");
    QVERIFY(legende->text().contains(kampagnentagsrahmen));
    QVERIFY(legende->text().contains(geheimzeichen));
    QVERIFY(legende->text().contains(QStringLiteral("Kursiv: Feiertag")));
    blatt->monatBlaettern(-1);
    QVERIFY(legende->text().contains(QStringLiteral("Gerahmt: heute")));
    QVERIFY(!legende->text().contains(kampagnentagsrahmen));
    QVERIFY(!legende->text().contains(geheimzeichen));
    blatt->monatBlaettern(1);
    QVERIFY(legende->text().contains(kampagnentagsrahmen));
    QVERIFY(probe->falle().meldungen().empty());
  }

  // The sheet shows at once and does not wait for its file: when Ctrl+M is done the month
  // stands in its cells and the file's line is named without its count; the events and the
  // count follow when the reading is taken in, in the window's own turn.
  void blattWartetNichtAufSeineDatei() {
    QVERIFY(probe->kampagneSchreiben("28. Rahja 1033 BF: Alrik kehrt heim\n"));
    QVERIFY(probe->zeigen());
    TMonatsblatt* blatt = probe->strgMGedrueckt();
    QVERIFY(blatt != nullptr && blatt->isVisible());
    QVERIFY(!blatt->kampagne().gelesen());
    QVERIFY(feld(blatt, 28) != nullptr);
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList());
    const auto dateizeile = [blatt] {
      for (const QLabel* l : blatt->findChildren<QLabel*>()) {
        if (l->accessibleName().startsWith(QStringLiteral("Kampagne: "))) {
          return l->accessibleName();  // the whole line: a narrow sheet shortens its text
        }
      }
      return QString();
    };
    QCOMPARE(dateizeile(), QStringLiteral("Kampagne: %1").arg(probe->kampagnendatei()));
    QTRY_VERIFY(blatt->kampagne().gelesen());
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList{"Alrik kehrt heim"});
    QCOMPARE(dateizeile(), QStringLiteral("Kampagne: %1, 1 Eintrag").arg(probe->kampagnendatei()));
  }

  // The file is read once the sheet is on the screen, or earlier where the campaign is
  // needed: a sheet not yet shown has read nothing; asked for its campaign, it reads it
  // then and shows it.
  void ungezeigtesBlattLiestBeiBedarf() {
    QVERIFY(probe->kampagneSchreiben("28. Rahja 1033 BF: Alrik kehrt heim\n"));
    TMonatsblatt blatt(nullptr, {}, platform::ui::alsPfad(probe->kampagnendatei()));
    blatt.tagZeigen(tag("28. Rahja 1033 BF"));
    QTest::qWait(100);
    QVERIFY(!blatt.kampagne().gelesen());
    QCOMPARE(feld(&blatt, 28)->ereignisse(), QStringList());
    QCOMPARE(blatt.kampagne().kampagne().eintraege().size(), 1U);
    QVERIFY(blatt.kampagne().gelesen());
    QTRY_COMPARE(feld(&blatt, 28)->ereignisse(), QStringList{"Alrik kehrt heim"});
  }

  // Texts from the file that look like markup show as they are written: in the cell's
  // tooltip (read as a tooltip reads it: rich text where it looks like markup) and in every
  // label of the sheet, the notice of an unreadable line among them.
  void markupBleibtText() {
    const QString ereignis = QStringLiteral("<b>fett</b> & <img src=x> zu 5%1 %2");
    TMonatsblatt* blatt = oeffnen("28. Rahja 1033 BF: " + ereignis.toUtf8() + "\n<i>kaputt</i>\n");
    QVERIFY(blatt);
    const QString tipp = feld(blatt, 28)->toolTip();
    QTextDocument gezeigt;
    if (Qt::mightBeRichText(tipp)) {
      gezeigt.setHtml(tipp);
    } else {
      gezeigt.setPlainText(tipp);
    }
    QVERIFY2(gezeigt.toPlainText().contains(ereignis), qPrintable(gezeigt.toPlainText()));
    bool hinweisGesehen = false;
    for (const QLabel* l : blatt->findChildren<QLabel*>()) {
      hinweisGesehen = hinweisGesehen || l->text().contains(QStringLiteral("<i>kaputt</i>"));
      QVERIFY2(l->textFormat() == Qt::PlainText || !Qt::mightBeRichText(l->text()), qPrintable(l->text()));
    }
    QVERIFY(hinweisGesehen);
    // The day's list, as the text is written: "%1" in it is no place for another value.
    QMenu* menue = menueOeffnen(feld(blatt, 28), QStringLiteral("Maus"));
    QVERIFY(menue);
    QVERIFY(menuepunkt(menue, QStringLiteral("Ereignisse dieses Tages…")));
    auto* liste = offenerDialog<TTagesereignisse>(blatt);
    QVERIFY(liste);
    QCOMPARE(liste->findChild<QListWidget*>("ereignisse")->item(0)->text(),
             ereignis + QStringLiteral(" – 28. Rahja 1033 BF (Zeile 1)"));
    liste->close();
  }

  // More events than a cell holds: each line it shows is one event's, never two run
  // together, and its last line says how many are left out; its description and tooltip
  // have them all.
  void vieleEreignisseImFeld() {
    QByteArray viele;
    QStringList texte;
    for (int i = 1; i <= 12; ++i) {
      texte << QStringLiteral("Ereignis %1").arg(i);
      viele += "28. Rahja 1033 BF: " + texte.last().toUtf8() + '\n';
    }
    TMonatsblatt* blatt = oeffnen(viele);
    QVERIFY(blatt);
    const TTagesfeld* achtundzwanzig = feld(blatt, 28);
    QCOMPARE(achtundzwanzig->ereignisse(), texte);
    const QStringList sichtbar = achtundzwanzig->sichtbareZeilen();
    QVERIFY2(sichtbar.size() >= 2, qPrintable(sichtbar.join('|')));
    const auto gezeigt = sichtbar.size() - 1;
    QCOMPARE(sichtbar.mid(0, gezeigt), texte.mid(0, gezeigt));
    QCOMPARE(sichtbar.last(), QStringLiteral("+%1 weitere").arg(texte.size() - gezeigt));
    const QString alle = QStringLiteral("Ereignisse: ") + texte.join(QStringLiteral("; ")) + '\n';
    QVERIFY(achtundzwanzig->accessibleDescription().startsWith(alle));
    QVERIFY(achtundzwanzig->toolTip().contains(alle));
  }

  // The lines of a cell's texts in a room of so many lines: each text begins a line; where
  // not all fit, the last line says how many texts have none (one of them "weiterer"
  // Eintrag), and a text that gets some of its lines shows its start cut with "…".
  void zeilenImRaum_data() {
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QStringList>("gezeigt");
    const QStringList vier{"Hexennacht", "Zinsen", "Markt", "Wache"};
    QTest::newRow("alle passen") << vier << 4 << vier;
    QTest::newRow("einer zu viel") << vier << 3 << QStringList{"Hexennacht", "Zinsen", "+2 weitere"};
    QTest::newRow("zwei Zeilen") << vier << 2 << QStringList{"Hexennacht", "+3 weitere"};
    QTest::newRow("eine Zeile") << vier << 1 << QStringList{"+4 weitere"};
    QTest::newRow("keine Zeile") << vier << 0 << QStringList{};
    const QString lang = QStringLiteral("Botenreiter aus Punin bringen Nachricht vom Kaiserhof");
    QTest::newRow("ein langer bekommt eine Zeile, einer bleibt")
        << QStringList{"Markt", lang, "Wache"} << 3 << QStringList{"Markt", "Botenreiter…", "+1 weiterer"};
    QTest::newRow("der letzte lange bekommt den Rest")
        << QStringList{"Markt", lang} << 2 << QStringList{"Markt", "Botenreiter…"};
  }

  void zeilenImRaum() {
    QFETCH(QStringList, texte);
    QFETCH(int, zeilen);
    QFETCH(QStringList, gezeigt);
    const QFont schrift(QStringLiteral("Tahoma"), 10);
    const QFontMetricsF masse(schrift);
    // So narrow that "Botenreiter aus" does not fit its line.
    const qreal breite = masse.horizontalAdvance(QStringLiteral("Botenreiter…")) + 1;
    const zelltext::Satz satz{.text = schrift, .feiertag = schrift, .feiertage = 0};
    const qreal hoehe = zeilen * zelltext::zeilenschritt(satz);
    const QStringList ist = zelltext::zeilen(zelltext::imRaum(texte, satz, breite, hoehe));
    QCOMPARE(ist.size(), gezeigt.size());
    for (qsizetype i = 0; i < ist.size(); ++i) {
      // A cut line: the start of its text, where the font's measure cuts it.
      const bool geschnitten = gezeigt.at(i).endsWith(QStringLiteral("…"));
      QVERIFY2(geschnitten ? ist.at(i).endsWith(QStringLiteral("…")) && ist.at(i).size() > 1 &&
                                 texte.at(i).startsWith(ist.at(i).chopped(1))
                           : ist.at(i) == gezeigt.at(i),
               qPrintable(ist.join('|')));
    }
  }

  // Holidays and events look different on the sheet by more than their colour: the same
  // text as a holiday (1 Rahja, Fest der Freuden) and as an event (8 Rahja) is drawn in
  // another shape, and in another colour.
  void feiertageAbgesetzt() {
    TMonatsblatt* blatt = oeffnen("8. Rahja: Fest der Freuden\n");
    QVERIFY(blatt);
    QCOMPARE(feld(blatt, 1)->zeilen(), QStringList{"Fest der Freuden"});
    QCOMPARE(feld(blatt, 8)->zeilen(), QStringList{"Fest der Freuden"});
    const auto zeile = [](TTagesfeld* t) {
      const QImage bild = blatthilfen::gemalt(t);
      const auto baender = blatthilfen::tintenbaender(bild);
      return baender.size() >= 2 ? bild.copy(0, baender.back().oben, bild.width(), baender.back().hoehe()) : QImage();
    };
    const QImage feiertag = zeile(feld(blatt, 1));
    const QImage ereignis = zeile(feld(blatt, 8));
    QVERIFY(!feiertag.isNull() && !ereignis.isNull());
    // The ink of each, as a shape: colour left out. A pixel's share of ink is how far it is
    // from the white ground against the line's darkest (its colour, where fully covered),
    // in the green channel, which both colours have little of.
    const auto form = [](const QImage& bild) {
      int dunkelst = 255;
      for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
          dunkelst = std::min(dunkelst, qGreen(bild.pixel(x, y)));
        }
      }
      QImage maske(bild.size(), QImage::Format_Mono);
      for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
          maske.setPixel(x, y, 2 * (255 - qGreen(bild.pixel(x, y))) >= 255 - dunkelst ? 1 : 0);
        }
      }
      return maske;
    };
    QVERIFY2(form(feiertag) != form(ereignis), "a holiday drawn as an event is, but for its colour");
    const auto farben = [](const QImage& bild) {
      QSet<QRgb> gesehen;
      for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
          if (blatthilfen::tinte(bild.pixel(x, y))) {
            gesehen.insert(bild.pixel(x, y));
          }
        }
      }
      return gesehen;
    };
    QVERIFY(!farben(feiertag).intersects(farben(ereignis)));
  }

  // A text of 60 MiB: the sheet opens on it about as fast as on a short one, each step
  // watched. The cell's texts, its tooltip and its description, its lines as painted, the
  // printed month and the day's list hold the text's start, bounded, cut between
  // characters; removed through the day's list, the whole line goes, every other byte stays.
  void riesigerText() {
    affe::Wachhund wachhund(riesigeDatei, "window_campaign_tests riesigerText", "window_campaign_tests");
    wachhund.puls(0, "a campaign with a 60 MiB text written, the sheet opened on it and its file read");
    // Mostly characters of four bytes (two UTF-16 units): a text cut at most any count of
    // bytes or of UTF-16 units would be cut inside one.
    const QByteArray stueck = "Die Chronik von: 𝔊𝔞𝔯𝔢𝔱𝔥𝔲𝔫𝔡𝔉𝔢𝔯𝔡𝔬𝔨𝔲𝔫𝔡𝔅𝔯𝔞𝔟𝔞𝔨𝔲𝔫𝔡𝔉𝔢𝔰𝔱𝔲𝔪 & ";
    const QString anfang = QString::fromUtf8(stueck.repeated(3)).trimmed();
    {
      QByteArray text = stueck.repeated(riesig / stueck.size());
      text.append(riesig - text.size(), '.');
      QVERIFY(probe->kampagneSchreiben("# Riesig\n28. Rahja 1033 BF: " + text + "\nWindstag: Markt\n"));
    }
    TMonatsblatt* blatt = oeffnen();
    QVERIFY(blatt);
    // Bounded, from the text's start on (after davor), whole characters.
    const auto kurzVomAnfang = [&anfang](const QString& gezeigt, const QString& davor = {}) {
      return gezeigt.size() <= hoechstensGezeigt && gezeigt.startsWith(davor + anfang) && gezeigt.isValidUtf16() &&
             !gezeigt.contains(QChar::ReplacementCharacter);
    };

    wachhund.puls(1, "the cell's texts of the 60 MiB text", riesigGezeigt);
    const TTagesfeld* achtundzwanzig = feld(blatt, 28);
    QCOMPARE(achtundzwanzig->ereignisse().size(), 2);
    const QString ereignis = achtundzwanzig->ereignisse().constFirst();
    QVERIFY2(kurzVomAnfang(ereignis) && ereignis.endsWith(QStringLiteral("…")), qPrintable(ereignis.left(200)));
    QCOMPARE(achtundzwanzig->ereignisse().at(1), QStringLiteral("Markt"));
    const QString beschreibung = achtundzwanzig->accessibleDescription();
    const QString etikett = QStringLiteral("Ereignisse: ");
    QVERIFY2(kurzVomAnfang(beschreibung, etikett), qPrintable(beschreibung.left(200)));
    QVERIFY(beschreibung.endsWith(QStringLiteral("…; Markt\nMadaphase: Kelch")));
    const QString tipp = achtundzwanzig->toolTip();
    QVERIFY2(kurzVomAnfang(tipp, achtundzwanzig->accessibleName() + '\n' + etikett), qPrintable(tipp.left(200)));

    wachhund.puls(2, "the sheet painted with the 60 MiB text", riesigGezeigt);
    QVERIFY(!blatt->grab().isNull());  // every cell painted, as the screen shows it
    const QStringList sichtbar = achtundzwanzig->sichtbareZeilen();
    QVERIFY2(sichtbar.size() >= 2 && !sichtbar.first().isEmpty() && anfang.startsWith(sichtbar.first()) &&
                 sichtbar.at(sichtbar.size() - 2).endsWith(QStringLiteral("…")) &&
                 sichtbar.last() == QStringLiteral("+1 weiterer") && sichtbar.join(' ').size() <= hoechstensGezeigt,
             qPrintable(sichtbar.join('|').left(200)));

    wachhund.puls(3, "the month with the 60 MiB text printed", riesigGezeigt);
    const QString pfad = probe->pfad(QStringLiteral("monat.pdf"));
    {
      QPdfWriter pdf(pfad);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      druck::monatMalen(pdf, blatt->blatt());
    }
    const QString gedruckt = blatthilfen::pdfText(pfad);
    QVERIFY2(gedruckt.contains(QStringLiteral("Die Chronik")) && gedruckt.contains(QStringLiteral("Markt")),
             qPrintable(gedruckt));

    wachhund.puls(4, "the day's list with the 60 MiB text", riesigGezeigt);
    QMenu* menue = menueOeffnen(feld(blatt, 28), QStringLiteral("Maus"));
    QVERIFY(menue);
    QVERIFY(menuepunkt(menue, QStringLiteral("Ereignisse dieses Tages…")));
    auto* liste = offenerDialog<TTagesereignisse>(blatt);
    QVERIFY(liste);
    auto* eintraege = liste->findChild<QListWidget*>("ereignisse");
    QCOMPARE(eintraege->count(), 2);
    const QString erster = eintraege->item(0)->text();
    QVERIFY2(kurzVomAnfang(erster) && erster.endsWith(QStringLiteral("… – 28. Rahja 1033 BF (Zeile 2)")),
             qPrintable(erster.left(200) + " … " + erster.right(100)));
    QCOMPARE(eintraege->item(1)->text(), QStringLiteral("Markt – Windstag (Zeile 3)"));

    wachhund.puls(5, "the 60 MiB entry removed through the day's list");
    eintraege->setCurrentRow(0);
    const bedienung::Fragenfalle ja(true);
    klicken(liste->findChild<QPushButton*>("entfernen"));
    QCOMPARE(probe->kampagneLesen(), QByteArray("# Riesig\nWindstag: Markt\n"));
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList{"Markt"});
    QCOMPARE(eintraege->count(), 1);
    QVERIFY(probe->falle().meldungen().empty());
  }

  // Each kind the dialog offers for 28 Rahja 1033 (a Windstag, the fourth and last of its
  // month), written through the campaign library: the line shown is the line written, and
  // the library reads it back as the same rule.
  void dialogSchreibtJedeArt_data() {
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<Regel>("regel");
    const calendar::Tagesnummer rahja28 = tag("28. Rahja 1033");
    QTest::newRow("einmal") << "einmal"
                            << "" << 0 << ""
                            << ""
                            << "28. Rahja 1033 BF: Fest" << Regel{.art = Art::einmal, .nummer = rahja28};
    QTest::newRow("jedes Jahr") << "jaehrlich"
                                << "" << 0 << ""
                                << ""
                                << "28. Rahja: Fest" << Regel{.art = Art::jaehrlich, .tag = 28, .mon = 11};
    QTest::newRow("jeden Monat") << "monatlich"
                                 << "" << 0 << ""
                                 << ""
                                 << "jeden 28.: Fest" << Regel{.art = Art::monatlich, .tag = 28};
    QTest::newRow("jede Woche") << "woechentlich"
                                << "" << 0 << ""
                                << ""
                                << "Windstag: Fest" << Regel{.art = Art::woechentlich, .wtag = 6};
    QTest::newRow("vierter Wochentag im Monat")
        << "imMonat"
        << "" << 0 << ""
        << ""
        << "vierter Windstag im Rahja: Fest" << Regel{.art = Art::wochentagImMonat, .mon = 11, .wtag = 6, .nte = 4};
    QTest::newRow("letzter Wochentag im Monat")
        << "letzterImMonat"
        << "" << 0 << ""
        << ""
        << "letzter Windstag im Rahja: Fest"
        << Regel{.art = Art::wochentagImMonat, .mon = 11, .wtag = 6, .nte = campaign::letzte};
    QTest::newRow("Madaphase") << "phase"
                               << "Rad (Vollmond)" << 0 << ""
                               << ""
                               << "Rad: Fest" << Regel{.art = Art::phase, .phase = 2};
    QTest::newRow("alle N Tage") << "alleNTage"
                                 << "" << 10 << ""
                                 << ""
                                 << "alle 10 Tage ab 28. Rahja 1033 BF: Fest"
                                 << Regel{.art = Art::alleNTage, .schritt = 10, .ab = rahja28};
    QTest::newRow("jede Woche, ab und bis")
        << "woechentlich"
        << "" << 0 << "1. Praios 1034"
        << "24.12.2011"
        << "Windstag ab 1. Praios 1034 BF bis 28. Rahja 1034 BF: Fest"
        << Regel{.art = Art::woechentlich, .wtag = 6, .ab = tag("1. Praios 1034"), .bis = tag("28. Rahja 1034")};
    QTest::newRow("Madaphase bis") << "phase"
                                   << "Tote Mada (Neumond)" << 0 << ""
                                   << "1. Praios 1040"
                                   << "Tote Mada bis 1. Praios 1040 BF: Fest"
                                   << Regel{.art = Art::phase, .phase = 0, .bis = tag("1. Praios 1040")};
  }

  void dialogSchreibtJedeArt() {
    QFETCH(QString, wahl);
    QFETCH(QString, phase);
    QFETCH(int, schritt);
    QFETCH(QString, ab);
    QFETCH(QString, bis);
    QFETCH(QString, zeile);
    QFETCH(Regel, regel);
    TMonatsblatt* blatt = oeffnen("# eine Kampagne\n");
    QVERIFY(blatt);
    TEreignisDialog* dialog = neuesEreignis(blatt, 28);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Ereignis hinzufügen"));
    bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), QStringLiteral("Fest"));
    auto* art = dialog->findChild<QRadioButton*>(wahl);
    QVERIFY(art);
    QTest::mouseClick(art, Qt::LeftButton, {}, QPoint(4, art->height() / 2));
    QVERIFY(art->isChecked());
    if (!phase.isEmpty()) {
      auto* phasen = dialog->findChild<QComboBox*>("madaphase");
      QVERIFY(phasen->isEnabled());
      phasen->setCurrentIndex(phasen->findText(phase));
    }
    if (schritt > 0) {
      auto* abstand = dialog->findChild<QSpinBox*>("schritt");
      QVERIFY(abstand->isEnabled());
      bedienung::eintippen(abstand->findChild<QLineEdit*>(), QString::number(schritt));
    }
    for (const auto& [name, wert] : {std::pair{QStringLiteral("ab"), ab}, std::pair{QStringLiteral("bis"), bis}}) {
      if (!wert.isEmpty()) {
        auto* kasten = dialog->findChild<QCheckBox*>(name);
        QTest::mouseClick(kasten, Qt::LeftButton, {}, QPoint(4, kasten->height() / 2));
        QVERIFY(kasten->isChecked());
        bedienung::eintippen(dialog->findChild<QLineEdit*>(name + QStringLiteral("Tag")), wert);
      }
    }
    QCOMPARE(dialog->findChild<QLabel*>("zeile")->text(), zeile);
    QCOMPARE(dialog->findChild<QLabel*>("zeile")->accessibleDescription(), zeile);  // what a screen reader reads
    QPushButton* hinzufuegen = knopfMitText(dialog, QStringLiteral("Hinzufügen"));
    QVERIFY(hinzufuegen && hinzufuegen->isEnabled());
    klicken(hinzufuegen);
    QTRY_VERIFY(!dialog->isVisible());

    QCOMPARE(probe->kampagneLesen(), "# eine Kampagne\n" + zeile.toUtf8() + '\n');
    const campaign::Kampagne k = gelesen(probe->kampagnendatei());
    QCOMPARE(k.eintraege().size(), std::size_t{1});
    QCOMPARE(k.eintraege().front().regel, regel);
    QCOMPARE(k.eintraege().front().text, std::string("Fest"));
    // The sheet shows it at once where it falls on the day.
    const bool amTag = !campaign::vorkommen(k, tag("28. Rahja 1033"), tag("28. Rahja 1033")).empty();
    QCOMPARE(feld(blatt, 28)->ereignisse().contains(QStringLiteral("Fest")), amTag);
    QVERIFY(probe->falle().meldungen().empty());
  }

  // What would not be a readable entry cannot be written: the dialog says why, and the
  // file stays as it was.
  void dialogVerweigert_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("grund");
    QTest::newRow("ohne Text") << "   "
                               << ""
                               << ""
                               << "Es fehlt noch der Text des Ereignisses.";
    QTest::newRow("bis vor ab") << "Wache"
                                << "1. Praios 1034"
                                << "1. Rahja 1033"
                                << "Der Tag nach 'bis' liegt vor dem Tag nach 'ab'.";
    QTest::newRow("kein Tag nach ab")
        << "Wache"
        << "1. Rahjo 1034"
        << ""
        << "Der Tag nach „ab“: Der Aventurische Monat ist nicht korrekt! 'Rahjo' ist kein Monat; gemeint ist wohl "
           "Rahja.";
    QTest::newRow("Steuerzeichen")
        << QStringLiteral("Markt\x1B]0;gehackt\x07") << ""
        << ""
        << "'Windstag: Markt?]0;gehackt?' enthält ein Steuerzeichen (hier ?): ein Eintrag ist "
           "Text ohne Steuerzeichen, Tabulatoren ausgenommen.";
  }

  void dialogVerweigert() {
    QFETCH(QString, text);
    QFETCH(QString, ab);
    QFETCH(QString, bis);
    QFETCH(QString, grund);
    TMonatsblatt* blatt = oeffnen("Rad: Werwolfnacht\n");
    QVERIFY(blatt);
    TEreignisDialog* dialog = neuesEreignis(blatt, 28);
    QVERIFY(dialog);
    // Pasted, as a text from elsewhere would come with control characters.
    auto* textfeld = dialog->findChild<QLineEdit*>("text");
    bedienung::eintippen(textfeld, {});
    bedienung::einfuegen(textfeld, text);
    QTest::mouseClick(dialog->findChild<QRadioButton*>("woechentlich"), Qt::LeftButton, {}, QPoint(4, 4));
    for (const auto& [name, wert] : {std::pair{QStringLiteral("ab"), ab}, std::pair{QStringLiteral("bis"), bis}}) {
      if (!wert.isEmpty()) {
        dialog->findChild<QCheckBox*>(name)->setChecked(true);
        bedienung::eintippen(dialog->findChild<QLineEdit*>(name + QStringLiteral("Tag")), wert);
      }
    }
    QCOMPARE(dialog->grund(), grund);
    QCOMPARE(dialog->findChild<QLabel*>("zeile")->text(), grund);
    QCOMPARE(dialog->findChild<QLabel*>("zeile")->accessibleDescription(), grund);
    QVERIFY(!knopfMitText(dialog, QStringLiteral("Hinzufügen"))->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(probe->kampagneLesen(), QByteArray("Rad: Werwolfnacht\n"));
  }

  // "Ereignisse dieses Tages…": each event with its line; one changed through its dialog
  // (filled with its rule) stays in its line, one removed goes; every other byte stays.
  void ereignisseAendernUndEntfernen() {
    const QByteArray vorher =
        "# Gareth\r\n"
        "28. Rahja: Alriks Tsatag\r\n"
        "Windstag:   Markt  \r\n"
        "Rad: Werwolfnacht";
    TMonatsblatt* blatt = oeffnen(vorher);
    QVERIFY(blatt);
    QMenu* menue = menueOeffnen(feld(blatt, 28), QStringLiteral("Maus"));
    QVERIFY(menue);
    QVERIFY(menuepunkt(menue, QStringLiteral("Ereignisse dieses Tages…")));
    auto* liste = offenerDialog<TTagesereignisse>(blatt);
    QVERIFY(liste);
    auto* eintraege = liste->findChild<QListWidget*>("ereignisse");
    QCOMPARE(eintraege->count(), 2);
    QCOMPARE(eintraege->item(0)->text(), QStringLiteral("Alriks Tsatag – 28. Rahja (Zeile 2)"));
    QCOMPARE(eintraege->item(1)->text(), QStringLiteral("Markt – Windstag (Zeile 3)"));

    eintraege->setCurrentRow(0);
    klicken(liste->findChild<QPushButton*>("aendern"));
    auto* dialog = offenerDialog<TEreignisDialog>(liste);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Ereignis ändern"));
    QVERIFY(dialog->findChild<QRadioButton*>("jaehrlich")->isChecked());
    QCOMPARE(dialog->findChild<QLineEdit*>("text")->text(), QStringLiteral("Alriks Tsatag"));
    bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), QStringLiteral("Alriks Geburtstag"));
    klicken(knopfMitText(dialog, QStringLiteral("Ändern")));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(probe->kampagneLesen(), QByteArray("# Gareth\r\n"
                                                "28. Rahja: Alriks Geburtstag\r\n"
                                                "Windstag:   Markt  \r\n"
                                                "Rad: Werwolfnacht"));
    QCOMPARE(eintraege->item(0)->text(), QStringLiteral("Alriks Geburtstag – 28. Rahja (Zeile 2)"));
    QCOMPARE(feld(blatt, 28)->ereignisse(), (QStringList{"Alriks Geburtstag", "Markt"}));

    eintraege->setCurrentRow(1);
    const bedienung::Fragenfalle ja(true);
    klicken(liste->findChild<QPushButton*>("entfernen"));
    QCOMPARE(probe->kampagneLesen(), QByteArray("# Gareth\r\n"
                                                "28. Rahja: Alriks Geburtstag\r\n"
                                                "Rad: Werwolfnacht"));
    QCOMPARE(eintraege->count(), 1);
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList{"Alriks Geburtstag"});
    QCOMPARE(feld(blatt, 7)->ereignisse(), QStringList());
    QVERIFY(probe->falle().meldungen().empty());
  }

  // A line changed elsewhere while the list showed it is not overwritten: the change is
  // refused, saying what the line holds now.
  void geaenderteZeileBleibt() {
    TMonatsblatt* blatt = oeffnen("28. Rahja: Alriks Tsatag\n");
    QVERIFY(blatt);
    blatt->ereignisseZeigen(tag("28. Rahja 1033"));
    auto* liste = offenerDialog<TTagesereignisse>(blatt);
    QVERIFY(liste);
    // Written behind the window's back, and "Entfernen" pressed before the window has
    // read it again (no event is handled in between).
    const campaign::Kampagnendatei datei(platform::ui::alsPfad(probe->kampagnendatei()), grammar::Umgebung::jetzt());
    QVERIFY(datei.ersetzen(1, "28. Rahja: Alriks Tsatag, verschoben").ok());
    const bedienung::Fragenfalle ja(true);
    klicken(liste->findChild<QPushButton*>("entfernen"));
    QCOMPARE(probe->falle().meldungen().size(), std::size_t{1});
    QCOMPARE(probe->falle().meldungen().front().text,
             QStringLiteral("Zeile 1 hat sich inzwischen geändert: sie lautet jetzt '28. Rahja: Alriks Tsatag, "
                            "verschoben'."));
    QCOMPARE(probe->kampagneLesen(), QByteArray("28. Rahja: Alriks Tsatag, verschoben\n"));
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList{"Alriks Tsatag, verschoben"});
  }

  // A change the file system refuses (here a file of two names, whose other name would keep
  // the old text) is shown as an error in the words of its kind; the dialog stays open with
  // its line, the file as it was.
  void dateifehlerGezeigt() {
    TMonatsblatt* blatt = oeffnen("Rad: Werwolfnacht\n");
    QVERIFY(blatt);
    const std::filesystem::path datei = platform::ui::alsPfad(probe->kampagnendatei());
    std::filesystem::create_hard_link(datei, datei.parent_path() / "zweiter_name.txt");
    TEreignisDialog* dialog = neuesEreignis(blatt, 28);
    QVERIFY(dialog);
    bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), QStringLiteral("Markt"));
    klicken(knopfMitText(dialog, QStringLiteral("Hinzufügen")));
    QCOMPARE(probe->falle().meldungen().size(), std::size_t{1});
    QCOMPARE(probe->falle().meldungen().front().art, platform::ui::Meldungsart::Fehler);
    QCOMPARE(probe->falle().meldungen().front().text,
             QStringLiteral("\"%1\" hat 2 Namen (harte Verknüpfungen): eine Änderung schriebe eine neue Datei unter "
                            "diesem Namen, und die anderen behielten den alten Text. Eine symbolische Verknüpfung "
                            "statt der harten hält beide gleich. Die Datei ist unverändert.")
                 .arg(probe->kampagnendatei()));
    QVERIFY(dialog->isVisible());
    QCOMPARE(probe->kampagneLesen(), QByteArray("Rad: Werwolfnacht\n"));
    dialog->reject();
  }

  // A change made by another program shows on the open sheet within a second: a new file
  // renamed over the old one (as the campaign library and most editors write), a line
  // appended in place, the library's own change as avdatum makes it, the file removed.
  void aenderungVonAussen() {
    TMonatsblatt* blatt = oeffnen("Rad: Werwolfnacht\n");
    QVERIFY(blatt);
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList());

    QVERIFY(probe->kampagneSchreiben("Rad: Werwolfnacht\n28. Rahja: umbenannt\n"));
    QTRY_COMPARE_WITH_TIMEOUT(feld(blatt, 28)->ereignisse(), QStringList{"umbenannt"}, sekunde);

    {
      QFile datei(probe->kampagnendatei());
      QVERIFY(datei.open(QIODevice::Append));
      datei.write("Windstag: angehängt\n");
    }
    QTRY_COMPARE_WITH_TIMEOUT(feld(blatt, 28)->ereignisse(), (QStringList{"umbenannt", "angehängt"}), sekunde);

    const campaign::Kampagnendatei datei(platform::ui::alsPfad(probe->kampagnendatei()), grammar::Umgebung::jetzt());
    QVERIFY(datei.tagSetzen(tag("27. Rahja 1033")).ok());
    QTRY_VERIFY_WITH_TIMEOUT(feld(blatt, 27)->kampagnentag(), sekunde);
    QVERIFY(!feld(blatt, 28)->kampagnentag());

    QVERIFY(QFile::remove(probe->kampagnendatei()));
    QTRY_COMPARE_WITH_TIMEOUT(feld(blatt, 28)->ereignisse(), QStringList(), sekunde);
    QVERIFY(!feld(blatt, 27)->kampagnentag());
    QVERIFY(probe->falle().meldungen().empty());
  }

  // The usual campaign, whose folder is not there yet: its first change, made elsewhere,
  // makes the folder and shows too.
  void ordnerEntstehtSpaeter() {
    struct DatenZurueck {
      DatenZurueck(const DatenZurueck&) = delete;
      DatenZurueck& operator=(const DatenZurueck&) = delete;
      DatenZurueck(DatenZurueck&&) = delete;
      DatenZurueck& operator=(DatenZurueck&&) = delete;
      DatenZurueck() = default;
      ~DatenZurueck() { qunsetenv("XDG_DATA_HOME"); }
    } zurueck;
    qputenv("XDG_DATA_HOME", QFile::encodeName(probe->pfad(QStringLiteral("neu/tiefer"))));
    qunsetenv("ZORVEK_KAMPAGNE");
    const QString datei = probe->pfad(QStringLiteral("neu/tiefer/zorvek/kampagne.txt"));
    TMonatsblatt* blatt = oeffnen();
    QVERIFY(blatt);
    QCOMPARE(platform::ui::alsQPfad(blatt->kampagne().pfad()), datei);
    const campaign::Kampagnendatei neu(platform::ui::alsPfad(datei), grammar::Umgebung::jetzt());
    QVERIFY(neu.hinzufuegen("28. Rahja: im neuen Ordner").ok());
    QTRY_COMPARE_WITH_TIMEOUT(feld(blatt, 28)->ereignisse(), QStringList{"im neuen Ordner"}, sekunde);
  }

  // Unreadable lines are named in a notice on the sheet, not in a box; changes made from
  // the window leave them byte for byte as they were.
  void unlesbareZeilenBleiben() {
    const QByteArray vorher =
        "# Gareth\n"
        "jeden 31.: Sold\n"
        "28. Rahja: Alriks Tsatag\n"
        "Wasauchimmer ohne Doppelpunkt\n";
    TMonatsblatt* blatt = oeffnen(vorher);
    QVERIFY(blatt);
    auto* hinweis = blatt->findChild<QLabel*>("kampagnenhinweis");
    QVERIFY(hinweis && hinweis->isVisible());
    const QStringList zeilen = hinweis->accessibleDescription().split('\n');
    QCOMPARE(zeilen.size(), 3);
    QCOMPARE(zeilen.at(0), QStringLiteral("2 Zeilen der Kampagne sind unlesbar; sie bleiben, wie sie sind:"));
    QCOMPARE(
        zeilen.at(1),
        QStringLiteral("kampagne.txt:2: Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."));
    QVERIFY(zeilen.at(2).startsWith(QStringLiteral("kampagne.txt:4: In 'Wasauchimmer ohne Doppelpunkt' fehlt")));
    QCOMPARE(hinweis->accessibleName(), QStringLiteral("Hinweis zur Kampagne"));
    QCOMPARE(hinweis->toolTip(), hinweis->accessibleDescription());
    // Of its three lines, two show, the second ending in "…".
    const QStringList gezeigt = hinweis->text().split('\n');
    QCOMPARE(gezeigt.size(), 2);
    QCOMPARE(gezeigt.first(), zeilen.first());
    QVERIFY2(gezeigt.last().endsWith(QStringLiteral("…")) && zeilen.at(1).startsWith(gezeigt.last().chopped(1)),
             qPrintable(gezeigt.last()));
    QVERIFY(probe->falle().meldungen().empty());

    TEreignisDialog* dialog = neuesEreignis(blatt, 28);
    QVERIFY(dialog);
    bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), QStringLiteral("Turnier"));
    klicken(knopfMitText(dialog, QStringLiteral("Hinzufügen")));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(probe->kampagneLesen(), vorher + "28. Rahja 1033 BF: Turnier\n");
    blatt->zumKampagnentagMachen(tag("28. Rahja 1033"));
    QCOMPARE(probe->kampagneLesen(), QByteArray("# Gareth\n"
                                                "Kampagnentag: 28. Rahja 1033 BF\n"
                                                "jeden 31.: Sold\n"
                                                "28. Rahja: Alriks Tsatag\n"
                                                "Wasauchimmer ohne Doppelpunkt\n"
                                                "28. Rahja 1033 BF: Turnier\n"));
    QCOMPARE(hinweis->accessibleDescription().split('\n').size(), 3);

    // Mended elsewhere, the notice goes.
    QVERIFY(probe->kampagneSchreiben("28. Rahja: Alriks Tsatag\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!hinweis->isVisible(), sekunde);
  }

  // A long notice (five lines) leaves the days their room: it shows its first two lines,
  // the second ending in "…", and has them all in its tooltip and description; the days
  // give up those two lines alone.
  void langerHinweisNimmtDenTagenNichts() {
    TMonatsblatt* blatt = oeffnen("Windstag: Markt\n");
    QVERIFY(blatt);
    const QWidget* gitter = feld(blatt, 28)->parentWidget();
    // First a change from elsewhere without a fault, so that the line saying so stands in both.
    QVERIFY(probe->kampagneSchreiben("Windstag: Markt\nRad: x\n"));
    QTRY_VERIFY_WITH_TIMEOUT(blatt->findChild<QLabel*>("aenderungsmeldung")->isVisible(), sekunde);
    QCoreApplication::sendPostedEvents();
    const int ohne = gitter->height();
    QVERIFY(probe->kampagneSchreiben("Windstag: Markt\njeden 31.: a\njeden 32.: b\njeden 33.: c\njeden 34.: d\n"));
    auto* hinweis = blatt->findChild<QLabel*>("kampagnenhinweis");
    QTRY_VERIFY_WITH_TIMEOUT(hinweis->isVisible(), sekunde);
    QCoreApplication::sendPostedEvents();  // the layout done
    const QStringList ganz = hinweis->accessibleDescription().split('\n');
    QCOMPARE(ganz.size(), 5);
    QCOMPARE(ganz.last(), QStringLiteral("… und 1 weitere"));
    QCOMPARE(hinweis->toolTip(), hinweis->accessibleDescription());
    const QStringList gezeigt = hinweis->text().split('\n');
    QCOMPARE(gezeigt.size(), 2);
    QCOMPARE(gezeigt.first(), ganz.first());
    QVERIFY2(gezeigt.last().endsWith(QStringLiteral("…")), qPrintable(gezeigt.last()));
    const int zweiZeilen = 2 * hinweis->fontMetrics().lineSpacing() + 2 * hinweis->margin();
    QVERIFY2(hinweis->height() <= zweiZeilen + 2, qPrintable(QString::number(hinweis->height())));
    // The days give up the notice's room and the space beneath it, no more.
    QCOMPARE(gitter->height(), ohne - hinweis->height() - blatt->layout()->spacing());
  }

  // The line naming the campaign's file keeps its count and the campaign's day in sight
  // however long the path: the path gives way in its middle, its file's name stays; the
  // whole line is its tooltip and its name for screen readers.
  void dateizeileZeigtDenKampagnentag() {
    const QString tief = probe->pfad(
        QStringLiteral("Spielleitung/Rollenspiel/Aventurien/Kampagnen/Die Helden von Gareth und die Schatten "
                       "über dem Reich/Sitzungen ab dem Jahr 1040"));
    QVERIFY(QDir().mkpath(tief));
    const QString datei = tief + QStringLiteral("/kampagne.txt");
    {
      QFile f(datei);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("Kampagnentag: 10. Rondra 1040 BF\nWindstag: Markt\n28. Rahja: Alriks Tsatag\n");
    }
    qputenv("ZORVEK_KAMPAGNE", QFile::encodeName(datei));
    TMonatsblatt* blatt = oeffnen();
    QVERIFY(blatt);
    QLabel* zeile = nullptr;
    for (QLabel* l : blatt->findChildren<QLabel*>()) {
      zeile = l->accessibleName().startsWith(QStringLiteral("Kampagne: ")) ? l : zeile;
    }
    QVERIFY(zeile);
    const QString ganz = QStringLiteral("Kampagne: %1, 2 Einträge, Kampagnentag 10. Rondra 1040 BF").arg(datei);
    QTRY_COMPARE(zeile->accessibleName(), ganz);
    QVERIFY2(zeile->text().endsWith(QStringLiteral(", 2 Einträge, Kampagnentag 10. Rondra 1040 BF")) &&
                 zeile->text().startsWith(QStringLiteral("Kampagne: ")),
             qPrintable(zeile->text()));
    // Cut in the middle of the path: where it begins and the file's name stay in sight.
    QVERIFY2(zeile->text().contains(QStringLiteral("…")) && zeile->text().contains(QStringLiteral("/kampagne.txt, ")),
             qPrintable(zeile->text()));
    QCOMPARE(zeile->toolTip(), ganz);
  }

  // A file that cannot be read says so in the notice.
  void unlesbareDatei() {
    TMonatsblatt* blatt = oeffnen("28. Rahja: Alriks Tsatag\n");
    QVERIFY(blatt);
    const QFileDevice::Permissions lesbar = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto zurueck = qScopeGuard([this, lesbar] { QFile::setPermissions(probe->kampagnendatei(), lesbar); });
    QVERIFY(QFile::setPermissions(probe->kampagnendatei(), QFileDevice::WriteOwner));
    if (QFile(probe->kampagnendatei()).open(QIODevice::ReadOnly)) {
      QSKIP("the test runs with rights that read every file");
    }
    blatt->kampagne().wechseln(platform::ui::alsPfad(probe->kampagnendatei()));
    auto* hinweis = blatt->findChild<QLabel*>("kampagnenhinweis");
    QTRY_VERIFY(hinweis->isVisible());
    QVERIFY2(hinweis->text().startsWith(QStringLiteral("Die Kampagne kann nicht gelesen werden: ")),
             qPrintable(hinweis->text()));
    QVERIFY(hinweis->text().contains(QStringLiteral("Keine Berechtigung")));
  }

  // The day's menu, by the mouse, the menu key and Shift+F10, over the day, with its
  // entries, each with an Alt letter of its own; its events' entries only where the day
  // has some, undo only where there is a change to undo. From the keyboard its first entry
  // is chosen, so that a screen reader says where the focus is.
  void tagesmenue_data() {
    QTest::addColumn<QString>("weise");
    QTest::newRow("rechte Maustaste") << "Maus";
    QTest::newRow("Menütaste") << "Menütaste";
    QTest::newRow("Umschalt+F10") << "F10";
  }

  void tagesmenue() {
    QFETCH(QString, weise);
    TMonatsblatt* blatt = oeffnen("28. Rahja: Alriks Tsatag\n");
    QVERIFY(blatt);
    for (const int tagImMonat : {28, 27}) {
      TTagesfeld* tagesfeld = feld(blatt, tagImMonat);
      QMenu* menue = menueOeffnen(tagesfeld, weise);
      QVERIFY(menue);
      QStringList texte;
      QStringList an;
      QSet<QChar> buchstaben;
      for (const QAction* aktion : eintraegeVon(menue)) {
        texte << ohneKuerzel(aktion->text());
        an << (aktion->isEnabled() ? QStringLiteral("an") : QStringLiteral("aus"));
        const qsizetype kuerzel = aktion->text().indexOf(QLatin1Char('&'));
        QVERIFY2(kuerzel >= 0 && kuerzel + 1 < aktion->text().size(), qPrintable(aktion->text()));
        QVERIFY2(!buchstaben.contains(aktion->text().at(kuerzel + 1).toLower()), qPrintable(aktion->text()));
        buchstaben.insert(aktion->text().at(kuerzel + 1).toLower());
      }
      const QString mit = tagImMonat == 28 ? "an" : "aus";
      QCOMPARE(texte, (QStringList{"Ereignis hinzufügen…", "Ereignisse dieses Tages…", "Zum Kampagnentag machen",
                                   "Tag kopieren", "Tag mit Ereignissen kopieren", "Rückgängig"}));
      QCOMPARE(an, (QStringList{"an", mit, "an", "an", mit, "aus"}));
      QCOMPARE(menue->activeAction(), weise == u"Maus" ? nullptr : eintraegeVon(menue).constFirst());
      const QRect zelle(tagesfeld->mapToGlobal(QPoint(0, 0)), tagesfeld->size());
      QVERIFY2(menue->geometry().intersects(zelle), qPrintable(weise));
      QTest::keyClick(menue, Qt::Key_Escape);
      QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
  }

  // "Zum Kampagnentag machen" writes the day into the file and frames it; "Tag kopieren"
  // puts its date line and earthly date on the clipboard, in one line.
  void tagesmenueWirkt() {
    TMonatsblatt* blatt = oeffnen("# Gareth\n\nRad: Werwolfnacht\n");
    QVERIFY(blatt);
    QVERIFY(
        menuepunkt(menueOeffnen(feld(blatt, 28), QStringLiteral("Maus")), QStringLiteral("Zum Kampagnentag machen")));
    QCOMPARE(probe->kampagneLesen(), QByteArray("# Gareth\nKampagnentag: 28. Rahja 1033 BF\n\nRad: Werwolfnacht\n"));
    QVERIFY(feld(blatt, 28)->kampagnentag());
    QVERIFY(feld(blatt, 28)->accessibleDescription().endsWith(QStringLiteral("\nKampagnentag")));
    QMenu* nochmal = menueOeffnen(feld(blatt, 28), QStringLiteral("Maus"));
    QVERIFY(nochmal);
    QVERIFY(!nochmal->actions().at(2)->isEnabled());  // it is the campaign's day already
    QTest::keyClick(nochmal, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

    QGuiApplication::clipboard()->clear();
    QVERIFY(menuepunkt(menueOeffnen(feld(blatt, 28), QStringLiteral("Menütaste")), QStringLiteral("Tag kopieren")));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall (irdisch 24.12.2010)"));
  }

  // "Tag mit Ereignissen kopieren": the date line as "Tag kopieren" has it, then the day's
  // events one a line, a secret one marked; in the players' view the secret stays out.
  void tagMitEreignissenKopieren() {
    TMonatsblatt* blatt = oeffnen("28. Rahja: Alriks Tsatag\ngeheim: Windstag: Der Spitzel\nRad: Werwolfnacht\n");
    QVERIFY(blatt);
    const QString zeile = QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall (irdisch 24.12.2010)");
    for (const bool spieler : {false, true}) {
      if (spieler) {
        QTest::keyClick(blatt->focusWidget(), Qt::Key_F8);
      }
      QGuiApplication::clipboard()->clear();
      QVERIFY(menuepunkt(menueOeffnen(feld(blatt, 28), QStringLiteral("Maus")),
                         QStringLiteral("Tag mit Ereignissen kopieren")));
      QCOMPARE(QGuiApplication::clipboard()->text(),
               spieler ? zeile + QStringLiteral("\nAlriks Tsatag")
                       : zeile + QStringLiteral("\nAlriks Tsatag\nDer Spitzel (geheim)"));
    }
  }

  // The players' view (the button, F8): named in the title; the secret entries gone from
  // the cells, their tooltips and descriptions, and from everything a screen reader can
  // reach; the sheet tells a print which view it shows. Off again, they are back.
  void spieleransicht() {
    TMonatsblatt* blatt = oeffnen("28. Rahja: Alriks Tsatag\ngeheim: 28. Rahja 1033 BF: Der Verräter schlägt zu\n");
    QVERIFY(blatt);
    const QString geheim = QStringLiteral("Der Verräter");
    // Every text of the sheet's accessible tree, as a screen reader walks it.
    const std::function<QStringList(QAccessibleInterface*)> texte = [&texte](QAccessibleInterface* zugang) {
      QStringList alle{zugang->text(QAccessible::Name), zugang->text(QAccessible::Description)};
      for (int i = 0; i < zugang->childCount(); ++i) {
        alle << texte(zugang->child(i));
      }
      return alle;
    };
    const auto verraten = [&] {
      return texte(QAccessible::queryAccessibleInterface(blatt)).join('\n').contains(geheim) ||
             feld(blatt, 28)->toolTip().contains(geheim);
    };
    QCOMPARE(feld(blatt, 28)->ereignisse(), (QStringList{"Alriks Tsatag", "¤ Der Verräter schlägt zu"}));
    QVERIFY(verraten());
    QCOMPARE(blatt->sicht(), campaign::Sicht::alles);

    QTest::keyClick(blatt->focusWidget(), Qt::Key_F8);
    QCOMPARE(blatt->windowTitle(), titel("Rahja 1033 nach") + QStringLiteral(" (Spieleransicht)"));
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList{"Alriks Tsatag"});
    QVERIFY(!verraten());
    QCOMPARE(blatt->sicht(), campaign::Sicht::spieler);
    // Nor does the day's list name it.
    QVERIFY(
        menuepunkt(menueOeffnen(feld(blatt, 28), QStringLiteral("Maus")), QStringLiteral("Ereignisse dieses Tages…")));
    auto* liste = offenerDialog<TTagesereignisse>(blatt);
    QVERIFY(liste);
    QCOMPARE(liste->findChild<QListWidget*>("ereignisse")->count(), 1);
    QVERIFY(!liste->findChild<QListWidget*>("ereignisse")->item(0)->text().contains(geheim));
    liste->close();
    QVERIFY(Probe::knopf(blatt, QStringLiteral("Spieleransicht"))->isChecked());
    // It stays on while the sheet pages and while the file changes.
    blatt->monatBlaettern(1);
    blatt->monatBlaettern(-1);
    QVERIFY(probe->kampagneSchreiben(probe->kampagneLesen() + "geheim: 27. Rahja 1033 BF: Noch ein Geheimnis\n"));
    QTRY_VERIFY_WITH_TIMEOUT(blatt->kampagne().kampagneSoweit().eintraege().size() == 3, sekunde);
    QCOMPARE(feld(blatt, 27)->ereignisse(), QStringList());
    QVERIFY(!verraten());

    klicken(Probe::knopf(blatt, QStringLiteral("Spieleransicht")));
    QCOMPARE(blatt->windowTitle(), titel("Rahja 1033 nach"));
    QCOMPARE(feld(blatt, 28)->ereignisse(), (QStringList{"Alriks Tsatag", "¤ Der Verräter schlägt zu"}));
    QCOMPARE(feld(blatt, 27)->ereignisse(), QStringList{"¤ Noch ein Geheimnis"});
    QCOMPARE(blatt->sicht(), campaign::Sicht::alles);
  }

  // Undo (Ctrl+Z, and the day's menu, named by what it undoes): an entry added, changed,
  // removed, the campaign's day set; each time the file is byte for byte as before, the
  // other lines and their breaks untouched.
  void rueckgaengig_data() {
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::function<bool(TKampagnenquelle&)>>("aenderung");
    const QByteArray datei =
        "# Gareth\r\nKampagnentag:   3. Rondra 1040 BF  \r\nWindstag:   Markt  \r\nRad: Werwolfnacht";
    QTest::newRow("hinzugefügt") << datei << "„Turnier“ hinzufügen" << std::function([](TKampagnenquelle& k) {
      return k.hinzufuegen("28. Rahja: Turnier");
    });
    QTest::newRow("geändert") << datei << "„Markt in Gareth“ ändern" << std::function([](TKampagnenquelle& k) {
      return k.ersetzen(3, "Windstag: Markt in Gareth", "Windstag: Markt");
    });
    QTest::newRow("entfernt") << datei << "„Markt“ entfernen"
                              << std::function([](TKampagnenquelle& k) { return k.entfernen(3, "Windstag: Markt"); });
    QTest::newRow("letzte Zeile entfernt")
        << datei << "„Werwolfnacht“ entfernen"
        << std::function([](TKampagnenquelle& k) { return k.entfernen(4, "Rad: Werwolfnacht"); });
    QTest::newRow("Kampagnentag gesetzt")
        << datei << "Kampagnentag setzen"
        << std::function([](TKampagnenquelle& k) { return k.tagSetzen(tag("28. Rahja 1033")); });
    QTest::newRow("erster Kampagnentag") << QByteArray("# Gareth\n\nRad: Werwolfnacht\n") << "Kampagnentag setzen"
                                         << std::function(
                                                [](TKampagnenquelle& k) { return k.tagSetzen(tag("28. Rahja 1033")); });
  }

  void rueckgaengig() {
    QFETCH(QByteArray, vorher);
    QFETCH(QString, name);
    QFETCH(std::function<bool(TKampagnenquelle&)>, aenderung);
    TMonatsblatt* blatt = oeffnen(vorher);
    QVERIFY(blatt);
    QVERIFY(aenderung(blatt->kampagne()));
    QVERIFY(probe->kampagneLesen() != vorher);
    QMenu* menue = menueOeffnen(feld(blatt, 28), QStringLiteral("Maus"));
    QVERIFY(menue);
    QCOMPARE(ohneKuerzel(eintraegeVon(menue).constLast()->text()), QStringLiteral("Rückgängig: ") + name);
    QTest::keyClick(menue, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QTest::keyClick(blatt->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(probe->kampagneLesen(), vorher);
    QCOMPARE(blatt->kampagne().rueckgaengigText(), QString());
    QVERIFY(probe->falle().meldungen().empty());
    // Nothing more to undo: the key does nothing.
    QTest::keyClick(blatt->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(probe->kampagneLesen(), vorher);
  }

  // Undo never overwrites a change made elsewhere: a line edited since (in a text editor,
  // by avdatum) is refused, saying what it holds now, and the file stays as it is; several
  // changes are undone the last first, through the menu as well.
  void rueckgaengigVerweigert() {
    TMonatsblatt* blatt = oeffnen("Rad: Werwolfnacht\n");
    QVERIFY(blatt);
    QVERIFY(blatt->kampagne().hinzufuegen("28. Rahja: Turnier"));
    QVERIFY(blatt->kampagne().hinzufuegen("27. Rahja: Markt"));
    QVERIFY(probe->kampagneSchreiben("Rad: Werwolfnacht\n28. Rahja: Turnier\n27. Rahja: Markt in Gareth\n"));
    QTest::keyClick(blatt->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(probe->falle().meldungen().size(), std::size_t{1});
    QCOMPARE(probe->falle().meldungen().front().text,
             QStringLiteral("Zeile 3 hat sich inzwischen geändert: sie lautet jetzt '27. Rahja: Markt in Gareth'."));
    QCOMPARE(probe->kampagneLesen(), QByteArray("Rad: Werwolfnacht\n28. Rahja: Turnier\n27. Rahja: Markt in Gareth\n"));
    // The refused change is dropped; the one before it is next, and goes through the menu.
    QVERIFY(menuepunkt(menueOeffnen(feld(blatt, 28), QStringLiteral("Maus")),
                       QStringLiteral("Rückgängig: „Turnier“ hinzufügen")));
    QCOMPARE(probe->kampagneLesen(), QByteArray("Rad: Werwolfnacht\n27. Rahja: Markt in Gareth\n"));
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList());
  }

  // The players' calendar file the campaign names is rewritten after each change beside
  // the window, which goes on at once (for a large campaign it takes seconds): the change
  // is in the file when the call returns, its calendar a moment later, without secrets;
  // of several changes in a row, the last one's calendar is the one that stays.
  void kalenderdateiNebenher() {
    QByteArray viele =
        "Kampagnentag: 28. Rahja 1033 BF\nKalenderdatei: spieler.ics\n"
        "geheim: 27. Rahja 1033 BF: Der Verräter\n";
    for (int i = 0; i < 500; ++i) {
      viele += "Windstag: Markt " + QByteArray::number(i) + '\n';
    }
    TMonatsblatt* blatt = oeffnen(viele);
    QVERIFY(blatt);
    const auto kalender = [this] {
      QFile datei(probe->pfad(QStringLiteral("spieler.ics")));
      return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    };
    QVERIFY(blatt->kampagne().hinzufuegen("28. Rahja 1033 BF: Turnier"));
    QVERIFY(probe->kampagneLesen().endsWith("28. Rahja 1033 BF: Turnier\n"));
    QVERIFY(blatt->kampagne().kalenderInArbeit());
    QVERIFY(!kalender().contains("SUMMARY:Turnier"));
    QVERIFY(blatt->kampagne().hinzufuegen("27. Rahja 1033 BF: Ankunft"));
    QVERIFY(blatt->kampagne().rueckgaengig());
    QVERIFY(blatt->kampagne().hinzufuegen("26. Rahja 1033 BF: Abreise"));
    constexpr int lange = 60 * sekunde;  // three rewrites of some 50,000 events, under a sanitizer too
    QTRY_VERIFY_WITH_TIMEOUT(!blatt->kampagne().kalenderInArbeit(), lange);
    const QByteArray ics = kalender();
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR"));
    QVERIFY(ics.contains("SUMMARY:Turnier"));
    QVERIFY(ics.contains("SUMMARY:Abreise"));
    QVERIFY(!ics.contains("SUMMARY:Ankunft"));
    QVERIFY(ics.contains("SUMMARY:Markt 499"));
    QVERIFY(!ics.contains("Verr"));
    QVERIFY(probe->falle().meldungen().empty());
  }

  // "Weiter…" (the button, Alt+W): asks how many days, moves the campaign's day on in the
  // file, and says what fell on the days passed as avdatum weiter does: day by day, or from
  // 29 days on summed up, each one-off entry once and the repeating ones counted; in the
  // players' view without secrets. Ctrl+Z moves the day back.
  void weiter_data() {
    QTest::addColumn<int>("tage");
    QTest::addColumn<bool>("spieler");
    QTest::addColumn<QString>("gesagt");
    QTest::newRow("fünf Tage") << 5 << false
                               << "Kampagnentag: Markttag, 8. Rondra 1040 nach Bosparans Fall (5 Tage weiter)\n\n"
                                  "4. Rondra 1040 BF: (geheim) Der Spitzel\n"
                                  "7. Rondra 1040 BF: Turnier";
    QTest::newRow("vierzig Tage") << 40 << false
                                  << "Kampagnentag: Markttag, 13. Efferd 1040 nach Bosparans Fall (40 Tage weiter)\n\n"
                                     "4. Rondra 1040 BF: (geheim) Der Spitzel\n"
                                     "7. Rondra 1040 BF: Turnier\n"
                                     "Sold: 2 ×";
    QTest::newRow("vierzig Tage, Spieleransicht")
        << 40 << true
        << "Kampagnentag: Markttag, 13. Efferd 1040 nach Bosparans Fall (40 Tage weiter)\n\n"
           "7. Rondra 1040 BF: Turnier\n"
           "Sold: 2 ×";
    QTest::newRow("zurück, nichts dazwischen")
        << -2 << false
        << "Kampagnentag: Markttag, 1. Rondra 1040 nach Bosparans Fall (2 Tage zurück)\n\n"
           "Auf die Tage dazwischen fiel kein Ereignis.";
  }

  void weiter() {
    QFETCH(int, tage);
    QFETCH(bool, spieler);
    QFETCH(QString, gesagt);
    const QByteArray vorher =
        "Kampagnentag: 3. Rondra 1040 BF\njeden 10.: Sold\n7. Rondra 1040 BF: Turnier\n"
        "geheim: 4. Rondra 1040 BF: Der Spitzel\n";
    TMonatsblatt* blatt = oeffnen(vorher);
    QVERIFY(blatt);
    if (spieler) {
      QTest::keyClick(blatt->focusWidget(), Qt::Key_F8);
    }
    QTest::keyClick(blatt->focusWidget(), Qt::Key_W, Qt::AltModifier);
    auto* dialog = offenerDialog<QInputDialog>(blatt);
    QVERIFY(dialog);
    QCOMPARE(dialog->intValue(), 1);
    dialog->setIntValue(tage);
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_COMPARE(probe->falle().meldungen().size(), std::size_t{1});
    QCOMPARE(probe->falle().meldungen().front().text, gesagt);
    const calendar::Tagesnummer neu = tag("3. Rondra 1040") + tage;
    QCOMPARE(gelesen(probe->kampagnendatei()).tag()->nummer, neu);
    QCOMPARE(
        probe->kampagneLesen(),
        QByteArray(vorher).replace("3. Rondra 1040 BF\n",
                                   platform::ui::alsQString(fmt::format("{}\n", campaign::Kurztag{neu})).toUtf8()));
    QTest::keyClick(blatt->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(gelesen(probe->kampagnendatei()).tag()->nummer, tag("3. Rondra 1040"));
  }

  // Without a campaign day there is nothing to move on: the button is off.
  void weiterOhneKampagnentag() {
    TMonatsblatt* blatt = oeffnen("Rad: Werwolfnacht\n");
    QVERIFY(blatt);
    QVERIFY(!Probe::knopf(blatt, QStringLiteral("Weiter…"))->isEnabled());
    QTest::keyClick(blatt->focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTest::qWait(50);
    QVERIFY(blatt->findChildren<QInputDialog*>().isEmpty());
  }

  // A change of the file made elsewhere is announced to screen readers once, however many
  // steps its writer takes: the sheet's notice of it changes its accessible name. The
  // window's own changes, read back as they come, announce nothing.
  void aenderungVonAussenAngesagt() {
    TMonatsblatt* blatt = oeffnen("Rad: Werwolfnacht\n");
    QVERIFY(blatt);
    auto* meldung = blatt->findChild<QLabel*>("aenderungsmeldung");
    QVERIFY(meldung);
    QSignalSpy ansagen(&blatt->kampagne(), &TKampagnenquelle::vonAussenGeaendert);
    QVERIFY(blatt->kampagne().hinzufuegen("28. Rahja: Turnier"));
    QVERIFY(blatt->kampagne().tagSetzen(tag("28. Rahja 1033")));
    QTest::qWait(300);  // the watch's reading of the window's own writes has come
    QCOMPARE(ansagen.size(), 0);
    QVERIFY(!meldung->isVisible());
    QVERIFY(meldung->accessibleName().isEmpty());

    QVERIFY(probe->kampagneSchreiben("Rad: Werwolfnacht\n28. Rahja: von außen\n"));
    QTRY_COMPARE_WITH_TIMEOUT(ansagen.size(), 1, sekunde);
    QVERIFY(meldung->isVisible());
    QVERIFY2(meldung->accessibleName().startsWith(QStringLiteral("Die Kampagne wurde außerhalb dieses Fensters "
                                                                 "geändert, zuletzt um ")),
             qPrintable(meldung->accessibleName()));
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList{"von außen"});
    QTest::qWait(300);
    QCOMPARE(ansagen.size(), 1);
    // The library's own change, as avdatum makes it: lock, new file, rename.
    const campaign::Kampagnendatei datei(platform::ui::alsPfad(probe->kampagnendatei()), grammar::Umgebung::jetzt());
    QVERIFY(datei.hinzufuegen("27. Rahja: avdatum").ok());
    QTRY_COMPARE_WITH_TIMEOUT(ansagen.size(), 2, sekunde);
    QTest::qWait(300);
    QCOMPARE(ansagen.size(), 2);
  }

  // Both windows are windows to a screen reader (the role "frame" on AT-SPI), the main
  // window named as before.
  void fensterrolle() {
    TMonatsblatt* blatt = oeffnen();
    QVERIFY(blatt);
    QCOMPARE(QAccessible::queryAccessibleInterface(blatt)->role(), QAccessible::Window);
    QAccessibleInterface* haupt = QAccessible::queryAccessibleInterface(&probe->fenster().hauptF);
    QCOMPARE(haupt->role(), QAccessible::Window);
    QCOMPARE(haupt->text(QAccessible::Name), probe->fenster().hauptF.windowTitle());
    QCOMPARE(QAccessible::queryAccessibleInterface(blatt)->text(QAccessible::Name), blatt->windowTitle());
  }

  // The keys of the day the focus is on: Ctrl+C copies it (a leap year's fifth Nameless
  // Day is two earthly days, a day before the earthly year 1 has none), Insert opens the
  // dialog of a new event on it.
  void tastenDesTages_data() {
    QTest::addColumn<int>("tagPos");
    QTest::addColumn<int>("mon");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<calendar::Aera>("aera");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("ein Tag") << 2 << 11 << 1033 << calendar::Aera::nach
                             << "Praiostag, 3. Rahja 1033 nach Bosparans Fall (irdisch 29.11.2010)";
    QTest::newRow("zwei irdische Tage") << 4 << 12 << 1031 << calendar::Aera::nach
                                        << "Feuertag, 5. Tag des Namenlosen 1031 nach Bosparans Fall (irdisch "
                                           "30.12.2008 und 31.12.2008)";
    QTest::newRow("kein irdischer Tag") << 0 << 0 << 9000 << calendar::Aera::vor
                                        << "Wassertag, 1. Praios 9000 vor Bosparans Fall (ohne irdisches Datum)";
  }

  void tastenDesTages() {
    QFETCH(int, tagPos);
    QFETCH(int, mon);
    QFETCH(int, jahr);
    QFETCH(calendar::Aera, aera);
    QFETCH(QString, zeile);
    QVERIFY(probe->zeigen());
    probe->beschreiben(tagPos, mon, jahr, aera);
    probe->falle().vergessen();
    TMonatsblatt* blatt = probe->strgM();
    QVERIFY(blatt);
    TTagesfeld* fokus = Probe::gezeigtesFeld(blatt);
    QVERIFY(fokus && fokus->hasFocus());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(fokus, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), zeile);
    QTest::keyClick(fokus, Qt::Key_Insert);
    auto* dialog = offenerDialog<TEreignisDialog>(blatt);
    QVERIFY(dialog);
    QVERIFY(dialog->findChild<QRadioButton*>("einmal")->text().endsWith(
        platform::ui::alsQString(fmt::format("{}", campaign::Kurztag{fokus->nummer()}))));
    QVERIFY(probe->falle().meldungen().empty());
  }

  // "Heute" and "Kampagnentag", by click and by their Alt keys: the month of that day, the
  // focus on it; without a campaign day its button is off.
  void heuteUndKampagnentag_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("taste");
    QTest::newRow("Heute") << "Heute" << false;
    QTest::newRow("Alt+H") << "Heute" << true;
    QTest::newRow("Kampagnentag") << "Kampagnentag" << false;
    QTest::newRow("Alt+K") << "Kampagnentag" << true;
  }

  void heuteUndKampagnentag() {
    QFETCH(QString, knopf);
    QFETCH(bool, taste);
    TMonatsblatt* blatt = oeffnen("Kampagnentag: 3. Rondra 1040 BF\n");
    QVERIFY(blatt);
    Probe::bedienen(blatt, {"Ctrl+PgUp", "Ctrl+PgUp"});
    const calendar::Tagesnummer ziel =
        knopf == u"Heute" ? calendar::tagesnummer(platform::heute()) : tag("3. Rondra 1040");
    if (taste) {
      QTest::keyClick(blatt->focusWidget(), knopf == u"Heute" ? Qt::Key_H : Qt::Key_K, Qt::AltModifier);
    } else {
      klicken(Probe::knopf(blatt, knopf));
    }
    QCOMPARE(Probe::fokusName(blatt), datumszeile(ziel));
    QVERIFY(blatt->windowTitle().startsWith(QStringLiteral("Monatsblatt – ") +
                                            beschriftung::monatstitel(calendar::monatsblattVon(ziel))));

    QVERIFY(probe->kampagneSchreiben("Rad: ohne Kampagnentag\n"));
    QTRY_VERIFY_WITH_TIMEOUT(!Probe::knopf(blatt, QStringLiteral("Kampagnentag"))->isEnabled(), sekunde);
  }

  // The title names the campaign's file, the line beneath the legend its place and what it
  // holds; "Kampagne öffnen…" (Ctrl+O) chooses another, which the window remembers as its
  // one setting: the next sheet opens it, unless $ZORVEK_KAMPAGNE names one for the run.
  void kampagneOeffnenUndMerken() {
    TMonatsblatt* blatt = oeffnen("28. Rahja: Tsatag\n");
    QVERIFY(blatt);
    QCOMPARE(blatt->windowTitle(), titel("Rahja 1033 nach"));
    const QString andere = probe->pfad(QStringLiteral("thorwal.txt"));
    {
      QFile datei(andere);
      QVERIFY(datei.open(QIODevice::WriteOnly));
      datei.write("Kampagnentag: 1. Praios 1040 BF\nWindstag: Thing in Thorwal\n");
    }
    QTimer waehlen;
    waehlen.setSingleShot(true);
    QString dialogTitel;
    QObject::connect(&waehlen, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog != nullptr) {
        dialogTitel = dialog->windowTitle();
        dialog->selectFile(andere);
        QMetaObject::invokeMethod(dialog, "accept");
      }
    });
    waehlen.start(0);
    QTest::keyClick(blatt->focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogTitel, QStringLiteral("Kampagne öffnen"));
    QCOMPARE(blatt->windowTitle(), titel("Rahja 1033 nach", QStringLiteral("thorwal.txt")));
    QCOMPARE(feld(blatt, 28)->ereignisse(), QStringList{"Thing in Thorwal"});
    QCOMPARE(platform::ui::alsQPfad(blatt->kampagne().pfad()), andere);
    // Remembered where avdatum looks: one line, the path, and the library's choice is it.
    QFile gemerkt(probe->konfiguration() + QStringLiteral("/zorvek/kampagne"));
    QVERIFY(gemerkt.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(gemerkt.readAll()), andere + QStringLiteral("\n"));
    const auto zeilen = blatt->findChildren<QLabel*>();
    QVERIFY(std::any_of(zeilen.begin(), zeilen.end(), [&andere](const QLabel* l) {
      return l->accessibleName() ==
             QStringLiteral("Kampagne: %1, 1 Eintrag, Kampagnentag 1. Praios 1040 BF").arg(andere);
    }));

    // A new window: without $ZORVEK_KAMPAGNE the file chosen last, with it that file.
    probe->neuesFenster();
    qunsetenv("ZORVEK_KAMPAGNE");
    const campaign::Ergebnis<campaign::Kampagnenwahl> wahl = campaign::kampagneFinden(std::nullopt);
    QVERIFY(wahl.ok());
    QCOMPARE(platform::ui::alsQPfad(wahl.wert().pfad), andere);
    TMonatsblatt* wieder = oeffnen();
    QVERIFY(wieder);
    QCOMPARE(platform::ui::alsQPfad(wieder->kampagne().pfad()), andere);
    // A file chosen elsewhere (avdatum kampagne --datei) is the one the next sheet opens.
    const QString gareth = probe->pfad(QStringLiteral("gareth.txt"));
    QVERIFY(campaign::kampagneMerken(platform::ui::alsPfad(gareth)).ok());
    probe->neuesFenster();
    TMonatsblatt* gewaehlt = oeffnen();
    QVERIFY(gewaehlt);
    QCOMPARE(platform::ui::alsQPfad(gewaehlt->kampagne().pfad()), gareth);
    probe->neuesFenster();
    qputenv("ZORVEK_KAMPAGNE", QFile::encodeName(probe->kampagnendatei()));
    TMonatsblatt* fuerDenLauf = oeffnen();
    QVERIFY(fuerDenLauf);
    QCOMPARE(platform::ui::alsQPfad(fuerDenLauf->kampagne().pfad()), probe->kampagnendatei());
    QVERIFY(probe->falle().meldungen().empty());
  }

  // A campaign not there yet: the line beneath the legend says so, and nothing is created
  // before the first change.
  void nochKeineDatei() {
    TMonatsblatt* blatt = oeffnen();
    QVERIFY(blatt);
    const auto zeilen = blatt->findChildren<QLabel*>();
    QVERIFY(std::any_of(zeilen.begin(), zeilen.end(), [this](const QLabel* l) {
      return l->accessibleName() ==
             QStringLiteral("Kampagne: %1 (noch leer: die Datei entsteht mit dem ersten Eintrag)")
                 .arg(probe->kampagnendatei());
    }));
    QVERIFY(!Probe::knopf(blatt, QStringLiteral("Kampagnentag"))->isEnabled());
    QVERIFY(!blatt->findChild<QLabel*>("kampagnenhinweis")->isVisible());
    QVERIFY(!QFile::exists(probe->kampagnendatei()));
  }

  // Everything on the sheet has a German name, and the keyboard reaches each button: Tab
  // walks them as they stand, the top row, the notice beneath it, the day, the buttons below.
  void tastaturUndNamen() {
    TMonatsblatt* blatt = oeffnen("Kampagnentag: 3. Rondra 1040 BF\njeden 31.: unlesbar\n");
    QVERIFY(blatt);
    QPushButton* erster = Probe::knopf(blatt, QStringLiteral("Voriges Jahr"));
    QVERIFY(erster);
    erster->setFocus();
    QStringList weg;
    for (int i = 0; i < 14; ++i) {
      weg << Probe::fokusName(blatt);
      QTest::keyClick(blatt->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(weg,
             (QStringList{"Voriges Jahr", "Voriger Monat", "Heute", "Kampagnentag", "Nächster Monat", "Nächstes Jahr",
                          "Hinweis zur Kampagne", "Windstag, 28. Rahja 1033 nach Bosparans Fall", "Monat drucken…",
                          "Jahr drucken…", "Spieleransicht", "Weiter…", "Kampagne öffnen…", "Voriges Jahr"}));
    for (QPushButton* k : blatt->findChildren<QPushButton*>()) {
      QVERIFY2(!k->accessibleName().isEmpty() && !k->toolTip().isEmpty(), qPrintable(k->text()));
      QCOMPARE(QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name), k->accessibleName());
    }
  }

  // "Monat drucken…" (the button, Ctrl+Shift+P): Qt's print dialog for the month shown,
  // A4 landscape; confirmed with a PDF file as the printer, one page with the days'
  // holidays and events in their cells, as pdftotext reads it, the campaign's file named in
  // the heading and its day marked, the mark in the legend; the secret entry left out.
  void monatDrucken_data() {
    QTest::addColumn<bool>("taste");
    QTest::newRow("Knopf") << false;
    QTest::newRow("Strg+Umschalt+P") << true;
  }

  void monatDrucken() {
    QFETCH(bool, taste);
    TMonatsblatt* blatt = oeffnen(
        "Kampagnentag: 24. Rahja 1033 BF\n"
        "28. Rahja 1033 BF: Alrik kehrt heim\n"
        "Windstag: Markt in Gareth\n"
        "jeden 15.: Sold der Garde\n"
        "geheim: 26. Rahja 1033 BF: Der Verräter öffnet das Tor\n");
    QVERIFY(blatt);
    QVERIFY(feld(blatt, 26)->ereignisse().constFirst().contains(QStringLiteral("Verräter")));  // the sheet has it
    const QString pfad = probe->pfad(QStringLiteral("monat.pdf"));
    const blatthilfen::Druckauftrag auftrag = blatthilfen::druckdialogBei(
        [blatt, taste] {
          if (taste) {
            QTest::keyClick(blatt->focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
          } else {
            klicken(Probe::knopf(blatt, QStringLiteral("Monat drucken…")));
          }
        },
        pfad);
    QCOMPARE(auftrag.titel, QStringLiteral("Monat drucken"));
    QCOMPARE(auftrag.dokument, QStringLiteral("Rahja 1033 nach Bosparans Fall"));
    QCOMPARE(auftrag.papier.id(), QPageSize::A4);
    QVERIFY(auftrag.quer);
    QCOMPARE(blatthilfen::seitenImPdf(pfad), 1);
    const QString text = blatthilfen::pdfText(pfad);
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) reads the page");
    for (const char* soll :
         {"Rahja 1033 nach Bosparans Fall", "irdisch 27.11.2010 bis 26.12.2010", "Alrik kehrt heim", "Sold der Garde",
          "Fest der Freuden", "Reinigungsfest", "Windstag", "Kampagne: kampagne.txt", "◂ Kampagnentag"}) {
      QVERIFY2(text.contains(QString::fromUtf8(soll)), qPrintable(QString::fromUtf8(soll) + "\n" + text));
    }
    QCOMPARE(text.count(QStringLiteral("Markt in Gareth")), 4);  // the month's four Windstage
    static const QRegularExpression markiert(QStringLiteral("(\\d+) ◂"));
    QCOMPARE(markiert.match(text).captured(1), QStringLiteral("24"));
    QCOMPARE(text.count(QStringLiteral("◂")), 2);  // the day and the legend
    QVERIFY2(!text.contains(QStringLiteral("Verräter")) && !text.contains(QStringLiteral("geheim")), qPrintable(text));
    QVERIFY(probe->falle().meldungen().empty());
  }

  // Prints are handed to players: a secret entry stays off both prints unless asked, and
  // then stands in them after its sign, the sign in the legend.
  void geheimesNurAufWunsch_data() {
    QTest::addColumn<bool>("jahr");
    QTest::addColumn<bool>("mitGeheimen");
    QTest::newRow("Monat") << false << false;
    QTest::newRow("Monat mit Geheimen") << false << true;
    QTest::newRow("Jahr") << true << false;
    QTest::newRow("Jahr mit Geheimen") << true << true;
  }

  void geheimesNurAufWunsch() {
    QFETCH(bool, jahr);
    QFETCH(bool, mitGeheimen);
    TMonatsblatt* blatt = oeffnen(
        "28. Rahja 1033 BF: Alrik kehrt heim\n"
        "geheim: 26. Rahja 1033 BF: Der Verräter öffnet das Tor\n");
    QVERIFY(blatt);
    const QString pfad = probe->pfad(QStringLiteral("druck.pdf"));
    blatthilfen::druckdialogBei(
        [&] {
          if (jahr) {
            druck::jahrImDialogDrucken(blatt, 1033, calendar::Aera::nach, blatt->kampagne(), mitGeheimen);
          } else {
            druck::monatImDialogDrucken(blatt, blatt->monatsanfang(), blatt->kampagne(), mitGeheimen);
          }
        },
        pfad);
    const QString text = blatthilfen::pdfText(pfad);
    QVERIFY2(text.contains(QStringLiteral("Alrik kehrt heim")), qPrintable(text));
    QCOMPARE(text.contains(QStringLiteral("¤ Der Verräter öffnet")), mitGeheimen);
    QCOMPARE(text.contains(QStringLiteral("Verräter")), mitGeheimen);
    QCOMPARE(text.contains(QStringLiteral("¤ geheim")), mitGeheimen);
  }

  // Printed, the Nameless Days and a day with more events than its cell holds still fit
  // their page; the last line shown ends in "…".
  void monatAufEinerSeite() {
    calendar::Monatsblatt namenlos = calendar::monatsblatt(calendar::namenloserMonat, 1033, calendar::Aera::nach);
    calendar::Monatsblatt rahja = calendar::monatsblatt(11, 1033, calendar::Aera::nach);
    for (int i = 1; i <= 40; ++i) {
      rahja.tage.at(27).ereignisse.push_back({fmt::format("Ereignis {} mit längerem Text", i)});
    }
    for (const calendar::Monatsblatt* monat : {&namenlos, &rahja}) {
      const QString pfad = probe->pfad(QStringLiteral("monat.pdf"));
      {
        QPdfWriter pdf(pfad);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        druck::monatMalen(pdf, *monat);
      }
      QCOMPARE(blatthilfen::seitenImPdf(pfad), 1);
      const QSizeF groesse = blatthilfen::seitengroesse(pfad);
      QVERIFY(groesse.width() > groesse.height());
      const QString text = blatthilfen::pdfText(pfad);
      QVERIFY(text.contains(beschriftung::monatstitel(*monat)));
      if (monat == &rahja) {
        QVERIFY(text.contains(QStringLiteral("Ereignis 1 mit")));
        QVERIFY(!text.contains(QStringLiteral("Ereignis 40 mit")));
        QVERIFY(text.contains(QStringLiteral("…")));
      }
    }
  }

  // "Jahr drucken…" on the sheet prints the year it shows, Ctrl+P in the main window the
  // described day's before any sheet is open: each with the campaign, its entries listed in
  // their months (the secret one left out), the campaign's file named in the heading, the
  // legend naming the events' and the campaign's day's signs.
  void jahrDruckenMitKampagne_data() {
    QTest::addColumn<bool>("vomBlatt");
    QTest::newRow("vom Blatt") << true;
    QTest::newRow("Hauptfenster ohne Blatt") << false;
  }

  void jahrDruckenMitKampagne() {
    QFETCH(bool, vomBlatt);
    QVERIFY(
        probe->kampagneSchreiben("Kampagnentag: 24. Rahja 1034 BF\n"
                                 "28. Rahja 1034 BF: Alrik kehrt heim\n"
                                 "3. Praios 1034 BF bis 5. Praios 1034 BF: Reise nach Punin\n"
                                 "geheim: 26. Rahja 1034 BF: Der Verräter öffnet das Tor\n"));
    QVERIFY(probe->zeigen());
    const QString pfad = probe->pfad(QStringLiteral("jahr.pdf"));
    blatthilfen::Druckauftrag auftrag;
    if (vomBlatt) {
      TMonatsblatt* blatt = probe->strgM();
      QVERIFY(blatt);
      Probe::bedienen(blatt, {"Ctrl+PgDown"});
      auftrag =
          blatthilfen::druckdialogBei([blatt] { klicken(Probe::knopf(blatt, QStringLiteral("Jahr drucken…"))); }, pfad);
    } else {
      probe->beschreiben(0, 0, 1034, calendar::Aera::nach);
      auftrag = blatthilfen::druckdialogBei(
          [this] { QTest::keyClick(probe->fenster().idatE, Qt::Key_P, Qt::ControlModifier); }, pfad);
      QVERIFY(probe->offenesBlatt() == nullptr);
    }
    QCOMPARE(auftrag.titel, QStringLiteral("Jahr drucken"));
    QCOMPARE(auftrag.dokument, QStringLiteral("Jahr 1034 nach Bosparans Fall"));
    const QString text = blatthilfen::pdfText(pfad);
    for (const char* soll :
         {"Kampagne: kampagne.txt", "28. Alrik kehrt heim", "3.–5. Reise nach Punin", "+ Ereignis", "◂ Kampagnentag"}) {
      QVERIFY2(text.contains(QString::fromUtf8(soll)), qPrintable(QString::fromUtf8(soll) + "\n" + text));
    }
    QVERIFY2(!text.contains(QStringLiteral("Verräter")) && !text.contains(QStringLiteral("geheim")), qPrintable(text));
    QVERIFY(probe->falle().meldungen().empty());
  }

  // The campaign's file cannot be read (here it is a folder): the year is not printed
  // without it, and the message says why; no dialog comes.
  void jahrDruckenOhneLesbareKampagne() {
    QVERIFY(QDir().mkpath(probe->kampagnendatei()));
    QVERIFY(probe->zeigen());
    const blatthilfen::Druckauftrag auftrag = blatthilfen::druckdialogBei(
        [this] { QTest::keyClick(probe->fenster().idatE, Qt::Key_P, Qt::ControlModifier); });
    QVERIFY(auftrag.dokument.isEmpty());
    QCOMPARE(probe->falle().meldungen().size(), std::size_t{1});
    const QString meldung = probe->falle().meldungen().front().text;
    QVERIFY2(meldung.startsWith(QStringLiteral("Das Jahr kann nicht gedruckt werden: ")) &&
                 meldung.size() > QStringLiteral("Das Jahr kann nicht gedruckt werden: ").size() + 5,
             qPrintable(meldung));
  }

  // The printed year lists a month's events in its box, a line for each text after its
  // days (neighbouring days as one span); where the box has no room for all, its last line
  // says how many more there are.
  void jahresdruckListetEreignisse() {
    calendar::Jahresblatt jahr = calendar::jahresblatt(1033, calendar::Aera::nach);
    calendar::Monatsblatt& rondra = jahr.monate.at(1);
    for (const int t : {7, 14, 21, 28}) {
      rondra.tage.at(static_cast<std::size_t>(t - 1)).ereignisse.push_back({"Markt in Gareth"});
    }
    for (const int t : {3, 4, 5, 9}) {
      rondra.tage.at(static_cast<std::size_t>(t - 1)).ereignisse.push_back({"Reise"});
    }
    calendar::Monatsblatt& rahja = jahr.monate.at(11);
    std::vector<std::string> texte;
    for (int i = 1; i <= 30; ++i) {
      texte.push_back(fmt::format("Ereignis {}", i));
    }
    for (std::size_t i = 0; i < texte.size(); ++i) {
      rahja.tage.at(i).ereignisse.push_back({texte[i]});
    }
    const QString pfad = probe->pfad(QStringLiteral("jahr.pdf"));
    {
      QPdfWriter pdf(pfad);
      druck::jahrMalen(pdf, jahr);
    }
    QCOMPARE(blatthilfen::seitenImPdf(pfad), 1);
    const QString text = blatthilfen::pdfText(pfad);
    for (const char* soll : {"7., 14., 21., 28. Markt in Gareth", "3.–5., 9. Reise", "1. Ereignis 1", "+ Ereignis"}) {
      QVERIFY2(text.contains(QString::fromUtf8(soll)), qPrintable(QString::fromUtf8(soll) + "\n" + text));
    }
    static const QRegularExpression weitere(QStringLiteral("\\+(\\d+) weitere"));
    const auto mehr = weitere.match(text);
    QVERIFY2(mehr.hasMatch(), qPrintable(text));
    // The lines shown and the ones counted as more make all 30.
    static const QRegularExpression gezeigt(QStringLiteral("(\\d+)\\. Ereignis \\1(?!\\d)"));
    int zeilen = 0;
    for (auto it = gezeigt.globalMatch(text); it.hasNext(); it.next()) {
      ++zeilen;
    }
    QCOMPARE(zeilen + mehr.captured(1).toInt(), 30);
    QVERIFY(!text.contains(QStringLiteral("Ereignis 30")));
    QVERIFY(!text.contains(QStringLiteral("◂")));  // no campaign's day, no sign of it
  }
};

int main(int argc, char** argv) {
  const QApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  druck::druckmodulVorgeben(QStringLiteral(ZORVEK_DRUCKMODUL));  // the module built beside the program
  KampagneTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "kampagne_test.moc"
