// Qt's own texts under a German locale: the program loads Qt's translations, so that the
// line edits' context menus and the standard buttons speak German; its own message boxes
// keep their one "OK" all the same.

#include "platform/ui/sprache.hpp"

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "bedienung.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/meldungen.hpp"

namespace {

bool uebersetzungGeladen = false;

// The texts of a menu's entries as a person reads them: without the "&" of the shortcut
// letter and without the shortcut keys after the tab.
QStringList eintraege(const QMenu& menue) {
  QStringList texte;
  for (const QAction* aktion : menue.actions()) {
    if (!aktion->isSeparator()) {
      texte << aktion->text().section(u'\t', 0, 0).remove(u'&');
    }
  }
  return texte;
}

}  // namespace

class SpracheTest : public QObject {
  Q_OBJECT

 private slots:
  void qtsUebersetzungGeladen() { QVERIFY(uebersetzungGeladen); }

  void kontextmenueDerEingabefelder() {
    bedienung::Fenster f;
    QVERIFY(f.vollstaendig());
    for (QLineEdit* feld : {f.idatE, f.jahrE}) {
      const std::unique_ptr<QMenu> menue(feld->createStandardContextMenu());
      const QStringList texte = eintraege(*menue);
      for (const char* text : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen"}) {
        QVERIFY2(texte.contains(QString::fromUtf8(text)), qPrintable(texte.join(u", ")));
      }
      QVERIFY2(!texte.contains(QStringLiteral("Undo")), qPrintable(texte.join(u", ")));
    }
  }

  void standardknoepfeDeutsch() {
    const QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(knoepfe.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
  }

  void meldungenBehaltenIhrOK_data() {
    QTest::addColumn<platform::ui::Meldungsart>("art");
    QTest::newRow("Hinweis") << platform::ui::Meldungsart::Hinweis;
    QTest::newRow("Fehler") << platform::ui::Meldungsart::Fehler;
  }

  void meldungenBehaltenIhrOK() {
    QFETCH(platform::ui::Meldungsart, art);
    const auto box = platform::ui::meldungsfenster(
        {art, QStringLiteral("Zorvekdatum"), QStringLiteral("Der Aventurische Tag ist nicht korrekt!")});
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
  }
};

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  uebersetzungGeladen = platform::ui::qtUebersetzungLaden(anwendung);
  platform::ui::tahomaBereitstellen();
  SpracheTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sprache_test.moc"
