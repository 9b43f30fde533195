// The window ThauptF, driven by clicks and keys on the offscreen platform.

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "bedienung.hpp"
#include "calendar/beschreibung.hpp"
#include "calendar/rechnung.hpp"
#include "platform/datum.hpp"
#include "platform/konvertierung.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/auswahlliste.hpp"
#include "platform/ui/ereignis.hpp"
#include "platform/ui/qtext.hpp"

using bedienung::auswaehlen;
using bedienung::eintippen;
using bedienung::klicken;
using platform::ui::Meldungsart;

namespace {

// Descriptions of the days the cases below land on.
const QString praios1031 =
    QStringLiteral("Feuertag, 1. Praios 1031 nach Bosparans Fall\r\nSommersonnenwende\r\n(Kor, Horas, Simia, Rad)");
// Both 30.12.2008 and 31.12.2008 carry this text. Twelve months of 30 days and five Nameless Days
// make 365, so the 366th day of the leap year 2008 stays on the fifth Nameless Day.
const QString namenlos1031 = QStringLiteral(
    "Feuertag, 5. Tag des Namenlosen 1031 nach Bosparans Fall\r\nShihayazad\r\n(Kor, Ucuri, Simia, Rad)");
// The day zeigen() sets up: 24.12.2010 is day 358 of its year, 11 * 30 + 28, hence the 28th of the
// twelfth month, and 2010 - 977 gives 1033. The empty middle line stands where other days name
// their feast.
const QString rahja1033 =
    QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall\r\n\r\n(Aves, Kor, Marbo, Kelch)");
// Earthly year 977 is 1 "vor": the count goes from 1 "vor" straight to 1 "nach", with no year 0
// between them.
const QString praios1vor = QStringLiteral(
    "Praiostag, 1. Praios 1 vor Bosparans Fall\r\nSommersonnenwende\r\n(Ucuri, Horas, Simia, Tote Mada)");
const QString praios977vor = QStringLiteral(
    "Windstag, 1. Praios 977 vor Bosparans Fall\r\nSommersonnenwende\r\n(Aves, Horas, Simia, Tote Mada)");
// One year before the first earthly year: 977 "vor" is year 1, so 978 "vor" would be year 0. The
// day can still be described, but the window has no earthly date to show for it.
const QString praios978vor = QStringLiteral(
    "Wassertag, 1. Praios 978 vor Bosparans Fall\r\nSommersonnenwende\r\n(Marbo, Horas, Simia, Tote Mada)");
const QString rahja9999 =
    QStringLiteral("Erdtag, 30. Rahja 9999 nach Bosparans Fall\r\nReinigungsfest\r\n(Simia, Marbo, Marbo, Rad)");

// Marks a column of fehlerfaelle_data() whose control keeps its content. An empty string cannot do
// this job, because there it is a real expectation: a rejected year is cleared.
const QString unveraendert = QStringLiteral("(unverändert)");

// Asks for the date anew at each call, so two calls around midnight give different texts;
// nachDemStart() relies on that.
QString heuteText() { return platform::ui::alsQString(platform::datumZuText(platform::heute())); }

}  // namespace

// Runs the real window through its controls and compares what it shows as a whole. QtTest calls
// init() and cleanup() around each data row, so a row starts with a new window and an empty
// message trap. Slots ending in _data supply the rows for the slot of the same name, which fetches
// the columns by name and type; a renamed or retyped column must be changed in both.
class FensterTest : public QObject {
  Q_OBJECT

  std::unique_ptr<bedienung::Meldungsfalle> falle;
  // Declared after the trap and therefore destroyed before it, the same order cleanup() keeps: a
  // message raised while the window goes down still finds the trap in place.
  std::unique_ptr<bedienung::Fenster> f;

  // Shows a fresh window and brings it to 24.12.2010 (28. Rahja 1033 nach).
  bool zeigen() {
    // The first show fills in today's date, so a fixed date is typed afterwards to make the
    // results independent of the day the tests run. The result is returned instead of checked with
    // QVERIFY here, because QVERIFY would leave just this helper and not the calling test.
    f->hauptF.show();
    if (!QTest::qWaitForWindowActive(&f->hauptF)) {
      return false;
    }
    eintippen(f->idatE, QStringLiteral("24.12.2010"));
    klicken(f->berechnenB);
    // The order of zustand(), which the expected lists and the indexes in fehlerfaelle() depend
    // on: earthly date, description, day, month, year, era.
    return f->zustand() == QStringList{"24.12.2010", rahja1033, "28.", "Rahja", "1033", "nach"};
  }

  // Finds a button by its object name, so that data rows can name it as plain text. An unknown
  // name gives null.
  QPushButton* knopf(const QString& name) { return f->hauptF.findChild<QPushButton*>(name); }

  // Enter in a field or a box, the focus put there first. The keyboard's key reaches the
  // box (its text field's focus proxy); a key sent to the text field itself passes on to
  // the box as well, and must act only once.
  void enterIn(const QString& name, Qt::Key taste, bool insTextfeld = false) {
    auto* w = f->hauptF.findChild<QWidget*>(name);
    QVERIFY(w);
    w->setFocus();
    auto* box = qobject_cast<QComboBox*>(w);
    // A plain field gets the key itself in either case, since box is null for it. For a box the
    // flag picks the route: false sends the key to the box, true to its inner text field.
    QTest::keyClick(box != nullptr && insTextfeld ? box->lineEdit() : w, taste);
  }

 private slots:
  void init() {
    // The trap comes before the window, so a message raised while the window is being built is
    // recorded and does not open a modal box that would block the run.
    falle = std::make_unique<bedienung::Meldungsfalle>();
    f = std::make_unique<bedienung::Fenster>();
    QVERIFY(f->vollstaendig());
  }

  void cleanup() {
    // The window goes first, because losing the focus during destruction can make a box report
    // finished editing; the trap has to outlive that.
    f.reset();
    falle.reset();
  }

  void fensterEigenschaften() {
    const ThauptF& w = f->hauptF;
    QCOMPARE(w.objectName(), QStringLiteral("hauptF"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Zorvek Datums- und Madaphasen-Rechner"));
    QCOMPARE(w.size(), QSize(637, 418));
    // Minimum and maximum equal to the size mean the user cannot resize the window.
    QCOMPARE(w.minimumSize(), QSize(637, 418));
    QCOMPARE(w.maximumSize(), QSize(637, 418));
    QCOMPARE(w.pos(), QPoint(0, 0));
    QCOMPARE(w.font().family(), QStringLiteral("Tahoma"));
    // font() repeats the family that was asked for, even if it is not installed. QFontInfo tells
    // which font is really used, so this line fails when a substitute steps in.
    QCOMPARE(QFontInfo(w.font()).family(), QStringLiteral("Tahoma"));  // the system's or fonts-wine's
    QCOMPARE(QFontInfo(w.font()).pixelSize(), 11);
    QCOMPARE(w.backgroundRole(), QPalette::Button);
    QVERIFY(w.autoFillBackground());
    QVERIFY(!w.windowIcon().isNull());
    // An icon can be non-null and still have no image to draw, for instance when its file is
    // absent; asking for a pixmap settles it.
    QVERIFY(!w.windowIcon().pixmap(32, 32).isNull());
  }

  // Every control as the stored form creates it, before the window is first shown.
  void steuerelemente_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("art");
    QTest::addColumn<QRect>("lage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<int>("position");

    // The entries run from "1." to "30.", so an entry's position is its day minus one.
    // namenloseTage() computes with this.
    QStringList tage;
    for (int t = 1; t <= 30; ++t) {
      tage << QString::number(t) + '.';
    }
    // Thirteen entries, with the Nameless Days at position 12. nachDemStart() compares the
    // position directly with the calendar's month number, so this order must match the calendar's,
    // which counts from 0.
    const QStringList monate{"Praios",
                             "Rondra",
                             "Efferd",
                             "Travia",
                             "Boron",
                             "Hesinde",
                             "Firun",
                             "Tsa",
                             "Phex",
                             "Peraine",
                             "Ingerimm",
                             "Rahja",
                             "Tage des Namenlosen"};
    // clang-format off
    QTest::newRow("Label2")      << "Label2"      << "QLabel"      << QRect(8, 16, 121, 19)  << "Irdisches Datum:"     << QStringList{} << -1;
    // The -1 and the empty list are placeholders for controls that are not boxes; steuerelemente()
    // compares entries and position for boxes alone.
    QTest::newRow("idatE")       << "idatE"       << "QLineEdit"   << QRect(8, 49, 233, 27)  << ""                     << QStringList{} << -1;
    QTest::newRow("plusB")       << "plusB"       << "QPushButton" << QRect(247, 49, 25, 28) << "+"                    << QStringList{} << -1;
    QTest::newRow("minusB")      << "minusB"      << "QPushButton" << QRect(278, 49, 24, 28) << "-"                    << QStringList{} << -1;
    QTest::newRow("berechnenB")  << "berechnenB"  << "QPushButton" << QRect(506, 49, 123, 28) << "Berechnen"           << QStringList{} << -1;
    QTest::newRow("tagCB")       << "tagCB"       << "QComboBox"   << QRect(8, 128, 49, 27)  << "1."                   << tage    << 0;
    QTest::newRow("monCB")       << "monCB"       << "QComboBox"   << QRect(63, 128, 154, 27) << "Praios"              << monate  << 0;
    QTest::newRow("jahrE")       << "jahrE"       << "QLineEdit"   << QRect(223, 128, 90, 27) << ""                    << QStringList{} << -1;
    // The one box that does not start on its first entry: "nach" is at position 1.
    QTest::newRow("vorCB")       << "vorCB"       << "QComboBox"   << QRect(319, 128, 66, 27) << "nach"                << QStringList{"vor", "nach"} << 1;
    QTest::newRow("Label3")      << "Label3"      << "QLabel"      << QRect(391, 131, 101, 19) << "Bosparans Fall"     << QStringList{} << -1;
    QTest::newRow("berechnen2B") << "berechnen2B" << "QPushButton" << QRect(506, 128, 123, 28) << "Berechnen"          << QStringList{} << -1;
    QTest::newRow("Label1")      << "Label1"      << "QLabel"      << QRect(8, 312, 156, 19) << "Aventurisches Datum:" << QStringList{} << -1;
    // Five pixels wide and empty before the first show. The label grows with its text, which
    // nachDemStart() checks afterwards.
    QTest::newRow("adatL")       << "adatL"       << "QLabel"      << QRect(8, 344, 5, 19)   << ""                     << QStringList{} << -1;
    // clang-format on
  }

  void steuerelemente() {
    QFETCH(QString, name);
    QFETCH(QString, art);
    QFETCH(QRect, lage);
    QFETCH(QString, text);
    QFETCH(QStringList, eintraege);
    QFETCH(int, position);

    auto* w = f->hauptF.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget(), &f->hauptF);
    // The class name comes from the meta object, so a derived class with its own Q_OBJECT would
    // fail here although a qobject_cast to the base would succeed.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), art);
    QCOMPARE(w->geometry(), lage);
    QCOMPARE(w->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(QFontInfo(w->font()).pixelSize(), 16);
    QVERIFY(!w->font().bold() && !w->font().italic() && !w->font().underline());
    // Labels are read by their text; the description label also says what it is.
    QVERIFY(!w->accessibleName().isEmpty() || qobject_cast<QLabel*>(w));
    // Reads as "if this is adatL, it has a description"; the other controls pass without being
    // asked.
    QVERIFY(name != QStringLiteral("adatL") || !w->accessibleDescription().isEmpty());

    if (auto* box = qobject_cast<QComboBox*>(w)) {
      QVERIFY(box->isEditable());
      // The text field inside an editable box is an accessible object of its own, so a screen
      // reader that lands on it needs the same name there.
      QCOMPARE(box->lineEdit()->accessibleName(), box->accessibleName());
      QCOMPARE(box->currentText(), text);
      QStringList vorhanden;
      for (int i = 0; i < box->count(); ++i) {
        vorhanden << box->itemText(i);
        // Pins the height of the list's rows in pixels, which depends on the font and on the style
        // or delegate in use.
        QCOMPARE(box->view()->sizeHintForRow(i), 19);
      }
      QCOMPARE(vorhanden, eintraege);
      QCOMPARE(platform::ui::gewaehltePosition(*box), position);
    } else if (auto* feld = qobject_cast<QLineEdit*>(w)) {
      QCOMPARE(feld->text(), text);
    } else if (auto* knopf = qobject_cast<QPushButton*>(w)) {
      QCOMPARE(knopf->text(), text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      QCOMPARE(label->text(), text);
    }
  }

  void jahrEHoechstensVierZeichen() {
    // The limit has to hold for typing and for pasting alike: the fifth character is dropped and
    // the first four stay. The field is emptied before the paste so that all four places are free.
    QCOMPARE(f->jahrE->maxLength(), 4);
    QVERIFY(zeigen());
    eintippen(f->jahrE, QStringLiteral("12345"));
    QCOMPARE(f->jahrE->text(), QStringLiteral("1234"));
    eintippen(f->jahrE, QString());
    bedienung::einfuegen(f->jahrE, QStringLiteral("98765"));
    QCOMPARE(f->jahrE->text(), QStringLiteral("9876"));
  }

  void tabulatorreihenfolge() {
    f->hauptF.show();
    QVERIFY(QTest::qWaitForWindowActive(&f->hauptF));
    // Nine stops and then idatE again, which proves that the chain closes. The order is not the
    // one seen on screen: berechnenB comes before plusB and minusB, and berechnen2B before vorCB.
    const QStringList erwartet{"idatE", "berechnenB", "plusB",       "minusB", "tagCB",
                               "monCB", "jahrE",      "berechnen2B", "vorCB",  "idatE"};
    QCOMPARE(bedienung::tabulatorweg(f->idatE, erwartet.size()), erwartet);
  }

  // Right after start: today, its description and its Aventurian day.
  void nachDemStart() {
    // Taken before the window reads the clock. If midnight passes in between, the window may show
    // the later date, which the second heuteText() below then matches.
    const QString vorher = heuteText();
    f->hauptF.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->hauptF));
    const QString heute = f->idatE->text();
    QVERIFY(heute == vorher || heute == heuteText());  // the test may straddle midnight
    // The expectation is worked out from the date the window shows, not from a new look at the
    // clock, so the remaining comparisons hold across midnight too.
    const calendar::TAdat tag = calendar::aventurisch(platform::textZuDatum(platform::ui::alsText(heute)));
    QCOMPARE(f->adatL->text(), platform::ui::alsQString(calendar::beschreibung(tag)));
    QCOMPARE(f->tagCB->currentText(), QString::number(tag.tag) + '.');
    QCOMPARE(platform::ui::gewaehltePosition(*f->monCB), tag.mon);
    QCOMPARE(f->jahrE->text(), QString::number(tag.jahr));
    QCOMPARE(f->vorCB->currentText(), platform::ui::alsQString(calendar::aeraWort(tag.vor)));
    QVERIFY(falle->meldungen().empty());
    // The label has grown to show all three lines.
    QCOMPARE(f->adatL->pos(), QPoint(8, 344));
    // One line is 19 pixels high when the form is created, so more than 38 means that a third line
    // has room.
    QVERIFY(f->adatL->height() > 2 * 19);
    QVERIFY(f->adatL->width() > 5);
  }

  // FormShow belongs to the first show only, not to showing the window again.
  void formShowNurBeimErstenZeigen() {
    // Moves the window away from today's date. If the start-up code ran again on the second show,
    // it would put today back and the comparison of the two states would notice.
    QVERIFY(zeigen());
    const QStringList vorher = f->zustand();
    f->hauptF.showMinimized();
    f->hauptF.hide();
    f->hauptF.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&f->hauptF));
    QCOMPARE(f->zustand(), vorher);
  }

  // The upper row: a date typed, then one of its three buttons or Enter.
  void irdischZuAventurisch_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("danach");

    // clang-format off
    QTest::newRow("Berechnen") << "24.12.2010" << "berechnenB" << QStringList{"24.12.2010", rahja1033, "28.", "Rahja", "1033", "nach"};
    // Blanks around the date are accepted, and the field keeps them: calculating does not rewrite
    // the typed text, whereas plus and minus do.
    QTest::newRow("Enter")     << " 24.12.2010 " << "Enter"    << QStringList{" 24.12.2010 ", rahja1033, "28.", "Rahja", "1033", "nach"};
    QTest::newRow("plus ins neue Jahr") << "31.12.2007" << "plusB" << QStringList{"01.01.2008", praios1031, "1.", "Praios", "1031", "nach"};
    // 31.12.2008 is day 366 of its year and would be a sixth Nameless Day; it is held at the
    // fifth.
    QTest::newRow("minus ins alte Jahr") << "01.01.2009" << "minusB" << QStringList{"31.12.2008", namenlos1031, "5.", "Tage des Namenlosen", "1031", "nach"};
    // 30.12.2008 is day 365 and already the fifth Nameless Day. One day on, the earthly date moves
    // while the Aventurian day stays the same.
    QTest::newRow("plus im Schaltjahr") << "30.12.2008" << "plusB" << QStringList{"31.12.2008", namenlos1031, "5.", "Tage des Namenlosen", "1031", "nach"};
    QTest::newRow("vor Bosparans Fall") << "01.01.0977" << "berechnenB" << QStringList{"01.01.0977", praios1vor, "1.", "Praios", "1", "vor"};
    // Stepping back to the first valid date still succeeds: year 1 is 977 - 1 + 1 = 977 "vor". One
    // step further fails, as fehlerfaelle_data() shows.
    QTest::newRow("erster Tag") << "02.01.0001" << "minusB" << QStringList{"01.01.0001", praios977vor, "1.", "Praios", "977", "vor"};
    // clang-format on
  }

  void irdischZuAventurisch() {
    QFETCH(QString, eingabe);
    QFETCH(QString, knopf);
    QFETCH(QStringList, danach);
    QVERIFY(zeigen());
    eintippen(f->idatE, eingabe);
    if (knopf == QStringLiteral("Enter")) {
      QTest::keyClick(f->idatE, Qt::Key_Return);
    } else {
      // The fetched string hides the member function of the same name, hence this->.
      klicken(this->knopf(knopf));
    }
    QCOMPARE(f->zustand(), danach);
    QVERIFY(falle->meldungen().empty());
  }

  // The second row keeps what the user typed: only its selection is overwritten.
  void zweiteZeileNimmtGetipptenTextNichtMit() {
    QVERIFY(zeigen());
    eintippen(f->tagCB, QStringLiteral("xyz"));
    eintippen(f->monCB, QStringLiteral("Januar"));
    // By default Qt adds the text of an editable box to its list on Enter, which the count below
    // rules out. Enter also starts the lower calculation; it rejects the day "xyz", and that
    // message stays in the trap without being checked here.
    QTest::keyClick(f->monCB->lineEdit(), Qt::Key_Return);
    QCOMPARE(f->monCB->count(), 13);  // typed text never joins the list
    eintippen(f->vorCB, QStringLiteral("?"));
    klicken(f->berechnenB);
    // The unknown texts in the day, month and era boxes are gone: the upper calculation has set
    // them to entries again.
    QCOMPARE(f->zustand(), (QStringList{"24.12.2010", rahja1033, "28.", "Rahja", "1033", "nach"}));
  }

  // The lower row: day, month, year and era chosen, then "Berechnen" or Enter.
  void aventurischZuIrdisch_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("monat");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("aera");
    QTest::addColumn<QString>("enter");  // Enter in this control instead of the button
    QTest::addColumn<QString>("beschreibung");
    QTest::addColumn<QString>("irdisch");

    // clang-format off
    QTest::newRow("1. Praios 1031 nach") << "1." << "Praios" << "1031" << "nach" << "" << praios1031 << "01.01.2008";
    QTest::newRow("Enter im Jahr")       << "1." << "Praios" << "1031" << "nach" << "jahrE" << praios1031 << "01.01.2008";
    // The 30th of the second month is day 60 of the year. In the leap year 2008 that is 31 + 29,
    // the last day of February.
    QTest::newRow("Enter im Tag")        << "30." << "Rondra" << "1031" << "nach" << "tagCB"
        << "Erdtag, 30. Rondra 1031 nach Bosparans Fall\r\n\r\n(Simia, Marbo, Marbo, Rad)" << "29.02.2008";
    // The way back from the fifth Nameless Day gives day 365, which is 30.12.2008. Starting from
    // 31.12.2008, going there and back therefore loses one day.
    QTest::newRow("Enter im Monat")      << "5." << "Tage des Namenlosen" << "1031" << "nach" << "monCB" << namenlos1031 << "30.12.2008";
    QTest::newRow("Enter in der Ära")    << "1." << "Praios" << "1" << "vor" << "vorCB" << praios1vor << "01.01.0977";
    QTest::newRow("1. Praios 1 vor")     << "1." << "Praios" << "1"    << "vor"  << "" << praios1vor << "01.01.0977";
    // The zero in front does not change the value, 977, and stays in the field, since the second
    // row is compared exactly as typed.
    QTest::newRow("Jahr mit Null davor") << "1." << "Praios" << "0977" << "vor"  << ""
        << QString(praios977vor) << "01.01.0001";
    QTest::newRow("30. Rondra im Schaltjahr") << "30." << "Rondra" << "1031" << "nach" << ""
        << "Erdtag, 30. Rondra 1031 nach Bosparans Fall\r\n\r\n(Simia, Marbo, Marbo, Rad)" << "29.02.2008";
    QTest::newRow("letzter Namenloser")  << "5." << "Tage des Namenlosen" << "1031" << "nach" << "" << namenlos1031 << "30.12.2008";
    QTest::newRow("Rückweg 24.12.2010") << "28." << "Rahja" << "1033" << "nach" << "" << rahja1033 << "24.12.2010";
    // An era that is not in the list is no error, unlike an unknown day or month. It counts as
    // "nach", and the typed word stays.
    QTest::newRow("unbekannte Ära zählt als nach") << "1." << "Praios" << "1031" << "danach" << "" << praios1031 << "01.01.2008";
    // The earthly field is emptied without a message. A year that is too late, by contrast, ends
    // in an error; see "nach 9999" among the failing cases.
    QTest::newRow("kein irdisches Datum") << "1." << "Praios" << "978" << "vor" << "" << praios978vor << "";
    // clang-format on
  }

  void aventurischZuIrdisch() {
    QFETCH(QString, tag);
    QFETCH(QString, monat);
    QFETCH(QString, jahr);
    QFETCH(QString, aera);
    QFETCH(QString, enter);
    QFETCH(QString, beschreibung);
    QFETCH(QString, irdisch);
    QVERIFY(zeigen());
    eintippen(f->tagCB, tag);
    eintippen(f->monCB, monat);
    eintippen(f->jahrE, jahr);
    eintippen(f->vorCB, aera);
    if (!enter.isEmpty()) {
      // Sends the keypad's Enter to the control itself. fehlerfaelle() sends Return to a box's
      // inner text field, so between them both keys and both routes are covered.
      enterIn(enter, Qt::Key_Enter);
    } else {
      klicken(f->berechnen2B);
    }
    // The second row stays as typed.
    QCOMPARE(f->zustand(), (QStringList{irdisch, beschreibung, tag, monat, jahr, aera}));
    QVERIFY(falle->meldungen().empty());
  }

  // Each way an action fails: the message, and what the window shows afterwards.
  void fehlerfaelle_data() {
    QTest::addColumn<QStringList>("eingaben");  // control, text, control, text, ...
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("irdisch");
    QTest::addColumn<QString>("beschreibung");
    QTest::addColumn<QString>("jahr");

    // The kind of message travels through an int column; fehlerfaelle() casts the recorded kind in
    // the same way before comparing.
    constexpr auto hinweis = static_cast<int>(Meldungsart::Hinweis);
    constexpr auto fehler = static_cast<int>(Meldungsart::Fehler);
    const QString& u = unveraendert;
    // clang-format off
    QTest::newRow("kein Datum, Berechnen") << QStringList{"idatE", "32.12.2010"} << "berechnenB" << fehler << "'32.12.2010' ist kein gültiges Datum." << u << u << u;
    QTest::newRow("kein Datum, plus")      << QStringList{"idatE", "24,12,2010"} << "plusB"      << fehler << "'24,12,2010' ist kein gültiges Datum." << u << u << u;
    QTest::newRow("kein Datum, minus")     << QStringList{"idatE", "gestern"}    << "minusB"     << fehler << "'gestern' ist kein gültiges Datum." << u << u << u;
    QTest::newRow("leeres Datum, Enter")   << QStringList{"idatE", ""}           << "Enter idatE" << fehler << "'' ist kein gültiges Datum." << u << u << u;
    // The escape takes exactly four digits, so the text is "24.12.", a NUL and "2010".
    // QStringLiteral keeps what follows the NUL, and the message must quote the whole text and not
    // stop there.
    QTest::newRow("NUL im Datum, eingefügt") << QStringList{"idatE", QStringLiteral("24.12.\u00002010")} << "berechnenB" << fehler << QStringLiteral("'24.12.\u00002010' ist kein gültiges Datum.") << u << u << u;
    QTest::newRow("kein Integer")          << QStringList{"jahrE", "abc"}        << "berechnen2B" << fehler << "'abc' ist kein gültiger Integerwert." << u << u << u;
    QTest::newRow("NUL im Jahr, eingefügt") << QStringList{"jahrE", QStringLiteral("1\u00002")} << "berechnen2B" << fehler << QStringLiteral("'1\u00002' ist kein gültiger Integerwert.") << u << u << u;
    QTest::newRow("leeres Jahr")           << QStringList{"jahrE", ""}           << "berechnen2B" << fehler << "'' ist kein gültiger Integerwert." << u << u << u;
    // A number that is out of range gives the plain notice and clears the year, while text that is
    // no number gives an error and leaves the field alone.
    QTest::newRow("Jahr 0")                << QStringList{"jahrE", "0"}          << "berechnen2B" << hinweis << "Das Aventurische Jahr ist nicht korrekt!" << u << u << "";
    QTest::newRow("Jahr -5")               << QStringList{"jahrE", "-5"}         << "berechnen2B" << hinweis << "Das Aventurische Jahr ist nicht korrekt!" << u << u << "";
    QTest::newRow("Jahr 0000, Enter")      << QStringList{"jahrE", "0000"}       << "Enter jahrE" << hinweis << "Das Aventurische Jahr ist nicht korrekt!" << u << u << "";
    QTest::newRow("Tag ohne Eintrag")      << QStringList{"tagCB", "31."}        << "berechnen2B" << hinweis << "Der Aventurische Tag ist nicht korrekt!" << u << u << u;
    // Upper and lower case count: "praios" does not match the entry "Praios".
    QTest::newRow("Monat ohne Eintrag")    << QStringList{"monCB", "praios"}     << "berechnen2B" << hinweis << "Der Aventurische Monat ist nicht korrekt!" << u << u << u;
    QTest::newRow("Tag ohne Eintrag, Enter") << QStringList{"tagCB", "31."}      << "Enter tagCB" << hinweis << "Der Aventurische Tag ist nicht korrekt!" << u << u << u;
    QTest::newRow("Monat ohne Eintrag, Enter") << QStringList{"monCB", "praios"} << "Enter monCB" << hinweis << "Der Aventurische Monat ist nicht korrekt!" << u << u << u;
    QTest::newRow("Jahr 0, Enter in der Ära") << QStringList{"jahrE", "0", "vorCB", "vor"} << "Enter vorCB" << hinweis << "Das Aventurische Jahr ist nicht korrekt!" << u << u << "";
    // The month is still Rahja from zeigen(), so the day is the 30th of Rahja 9999. Its
    // description is shown before the earthly date fails: 9999 + 977 = 10976. The message names
    // the first day of that year, not the day asked for.
    QTest::newRow("nach 9999")             << QStringList{"tagCB", "30.", "jahrE", "9999"} << "berechnen2B" << fehler << "'01.01.10976' ist kein gültiges Datum." << u << rahja9999 << u;
    // The new date is written into the field before it is found to be invalid, so the field shows
    // the rejected date while the description and the second row keep their old content.
    QTest::newRow("plus über 9999 hinaus") << QStringList{"idatE", "31.12.9999"} << "plusB"      << fehler << "'01.01.10000' ist kein gültiges Datum." << "01.01.10000" << u << u;
    QTest::newRow("minus vor das Jahr 1")  << QStringList{"idatE", "01.01.0001"} << "minusB"     << fehler << "'31.12.0000' ist kein gültiges Datum." << "31.12.0000" << u << u;
    // clang-format on
  }

  void fehlerfaelle() {
    QFETCH(QStringList, eingaben);
    QFETCH(QString, knopf);
    QFETCH(int, art);
    QFETCH(QString, meldung);
    QFETCH(QString, irdisch);
    QFETCH(QString, beschreibung);
    QFETCH(QString, jahr);
    QVERIFY(zeigen());
    // Takes the list in pairs of control name and text; a last name without a text would be
    // skipped.
    for (qsizetype i = 0; i + 1 < eingaben.size(); i += 2) {
      auto* w = f->hauptF.findChild<QWidget*>(eingaben[i]);
      QVERIFY(w);
      if (auto* box = qobject_cast<QComboBox*>(w)) {
        w = box->lineEdit();
      }
      const QString& text = eingaben[i + 1];
      // An empty text counts as printable here, because all_of is true for an empty range. It goes
      // through eintippen(), which then just empties the field.
      if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })) {
        eintippen(w, text);
      } else {  // no key types it: pasted
        eintippen(w, QString());
        bedienung::einfuegen(w, text);
      }
    }
    // Read after the inputs, so the wrong texts belong to the expected state and just the columns
    // that differ from the marker are replaced.
    QStringList erwartet = f->zustand();
    if (irdisch != unveraendert) {
      erwartet[0] = irdisch;
    }
    if (beschreibung != unveraendert) {
      erwartet[1] = beschreibung;
    }
    if (jahr != unveraendert) {
      erwartet[4] = jahr;
    }

    if (knopf.startsWith(QStringLiteral("Enter "))) {
      // "Enter " has six characters, so "Enter jahrE" leaves "jahrE".
      enterIn(knopf.mid(6), Qt::Key_Return, true);
    } else {
      klicken(this->knopf(knopf));
    }

    // Exactly one message: if Return acted in the text field and again in the box it is passed on
    // to, there would be two.
    QCOMPARE(falle->meldungen().size(), std::size_t{1});
    const platform::ui::Meldung& gezeigt = falle->meldungen().front();
    QCOMPARE(static_cast<int>(gezeigt.art), art);
    QCOMPARE(gezeigt.text, meldung);
    QCOMPARE(gezeigt.titel, platform::ui::anwendungsTitel());
    QCOMPARE(f->zustand(), erwartet);
  }

  // The year is checked before the day, the day before the month.
  void reihenfolgeDerPruefungen() {
    QVERIFY(zeigen());
    // Day and month are both wrong and the year is valid, so the first click must complain about
    // the day. The second click adds a wrong year, which then comes first. The final state shows
    // that the year alone is cleared.
    eintippen(f->tagCB, QStringLiteral("0."));
    eintippen(f->monCB, QStringLiteral("?"));
    eintippen(f->jahrE, QStringLiteral("10"));
    klicken(f->berechnen2B);
    eintippen(f->jahrE, QStringLiteral("0"));
    klicken(f->berechnen2B);
    QCOMPARE(falle->meldungen().size(), std::size_t{2});
    QCOMPARE(falle->meldungen()[0].text, QStringLiteral("Der Aventurische Tag ist nicht korrekt!"));
    QCOMPARE(falle->meldungen()[1].text, QStringLiteral("Das Aventurische Jahr ist nicht korrekt!"));
    QCOMPARE(f->zustand(), (QStringList{"24.12.2010", rahja1033, "0.", "?", "", "nach"}));
  }

  // Day and month together never name a day after the fifth of the Nameless Days.
  void namenloseTage_data() {
    QTest::addColumn<QString>("tagVorher");
    QTest::addColumn<QString>("monatVorher");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<bool>("getippt");
    QTest::addColumn<QString>("tagDanach");

    // clang-format off
    QTest::newRow("Monat gewählt")  << "30." << "Rahja" << "monCB" << "Tage des Namenlosen" << false << "5.";
    QTest::newRow("Monat getippt")  << "30." << "Rahja" << "monCB" << "Tage des Namenlosen" << true  << "5.";
    // The beginning of an entry's name is not that entry: the day stays at 30 while the month box
    // reads "Tage".
    QTest::newRow("Monat angetippt") << "30." << "Rahja" << "monCB" << "Tage" << true << "30.";
    QTest::newRow("Tag gewählt")    << "5."  << "Tage des Namenlosen" << "tagCB" << "12." << false << "5.";
    QTest::newRow("Tag getippt")    << "5."  << "Tage des Namenlosen" << "tagCB" << "12." << true  << "5.";
    QTest::newRow("sechster Tag")   << "1."  << "Tage des Namenlosen" << "tagCB" << "6." << false << "5.";
    QTest::newRow("fünfter bleibt") << "1."  << "Tage des Namenlosen" << "tagCB" << "5." << false << "5.";
    QTest::newRow("anderer Monat")  << "30." << "Rahja" << "monCB" << "Tsa" << false << "30.";
    // clang-format on
  }

  void namenloseTage() {
    QFETCH(QString, tagVorher);
    QFETCH(QString, monatVorher);
    QFETCH(QString, box);
    QFETCH(QString, wahl);
    QFETCH(bool, getippt);
    QFETCH(QString, tagDanach);
    QVERIFY(zeigen());
    // The day is set before the month, while the month is still Rahja, where any day up to 30 is
    // allowed. The comparison below makes sure that this preparation was not corrected already.
    QVERIFY(auswaehlen(f->tagCB, tagVorher));
    QVERIFY(auswaehlen(f->monCB, monatVorher));
    QCOMPARE(f->tagCB->currentText(), tagVorher);
    auto* liste = f->hauptF.findChild<QComboBox*>(box);
    if (getippt) {
      eintippen(liste, wahl);
    } else {
      QVERIFY(auswaehlen(liste, wahl));
    }
    QCOMPARE(f->tagCB->currentText(), tagDanach);
    // The position has to follow the corrected text: "5." loses its dot and gives 5, so position
    // 4. A text changed without its selection would fail here.
    QCOMPARE(platform::ui::gewaehltePosition(*f->tagCB), tagDanach.chopped(1).toInt() - 1);
    QCOMPARE(f->monCB->currentText(), box == QStringLiteral("monCB") ? wahl : monatVorher);
  }

  // The month's text, wider than its box, shows from its start once an item is selected.
  void monatVonVorneGezeigt_data() {
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("knopf");  // or "Liste": the month chosen from the list

    // clang-format off
    QTest::newRow("Berechnen")     << "31.12.2008" << "berechnenB";
    QTest::newRow("minus")         << "01.01.2009" << "minusB";
    QTest::newRow("aus der Liste") << "24.12.2010" << "Liste";
    // clang-format on
  }

  void monatVonVorneGezeigt() {
    QFETCH(QString, datum);
    QFETCH(QString, knopf);
    QVERIFY(zeigen());
    eintippen(f->idatE, datum);
    if (knopf == QStringLiteral("Liste")) {
      QVERIFY(auswaehlen(f->monCB, QStringLiteral("Tage des Namenlosen")));
    } else {
      klicken(this->knopf(knopf));
    }
    QLineEdit* feld = f->monCB->lineEdit();
    QCOMPARE(feld->text(), QStringLiteral("Tage des Namenlosen"));
    // A precondition: if the text fitted into the field, nothing would scroll and the checks below
    // would prove nothing.
    QVERIFY(feld->fontMetrics().horizontalAdvance(feld->text()) > feld->width());
    QCOMPARE(feld->cursorPosition(), 0);
    feld->repaint();  // the field scrolls to its cursor when painted
    // The cursor's place within the field, in pixels. Position 0 alone does not show that the
    // field has scrolled back to its start; a cursor near the left edge does.
    const QRect cursor = feld->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.center().x() < 4, qPrintable(QStringLiteral("cursor at x = %1").arg(cursor.center().x())));
  }

  // However a text reaches a box, day and month never name a day after the fifth of the
  // Nameless Days, and the lower "Berechnen" reckons the day it shows.
  void namenloseTageJedeTextaenderung_data() {
    QTest::addColumn<QString>("box");  // the box whose text is set last
    QTest::addColumn<QString>("weg");  // how its text is set
    QTest::addColumn<bool>("gleich");  // the day falls back right after the text is set

    // clang-format off
    QTest::newRow("Monat, EditableText") << "monCB" << "EditableText" << true;
    QTest::newRow("Monat, Text")         << "monCB" << "Text"         << true;
    QTest::newRow("Monat, setText")      << "monCB" << "setText"      << true;
    QTest::newRow("Tag, EditableText")   << "tagCB" << "EditableText" << true;
    // With the signals blocked nothing hears of the new text, so the day stays at 30 until
    // "Berechnen" is clicked and puts it right.
    QTest::newRow("Monat, ohne Signale") << "monCB" << "ohne Signale" << false;
    // clang-format on
  }

  void namenloseTageJedeTextaenderung() {
    QFETCH(QString, box);
    QFETCH(QString, weg);
    QFETCH(bool, gleich);
    QVERIFY(zeigen());
    // With this year the fifth Nameless Day is 30.12.2008, the result expected at the end for each
    // of the routes.
    eintippen(f->jahrE, QStringLiteral("1031"));
    const bool monat = box == QStringLiteral("monCB");
    if (monat) {
      QVERIFY(auswaehlen(f->tagCB, QStringLiteral("30.")));
    } else {
      QVERIFY(auswaehlen(f->monCB, QStringLiteral("Tage des Namenlosen")));
    }
    QLineEdit* feld = (monat ? f->monCB : f->tagCB)->lineEdit();
    const QString text = monat ? QStringLiteral("Tage des Namenlosen") : QStringLiteral("30.");
    QCoreApplication::processEvents();  // the window at rest

    // The spies start after the preparation, so what they count comes from setting the text or
    // from the correction that follows. Neither is a choice by the user, and neither may emit
    // activated.
    const QSignalSpy tagGewaehlt(f->tagCB, &QComboBox::activated);
    const QSignalSpy monatGewaehlt(f->monCB, &QComboBox::activated);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
    QVERIFY(zugang && zugang->editableTextInterface() && zugang->textInterface());
    if (weg == QStringLiteral("EditableText")) {  // what AT-SPI's SetTextContents does
      zugang->editableTextInterface()->replaceText(0, zugang->textInterface()->characterCount(), text);
    } else if (weg == QStringLiteral("Text")) {
      zugang->setText(QAccessible::Value, text);
    } else if (weg == QStringLiteral("setText")) {
      feld->setText(text);
    } else {
      // Lives until the end of this branch, so it silences just this one setText().
      const QSignalBlocker stumm(feld);
      feld->setText(text);
    }
    // Gives work that was put off to the event loop its turn, so that a late correction is seen as
    // well.
    QCoreApplication::processEvents();
    QCOMPARE(f->monCB->currentText(), QStringLiteral("Tage des Namenlosen"));
    QCOMPARE(f->tagCB->currentText(), gleich ? QStringLiteral("5.") : QStringLiteral("30."));
    QCOMPARE(tagGewaehlt.count() + monatGewaehlt.count(), 0);  // no change event of its own

    klicken(f->berechnen2B);
    QCOMPARE(f->zustand(), (QStringList{"30.12.2008", namenlos1031, "5.", "Tage des Namenlosen", "1031", "nach"}));
    QVERIFY(falle->meldungen().empty());
  }

  // The upper row writes a whole day into the second: a day after the fifth, written while
  // the month still shows the Nameless Days, stays.
  void vonDenNamenlosenTagenWeg() {
    QVERIFY(zeigen());
    // Leaves the month box on the Nameless Days. The next calculation writes day 28 and Rahja; if
    // the limit of five took hold between the two writes, the result would be the 5th of Rahja.
    eintippen(f->idatE, QStringLiteral("31.12.2008"));
    klicken(f->berechnenB);
    QCOMPARE(f->monCB->currentText(), QStringLiteral("Tage des Namenlosen"));
    eintippen(f->idatE, QStringLiteral("24.12.2010"));
    klicken(f->berechnenB);
    QCoreApplication::processEvents();
    QCOMPARE(f->zustand(), (QStringList{"24.12.2010", rahja1033, "28.", "Rahja", "1033", "nach"}));
  }

  // Typed text that names an item makes it the current item: the next one is counted
  // from there.
  void getipptenEintragWeiterschalten_data() {
    QTest::addColumn<int>("taste");  // 0: the mouse wheel turned down
    QTest::addColumn<QString>("danach");

    // Rahja is at position 11, so one step leads to 12 or to 10. Had typing left the current entry
    // at Praios, Down would lead to Rondra instead.
    QTest::newRow("Down") << static_cast<int>(Qt::Key_Down) << "Tage des Namenlosen";
    QTest::newRow("Up") << static_cast<int>(Qt::Key_Up) << "Ingerimm";
    QTest::newRow("Mausrad") << 0 << "Tage des Namenlosen";
  }

  void getipptenEintragWeiterschalten() {
    QFETCH(int, taste);
    QFETCH(QString, danach);
    QVERIFY(zeigen());
    QVERIFY(auswaehlen(f->monCB, QStringLiteral("Praios")));
    // Created after the selection of Praios, so that this selection is not counted.
    const QSignalSpy gewaehlt(f->monCB, &QComboBox::activated);
    eintippen(f->monCB, QStringLiteral("Rahja"));
    QCOMPARE(gewaehlt.count(), 0);
    QCOMPARE(f->monCB->currentText(), QStringLiteral("Rahja"));
    QCOMPARE(f->monCB->lineEdit()->cursorPosition(), 5);  // as typed
    if (taste != 0) {
      QTest::keyClick(f->monCB, static_cast<Qt::Key>(taste));
    } else {
      const QPointF mitte(f->monCB->width() / 2.0, f->monCB->height() / 2.0);
      // An angle of -120 is one notch of an ordinary mouse wheel, turned towards the user.
      QWheelEvent rad(mitte, f->monCB->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
      QApplication::sendEvent(f->monCB, &rad);
    }
    QCOMPARE(f->monCB->currentText(), danach);
    QCOMPARE(gewaehlt.count(), 1);  // the step's own
  }

  // Enter in the open list of a box chooses the item and nothing more.
  void enterInOffenerListe() {
    QVERIFY(zeigen());
    // Typed but not calculated: the old description must still stand beside the new date at the
    // end. If Enter in the list also started a calculation, the two rows would change.
    eintippen(f->idatE, QStringLiteral("01.01.2000"));
    f->monCB->showPopup();
    QAbstractItemView* liste = f->monCB->view();
    QVERIFY(QTest::qWaitForWindowExposed(liste->window()));
    // Row 7, counted from 0, is Tsa.
    liste->setCurrentIndex(f->monCB->model()->index(7, 0));
    QTest::keyClick(liste, Qt::Key_Return);
    QVERIFY(!liste->isVisible());
    QCOMPARE(f->zustand(), (QStringList{"01.01.2000", rahja1033, "28.", "Tsa", "1033", "nach"}));
    QVERIFY(falle->meldungen().empty());
  }

  // Closing takes the focus from a box with typed text, and the box then reports that its
  // editing finished: the window being destroyed must not act on it.
  void schliessenMitGetipptemMonat() {
    QVERIFY(zeigen());
    eintippen(f->monCB, QStringLiteral("Tsa"));
    // A precondition: without the focus in the text field, destroying the window would not cause
    // the report this test is about.
    QVERIFY(f->monCB->lineEdit()->hasFocus());
    f.reset();
    QVERIFY(falle->meldungen().empty());
  }

  // The description can be selected and copied.
  void beschreibungKopieren() {
    QVERIFY(zeigen());
    // Emptied first, so that an older content cannot pass for the copied text.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(f->adatL, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::keyClick(f->adatL, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->adatL, Qt::Key_C, Qt::ControlModifier);
    // The description separates its lines with \r\n, yet the parts expected here carry no \r: the
    // copied text must break its lines with \n alone. The empty part is the line without a feast.
    QCOMPARE(QGuiApplication::clipboard()->text().split('\n'),
             (QStringList{"Windstag, 28. Rahja 1033 nach Bosparans Fall", "", "(Aves, Kor, Marbo, Kelch)"}));
  }

  // The real boxes: modal, captioned with the application title, one "OK", centred.
  void echteMeldungsfenster_data() {
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("text");
    QTest::newRow("einfache Meldung") << "0" << static_cast<int>(QMessageBox::NoIcon)
                                      << "Das Aventurische Jahr ist nicht korrekt!";
    QTest::newRow("Fehleranzeige") << "abc" << static_cast<int>(QMessageBox::Critical)
                                   << "'abc' ist kein gültiger Integerwert.";
  }

  void echteMeldungsfenster() {
    QFETCH(QString, jahr);
    QFETCH(int, symbol);
    QFETCH(QString, text);
    falle.reset();  // the real box
    QVERIFY(zeigen());
    eintippen(f->jahrE, jahr);

    // Filled by the timer while the box is open and checked after it has closed, since a failing
    // QVERIFY inside the lambda would leave the lambda and not the test. The starting values match
    // no expected result, so a box that is never seen fails.
    struct Gesehen {
      bool da = false;
      bool modal = false;
      QString titel;
      int symbol = -1;
      QString text;
      QStringList knoepfe;
      QPoint mitte;
    } gesehen;
    // The click further down does not return while the box is open, but the box runs an event loop
    // of its own in which timers still fire. That is how this timer can look at the box and close
    // it.
    QTimer wache;
    wache.setInterval(20);
    QObject::connect(&wache, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      // Stopped before the click, so that no later tick looks at a box that is already closing.
      wache.stop();
      gesehen.da = true;
      gesehen.modal = box->isModal();
      gesehen.titel = box->windowTitle();
      gesehen.symbol = static_cast<int>(box->icon());
      gesehen.text = box->text();
      for (QAbstractButton* b : box->buttons()) {
        gesehen.knoepfe << b->text();
      }
      gesehen.mitte = box->frameGeometry().center();
      QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    wache.start();
    QTimer notbremse;  // never hang on a box that nobody closes
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget(); box != nullptr) {
        box->close();
      }
    });
    notbremse.start(10'000);
    klicken(f->berechnen2B);  // returns when the box is closed

    QVERIFY(gesehen.da);
    QVERIFY(gesehen.modal);
    QCOMPARE(gesehen.titel, platform::ui::anwendungsTitel());
    // The line above compares the program with itself; the literal pins down the actual title.
    QCOMPARE(gesehen.titel, QStringLiteral("window_tests"));
    QCOMPARE(gesehen.symbol, symbol);
    QCOMPARE(gesehen.text, text);
    QCOMPARE(gesehen.knoepfe, QStringList{"OK"});
    const QPoint bildschirmmitte = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Four pixels of tolerance, horizontal and vertical distance added together, leave room for
    // rounding of the centre points.
    QVERIFY2((gesehen.mitte - bildschirmmitte).manhattanLength() <= 4, "box not centred on the screen");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The plain notice belongs to year 0, which is cleared; the error belongs to "abc", which
    // stays.
    QCOMPARE(f->jahrE->text(), symbol == QMessageBox::NoIcon ? QString() : jahr);
  }

  // The one guard: nothing escapes an event method, everything reaches the error display.
  void waechterZeigtJedenFehler() {
    // Four calls but three messages: an exception of the program's own, a standard one shown with
    // its what() text, and a thrown int, which has no text and gets a general one. The last call
    // throws nothing and must stay silent.
    platform::ui::abgesichert([] { throw platform::EConvertError::keinDatum("x"); });
    platform::ui::abgesichert([] { throw std::runtime_error("Speicher voll!"); });
    platform::ui::abgesichert([] { throw 42; });  // NOLINT(hicpp-exception-baseclass): anything at all
    platform::ui::abgesichert([] {});
    QCOMPARE(falle->meldungen().size(), std::size_t{3});
    QStringList texte;
    for (const auto& m : falle->meldungen()) {
      QCOMPARE(m.art, Meldungsart::Fehler);
      texte << m.text;
    }
    QCOMPARE(texte, (QStringList{"'x' ist kein gültiges Datum.", "Speicher voll!", "Unbekannter Fehler."}));
  }

  void anwendungstitel_data() {
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("titel");
    QTest::newRow("so wie es ist") << "/usr/bin/zorvekdatum"
                                   << "zorvekdatum";
    // The directory and the ending are removed; the first letter stays as it is and the rest
    // becomes lower case.
    QTest::newRow("Endung weg, Rest klein") << "/opt/ZorvekDatum.EXE"
                                            << "Zorvekdatum";
    // Just ".bin" counts as the ending. The inner dot remains, and the letter after it becomes
    // lower case like the others.
    QTest::newRow("nur die letzte Endung") << "Zorvek.Datum.bin"
                                           << "Zorvek.datum";
    // The first letter is kept, not capitalised.
    QTest::newRow("erster Buchstabe wie gespeichert") << "zORVEK"
                                                      << "zorvek";
  }

  void anwendungstitel() {
    QFETCH(QString, programm);
    QFETCH(QString, titel);
    QCOMPARE(platform::ui::titelVonProgramm(programm), titel);
  }
};

// A main of its own, because the font has to be made available between two steps: after the
// QApplication, which Qt's fonts and widgets need, and before the first window, which init()
// builds inside qExec(). The result of qExec() becomes the exit code, so a failed test makes the
// program fail.
int main(int argc, char** argv) {
  const QApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  FensterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "fenster_test.moc"
