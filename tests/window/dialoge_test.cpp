// The sheet's dialogs of a day's events, on the offscreen platform: the list of the day's
// events with its change and removal, the dialog of an entry; what they write into the
// campaign file, where their messages open, their size and their keys.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "blatthilfen.hpp"
#include "calendar/kalender.hpp"
#include "campaign/kurztag.hpp"
#include "grammar/tag.hpp"
#include "main/ereignisdialog.hpp"
#include "main/monatsblatt.hpp"
#include "main/tagesereignisse.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/qtext.hpp"

using bedienung::klicken;
using blatthilfen::knopfMitText;
using blatthilfen::offenerDialog;
using blatthilfen::Probe;

namespace {

calendar::Tagesnummer tag(const QString& text) {
  const auto gelesen = grammar::tagLesen(platform::ui::alsText(text), grammar::Umgebung::jetzt());
  return gelesen.ok() ? gelesen->nummer() : 0;
}

void waehlen(QAbstractButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(4, knopf->height() / 2)); }

// The Alt letters of the dialog's buttons and labels: the letter after each "&" ("&&" is
// an ampersand), each with the text it marks.
std::multimap<QChar, QString> kuerzel(const QWidget* dialog) {
  std::multimap<QChar, QString> gefunden;
  const auto merken = [&gefunden](const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text.at(i) == u'&') {
        if (text.at(i + 1) != u'&') {
          gefunden.emplace(text.at(i + 1).toLower(), text);
        }
        ++i;
      }
    }
  };
  for (const QAbstractButton* k : dialog->findChildren<QAbstractButton*>()) {
    if (k->window() == dialog) {
      merken(k->text());
    }
  }
  for (const QLabel* l : dialog->findChildren<QLabel*>()) {
    if (l->window() == dialog && l->buddy() != nullptr) {
      merken(l->text());
    }
  }
  return gefunden;
}

}  // namespace

class DialogeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Probe> probe;

  // The sheet of 28 Rahja 1033 over the campaign of those bytes.
  TMonatsblatt* oeffnen(const QByteArray& kampagne) {
    return probe->kampagneSchreiben(kampagne) && probe->zeigen() ? probe->strgM() : nullptr;
  }

  // The dialog once it is the active window, where its keys go.
  template <typename Dialog>
  static Dialog* aktiv(Dialog* dialog) {
    return dialog != nullptr && QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }) ? dialog
                                                                                                             : nullptr;
  }

  // "Ereignisse dieses Tages…" of the day, as the sheet opens it.
  static TTagesereignisse* liste(TMonatsblatt* blatt, const QString& tagText) {
    blatt->ereignisseZeigen(tag(tagText));
    return aktiv(offenerDialog<TTagesereignisse>(blatt));
  }

  static QListWidget* eintraege(TTagesereignisse* liste) { return liste->findChild<QListWidget*>("ereignisse"); }

  // "Ändern…" on the list's row: the change dialog it opens.
  static TEreignisDialog* aendern(TTagesereignisse* liste, int reihe) {
    eintraege(liste)->setCurrentRow(reihe);
    klicken(liste->findChild<QPushButton*>("aendern"));
    return aktiv(offenerDialog<TEreignisDialog>(liste));
  }

  // The add dialog of the day, as the sheet opens it.
  static TEreignisDialog* neu(TMonatsblatt* blatt, const QString& tagText) {
    blatt->ereignisHinzufuegen(tag(tagText));
    return aktiv(offenerDialog<TEreignisDialog>(blatt));
  }

 private slots:
  void init() { probe = std::make_unique<Probe>(); }
  void cleanup() { probe.reset(); }

  // Closing the change dialog, by its button or by Escape, hands the keyboard back to the
  // list: it is the active window again with the focus in the list, and its keys work
  // (Escape closes it). A window manager that activates no window when a dialog goes left
  // the list inactive and the sheet blocked behind it.
  void listeBekommtDieTastaturZurueck_data() {
    QTest::addColumn<bool>("mitAenderung");
    QTest::newRow("geändert") << true;
    QTest::newRow("abgebrochen") << false;
  }

  void listeBekommtDieTastaturZurueck() {
    QFETCH(bool, mitAenderung);
    TMonatsblatt* blatt = oeffnen("28. Rahja: Alriks Tsatag\nWindstag: Markt\n");
    QVERIFY(blatt);
    TTagesereignisse* dialog = liste(blatt, QStringLiteral("28. Rahja 1033"));
    QVERIFY(dialog);
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    TEreignisDialog* aenderung = aendern(dialog, 1);
    QVERIFY(aenderung);
    QTRY_COMPARE(QApplication::activeWindow(), aenderung);
    // The window system activates the sheet, as xfwm4 leaves it when the dialog goes.
    QObject::connect(aenderung, &QDialog::finished, blatt, [blatt] { QApplication::setActiveWindow(blatt); });
    if (mitAenderung) {
      bedienung::eintippen(aenderung->findChild<QLineEdit*>("text"), QStringLiteral("Markt in Gareth"));
      klicken(knopfMitText(aenderung, QStringLiteral("Ändern")));
    } else {
      QTest::keyClick(aenderung->focusWidget(), Qt::Key_Escape);
    }
    QTRY_VERIFY(!aenderung->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    QCOMPARE(QApplication::focusWidget(), eintraege(dialog));
    QCOMPARE(eintraege(dialog)->currentRow(), 1);
    QCOMPARE(probe->kampagneLesen(), mitAenderung ? QByteArray("28. Rahja: Alriks Tsatag\nWindstag: Markt in Gareth\n")
                                                  : QByteArray("28. Rahja: Alriks Tsatag\nWindstag: Markt\n"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(probe->falle().meldungen().empty());
  }

  // The list is as wide as its entries: each one whole in the row, nothing to scroll
  // sideways to. An entry wider than the screen is cut at the screen, whole in its tooltip.
  void listeSoBreitWieIhreEintraege() {
    const QByteArray lang =
        "Windstag ab 1. Praios 1033 bis 30. Rahja 1040: Wache am Stadttor von Gareth und auf der "
        "Brücke\n";
    TMonatsblatt* blatt = oeffnen("28. Rahja: Alriks Tsatag\n" + lang + "jeden 28.: " + QByteArray(600, 'x') + "\n");
    QVERIFY(blatt);
    TTagesereignisse* dialog = liste(blatt, QStringLiteral("28. Rahja 1033"));
    QVERIFY(dialog);
    QListWidget* liste = eintraege(dialog);
    QCOMPARE(liste->count(), 3);
    QCOMPARE(liste->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (int reihe = 0; reihe < 2; ++reihe) {
      const QString text = liste->item(reihe)->text();
      QVERIFY2(liste->visualItemRect(liste->item(reihe)).width() <= liste->viewport()->width() &&
                   liste->fontMetrics().horizontalAdvance(text) < liste->viewport()->width(),
               qPrintable(text));
    }
    QVERIFY(dialog->frameGeometry().width() <= dialog->screen()->availableGeometry().width());
    QCOMPARE(liste->item(2)->toolTip(), liste->item(2)->text());
    QVERIFY(liste->item(2)->text().contains(QString(600, u'x')));
  }

  // Removal asks first, naming the entry, over the list and with its title: cancelled,
  // the file stays; confirmed, the line goes and the focus is on the entry that followed
  // it (on the one before, where it was the last), in the list.
  void entfernenFragtZuerst_data() {
    QTest::addColumn<bool>("ja");
    QTest::addColumn<int>("reihe");
    QTest::addColumn<QByteArray>("danach");
    QTest::addColumn<QString>("fokus");
    const QByteArray alle = "28. Rahja: Alriks Tsatag\nRad: Werwolfnacht\nWindstag: Markt\n# Ende\njeden 28.: Sold\n";
    QTest::newRow("abgebrochen") << false << 1 << alle << "Markt – Windstag (Zeile 3)";
    QTest::newRow("mitten") << true << 1
                            << QByteArray("28. Rahja: Alriks Tsatag\nRad: Werwolfnacht\n# Ende\njeden 28.: Sold\n")
                            << "Sold – jeden 28. (Zeile 4)";
    QTest::newRow("zuletzt") << true << 2
                             << QByteArray("28. Rahja: Alriks Tsatag\nRad: Werwolfnacht\nWindstag: Markt\n# Ende\n")
                             << "Markt – Windstag (Zeile 3)";
  }

  void entfernenFragtZuerst() {
    QFETCH(bool, ja);
    QFETCH(int, reihe);
    QFETCH(QByteArray, danach);
    QFETCH(QString, fokus);
    TMonatsblatt* blatt =
        oeffnen("28. Rahja: Alriks Tsatag\nRad: Werwolfnacht\nWindstag: Markt\n# Ende\njeden 28.: Sold\n");
    QVERIFY(blatt);
    TTagesereignisse* dialog = liste(blatt, QStringLiteral("28. Rahja 1033"));
    QVERIFY(dialog);
    QCOMPARE(eintraege(dialog)->count(), 3);
    const QString gemeint = eintraege(dialog)->item(reihe)->text();
    eintraege(dialog)->setCurrentRow(reihe);
    const bedienung::Fragenfalle antwort(ja);
    QTest::keyClick(eintraege(dialog), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(antwort.fragen().size(), std::size_t{1});
    QTRY_COMPARE(probe->kampagneLesen(), danach);
    const platform::ui::Frage& frage = antwort.fragen().front();
    QCOMPARE(frage.ja, QStringLiteral("Entfernen"));
    QCOMPARE(frage.ueber, dialog);
    QCOMPARE(frage.titel, dialog->windowTitle());
    const QString zeile = reihe == 1 ? QStringLiteral("3: Windstag: Markt") : QStringLiteral("5: jeden 28.: Sold");
    QCOMPARE(frage.text, QStringLiteral("Das Ereignis „%1“ (Zeile %2) aus der Kampagne entfernen?")
                             .arg(gemeint.left(gemeint.indexOf(QStringLiteral(" – "))), zeile));
    QCOMPARE(probe->kampagneLesen(), danach);
    QCOMPARE(eintraege(dialog)->currentItem()->text(), fokus);
    QCOMPARE(QApplication::focusWidget(), eintraege(dialog));
    QVERIFY(probe->falle().meldungen().empty());
  }

  // The real question box: a child of the list, over it, with the list's title; "Abbrechen"
  // is its default, so an Enter in passing removes nothing; "Entfernen" removes.
  void entfernenImEchtenFenster() {
    TMonatsblatt* blatt = oeffnen("Windstag: Markt\n");
    QVERIFY(blatt);
    TTagesereignisse* dialog = liste(blatt, QStringLiteral("28. Rahja 1033"));
    QVERIFY(dialog);
    for (const bool entfernen : {false, true}) {
      QString titel;
      QWidget* eltern = nullptr;
      bool darueber = false;
      QTimer antworten;
      antworten.setSingleShot(true);
      QObject::connect(&antworten, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
          return;
        }
        titel = box->windowTitle();
        eltern = box->parentWidget();
        darueber = dialog->frameGeometry().contains(box->frameGeometry().center());
        if (entfernen) {
          klicken(box->findChild<QPushButton*>("ja"));
        } else {
          QTest::keyClick(box, Qt::Key_Return);
        }
      });
      antworten.start(0);
      klicken(dialog->findChild<QPushButton*>("entfernen"));
      QCOMPARE(titel, dialog->windowTitle());
      QCOMPARE(eltern, dialog);
      QVERIFY(darueber);
      QCOMPARE(probe->kampagneLesen(), entfernen ? QByteArray() : QByteArray("Windstag: Markt\n"));
    }
    QCOMPARE(eintraege(dialog)->count(), 0);
  }

  // Only what the user changed is written anew: a new text leaves the WANN as it is written
  // (its date, its blanks, a span the dialog does not offer, "geheim:"), another kind leaves
  // the text; every other line stays byte for byte.
  void nurWasGeaendertWurde_data() {
    QTest::addColumn<QString>("tagText");
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("text");  // empty: the text stays
    QTest::addColumn<QString>("wahl");  // empty: the kind stays
    QTest::addColumn<QByteArray>("danach");
    QTest::newRow("Text, alle N Tage") << "11. Praios 1040" << QByteArray("alle 10 Tage ab 1. Praios 1040: Botenreiter")
                                       << "Botenreiter (neu)"
                                       << "" << QByteArray("alle 10 Tage ab 1. Praios 1040: Botenreiter (neu)");
    QTest::newRow("Text, irdisch, geheim, Blanks")
        << "28. Rahja 1033" << QByteArray("geheim:  24.12.2010 :Alrik kehrt heim  ") << "Alrik ist zurück"
        << "" << QByteArray("geheim:  24.12.2010 :Alrik ist zurück  ");
    QTest::newRow("Text, Spanne") << "4. Rahja 1033" << QByteArray("3. Rahja 1033 BF bis 5. Rahja 1033 BF: Reise")
                                  << "Reise nach Punin"
                                  << "" << QByteArray("3. Rahja 1033 BF bis 5. Rahja 1033 BF: Reise nach Punin");
    QTest::newRow("Art, geheim") << "28. Rahja 1033" << QByteArray("Geheim:windstag:  Markt") << ""
                                 << "monatlich" << QByteArray("Geheim:jeden 28.:  Markt");
    QTest::newRow("nichts") << "28. Rahja 1033" << QByteArray("windstag  :  Markt") << ""
                            << "" << QByteArray("windstag  :  Markt");
  }

  void nurWasGeaendertWurde() {
    QFETCH(QString, tagText);
    QFETCH(QByteArray, zeile);
    QFETCH(QString, text);
    QFETCH(QString, wahl);
    QFETCH(QByteArray, danach);
    const QByteArray davor = "# Gareth\r\nRad: Werwolfnacht\r\n";
    TMonatsblatt* blatt = oeffnen(davor + zeile + "\r\n# Ende");
    QVERIFY(blatt);
    TTagesereignisse* dialog = liste(blatt, tagText);
    QVERIFY(dialog);
    const QList<QListWidgetItem*> gemeint =
        eintraege(dialog)->findItems(QStringLiteral("(Zeile 3)"), Qt::MatchEndsWith);
    QCOMPARE(gemeint.size(), 1);
    TEreignisDialog* aenderung = aendern(dialog, eintraege(dialog)->row(gemeint.front()));
    QVERIFY(aenderung);
    if (!text.isEmpty()) {
      bedienung::eintippen(aenderung->findChild<QLineEdit*>("text"), text);
    }
    if (!wahl.isEmpty()) {
      waehlen(aenderung->findChild<QRadioButton*>(wahl));
    }
    QCOMPARE(aenderung->zeile(), std::optional(std::string(danach.constData())));
    QCOMPARE(aenderung->findChild<QLabel*>("zeile")->text(), QString::fromUtf8(danach));
    klicken(knopfMitText(aenderung, QStringLiteral("Ändern")));
    QTRY_VERIFY(!aenderung->isVisible());
    QCOMPARE(probe->kampagneLesen(), davor + danach + "\r\n# Ende");
    QVERIFY(probe->falle().meldungen().empty());
  }

  // A change the file system refuses is told over the dialog that made it, with its title:
  // the add dialog, the change dialog, the list's removal; with none, over the sheet. The
  // real box is that window's child.
  void fehlerUeberDemDialog_data() {
    QTest::addColumn<QString>("wo");
    QTest::newRow("Hinzufügen") << "Hinzufügen";
    QTest::newRow("Ändern") << "Ändern";
    QTest::newRow("Entfernen") << "Entfernen";
    QTest::newRow("Blatt") << "Blatt";
  }

  void fehlerUeberDemDialog() {
    QFETCH(QString, wo);
    TMonatsblatt* blatt = oeffnen("Windstag: Markt\n");
    QVERIFY(blatt);
    // A file of two names: every change is refused.
    const std::filesystem::path datei = platform::ui::alsPfad(probe->kampagnendatei());
    std::filesystem::create_hard_link(datei, datei.parent_path() / "zweiter_name.txt");
    QWidget* ueber = blatt;
    const bedienung::Fragenfalle ja(true);
    if (wo == u"Blatt") {
      blatt->zumKampagnentagMachen(tag(QStringLiteral("28. Rahja 1033")));
    } else if (wo == u"Entfernen") {
      TTagesereignisse* dialog = liste(blatt, QStringLiteral("28. Rahja 1033"));
      QVERIFY(dialog);
      ueber = dialog;
      klicken(dialog->findChild<QPushButton*>("entfernen"));
    } else {
      TEreignisDialog* dialog = wo == u"Hinzufügen" ? neu(blatt, QStringLiteral("28. Rahja 1033"))
                                                    : aendern(liste(blatt, QStringLiteral("28. Rahja 1033")), 0);
      QVERIFY(dialog);
      ueber = dialog;
      bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), QStringLiteral("Markt in Gareth"));
      klicken(knopfMitText(dialog, wo));
      QVERIFY(dialog->isVisible());  // it stays, with its line
    }
    QCOMPARE(probe->falle().meldungen().size(), std::size_t{1});
    const platform::ui::Meldung& meldung = probe->falle().meldungen().front();
    QCOMPARE(meldung.art, platform::ui::Meldungsart::Fehler);
    QCOMPARE(meldung.ueber, ueber);
    QCOMPARE(meldung.titel, ueber->windowTitle());
    QVERIFY(meldung.titel != platform::ui::anwendungsTitel());
    QVERIFY2(meldung.text.contains(QStringLiteral("hat 2 Namen")), qPrintable(meldung.text));
    const auto box = platform::ui::meldungsfenster(meldung);
    QCOMPARE(box->parentWidget(), ueber);
    QCOMPARE(box->windowTitle(), ueber->windowTitle());
    QCOMPARE(probe->kampagneLesen(), QByteArray("Windstag: Markt\n"));
  }

  // The add dialog is never smaller than its rows need, on the Nameless Days too (the fifth
  // of a leap year is two earthly days, the last of its weekday and the first): its minimum
  // is its layout's, it fits the screen, the kinds' rows lie apart each at its full height,
  // the phase and the count boxes at their full width, also when made as small as can be
  // and when a long text wraps the line beneath over several lines.
  void dialogNieGequetscht_data() {
    QTest::addColumn<QString>("tagText");
    QTest::newRow("5. Namenloser eines Schaltjahrs") << "5. Tag des Namenlosen 1031";
    QTest::newRow("1. Namenloser") << "1. Tag des Namenlosen 1033";
    QTest::newRow("28. Rahja") << "28. Rahja 1033";
  }

  void dialogNieGequetscht() {
    QFETCH(QString, tagText);
    TMonatsblatt* blatt = oeffnen("# leer\n");
    QVERIFY(blatt);
    TEreignisDialog* dialog = neu(blatt, tagText);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QSize mindestens = dialog->layout()->minimumSize();
    QCOMPARE(dialog->minimumWidth(), mindestens.width());
    QVERIFY(dialog->minimumHeight() >= mindestens.height());
    const QRect schirm = dialog->screen()->availableGeometry();
    QVERIFY2(mindestens.width() <= schirm.width() && mindestens.height() <= schirm.height(),
             qPrintable(QStringLiteral("%1x%2 auf %3x%4")
                            .arg(mindestens.width())
                            .arg(mindestens.height())
                            .arg(schirm.width())
                            .arg(schirm.height())));
    // The line beneath wraps: a long text takes it over several lines, and the rows the room.
    const QString lang = QStringLiteral("Das große Turnier zu Gareth, mit Tjost und Buhurt, ").repeated(6);
    for (const QString& text : {QString(), lang}) {
      bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), text);
      const auto* zeile = dialog->findChild<QLabel*>("zeile");
      for (const QSize groesse : {dialog->size(), QSize(1, 1)}) {
        dialog->resize(groesse);
        QVERIFY(dialog->width() >= mindestens.width() && dialog->height() >= mindestens.height());
        QTest::qWait(0);
        QVERIFY2(zeile->height() >= zeile->heightForWidth(zeile->width()),
                 qPrintable(QStringLiteral("%1 < %2").arg(zeile->height()).arg(zeile->heightForWidth(zeile->width()))));
        const auto reihen = dialog->findChildren<QRadioButton*>();
        QVERIFY(reihen.size() >= 8);
        for (const QRadioButton* a : reihen) {
          QVERIFY2(a->height() >= a->minimumSizeHint().height(), qPrintable(a->text()));
          for (const QRadioButton* b : reihen) {
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()), qPrintable(a->text() + " / " + b->text()));
          }
        }
        for (const QWidget* box : {static_cast<QWidget*>(dialog->findChild<QComboBox*>("madaphase")),
                                   static_cast<QWidget*>(dialog->findChild<QSpinBox*>("schritt"))}) {
          QVERIFY2(box->width() >= box->minimumSizeHint().width() && box->height() >= box->minimumSizeHint().height(),
                   qPrintable(box->objectName()));
        }
      }
    }
    dialog->reject();
  }

  // Ticked, "bis" offers the first day after the chosen one on which the entry occurs again
  // (after the first it occurs on from "ab", where that is later), never the chosen day
  // itself; a day the user
  // typed stays when the kind changes.
  void bisNachDemTag_data() {
    QTest::addColumn<QString>("tagText");
    QTest::addColumn<QString>("wahl");
    QTest::addColumn<QString>("ab");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("jeden Monat") << "12. Rondra 1040"
                                 << "monatlich"
                                 << ""
                                 << "jeden 12. bis 12. Efferd 1040 BF: Fest";
    QTest::newRow("jede Woche, ins Namenlose") << "28. Rahja 1033"
                                               << "woechentlich"
                                               << ""
                                               << "Windstag bis 5. Tag des Namenlosen 1033 BF: Fest";
    QTest::newRow("jedes Jahr") << "28. Rahja 1033"
                                << "jaehrlich"
                                << ""
                                << "28. Rahja bis 28. Rahja 1034 BF: Fest";
    QTest::newRow("alle N Tage") << "28. Rahja 1033"
                                 << "alleNTage"
                                 << ""
                                 << "alle 7 Tage ab 28. Rahja 1033 BF bis 5. Tag des Namenlosen 1033 BF: Fest";
    QTest::newRow("jede Woche ab später") << "28. Rahja 1033"
                                          << "woechentlich"
                                          << "3. Praios 1040"
                                          << "Windstag ab 3. Praios 1040 BF bis 15. Praios 1040 BF: Fest";
  }

  void bisNachDemTag() {
    QFETCH(QString, tagText);
    QFETCH(QString, wahl);
    QFETCH(QString, ab);
    QFETCH(QString, zeile);
    TMonatsblatt* blatt = oeffnen("# leer\n");
    QVERIFY(blatt);
    TEreignisDialog* dialog = neu(blatt, tagText);
    QVERIFY(dialog);
    bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), QStringLiteral("Fest"));
    waehlen(dialog->findChild<QRadioButton*>(wahl));
    if (!ab.isEmpty()) {
      auto* kasten = dialog->findChild<QCheckBox*>("ab");
      kasten->setChecked(true);
      bedienung::eintippen(dialog->findChild<QLineEdit*>("abTag"), ab);
    }
    waehlen(dialog->findChild<QCheckBox*>("bis"));
    QCOMPARE(dialog->findChild<QLabel*>("zeile")->text(), zeile);

    // Typed, the last day is the user's: another kind keeps it.
    bedienung::eintippen(dialog->findChild<QLineEdit*>("bisTag"), QStringLiteral("1. Praios 1041"));
    waehlen(dialog->findChild<QRadioButton*>("phase"));
    QCOMPARE(dialog->findChild<QLineEdit*>("bisTag")->text(), QStringLiteral("1. Praios 1041"));
    dialog->reject();
  }

  // "ab" and "bis" count a day typed as "+N" from the campaign's day, and read
  // "kampagnentag" as it; "heute +N" stays the earthly today's.
  void grenzenVomKampagnentag() {
    TMonatsblatt* blatt = oeffnen("Kampagnentag: 3. Rondra 1040 BF\n");
    QVERIFY(blatt);
    TEreignisDialog* dialog = neu(blatt, QStringLiteral("28. Rahja 1033"));
    QVERIFY(dialog);
    bedienung::eintippen(dialog->findChild<QLineEdit*>("text"), QStringLiteral("Wache"));
    waehlen(dialog->findChild<QRadioButton*>("woechentlich"));
    dialog->findChild<QCheckBox*>("ab")->setChecked(true);
    dialog->findChild<QCheckBox*>("bis")->setChecked(true);
    bedienung::eintippen(dialog->findChild<QLineEdit*>("abTag"), QStringLiteral("+5"));
    bedienung::eintippen(dialog->findChild<QLineEdit*>("bisTag"), QStringLiteral("KT +30"));
    QCOMPARE(dialog->findChild<QLabel*>("zeile")->text(),
             QStringLiteral("Windstag ab 8. Rondra 1040 BF bis 3. Efferd 1040 BF: Wache"));
    const QString heute =
        platform::ui::alsQString(fmt::format("{}", campaign::Kurztag{calendar::tagesnummer(platform::heute()) + 5}));
    bedienung::eintippen(dialog->findChild<QLineEdit*>("bisTag"), QStringLiteral("heute +5"));
    QVERIFY2(dialog->findChild<QLabel*>("zeile")->text().contains(QStringLiteral("bis ") + heute),
             qPrintable(dialog->findChild<QLabel*>("zeile")->text()));
    dialog->reject();
  }

  // Every Alt letter of a dialog is its own, on days that offer the last weekday of a month
  // and on the Nameless Days; the nth and the last weekday have one, and the phase box a
  // label with one, which labels it for a screen reader.
  void kuerzelEindeutig_data() {
    QTest::addColumn<QString>("tagText");
    QTest::addColumn<bool>("aendern");
    QTest::newRow("28. Rahja") << "28. Rahja 1033" << false;
    QTest::newRow("5. Namenloser") << "5. Tag des Namenlosen 1031" << false;
    QTest::newRow("1. Praios") << "1. Praios 1034" << false;
    QTest::newRow("ändern") << "28. Rahja 1033" << true;
  }

  void kuerzelEindeutig() {
    QFETCH(QString, tagText);
    QFETCH(bool, aendern);
    TMonatsblatt* blatt = oeffnen("Windstag: Markt\njeden 1.: Sold\njeden 5.: Namenlos\n");
    QVERIFY(blatt);
    TTagesereignisse* liste = aendern ? DialogeTest::liste(blatt, tagText) : nullptr;
    TEreignisDialog* dialog = aendern ? DialogeTest::aendern(liste, 0) : neu(blatt, tagText);
    QVERIFY(dialog);
    for (const QWidget* fenster : {static_cast<const QWidget*>(dialog), static_cast<const QWidget*>(liste)}) {
      if (fenster == nullptr) {
        continue;
      }
      const auto gefunden = kuerzel(fenster);
      for (auto it = gefunden.begin(); it != gefunden.end(); ++it) {
        QVERIFY2(gefunden.count(it->first) == 1, qPrintable(QStringLiteral("Alt+%1: %2").arg(it->first, it->second)));
      }
    }
    auto* nte = dialog->findChild<QRadioButton*>("imMonat");
    QVERIFY2(nte->text().contains(u'&'), qPrintable(nte->text()));
    if (auto* letzter = dialog->findChild<QRadioButton*>("letzterImMonat")) {
      QVERIFY2(letzter->text().contains(u'&'), qPrintable(letzter->text()));
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Z, Qt::AltModifier);
      QTRY_VERIFY(letzter->isChecked());
    }
    QTest::keyClick(dialog->focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(nte->isChecked());

    auto* phase = dialog->findChild<QComboBox*>("madaphase");
    const auto labels = dialog->findChildren<QLabel*>();
    const auto name =
        std::find_if(labels.begin(), labels.end(), [phase](const QLabel* l) { return l->buddy() == phase; });
    QVERIFY(name != labels.end());
    QCOMPARE((*name)->text(), QStringLiteral("&Phase:"));
    // A screen reader reads the box with its label: the relation the accessibility bus gives.
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(phase);
    QVERIFY(zugang);
    const auto beschriftet = zugang->relations(QAccessible::Label);
    QVERIFY(std::any_of(beschriftet.begin(), beschriftet.end(),
                        [name](const auto& b) { return b.first->object() == *name; }));
    QCOMPARE(phase->accessibleName(), QStringLiteral("Phase"));
    waehlen(dialog->findChild<QRadioButton*>("phase"));
    QTest::keyClick(dialog->focusWidget(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), phase);
    dialog->reject();
  }
};

int main(int argc, char** argv) {
  const QApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  DialogeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialoge_test.moc"
