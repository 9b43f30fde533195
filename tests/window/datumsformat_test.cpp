// The window under a US locale: earthly dates are read and written month/day/year.

#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "bedienung.hpp"

using bedienung::eintippen;
using bedienung::klicken;

class DatumsformatTest : public QObject {
  Q_OBJECT

  std::unique_ptr<bedienung::Meldungsfalle> falle;
  std::unique_ptr<bedienung::Fenster> f;

 private slots:
  void init() {
    falle = std::make_unique<bedienung::Meldungsfalle>();
    f = std::make_unique<bedienung::Fenster>();
    QVERIFY(f->vollstaendig());
    f->hauptF.show();
    QVERIFY(QTest::qWaitForWindowActive(&f->hauptF));
  }

  void cleanup() {
    f.reset();
    falle.reset();
  }

  void heuteImFormatDesBenutzers() {
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$")).match(f->idatE->text()).hasMatch());
  }

  void hinUndZurueck() {
    eintippen(f->idatE, QStringLiteral("12/24/2010"));
    klicken(f->berechnenB);
    QCOMPARE(f->zustand(),
             (QStringList{"12/24/2010", "Windstag, 28. Rahja 1033 nach Bosparans Fall\r\n\r\n(Aves, Kor, Marbo, Kelch)",
                          "28.", "Rahja", "1033", "nach"}));
    eintippen(f->idatE, QString());
    klicken(f->berechnen2B);
    QCOMPARE(f->idatE->text(), QStringLiteral("12/24/2010"));
    klicken(f->plusB);
    QCOMPARE(f->idatE->text(), QStringLiteral("12/25/2010"));
    QCOMPARE(f->tagCB->currentText(), QStringLiteral("29."));
    QVERIFY(falle->meldungen().empty());
  }

  void deutschesDatumIstHierKeines() {
    eintippen(f->idatE, QStringLiteral("24.12.2010"));
    klicken(f->berechnenB);
    QCOMPARE(falle->meldungen().size(), std::size_t{1});
    QCOMPARE(falle->meldungen().front().text, QStringLiteral("'24.12.2010' ist kein gültiges Datum."));
  }
};

QTEST_MAIN(DatumsformatTest)
#include "datumsformat_test.moc"
