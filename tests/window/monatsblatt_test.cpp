// The month sheet and the printed year beside the main window, on the offscreen platform.

#include "main/monatsblatt.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QPdfWriter>
#include <QPluginLoader>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "bedienung.hpp"
#include "blatthilfen.hpp"
#include "calendar/beschreibung.hpp"
#include "calendar/kalender.hpp"
#include "calendar/rechnung.hpp"
#include "main/druck.hpp"
#include "main/jahresdruck.hpp"
#include "main/zellmasse.hpp"
#include "platform/datum.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/qtext.hpp"

using bedienung::eintippen;
using bedienung::klicken;
using blatthilfen::datumszeile;
using blatthilfen::Druckauftrag;
using blatthilfen::druckdialogBei;
using blatthilfen::seitengroesse;
using blatthilfen::seitenImPdf;
using blatthilfen::titel;
using calendar::Aera;
using platform::ui::alsQString;

Q_DECLARE_METATYPE(calendar::Aera)

namespace {

// The day before a chosen day, reckoned from the day values alone.
calendar::TAdat vortag(int tagPos, int mon, int jahr, Aera aera) {
  if (tagPos > 0) {
    return calendar::tageswerte(tagPos - 1, mon, jahr, aera);
  }
  if (mon > 0) {
    return calendar::tageswerte(calendar::monatslaenge(mon - 1) - 1, mon - 1, jahr, aera);
  }
  const int letzterNamenloser = calendar::namenloseTage - 1;
  if (aera == Aera::nach) {
    return jahr == 1 ? calendar::tageswerte(letzterNamenloser, calendar::namenloserMonat, 1, Aera::vor)
                     : calendar::tageswerte(letzterNamenloser, calendar::namenloserMonat, jahr - 1, Aera::nach);
  }
  return calendar::tageswerte(letzterNamenloser, calendar::namenloserMonat, jahr + 1, Aera::vor);
}

// The first month of the year whose days span six weeks.
int sechsWochenIn(int jahr) {
  for (int mon = 0; mon < calendar::namenloserMonat; ++mon) {
    if (calendar::monatsblatt(mon, jahr, Aera::nach).wochen.size() == 6) {
      return mon;
    }
  }
  return -1;
}

QString alsText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class MonatsblattTest : public QObject {
  Q_OBJECT

  std::unique_ptr<blatthilfen::Probe> probe;
  bedienung::Meldungsfalle* falle = nullptr;
  bedienung::Fenster* f = nullptr;

  bool zeigen() { return probe->zeigen(); }
  void beschreiben(int tagPos, int mon, int jahr, Aera aera) { probe->beschreiben(tagPos, mon, jahr, aera); }
  TMonatsblatt* strgM() { return probe->strgM(); }
  [[nodiscard]] TMonatsblatt* offenesBlatt() const { return probe->offenesBlatt(); }
  static TTagesfeld* feld(TMonatsblatt* blatt, int tag) { return blatthilfen::Probe::feld(blatt, tag); }
  static TTagesfeld* gezeigtesFeld(TMonatsblatt* blatt) { return blatthilfen::Probe::gezeigtesFeld(blatt); }
  static QString fokusName(TMonatsblatt* blatt) { return blatthilfen::Probe::fokusName(blatt); }
  static void bedienen(TMonatsblatt* blatt, const QStringList& schritte) {
    blatthilfen::Probe::bedienen(blatt, schritte);
  }

 private slots:
  void init() {
    probe = std::make_unique<blatthilfen::Probe>();
    falle = &probe->falle();
    f = &probe->fenster();
    QVERIFY(f->vollstaendig());
  }

  void cleanup() { probe.reset(); }

  // Nothing of the sheet exists before it is asked for; opening it leaves the main window
  // as it was: its controls, size, place and tab order.
  void hauptfensterBleibt() {
    QVERIFY(zeigen());
    QVERIFY(f->hauptF.offenesMonatsblatt() == nullptr);
    QVERIFY(f->hauptF.findChildren<TMonatsblatt*>().isEmpty());
    QStringList kinder;
    for (const QWidget* w : f->hauptF.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      kinder << w->objectName();
    }
    kinder.sort();
    const QStringList dreizehn{"Label1", "Label2", "Label3", "adatL", "berechnen2B", "berechnenB", "idatE",
                               "jahrE",  "minusB", "monCB",  "plusB", "tagCB",       "vorCB"};
    QCOMPARE(kinder, dreizehn);

    f->jahrE->setFocus();
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    QVERIFY(blatt->isWindow());
    QCOMPARE(f->hauptF.geometry().size(), QSize(637, 418));
    QCOMPARE(f->hauptF.pos(), QPoint(0, 0));

    f->hauptF.activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &f->hauptF; }));
    const QStringList erwartet{"idatE", "berechnenB", "plusB",       "minusB", "tagCB",
                               "monCB", "jahrE",      "berechnen2B", "vorCB",  "idatE"};
    QCOMPARE(bedienung::tabulatorweg(f->idatE, erwartet.size()), erwartet);
  }

  // Ctrl+M acts from every control of the main window and opens the sheet on the
  // described day, that day highlighted and holding the focus.
  void strgMUeberall_data() {
    QTest::addColumn<QString>("steuerelement");
    for (const char* name : {"idatE", "berechnenB", "minusB", "tagCB", "jahrE", "vorCB", "adatL"}) {
      QTest::newRow(name) << name;
    }
  }

  void strgMUeberall() {
    QFETCH(QString, steuerelement);
    QVERIFY(zeigen());
    f->hauptF.findChild<QWidget*>(steuerelement)->setFocus();
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    QCOMPARE(blatt->windowTitle(), titel("Rahja 1033 nach"));
    TTagesfeld* gezeigt = gezeigtesFeld(blatt);
    QVERIFY(gezeigt);
    QCOMPARE(gezeigt->accessibleName(), QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall"));
    QVERIFY(gezeigt->hasFocus());
  }

  // The description's own menu, by the mouse and by the menu key, with its three entries.
  void kontextmenue_data() {
    QTest::addColumn<bool>("mitTaste");
    QTest::newRow("rechte Maustaste") << false;
    QTest::newRow("Menütaste") << true;
  }

  void kontextmenue() {
    QFETCH(bool, mitTaste);
    QVERIFY(zeigen());
    if (mitTaste) {
      // The window system turns the menu key into a context menu event for the focus
      // widget; the offscreen platform does not, so the test sends that event.
      QTest::mouseClick(f->adatL, Qt::LeftButton, {}, QPoint(2, 2));
      QVERIFY(f->adatL->hasFocus());
      QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(2, 2), f->adatL->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(QApplication::focusWidget(), &taste);
    } else {
      QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(2, 2), f->adatL->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(f->adatL, &klick);
    }
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texte;
    QStringList tasten;
    for (const QAction* aktion : menue->actions()) {
      texte << aktion->text();
      tasten << aktion->shortcut().toString();
    }
    QCOMPARE(texte, (QStringList{"Beschreibung kopieren", "Monatsblatt…", "Jahr drucken…"}));
    QCOMPARE(tasten, (QStringList{"", "Ctrl+M", "Ctrl+P"}));

    // "Beschreibung kopieren": the description's lines, ended as text on the clipboard is,
    // with "\n" (Qt writes the platform's line ends).
    QGuiApplication::clipboard()->clear();
    menue->setActiveAction(menue->actions().at(0));
    QTest::keyClick(menue, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall\n\n(Aves, Kor, Marbo, Kelch)"));
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }

  void menueOeffnetMonatsblatt() {
    QVERIFY(zeigen());
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(2, 2), f->adatL->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(f->adatL, &klick);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    menue->setActiveAction(menue->actions().at(1));
    QTest::keyClick(menue, Qt::Key_Return);
    QTRY_VERIFY(f->hauptF.offenesMonatsblatt() != nullptr && offenesBlatt()->isVisible());
    QCOMPARE(offenesBlatt()->windowTitle(), titel("Rahja 1033 nach"));
  }

  // Every day of the month as the calendar has it: in its weekday's column, the first
  // row beginning with the first day's, named by its date line, its holiday and moon
  // phase in its description, a sign where the phase differs from the day before's.
  void tageWieImKalender_data() {
    QTest::addColumn<int>("mon");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<Aera>("aera");
    QTest::addColumn<QString>("monat");
    QTest::newRow("Rahja 1033 nach") << 11 << 1033 << Aera::nach << "Rahja 1033 nach";
    QTest::newRow("die Namenlosen Tage") << 12 << 1031 << Aera::nach << "Tage des Namenlosen 1031 nach";
    QTest::newRow("vor 1990: Rahja 1012") << 11 << 1012 << Aera::nach << "Rahja 1012 nach";
    QTest::newRow("vor 1990: Namenlose Tage 1012") << 12 << 1012 << Aera::nach << "Tage des Namenlosen 1012 nach";
    QTest::newRow("Praios 1013, das Jahr 1990") << 0 << 1013 << Aera::nach << "Praios 1013 nach";
    QTest::newRow("Travia 1 vor") << 3 << 1 << Aera::vor << "Travia 1 vor";
    QTest::newRow("erster Monat, ohne irdisches Datum") << 0 << 9999 << Aera::vor << "Praios 9999 vor";
  }

  void tageWieImKalender() {
    QFETCH(int, mon);
    QFETCH(int, jahr);
    QFETCH(Aera, aera);
    QFETCH(QString, monat);
    QVERIFY(zeigen());
    beschreiben(0, mon, jahr, aera);
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    QCOMPARE(blatt->windowTitle(), titel(monat));

    QMap<QString, int> spalteBei;  // the weekday headings' places
    for (const QLabel* kopf : blatt->findChildren<QLabel*>()) {
      spalteBei[kopf->text()] = kopf->geometry().center().x();
    }
    const auto felder = blatt->tagesfelder();
    QCOMPARE(static_cast<int>(felder.size()), calendar::monatslaenge(mon));
    const calendar::TAdat erster = calendar::tageswerte(0, mon, jahr, aera);
    for (int t = 0; t < static_cast<int>(felder.size()); ++t) {
      const TTagesfeld* feld = felder[static_cast<std::size_t>(t)];
      const calendar::TAdat tag = calendar::tageswerte(t, mon, jahr, aera);
      const QString zeile = datumszeile(tag);
      QCOMPARE(feld->accessibleName(), zeile);
      const QString feiertag = alsQString(calendar::beschreibung(tag)).split(QStringLiteral("\r\n")).at(1);
      QCOMPARE(feld->feiertag(), feiertag);
      const bool beginnt = vortag(t, mon, jahr, aera).phase != tag.phase;
      const QString phase = QStringLiteral("Madaphase: ") + alsQString(calendar::madaphasen.at(tag.phase)) +
                            (beginnt ? QStringLiteral(" (beginnt)") : QString());
      QCOMPARE(feld->accessibleDescription(), feiertag.isEmpty() ? phase : "Feiertag: " + feiertag + '\n' + phase);
      QCOMPARE(feld->zeichen().isEmpty(), !beginnt);
      QCOMPARE(feld->gezeigt(), t == 0);
      // Its column is its weekday's; rows follow on from the first day's column.
      const int spalte = spalteBei.value(alsQString(calendar::wochentage.at(tag.wtag)), -1);
      QCOMPARE(feld->geometry().center().x(), spalte);
      const int reihe = (erster.wtag + t) / 7;
      QCOMPARE(feld->y(), felder.front()->y() + reihe * feld->height());
    }
  }

  // The signs, worked out by hand from the day count: in 1990 the count starts at 0, so
  // its first moon phase lasts from 30 Rahja 1012 to 8 Praios 1013; in 2005 (1028 nach)
  // a phase begins on 1 Praios.
  void phasenzeichen_data() {
    QTest::addColumn<int>("mon");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("zeichen");  // day:sign, ...
    QTest::newRow("Rahja 1012 nach (1989)") << 11 << 1012 << "2:○ 9:◑ 16:● 23:◐ 30:○";
    QTest::newRow("Namenlose Tage 1012 nach") << 12 << 1012 << "";
    QTest::newRow("Praios 1013 nach (1990)") << 0 << 1013 << "9:◑ 16:● 23:◐ 30:○";
    QTest::newRow("Praios 1028 nach (2005)") << 0 << 1028 << "1:● 8:◐ 15:○ 22:◑ 29:●";
  }

  void phasenzeichen() {
    QFETCH(int, mon);
    QFETCH(int, jahr);
    QFETCH(QString, zeichen);
    QVERIFY(zeigen());
    beschreiben(0, mon, jahr, Aera::nach);
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    QStringList gesehen;
    for (const TTagesfeld* feld : blatt->tagesfelder()) {
      if (!feld->zeichen().isEmpty()) {
        gesehen << QStringLiteral("%1:%2").arg(feld->accessibleName().section(' ', 1, 1).chopped(1), feld->zeichen());
      }
    }
    QCOMPARE(gesehen.join(' '), zeichen);
    QVERIFY(blatt->findChildren<QLabel*>().size() > 7);
    const auto beschriftungen = blatt->findChildren<QLabel*>();
    QVERIFY(std::any_of(beschriftungen.begin(), beschriftungen.end(), [](const QLabel* l) {
      return l->text().contains(QStringLiteral("○ Tote Mada (Neumond)   ◑ Kelch   ● Rad (Vollmond)   ◐ Helm"));
    }));
  }

  // Paging by keys and buttons: the Nameless Days between Rahja and Praios, the eras
  // joined without a year 0, and the calendar's ends held.
  void blaettern_data() {
    QTest::addColumn<int>("tagPos");
    QTest::addColumn<int>("mon");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<Aera>("aera");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QString>("monat");
    QTest::newRow("Rahja zu den Namenlosen Tagen")
        << 27 << 11 << 1033 << Aera::nach << QStringList{"PgDown"} << "Tage des Namenlosen 1033 nach";
    QTest::newRow("die Namenlosen Tage zum Praios")
        << 27 << 11 << 1033 << Aera::nach << QStringList{"PgDown", "PgDown"} << "Praios 1034 nach";
    QTest::newRow("und zurück") << 27 << 11 << 1033 << Aera::nach << QStringList{"PgDown", "PgDown", "PgUp", "PgUp"}
                                << "Rahja 1033 nach";
    QTest::newRow("Knöpfe") << 27 << 11 << 1033 << Aera::nach
                            << QStringList{"Knopf:Nächster Monat", "Knopf:Nächster Monat", "Knopf:Voriger Monat"}
                            << "Tage des Namenlosen 1033 nach";
    QTest::newRow("ein Jahr vor") << 27 << 11 << 1033 << Aera::nach << QStringList{"Ctrl+PgDown"} << "Rahja 1034 nach";
    QTest::newRow("Jahr mit Knopf") << 27 << 11 << 1033 << Aera::nach << QStringList{"Knopf:Voriges Jahr"}
                                    << "Rahja 1032 nach";
    QTest::newRow("Monat über den Jahresanfang in die Ära vor")
        << 0 << 0 << 1 << Aera::nach << QStringList{"PgUp"} << "Tage des Namenlosen 1 vor";
    QTest::newRow("Jahr in die Ära vor") << 0 << 11 << 1 << Aera::nach << QStringList{"Ctrl+PgUp"} << "Rahja 1 vor";
    QTest::newRow("Jahr aus der Ära vor") << 0 << 11 << 1 << Aera::vor << QStringList{"Ctrl+PgDown"} << "Rahja 1 nach";
    QTest::newRow("vor dem ersten Monat nichts")
        << 0 << 0 << 9999 << Aera::vor << QStringList{"PgUp", "Ctrl+PgUp", "Knopf:Voriger Monat"} << "Praios 9999 vor";
    QTest::newRow("nach dem letzten nichts")
        << 4 << 12 << 9999 << Aera::nach << QStringList{"PgDown", "Ctrl+PgDown"} << "Tage des Namenlosen 9999 nach";
    QTest::newRow("ein Jahr vor dem letzten")
        << 0 << 0 << 9999 << Aera::nach << QStringList{"Ctrl+PgDown"} << "Praios 9999 nach";
  }

  void blaettern() {
    QFETCH(int, tagPos);
    QFETCH(int, mon);
    QFETCH(int, jahr);
    QFETCH(Aera, aera);
    QFETCH(QStringList, schritte);
    QFETCH(QString, monat);
    QVERIFY(zeigen());
    beschreiben(tagPos, mon, jahr, aera);
    falle->vergessen();  // 9999 nach has no earthly date past its first days
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    bedienen(blatt, schritte);
    QCOMPARE(blatt->windowTitle(), titel(monat));
    const auto felder = blatt->tagesfelder();
    QCOMPARE(felder.front()->nummer(), blatt->monatsanfang());
    // "Tage des Namenlosen 1033 nach": the month of the list, the year, the era.
    const QStringList worte = monat.split(' ');
    const Aera zielAera = worte.back() == QStringLiteral("vor") ? Aera::vor : Aera::nach;
    const int zielJahr = worte.at(worte.size() - 2).toInt();
    const auto* zielMonat = std::find(calendar::monatsliste.begin(), calendar::monatsliste.end(),
                                      platform::ui::alsText(worte.mid(0, worte.size() - 2).join(' ')));
    QVERIFY(zielMonat != calendar::monatsliste.end());
    const int zielMon = static_cast<int>(zielMonat - calendar::monatsliste.begin());
    QCOMPARE(felder.front()->accessibleName(), datumszeile(calendar::tageswerte(0, zielMon, zielJahr, zielAera)));
    QCOMPARE(static_cast<int>(felder.size()), calendar::monatslaenge(zielMon));
    // The buttons say where the calendar ends.
    const auto knopf = [blatt](const char* name) {
      const auto knoepfe = blatt->findChildren<QPushButton*>();
      return *std::find_if(knoepfe.begin(), knoepfe.end(),
                           [name](const QPushButton* k) { return k->accessibleName() == QString::fromUtf8(name); });
    };
    QCOMPARE(knopf("Voriger Monat")->isEnabled(), monat != QStringLiteral("Praios 9999 vor"));
    QCOMPARE(knopf("Nächster Monat")->isEnabled(), monat != QStringLiteral("Tage des Namenlosen 9999 nach"));
    QCOMPARE(knopf("Nächstes Jahr")->isEnabled(), !monat.endsWith(QStringLiteral("9999 nach")));
    QVERIFY(falle->meldungen().empty());
  }

  // The keyboard alone: Tab reaches the described day, the arrows walk the days and on
  // into the next or previous month, Home and End go to the month's first and last day.
  void tastatur() {
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const auto knoepfe = blatt->findChildren<QPushButton*>();
    const auto erster = std::find_if(knoepfe.begin(), knoepfe.end(),
                                     [](const QPushButton* k) { return k->accessibleName() == "Voriges Jahr"; });
    (*erster)->setFocus();
    int tabs = 0;
    while (qobject_cast<TTagesfeld*>(blatt->focusWidget()) == nullptr && tabs++ < 10) {
      QTest::keyClick(blatt->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(fokusName(blatt), QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall"));

    const QList<QPair<Qt::Key, QString>> gang{
        {Qt::Key_Right, "Erdtag, 29. Rahja 1033 nach Bosparans Fall"},
        {Qt::Key_Down, "Erdtag, 1. Praios 1034 nach Bosparans Fall"},
        {Qt::Key_Up, "Erdtag, 29. Rahja 1033 nach Bosparans Fall"},
        {Qt::Key_Home, "Erdtag, 1. Rahja 1033 nach Bosparans Fall"},
        {Qt::Key_Left, "Windstag, 30. Ingerimm 1033 nach Bosparans Fall"},
        {Qt::Key_Home, "Wassertag, 1. Ingerimm 1033 nach Bosparans Fall"},
        {Qt::Key_End, "Windstag, 30. Ingerimm 1033 nach Bosparans Fall"},
    };
    for (const auto& [taste, name] : gang) {
      QTest::keyClick(blatt->focusWidget(), taste);
      QCOMPARE(fokusName(blatt), name);
      QVERIFY(blatt->windowTitle().contains(name.section(' ', 2, 3)));
    }
    QVERIFY(falle->meldungen().empty());
    QCOMPARE(f->adatL->text().section('\r', 0, 0), QStringLiteral("Windstag, 28. Rahja 1033 nach Bosparans Fall"));
  }

  // A day chosen on the sheet is shown as the lower "Berechnen" shows it: the second row
  // set to the day, the description and the earthly date exactly as that button leaves
  // them. A single click only moves the focus.
  void tagWaehlen_data() {
    QTest::addColumn<QString>("weise");
    QTest::newRow("Doppelklick") << "Doppelklick";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Eingabetaste des Ziffernblocks") << "Ziffernblock";
    QTest::newRow("Leertaste") << "Leertaste";
    QTest::newRow("Aktion der Zugänglichkeit") << "Zugänglichkeit";
  }

  void tagWaehlen() {
    QFETCH(QString, weise);
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    TTagesfeld* ziel = feld(blatt, 3);
    QVERIFY(ziel);
    const QStringList vorher = f->zustand();
    QTest::mouseClick(ziel, Qt::LeftButton);
    QVERIFY(ziel->hasFocus());
    QCOMPARE(f->zustand(), vorher);
    if (weise == "Doppelklick") {
      QTest::mouseDClick(ziel, Qt::LeftButton);
    } else if (weise == "Enter") {
      QTest::keyClick(ziel, Qt::Key_Return);
    } else if (weise == "Ziffernblock") {
      QTest::keyClick(ziel, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (weise == "Leertaste") {
      QTest::keyClick(ziel, Qt::Key_Space);
    } else {
      QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ziel);
      QVERIFY(zugang);
      QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Praiostag, 3. Rahja 1033 nach Bosparans Fall"));
      QCOMPARE(zugang->text(QAccessible::Description), QStringLiteral("Feiertag: Fest der Freuden\nMadaphase: Rad"));
      QVERIFY(zugang->actionInterface());
      QVERIFY(zugang->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
      zugang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    const QString beschreibung = QStringLiteral(
        "Praiostag, 3. Rahja 1033 nach Bosparans Fall\r\nFest der Freuden\r\n(Ucuri, Levthan, Simia, Rad)");
    const QStringList gewaehlt{"29.11.2010", beschreibung, "3.", "Rahja", "1033", "nach"};
    QTRY_COMPARE(f->zustand(), gewaehlt);
    QCOMPARE(gezeigtesFeld(blatt), ziel);
    QVERIFY(falle->meldungen().empty());
  }

  // Days whose lower "Berechnen" ends otherwise: no earthly date, or one past 9999. The
  // main window is then what that button makes of the day, typed into the second row.
  void tagWaehlenWieUnten_data() {
    QTest::addColumn<int>("tagPos");
    QTest::addColumn<int>("mon");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<Aera>("aera");
    QTest::addColumn<int>("tag");
    QTest::newRow("dritter Namenloser Tag") << 0 << 12 << 1031 << Aera::nach << 3;
    QTest::newRow("ohne irdisches Datum") << 0 << 0 << 978 << Aera::vor << 1;
    QTest::newRow("irdisch nach 9999") << 0 << 11 << 9999 << Aera::nach << 30;
    QTest::newRow("1. Praios 1 nach") << 0 << 0 << 1 << Aera::nach << 1;
  }

  void tagWaehlenWieUnten() {
    QFETCH(int, tagPos);
    QFETCH(int, mon);
    QFETCH(int, jahr);
    QFETCH(Aera, aera);
    QFETCH(int, tag);
    QVERIFY(zeigen());
    beschreiben(tagPos, mon, jahr, aera);
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    falle->vergessen();
    QTest::keyClick(feld(blatt, tag), Qt::Key_Return);
    const QStringList gewaehlt = f->zustand();
    const auto meldungen = falle->meldungen();

    // The same day through the second row and its button, from another day.
    falle->vergessen();
    eintippen(f->idatE, QStringLiteral("24.12.2010"));
    klicken(f->berechnenB);
    eintippen(f->tagCB, QString::number(tag) + '.');
    eintippen(f->monCB, alsQString(calendar::monatsliste.at(mon)));
    eintippen(f->jahrE, QString::number(jahr));
    eintippen(f->vorCB, alsQString(calendar::aeraWort(aera)));
    klicken(f->berechnen2B);
    QCOMPARE(gewaehlt, f->zustand());
    QCOMPARE(meldungen.size(), falle->meldungen().size());
    for (std::size_t i = 0; i < meldungen.size(); ++i) {
      QCOMPARE(meldungen[i].text, falle->meldungen()[i].text);
    }
    if (tag == 3) {
      QCOMPARE(gewaehlt.at(0), QStringLiteral("28.12.2008"));
    }
  }

  // A new description moves the sheet to its day, whichever action made it, also after
  // the sheet was paged away.
  void folgtDemHauptfenster() {
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const auto gezeigtName = [blatt] {
      const TTagesfeld* feld = gezeigtesFeld(blatt);
      return feld != nullptr ? feld->accessibleName() : QString();
    };
    klicken(f->plusB);
    QCOMPARE(gezeigtName(), QStringLiteral("Erdtag, 29. Rahja 1033 nach Bosparans Fall"));
    QCOMPARE(blatt->windowTitle(), titel("Rahja 1033 nach"));

    bedienen(blatt, {"Ctrl+PgDown"});
    QVERIFY(gezeigtesFeld(blatt) == nullptr);
    eintippen(f->idatE, QStringLiteral("31.12.2007"));
    klicken(f->plusB);
    QCOMPARE(blatt->windowTitle(), titel("Praios 1031 nach"));
    QCOMPARE(gezeigtName(), QStringLiteral("Feuertag, 1. Praios 1031 nach Bosparans Fall"));
    klicken(f->minusB);
    QCOMPARE(blatt->windowTitle(), titel("Tage des Namenlosen 1030 nach"));
    QCOMPARE(static_cast<int>(blatt->tagesfelder().size()), 5);

    eintippen(f->tagCB, QStringLiteral("3."));
    eintippen(f->monCB, QStringLiteral("Efferd"));
    eintippen(f->jahrE, QStringLiteral("100"));
    eintippen(f->vorCB, QStringLiteral("vor"));
    klicken(f->berechnen2B);
    QCOMPARE(blatt->windowTitle(), titel("Efferd 100 vor"));
    QCOMPARE(gezeigtName(), datumszeile(calendar::tageswerte(2, 2, 100, Aera::vor)));
    QVERIFY(blatt->isVisible());
  }

  // Today is framed, on the sheet of today's month only.
  void heuteMarkiert() {
    f->hauptF.show();
    QVERIFY(QTest::qWaitForWindowActive(&f->hauptF));
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const calendar::Tagesnummer heute = calendar::tagesnummer(platform::heute());
    const auto felder = blatt->tagesfelder();
    QCOMPARE(std::count_if(felder.begin(), felder.end(), [](const TTagesfeld* feld) { return feld->heute(); }), 1);
    const auto heutig =
        std::find_if(felder.begin(), felder.end(), [](const TTagesfeld* feld) { return feld->heute(); });
    QCOMPARE((*heutig)->nummer(), heute);
    QVERIFY((*heutig)->accessibleDescription().endsWith(QStringLiteral("\nHeute")));
    bedienen(blatt, {"Ctrl+PgUp"});
    const auto vorJahr = blatt->tagesfelder();
    QVERIFY(std::none_of(vorJahr.begin(), vorJahr.end(), [](const TTagesfeld* feld) { return feld->heute(); }));
  }

  // The year on one landscape page, in PDF.
  void jahrAufEinerSeite_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<Aera>("aera");
    QTest::newRow("1033 nach") << 1033 << Aera::nach;
    QTest::newRow("9999 vor, ohne irdisches Datum") << 9999 << Aera::vor;
  }

  void jahrAufEinerSeite() {
    QFETCH(int, jahr);
    QFETCH(Aera, aera);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("jahr.pdf"));
    {
      QPdfWriter pdf(pfad);
      druck::jahrMalen(pdf, calendar::jahresblatt(jahr, aera));
    }
    QCOMPARE(seitenImPdf(pfad), 1);
    const QSizeF groesse = seitengroesse(pfad);
    QVERIFY2(groesse.width() > groesse.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(groesse.width()).arg(groesse.height())));
  }

  // Ctrl+P: Qt's print dialog for the described day's year, set to landscape, from the
  // print module the program loads; confirmed with a PDF file as the printer, it writes the
  // one page.
  void druckdialog() {
    QVERIFY(zeigen());
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("gedruckt.pdf"));
    const Druckauftrag auftrag =
        druckdialogBei([this] { QTest::keyClick(f->idatE, Qt::Key_P, Qt::ControlModifier); }, pfad);
    QCOMPARE(auftrag.dokument, QStringLiteral("Jahr 1033 nach Bosparans Fall"));
    QVERIFY(auftrag.quer);
    QCOMPARE(seitenImPdf(pfad), 1);
    QVERIFY(QPluginLoader(QStringLiteral(ZORVEK_DRUCKMODUL)).isLoaded());  // the program's module, not a copy
    QVERIFY(f->hauptF.offenesMonatsblatt() == nullptr);
    QVERIFY(falle->meldungen().empty());
  }

  // A print module that is missing, is no module or comes from another build: printing
  // says so, naming the file, and loads nothing of it; the window goes on as before, and
  // prints once the program's own module is there.
  void druckmodulFehltOderFremd_data() {
    QTest::addColumn<QString>("datei");      // relative: in a folder of the test's own
    QTest::addColumn<QByteArray>("inhalt");  // written into it, where given
    QTest::addColumn<QString>("grund");
    QTest::newRow("fehlt") << QStringLiteral("druck.so") << QByteArray() << QStringLiteral("fehlt.");
    QTest::newRow("kein Modul") << QStringLiteral("druck.so") << QByteArray("kein Modul\n")
                                << QStringLiteral("ist kein Modul dieses Programms.");
    QTest::newRow("andere Fassung") << QStringLiteral(ZORVEK_FREMDES_DRUCKMODUL) << QByteArray()
                                    << QStringLiteral("gehört zu einer anderen Fassung des Programms.");
  }

  void druckmodulFehltOderFremd() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);
    QVERIFY(zeigen());
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    if (QDir::isRelativePath(datei)) {
      datei = ordner.filePath(datei);
    }
    if (!inhalt.isEmpty()) {
      QFile geschrieben(datei);
      QVERIFY(geschrieben.open(QIODevice::WriteOnly) && geschrieben.write(inhalt) == inhalt.size());
    }
    druck::druckmodulVorgeben(datei);
    const auto zurueck = qScopeGuard([] { druck::druckmodulVorgeben(QStringLiteral(ZORVEK_DRUCKMODUL)); });
    const QStringList vorher = f->zustand();
    const Druckauftrag auftrag = druckdialogBei([this] { QTest::keyClick(f->idatE, Qt::Key_P, Qt::ControlModifier); });
    QVERIFY(auftrag.dokument.isEmpty());
    QCOMPARE(falle->meldungen().size(), std::size_t{1});
    QCOMPARE(falle->meldungen().front().art, platform::ui::Meldungsart::Fehler);
    QCOMPARE(falle->meldungen().front().text,
             QStringLiteral("Das Jahr kann nicht gedruckt werden: das Druckmodul %1 %2").arg(datei, grund));
    QVERIFY(!QPluginLoader(datei).isLoaded());
    QCOMPARE(f->zustand(), vorher);

    druck::druckmodulVorgeben(QStringLiteral(ZORVEK_DRUCKMODUL));
    const QString pdf = ordner.filePath(QStringLiteral("gedruckt.pdf"));
    QCOMPARE(druckdialogBei([this] { QTest::keyClick(f->idatE, Qt::Key_P, Qt::ControlModifier); }, pdf).dokument,
             QStringLiteral("Jahr 1033 nach Bosparans Fall"));
    QCOMPARE(seitenImPdf(pdf), 1);
    QCOMPARE(falle->meldungen().size(), std::size_t{1});
  }

  // While the sheet is open, Ctrl+P prints the year it shows, pressed in the sheet or in
  // the main window; once it is closed, the described day's year again.
  void druckenWasDasBlattZeigt_data() {
    QTest::addColumn<QString>("wo");
    QTest::addColumn<QString>("jahr");
    QTest::newRow("im Blatt") << "Blatt"
                              << "Jahr 1034 nach Bosparans Fall";
    QTest::newRow("im Hauptfenster") << "Hauptfenster"
                                     << "Jahr 1034 nach Bosparans Fall";
    QTest::newRow("Blatt geschlossen") << "geschlossen"
                                       << "Jahr 1033 nach Bosparans Fall";
  }

  void druckenWasDasBlattZeigt() {
    QFETCH(QString, wo);
    QFETCH(QString, jahr);
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    bedienen(blatt, {"Ctrl+PgDown"});
    QCOMPARE(blatt->windowTitle(), titel("Rahja 1034 nach"));
    QWidget* ziel = blatt->focusWidget();
    if (wo != "Blatt") {
      if (wo == "geschlossen") {
        blatt->close();
      }
      f->hauptF.activateWindow();
      QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &f->hauptF; }));
      ziel = f->idatE;
    }
    const Druckauftrag auftrag = druckdialogBei([ziel] { QTest::keyClick(ziel, Qt::Key_P, Qt::ControlModifier); });
    QCOMPARE(auftrag.dokument, jahr);
    QVERIFY(falle->meldungen().empty());
  }

  // In print, a sign stands one space after its day's number and apart from the next
  // number: "24 ○  25", each day a phase begins on once, as the year has them.
  void phasenzeichenMitAbstand() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("jahr.pdf"));
    const calendar::Jahresblatt jahr = calendar::jahresblatt(1033, Aera::nach);
    {
      QPdfWriter pdf(pfad);
      druck::jahrMalen(pdf, jahr);
    }
    const QString text = blatthilfen::pdfText(pfad);
    QVERIFY2(!text.isEmpty(), "pdftotext (poppler-utils) reads the page");
    static const QRegularExpression beruehrt(QStringLiteral("\\d[○◑●◐]|[○◑●◐]\\d"));
    const auto treffer = beruehrt.match(text);
    QVERIFY2(!treffer.hasMatch(), qPrintable(QStringLiteral("„%1“ in\n%2").arg(treffer.captured(), text)));
    QStringList gedruckt;
    static const QRegularExpression paar(QStringLiteral("(?<!\\d)(\\d{1,2}) ([○◑●◐])"));
    for (auto it = paar.globalMatch(text); it.hasNext();) {
      gedruckt << it.next().captured();
    }
    QStringList erwartet;
    for (const calendar::Monatsblatt& monat : jahr.monate) {
      for (const calendar::Kalendertag& tag : monat.tage) {
        if (tag.phasenbeginn) {
          erwartet << QStringLiteral("%1 %2")
                          .arg(tag.tag.tag)
                          .arg(alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)));
        }
      }
    }
    gedruckt.sort();
    erwartet.sort();
    QCOMPARE(gedruckt, erwartet);
  }

  // The sheet opens within the screen's free area, beside the main window where there is
  // room and never over all of it; it can be resized, and its grid fills it.
  void blattPasstAufDenSchirm() {
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const QRect frei = blatt->screen()->availableGeometry();
    const QRect haupt = f->hauptF.frameGeometry();
    const QRect aussen = blatt->frameGeometry();
    const QString lage =
        QStringLiteral("Blatt %1, frei %2, Hauptfenster %3").arg(alsText(aussen), alsText(frei), alsText(haupt));
    QVERIFY2(frei.contains(aussen), qPrintable(lage));
    QVERIFY2(aussen.topLeft() != haupt.topLeft() && !aussen.contains(haupt), qPrintable(lage));
    QVERIFY2(blatt->minimumSize() != blatt->maximumSize(), "resizable");

    const QSize groesse = blatt->size();
    const QSize zelle = blatt->tagesfelder().front()->size();
    const QSize mehr(7 * 10, 6 * 10);
    blatt->resize(groesse + mehr);
    QTRY_COMPARE(blatt->size(), groesse + mehr);
    for (const TTagesfeld* feld : blatt->tagesfelder()) {
      QVERIFY(feld->width() >= zelle.width() + 10 - 1);
      QVERIFY(feld->height() >= zelle.height() + 10 - 1);
    }
  }

  // Paged through a year and into the Nameless Days, the sheet keeps its size and place.
  void blattBehaeltSeineGroesse() {
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const QRect aussen = blatt->frameGeometry();
    for (int monat = 0; monat < 14; ++monat) {
      bedienen(blatt, {"PgDown"});
      QCoreApplication::sendPostedEvents();
      QCOMPARE(blatt->frameGeometry(), aussen);
    }
  }

  // At the size the sheet opens at, every cell shows all of its holidays, wrapped inside
  // it: 1 Praios its "Sommersonnenwende", 1 Travia all of "Tag der Heimkehr, Fest der
  // eingebrachten Früchte". Made as small as it goes, a cell cuts with "…", and its
  // description still holds the whole text.
  void zellenZeigenIhrenText() {
    QVERIFY(zeigen());
    beschreiben(0, 0, 1033, Aera::nach);
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    int mitText = 0;
    for (int monat = 0; monat < 13; ++monat) {
      for (const TTagesfeld* feld : blatt->tagesfelder()) {
        mitText += feld->zeilen().isEmpty() ? 0 : 1;
        QCOMPARE(feld->sichtbareZeilen().join(' '), feld->zeilen().join(' '));
      }
      bedienen(blatt, {"PgDown"});
    }
    QVERIFY(mitText >= 40);

    beschreiben(0, 3, 1033, Aera::nach);
    blatt->resize(blatt->minimumSizeHint());
    QTRY_COMPARE(blatt->size(), blatt->minimumSize());
    const TTagesfeld* travia = gezeigtesFeld(blatt);
    QVERIFY(travia);
    const QString ganz = QStringLiteral("Tag der Heimkehr, Fest der eingebrachten Früchte");
    QCOMPARE(travia->zeilen(), QStringList{ganz});
    const QStringList sichtbar = travia->sichtbareZeilen();
    QVERIFY2(!sichtbar.isEmpty() && sichtbar.last().endsWith(QStringLiteral("…")), qPrintable(sichtbar.join('|')));
    QVERIFY(ganz.startsWith(sichtbar.join(' ').chopped(1)));
    QVERIFY(travia->accessibleDescription().startsWith("Feiertag: " + ganz + '\n'));
  }

  // The sheet opens giving every cell room for four lines of its text, where the screen has
  // the room (else it takes all the height there is): four entries a day stand whole in
  // every cell. A month of five weeks and the Nameless Days share the grid's height among
  // their own weeks: no empty rows beneath them, and taller cells.
  void vierZeilenJeZelle() {
    QVERIFY(
        probe->kampagneSchreiben("Windstag: Eins\nWindstag: Zwei\nWindstag: Drei\nWindstag: Vier\n"
                                 "jeden 3.: Eins\njeden 3.: Zwei\njeden 3.: Drei\njeden 3.: Vier\n"));
    QVERIFY(zeigen());
    const int sechs = sechsWochenIn(1033);
    QVERIFY(sechs >= 0);
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const QRect frei = blatt->screen()->availableGeometry();
    const bool hoehenHalber = blatt->frameGeometry().height() >= frei.height();
    const QStringList vier{"Eins", "Zwei", "Drei", "Vier"};
    const auto* gitter = blatt->tagesfelder().front()->parentWidget();
    for (const int mon : {sechs, 11, calendar::namenloserMonat}) {  // six weeks, five (Rahja), one
      beschreiben(0, mon, 1033, Aera::nach);
      const auto felder = blatt->tagesfelder();
      const int wochen = static_cast<int>(blatt->blatt().wochen.size());
      int unten = 0;
      for (const TTagesfeld* t : felder) {
        unten = std::max(unten, t->geometry().bottom());
        if (t->zeilen() == vier && !hoehenHalber) {
          QCOMPARE(t->sichtbareZeilen(), vier);
        }
      }
      QVERIFY2(gitter->height() - 1 - unten < wochen, qPrintable(QStringLiteral("%1: %2 px leer unter den Tagen")
                                                                     .arg(blatt->windowTitle())
                                                                     .arg(gitter->height() - 1 - unten)));
    }
  }

  // At 1x and 1.5x, no line of a cell loses its descenders: the ink of an event's line
  // reaches as far down as the same text drawn free.
  void unterlaengenGanz() {
    const QString text = QStringLiteral("Jagd gegen Pyjq");
    QVERIFY(probe->kampagneSchreiben("10. Rahja: " + text.toUtf8() + "\n"));
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    TTagesfeld* zehn = feld(blatt, 10);
    QVERIFY(zehn && !zehn->gezeigt() && !zehn->hasFocus() && !zehn->heute());
    QCOMPARE(zehn->sichtbareZeilen(), QStringList{text});
    const auto gemalt = blatthilfen::tintenbaender(blatthilfen::gemalt(zehn));
    QVERIFY(gemalt.size() >= 2);  // its number, its line
    const auto frei =
        blatthilfen::tintenbaender(blatthilfen::freiGemalt(text, blatt::textSchrift(zehn->font()), *zehn));
    QCOMPARE(frei.size(), std::size_t{1});
    QCOMPARE(gemalt.back().hoehe(), frei.front().hoehe());
  }

  // The title shows uncut at the size the sheet opens at, the Nameless Days' too: whole, or
  // where the screen is narrow in its short form.
  void titelUngekuerzt() {
    QVERIFY(zeigen());
    beschreiben(0, calendar::namenloserMonat, 1040, Aera::nach);
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const QString titel = QStringLiteral("Tage des Namenlosen 1040 nach Bosparans Fall");
    QLabel* kopf = nullptr;
    for (QLabel* l : blatt->findChildren<QLabel*>()) {
      kopf = l->accessibleName() == titel ? l : kopf;
    }
    QVERIFY(kopf);
    const QStringList uncut{titel, QStringLiteral("Tage des Namenlosen 1040 BF")};
    QVERIFY2(uncut.contains(kopf->text()), qPrintable(kopf->text()));
  }

  // Places the month shown has no day in keep nothing of an earlier month for screen
  // readers: no name, no description.
  void leerePlaetzeOhneNamen() {
    QVERIFY(zeigen());
    const int sechs = sechsWochenIn(1033);
    QVERIFY(sechs >= 0);
    beschreiben(0, sechs, 1033, Aera::nach);  // every place but six used
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    beschreiben(0, calendar::namenloserMonat, 1033, Aera::nach);
    QCOMPARE(static_cast<int>(blatt->tagesfelder().size()), 5);
    QAccessibleInterface* gitter = QAccessible::queryAccessibleInterface(blatt->tagesfelder().front()->parentWidget());
    QVERIFY(gitter);
    QStringList gefunden;
    for (int i = 0; i < gitter->childCount(); ++i) {
      const QAccessibleInterface* kind = gitter->child(i);
      if (kind->role() == QAccessible::Button && !kind->state().invisible) {
        gefunden << kind->text(QAccessible::Name);
      } else if (!kind->text(QAccessible::Name).isEmpty() || !kind->text(QAccessible::Description).isEmpty()) {
        if (kind->role() == QAccessible::Button) {
          gefunden << QStringLiteral("verborgen: ") + kind->text(QAccessible::Name);
        }
      }
    }
    QStringList erwartet;
    for (const TTagesfeld* t : blatt->tagesfelder()) {
      erwartet << t->accessibleName();
    }
    QCOMPARE(gefunden, erwartet);
  }

  // A size the user gives the sheet is kept for the next start, within the screen.
  void blattMerktSeineGroesse() {
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const QSize anfangs = blatt->size();
    const QSize gegeben = anfangs - QSize(40, 30);
    blatt->resize(gegeben);
    QTRY_COMPARE(blatt->size(), gegeben);
    QTest::keyClick(blatt->focusWidget(), Qt::Key_Escape);
    QVERIFY(!blatt->isVisible());

    probe->neuesFenster();
    f = &probe->fenster();
    QVERIFY(zeigen());
    blatt = strgM();
    QVERIFY(blatt);
    QCOMPARE(blatt->size(), gegeben);

    // Larger than the screen, it opens within it.
    blatt->resize(blatt->screen()->availableGeometry().size() * 2);
    probe->neuesFenster();  // the program ends with the sheet open
    f = &probe->fenster();
    QVERIFY(zeigen());
    blatt = strgM();
    QVERIFY(blatt);
    QVERIFY(blatt->screen()->availableGeometry().contains(blatt->frameGeometry()));
    QVERIFY(blatt->size().width() > gegeben.width());
  }

  // The description's menu, opened a second time, is the one a screen reader knows: its
  // entries belong to it and announce themselves (the bridge drops the focus of an entry
  // whose menu is gone).
  void kontextmenueZweimal() {
    QVERIFY(zeigen());
    const auto oeffnen = [this]() -> QMenu* {
      QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(2, 2), f->adatL->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(f->adatL, &klick);
      if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; })) {
        return nullptr;
      }
      return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    for (int mal = 1; mal <= 3; ++mal) {
      QMenu* menue = oeffnen();
      QVERIFY(menue);
      QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(menue);
      QVERIFY(zugang);
      QCOMPARE(zugang->childCount(), 3);
      for (int i = 0; i < zugang->childCount(); ++i) {
        menue->setActiveAction(menue->actions().at(i));
        QAccessibleInterface* eintrag = zugang->child(i);
        QVERIFY2(eintrag != nullptr && eintrag->isValid(),
                 qPrintable(QStringLiteral("Mal %1, Eintrag %2").arg(mal).arg(i)));
        QVERIFY(eintrag->parent() != nullptr && eintrag->parent()->object() == menue);
        QCOMPARE(eintrag->text(QAccessible::Name), menue->actions().at(i)->text());
        QVERIFY(eintrag->state().focused);
      }
      QTest::keyClick(menue, Qt::Key_Escape);
      QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // Paging by keys moves the focus once, from day to day: never through a button on the
  // way (a screen reader would announce both).
  void blaetternMitEinemFokuswechsel_data() {
    QTest::addColumn<QString>("taste");
    QTest::addColumn<int>("tagPos");
    QTest::addColumn<int>("mon");
    QTest::addColumn<int>("jahr");
    QTest::newRow("Bild ab") << "PgDown" << 0 << 12 << 1033;
    QTest::newRow("Bild auf") << "PgUp" << 0 << 10 << 1033;
    QTest::newRow("Strg+Bild ab") << "Ctrl+PgDown" << 0 << 11 << 1034;
    QTest::newRow("Strg+Bild auf") << "Ctrl+PgUp" << 0 << 11 << 1032;
    QTest::newRow("Pfeil abwärts in den nächsten Monat") << "Down" << 4 << 12 << 1033;
    QTest::newRow("Pfeil rechts in den nächsten Monat") << "Right,Right,Right" << 0 << 12 << 1033;
  }

  void blaetternMitEinemFokuswechsel() {
    QFETCH(QString, taste);
    QFETCH(int, tagPos);
    QFETCH(int, mon);
    QFETCH(int, jahr);
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    QVERIFY(qobject_cast<TTagesfeld*>(blatt->focusWidget()) != nullptr);
    const QStringList schritte = taste.split(',');
    bedienen(blatt, schritte.mid(0, schritte.size() - 1));
    QStringList wechsel;  // where the focus went, in turn
    const auto verbindung = QObject::connect(qApp, &QApplication::focusChanged, [&wechsel](QWidget*, QWidget* neu) {
      wechsel << (neu == nullptr ? QStringLiteral("(nichts)")
                  : qobject_cast<TTagesfeld*>(neu) != nullptr
                      ? neu->accessibleName()
                      : QStringLiteral("Knopf „%1“").arg(neu->accessibleName()));
    });
    bedienen(blatt, {schritte.last()});
    QObject::disconnect(verbindung);
    const QString ziel = datumszeile(calendar::tageswerte(tagPos, mon, jahr, Aera::nach));
    QCOMPARE(wechsel, QStringList{ziel});
    QCOMPARE(fokusName(blatt), ziel);
  }

  // Enter presses a paging button as Space does.
  void enterAufDenKnoepfen_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("monat");
    QTest::newRow("Nächster Monat, Eingabetaste")
        << "Nächster Monat" << int(Qt::Key_Return) << "Tage des Namenlosen 1033 nach";
    QTest::newRow("Voriger Monat, Ziffernblock") << "Voriger Monat" << int(Qt::Key_Enter) << "Ingerimm 1033 nach";
    QTest::newRow("Nächstes Jahr") << "Nächstes Jahr" << int(Qt::Key_Return) << "Rahja 1034 nach";
    QTest::newRow("Voriges Jahr") << "Voriges Jahr" << int(Qt::Key_Return) << "Rahja 1032 nach";
  }

  void enterAufDenKnoepfen() {
    QFETCH(QString, knopf);
    QFETCH(int, taste);
    QFETCH(QString, monat);
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const auto knoepfe = blatt->findChildren<QPushButton*>();
    const auto gefunden = std::find_if(knoepfe.begin(), knoepfe.end(),
                                       [&knopf](const QPushButton* k) { return k->accessibleName() == knopf; });
    QVERIFY(gefunden != knoepfe.end());
    (*gefunden)->setFocus();
    QTest::keyClick(*gefunden, static_cast<Qt::Key>(taste),
                    taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(blatt->windowTitle(), titel(monat));
    QVERIFY((*gefunden)->hasFocus());
  }

  // Escape closes the sheet, wherever its focus is; Ctrl+M brings it back where it was.
  void escapeSchliesst_data() {
    QTest::addColumn<bool>("aufKnopf");
    QTest::newRow("auf einem Tag") << false;
    QTest::newRow("auf einem Knopf") << true;
  }

  void escapeSchliesst() {
    QFETCH(bool, aufKnopf);
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    if (aufKnopf) {
      blatt->findChildren<QPushButton*>().front()->setFocus();
    }
    const QRect lage = blatt->geometry();
    QTest::keyClick(blatt->focusWidget(), Qt::Key_Escape);
    QVERIFY(!blatt->isVisible());
    QCOMPARE(strgM(), blatt);
    QCOMPARE(blatt->geometry(), lage);
  }

  // The described day is selected for screen readers, it alone, and the selection follows
  // the description.
  void beschriebenerTagIstAusgewaehlt() {
    QVERIFY(zeigen());
    TMonatsblatt* blatt = strgM();
    QVERIFY(blatt);
    const auto ausgewaehlt = [blatt] {
      QStringList namen;
      for (TTagesfeld* feld : blatt->tagesfelder()) {
        const QAccessible::State zustand = QAccessible::queryAccessibleInterface(feld)->state();
        if (zustand.selected) {
          namen << feld->accessibleName();
        }
        if (!zustand.selectable) {
          namen << QStringLiteral("nicht wählbar: ") + feld->accessibleName();
        }
      }
      return namen;
    };
    QCOMPARE(ausgewaehlt(), QStringList{"Windstag, 28. Rahja 1033 nach Bosparans Fall"});
    QTest::keyClick(feld(blatt, 3), Qt::Key_Return);
    QCOMPARE(ausgewaehlt(), QStringList{"Praiostag, 3. Rahja 1033 nach Bosparans Fall"});
    bedienen(blatt, {"PgDown"});
    QCOMPARE(ausgewaehlt(), QStringList());
  }
};

int main(int argc, char** argv) {
  const QApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  druck::druckmodulVorgeben(QStringLiteral(ZORVEK_DRUCKMODUL));  // the module built beside the program
  MonatsblattTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "monatsblatt_test.moc"
