// The window under a US locale: earthly dates are read and written month/day/year.

#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "bedienung.hpp"

using bedienung::eintippen;
using bedienung::klicken;

// Types dates and presses buttons in a real main window, then compares the window's whole state
// and the messages it raised. Before each test, init builds a fresh message trap and window, and
// cleanup drops both, so no test sees another's input. The refusal cases come as rows from
// ueberDenRand_data, which ueberDenRand plays one at a time.
class DatumsformatTest : public QObject {
  Q_OBJECT

  std::unique_ptr<bedienung::Meldungsfalle> falle;
  // Declared after the trap, so destroyed before it: the window never outlives the trap that
  // collects its messages.
  std::unique_ptr<bedienung::Fenster> f;

 private slots:
  void init() {
    falle = std::make_unique<bedienung::Meldungsfalle>();
    // Built after the trap, so a message raised during construction is collected as well.
    f = std::make_unique<bedienung::Fenster>();
    QVERIFY(f->vollstaendig());
    f->hauptF.show();
    QVERIFY(QTest::qWaitForWindowActive(&f->hauptF));
  }

  void cleanup() {
    f.reset();
    falle.reset();
  }

  // Checks the shape only, since today's date varies: two digits, two digits, four digits, with
  // slashes. Swapped day and month would pass here; hinUndZurueck pins their order.
  void heuteImFormatDesBenutzers() {
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$")).match(f->idatE->text()).hasMatch());
  }

  void hinUndZurueck() {
    eintippen(f->idatE, QStringLiteral("12/24/2010"));
    klicken(f->berechnenB);
    QCOMPARE(f->zustand(),
             (QStringList{"12/24/2010", "Windstag, 28. Rahja 1033 nach Bosparans Fall\r\n\r\n(Aves, Kor, Marbo, Kelch)",
                          "28.", "Rahja", "1033", "nach"}));
    // Emptied first, so the date expected next can only come from the lower controls and is not
    // left over from the typing above.
    eintippen(f->idatE, QString());
    klicken(f->berechnen2B);
    QCOMPARE(f->idatE->text(), QStringLiteral("12/24/2010"));
    klicken(f->plusB);
    QCOMPARE(f->idatE->text(), QStringLiteral("12/25/2010"));
    QCOMPARE(f->tagCB->currentText(), QStringLiteral("29."));
    QVERIFY(falle->meldungen().empty());
  }

  // The texts of the refusals that the program builds itself, written in this format or,
  // for the first day of an earthly year past 9999, as that day is built.
  void ueberDenRand_data() {
    QTest::addColumn<QStringList>("eingaben");  // control, text, control, text, ...
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("irdisch");       // idatE afterwards, empty: unchanged
    QTest::addColumn<QString>("beschreibung");  // adatL afterwards, empty: unchanged

    const QString rahja9999 =
        QStringLiteral("Erdtag, 30. Rahja 9999 nach Bosparans Fall\r\nReinigungsfest\r\n(Simia, Marbo, Marbo, Rad)");
    // clang-format off
    QTest::newRow("plus über 9999 hinaus") << QStringList{"idatE", "12/31/9999"} << "plusB" << "'01/01/10000' ist kein gültiges Datum." << "01/01/10000" << "";
    QTest::newRow("minus vor das Jahr 1")  << QStringList{"idatE", "01/01/0001"} << "minusB" << "'12/31/0000' ist kein gültiges Datum." << "12/31/0000" << "";
    // 1033 pairs with 2010 above, a difference of 977, so 9999 leads to 10976. The description
    // changes although the earthly field stays.
    QTest::newRow("nach 9999") << QStringList{"tagCB", "30.", "monCB", "Rahja", "jahrE", "9999", "vorCB", "nach"} << "berechnen2B" << "'01.01.10976' ist kein gültiges Datum." << "" << rahja9999;
    // clang-format on
  }

  void ueberDenRand() {
    QFETCH(QStringList, eingaben);
    QFETCH(QString, knopf);
    QFETCH(QString, meldung);
    QFETCH(QString, irdisch);
    QFETCH(QString, beschreibung);
    // Takes the inputs in pairs of control name and text. A combo box is typed into through its
    // line edit.
    for (qsizetype i = 0; i + 1 < eingaben.size(); i += 2) {
      auto* w = f->hauptF.findChild<QWidget*>(eingaben[i]);
      QVERIFY(w);
      auto* box = qobject_cast<QComboBox*>(w);
      eintippen(box != nullptr ? box->lineEdit() : w, eingaben[i + 1]);
    }
    // Taken after typing but before the click: only entries 0 (idatE) and 1 (adatL) may differ
    // afterwards, so day, month, year and era must survive the refusal.
    QStringList erwartet = f->zustand();
    erwartet[0] = irdisch.isEmpty() ? erwartet[0] : irdisch;
    erwartet[1] = beschreibung.isEmpty() ? erwartet[1] : beschreibung;
    klicken(f->hauptF.findChild<QPushButton*>(knopf));
    // Checked first, because a failed QCOMPARE leaves the function and front() needs a message to
    // exist.
    QCOMPARE(falle->meldungen().size(), std::size_t{1});
    QCOMPARE(falle->meldungen().front().art, platform::ui::Meldungsart::Fehler);
    QCOMPARE(falle->meldungen().front().text, meldung);
    QCOMPARE(f->zustand(), erwartet);
  }

  void deutschesDatumIstHierKeines() {
    eintippen(f->idatE, QStringLiteral("24.12.2010"));
    klicken(f->berechnenB);
    QCOMPARE(falle->meldungen().size(), std::size_t{1});
    QCOMPARE(falle->meldungen().front().text, QStringLiteral("'24.12.2010' ist kein gültiges Datum."));
  }
};

// No locale is set here, so the process must already start under a US one.
QTEST_MAIN(DatumsformatTest)
#include "datumsformat_test.moc"
