// The monkey: a seeded random run of user actions on the real window. After every action
// it checks what the window shows against the calendar, reckoned here on its own, and the
// messages against the texts the window must show. It stops at the first difference and
// prints the seed, so that the run can be replayed.
//
//   window_monkey [ACTIONS] [SEED]    (or ZORVEK_MONKEY_ACTIONS, ZORVEK_MONKEY_SEED)

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "affentexte.hpp"
#include "bedienung.hpp"
#include "calendar/kalender.hpp"
#include "calendar/tabellen.hpp"
#include "erwartung.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/monatsblatt.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/meldungen.hpp"
#include "wachhund.hpp"

namespace {

using namespace affe;  // NOLINT(google-build-using-namespace): the monkey's own pieces
using platform::ui::Meldung;
using platform::ui::Meldungsart;

// Used when neither the command line nor the environment gives a number.
constexpr std::uint64_t standardAktionen = 20'000;
constexpr auto haengtNach = std::chrono::seconds(60);  // one action taking longer is a hang
// The share of messages shown in the real box; laying out a long text there takes long.
constexpr double anteilEchterFenster = 0.1;
constexpr double anteilEchterFensterLang = 0.02;  // for a message of more than 1000 characters
constexpr std::size_t gedaechtnis = 25;           // actions shown when one fails

// ---------------------------------------------------------------- the report

// A text for the report: quoted, control and invisible characters escaped, long ones cut.
std::string zeigbar(const QString& text) {
  // Counts UTF-16 units of the text before escaping, so the printed form can be longer than 70
  // characters.
  constexpr qsizetype hoechstens = 70;
  QString aus = QStringLiteral("\"");
  for (qsizetype i = 0; i < std::min(text.size(), hoechstens); ++i) {
    const QChar c = text.at(i);
    // Escaped so that the closing quote of the report stays unambiguous.
    if (c == '\\' || c == '"') {
      aus += '\\';
      // Half of a surrogate pair is not printable by itself; letting both halves through keeps
      // characters such as emoji whole.
      aus += c;
    } else if (c.isPrint() || c.isSurrogate()) {
      aus += c;
    } else {
      aus += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
  }
  aus += '"';
  if (text.size() > hoechstens) {
    aus += QStringLiteral("... (%1 characters)").arg(text.size());
  }
  return aus.toStdString();
}

// The state holds one text per column, in the order of spaltenNamen.
std::string zeigbar(const QStringList& zustand) {
  std::string aus;
  for (qsizetype s = 0; s < zustand.size(); ++s) {
    aus += std::string(s == 0 ? "" : "  ") + spaltenNamen.at(s) + ' ' + zeigbar(zustand[s]);
  }
  return aus;
}

// ---------------------------------------------------------------- Qt's own warnings

// The offscreen platform warns at every box and list it shows ("does not support raise()"):
// counted here and listed once in the summary instead of filling the log.
std::map<QString, int>& qtWarnungen() {
  // Qt takes a plain function as its message handler, which can carry no state, so the counts live
  // in a static.
  static std::map<QString, int> warnungen;
  return warnungen;
}

// The counts are printed only in the summary, so after a failed run they do not appear.
void qtMeldung(QtMsgType art, const QMessageLogContext& /*ort*/, const QString& text) {
  if (art == QtFatalMsg) {
    std::cerr << "monkey: Qt fatal: " << text.toStdString() << std::endl;
    std::abort();
  }
  ++qtWarnungen()[text];
}

// ---------------------------------------------------------------- the monkey

struct Wirkung {
  Art art = Art::Bearbeiten;
  int spalte = keine;  // the control edited
};

struct Lauf {
  std::uint64_t aktionen = standardAktionen;
  std::uint64_t saat = 0;
  std::string wiederholung;  // the command that replays the run
};

// Each turn goes through einmal: it notes the state of the window, runs one action and hands both
// to pruefen. The actions draw their choices from z_, also the way a real message box is closed,
// so adding, removing or reordering a draw changes what an existing seed replays.
class Affe {
 public:
  explicit Affe(const Lauf& lauf) : lauf_(lauf), z_(lauf.saat), texte_(z_), wachhund_(haengtNach, lauf.wiederholung) {
    // Typing a month passes through every text on the way: the day falls back to "5." as
    // soon as one of them names the Nameless Days.
    QObject::connect(f_.monCB->lineEdit(), &QLineEdit::textChanged, f_.monCB, [this](const QString& monat) {
      // Stays set once it is true, since a later letter may already have changed the text again;
      // einmal sets it anew for each action.
      namenlosGesehen_ = namenlosGesehen_ || monate().indexOf(monat) == calendar::namenloserMonat;
    });
  }

  bool laufen();

 private:
  Lauf lauf_;
  // Has to be declared before texte_, which is constructed from it.
  Zufall z_;
  Texte texte_;
  Wachhund wachhund_;
  // Declared before the window, so it exists while the window is built and still exists while the
  // window is destroyed.
  bedienung::Meldungsfalle falle_{[this](const Meldung& m) { vielleichtEchtZeigen(m); }};
  bedienung::Fenster f_;

  std::uint64_t nummer_ = 0;
  // Kept for the failure report and, once checked, for the list of earlier actions.
  std::string aktion_;
  std::deque<std::string> letzte_;
  // Never cleared: pruefen fails as soon as it is set, and that ends the run.
  std::string befund_;  // a fault seen during the action: in the real box, a list, an exception
  std::map<std::string, std::uint64_t> ergebnisse_;
  std::uint64_t meldungenGesehen_ = 0;
  QStringList blattZeile_;  // the day last chosen on the month sheet, as the second row names it
  std::uint64_t echteFenster_ = 0;
  bool namenlosGesehen_ = false;  // monCB named the Nameless Days during the action

  // --- helpers

  QLineEdit* feldVon(Feld feld) const {
    // The lists are editable, so for them the text field inside is what takes the typing.
    switch (feld) {
      case Feld::idatE:
        return f_.idatE;
      case Feld::jahrE:
        return f_.jahrE;
      case Feld::tagCB:
        return f_.tagCB->lineEdit();
      case Feld::monCB:
        return f_.monCB->lineEdit();
      case Feld::vorCB:
        return f_.vorCB->lineEdit();
    }
    return nullptr;
  }

  // The result indexes the window's state as well as spaltenNamen.
  static int spalteVon(Feld feld) {
    switch (feld) {
      case Feld::idatE:
        return Idat;
      case Feld::jahrE:
        return Jahr;
      case Feld::tagCB:
        return Tag;
      case Feld::monCB:
        return Mon;
      case Feld::vorCB:
        return Vor;
    }
    return keine;
  }

  // The control itself: the field, or the list whose text field it is.
  QWidget* steuerelementVon(Feld feld) const {
    // The cast gives both branches a common type; a line edit and a combo box have none by
    // themselves.
    return feld == Feld::idatE || feld == Feld::jahrE ? static_cast<QWidget*>(feldVon(feld)) : listeVon(feld);
  }

  // Falls through to vorCB for other values, so it must not be asked for idatE or jahrE;
  // steuerelementVon sorts those out first.
  QComboBox* listeVon(Feld feld) const {
    return feld == Feld::tagCB ? f_.tagCB : feld == Feld::monCB ? f_.monCB : f_.vorCB;
  }

  Feld irgendeinFeld() { return z_.eines(alleFelder); }
  Feld irgendeineListe() { return z_.eines(std::array{Feld::tagCB, Feld::monCB, Feld::vorCB}); }

  static const char* name(Feld feld) { return spaltenNamen.at(static_cast<std::size_t>(spalteVon(feld))); }

  // To be called before the action touches the window: the watchdog then already holds the number
  // and the text of an action that hangs.
  void beschreiben(std::string was) {
    aktion_ = std::move(was);
    wachhund_.puls(nummer_, aktion_);
  }

  // Puts the cursor into the field as a click does, unless it is there already.
  void hinein(QLineEdit* feld) {
    // Now and then it clicks although the field has the focus, which moves the cursor to another
    // place in the text.
    if (!feld->hasFocus() || z_.chance(0.3)) {
      // Keeps the click off the outermost pixels, and on pixel 1 if the field is too narrow for
      // that.
      const QPoint wo(z_.zahl(1, std::max(1, feld->width() - 2)), feld->height() / 2);
      QTest::mouseClick(feld, Qt::LeftButton, {}, wo);
    }
  }

  // --- the actions

  Wirkung tippen() {
    // The field and the text are drawn first, then the way of typing: seven times in ten through
    // eintippen, otherwise at the place where a click or an earlier action left the cursor.
    const Feld feld = irgendeinFeld();
    const QString text = texte_.kurz(feld);
    if (z_.chance(0.7)) {
      beschreiben("types " + zeigbar(text) + " into " + name(feld));
      bedienung::eintippen(feldVon(feld), text);
    } else {
      beschreiben("types " + zeigbar(text) + " at the cursor in " + name(feld));
      hinein(feldVon(feld));
      bedienung::zeichenTippen(feldVon(feld), text);
    }
    return {Art::Bearbeiten, spalteVon(feld)};
  }

  Wirkung einfuegen() {
    const Feld feld = irgendeinFeld();
    // Long texts are rare here, about one paste in 25.
    const QString text = z_.chance(0.04) ? texte_.lang(feld) : texte_.kurz(feld);
    const bool alles = z_.chance(0.6);
    beschreiben("pastes " + zeigbar(text) + (alles ? " over all of " : " at the cursor in ") + name(feld));
    hinein(feldVon(feld));
    // With the whole text selected, the paste replaces it instead of adding to it.
    if (alles) {
      QTest::keyClick(feldVon(feld), Qt::Key_A, Qt::ControlModifier);
    }
    bedienung::einfuegen(feldVon(feld), text);
    return {Art::Bearbeiten, spalteVon(feld)};
  }

  Wirkung eingabemethode() {
    const Feld feld = irgendeinFeld();
    const QString text = z_.chance(0.02) ? texte_.lang(feld) : texte_.kurz(feld);
    beschreiben("commits " + zeigbar(text) + " through the input method into " + name(feld));
    hinein(feldVon(feld));
    // A committed text replaces the selection, so half of the time it takes the place of the old
    // text.
    if (z_.chance(0.5)) {
      QTest::keyClick(feldVon(feld), Qt::Key_A, Qt::ControlModifier);
    }
    QInputMethodEvent ereignis;
    ereignis.setCommitString(text);
    // Delivered directly and at once: the text arrives as a single event, without key presses.
    QApplication::sendEvent(feldVon(feld), &ereignis);
    return {Art::Bearbeiten, spalteVon(feld)};
  }

  // A screen reader or voice control sets the whole text, as AT-SPI's SetTextContents does.
  Wirkung zugangstext() {
    const Feld feld = irgendeinFeld();
    const QString text = texte_.kurz(feld);
    beschreiben("sets the text of " + std::string(name(feld)) + " to " + zeigbar(text) +
                " through the accessibility interface");
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feldVon(feld));
    // A missing interface is a finding, not a reason to crash: befund_ makes pruefen fail with
    // this text.
    if (zugang == nullptr || zugang->editableTextInterface() == nullptr || zugang->textInterface() == nullptr) {
      befund_ = std::string(name(feld)) + " offers no editable text to accessibility clients";
      return {};
    }
    // Replaces from 0 up to the present length, thus the whole text, whatever was selected.
    zugang->editableTextInterface()->replaceText(0, zugang->textInterface()->characterCount(), text);
    return {Art::Bearbeiten, spalteVon(feld)};
  }

  Wirkung bearbeitungstaste() {
    struct Taste {
      Qt::Key key = Qt::Key_unknown;
      Qt::KeyboardModifiers mod;
      const char* name = "";
    };
    // Several of these depend on earlier actions: undo and redo on the edits made so far, the
    // pasting keys on what the clipboard holds. Whatever they do, it counts as an edit of the
    // chosen field alone.
    static const std::array tasten{
        Taste{Qt::Key_Backspace, {}, "Backspace"},
        Taste{Qt::Key_Delete, {}, "Delete"},
        Taste{Qt::Key_Left, {}, "Left"},
        Taste{Qt::Key_Right, {}, "Right"},
        Taste{Qt::Key_Home, {}, "Home"},
        Taste{Qt::Key_End, {}, "End"},
        Taste{Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        Taste{Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        Taste{Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        Taste{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        Taste{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        Taste{Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
        Taste{Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        Taste{Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        Taste{Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        Taste{Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        Taste{Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    };
    const Feld feld = irgendeinFeld();
    const Taste& taste = z_.eines(tasten);
    beschreiben(std::string("presses ") + taste.name + " in " + name(feld));
    hinein(feldVon(feld));
    QTest::keyClick(feldVon(feld), taste.key, taste.mod);
    return {Art::Bearbeiten, spalteVon(feld)};
  }

  Wirkung auswaehlen() {
    const Feld feld = irgendeineListe();
    QComboBox* liste = listeVon(feld);
    // The last index is count - 1, so the list must not be empty; immer checks after each action
    // that the lists keep their size.
    const QString eintrag = liste->itemText(z_.zahl(0, liste->count() - 1));
    beschreiben("chooses " + zeigbar(eintrag) + " from the list of " + name(feld));
    if (!bedienung::auswaehlen(liste, eintrag)) {
      befund_ = "the drop-down list did not open or close";
    }
    return {Art::Bearbeiten, spalteVon(feld)};
  }

  Wirkung listentaste() {
    const Feld feld = irgendeineListe();
    QComboBox* liste = listeVon(feld);
    if (z_.chance(0.3)) {
      // Qt measures the wheel in eighths of a degree: 120 is 15 degrees, one notch of a common
      // mouse.
      const int richtung = z_.chance(0.5) ? 120 : -120;
      beschreiben(std::string("turns the mouse wheel ") + (richtung > 0 ? "up" : "down") + " over " + name(feld));
      const QPointF mitte(liste->width() / 2.0, liste->height() / 2.0);
      QWheelEvent rad(mitte, liste->mapToGlobal(mitte), QPoint(), QPoint(0, richtung), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
      QApplication::sendEvent(liste, &rad);
    } else {
      const auto taste = z_.eines(std::array{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown});
      beschreiben("presses " + QKeySequence(taste).toString().toStdString() + " in " + name(feld));
      hinein(liste->lineEdit());
      // Sent to the list itself, while the click before went into its text field.
      QTest::keyClick(liste, taste);
    }
    return {Art::Bearbeiten, spalteVon(feld)};
  }

  Wirkung listeAufUndZu() {
    const Feld feld = irgendeineListe();
    QComboBox* liste = listeVon(feld);
    beschreiben(std::string("opens the list of ") + name(feld) + " and closes it with Escape");
    // Opening and leaving the list chooses nothing, so the empty effect is returned and the check
    // treats it as an edit of no control.
    liste->showPopup();
    if (!QTest::qWaitForWindowExposed(liste->view()->window())) {
      befund_ = "the drop-down list did not open";
    }
    QTest::keyClick(liste->view(), Qt::Key_Escape);
    if (liste->view()->isVisible()) {
      befund_ = "the drop-down list did not close on Escape";
    }
    return {};
  }

  // A button together with the reckoning it starts; knopf and tasteAufFokus both take the pairing
  // from knoepfe.
  struct Knopf {
    QPushButton* knopf = nullptr;
    Art art = Art::Bearbeiten;
  };
  [[nodiscard]] std::array<Knopf, 4> knoepfe() const {
    return {Knopf{f_.berechnenB, Art::Berechnen}, Knopf{f_.plusB, Art::Plus}, Knopf{f_.minusB, Art::Minus},
            Knopf{f_.berechnen2B, Art::Berechnen2}};
  }

  Wirkung knopf() {
    // The weights follow the order of knoepfe: of 14 parts, berechnenB and berechnen2B get 4 each,
    // plusB and minusB 3 each.
    const Knopf k = knoepfe().at(z_.gewichtet({4, 3, 3, 4}));
    beschreiben("clicks " + k.knopf->objectName().toStdString());
    bedienung::klicken(k.knopf);
    return {k.art};
  }

  Wirkung enter() {
    const bool oben = z_.chance(0.5);
    QLineEdit* feld = oben ? f_.idatE : f_.jahrE;
    // Return and the Enter of the number pad are different keys in Qt and must have the same
    // effect.
    const auto taste = z_.chance(0.7) ? Qt::Key_Return : Qt::Key_Enter;
    beschreiben(std::string("presses ") + (taste == Qt::Key_Return ? "Return" : "Enter") + " in " +
                (oben ? "idatE" : "jahrE"));
    hinein(feld);
    QTest::keyClick(feld, taste);
    return {oben ? Art::Berechnen : Art::Berechnen2};
  }

  // Sent to the box's text field: the key passes on to the box, and must act once.
  Wirkung enterInListe() {
    const Feld feld = irgendeineListe();
    beschreiben(std::string("presses Return in ") + name(feld));
    hinein(feldVon(feld));
    QTest::keyClick(feldVon(feld), Qt::Key_Return);
    return {Art::Berechnen2};
  }

  // A key on whatever has the focus: Tab and Backtab move on, Space presses a button,
  // Return in a field or a box runs its row's action.
  Wirkung tasteAufFokus() {
    // Tab and Space stand twice in the list, so each of them comes up in two of seven cases.
    const auto taste = z_.eines(std::array{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Space,
                                           Qt::Key_Return, Qt::Key_Escape});
    QWidget* fokus = QApplication::focusWidget();
    // With no focus, or with the focus in another window such as the month sheet, the key goes to
    // the main window instead.
    if (fokus == nullptr || fokus->window() != &f_.hauptF) {
      fokus = &f_.hauptF;
    }
    beschreiben("presses " + QKeySequence(taste).toString().toStdString() + " on " + fokus->objectName().toStdString());
    Wirkung wirkung;  // a key elsewhere edits the control that has the focus, or nothing
    for (const Feld feld : alleFelder) {
      // The focus can be on a list or on the text field inside it; both mean the same column.
      if (fokus == feldVon(feld) || fokus == steuerelementVon(feld)) {
        wirkung = {Art::Bearbeiten, spalteVon(feld)};
      }
    }
    if (taste == Qt::Key_Return && wirkung.spalte != keine) {
      // In idatE the upper row reckons, in jahrE and the boxes the lower one.
      wirkung = {wirkung.spalte == Idat ? Art::Berechnen : Art::Berechnen2};
    }
    // The effect has to be settled before the key is sent, since the key may move the focus.
    for (const Knopf& k : knoepfe()) {
      if (taste == Qt::Key_Space && fokus == k.knopf) {
        wirkung = {k.art};
      }
    }
    QTest::keyClick(fokus, taste);
    return wirkung;
  }

  // A click where nothing is to be done: a label, the description, the window itself.
  Wirkung leerklick() {
    // The array type is spelled out because the widgets are of different classes.
    QWidget* wo = z_.eines(std::array<QWidget*, 5>{f_.Label1, f_.Label2, f_.Label3, f_.adatL, &f_.hauptF});
    beschreiben("clicks " + wo->objectName().toStdString());
    const QPoint stelle(z_.zahl(0, std::max(0, wo->width() - 1)), z_.zahl(0, std::max(0, wo->height() - 1)));
    QTest::mouseClick(wo, Qt::LeftButton, {}, stelle);
    return {};
  }

  // Ctrl+M, a few months paged, a day chosen by Enter, Space or a double click; the
  // main window active again afterwards, as for the other actions.
  Wirkung blattwahl() {
    beschreiben("presses Ctrl+M");
    // The offscreen platform leaves no window active after a real message box closed.
    f_.hauptF.activateWindow();
    // Waits while events are processed. A shortcut sent to an inactive window could be lost, so
    // giving up here is reported as a finding.
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &f_.hauptF; })) {
      befund_ = "the main window did not become active";
      return {};
    }
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus != nullptr ? fokus : &f_.hauptF, Qt::Key_M, Qt::ControlModifier);
    auto* blatt = f_.hauptF.offenesMonatsblatt();
    if (blatt == nullptr || !QTest::qWaitFor([blatt] { return QApplication::activeWindow() == blatt; })) {
      befund_ = "Ctrl+M opened no active month sheet";
      return {};
    }
    // The sheet may be active before its campaign has been read, so the wait comes before paging
    // and choosing.
    if (!QTest::qWaitFor([blatt] { return blatt->kampagne().gelesen(); })) {
      befund_ = "the month sheet never showed its campaign";
      return {};
    }
    // Negative numbers page back, positive ones forward, and 0 stays on the month shown. With Ctrl
    // the same keys move by years.
    const int seiten = z_.zahl(-3, 3);
    const bool jahre = z_.chance(0.3);
    for (int i = 0; i < std::abs(seiten); ++i) {
      // The focus is asked for again at each step, since paging may move it.
      QTest::keyClick(blatt->focusWidget() != nullptr ? blatt->focusWidget() : blatt,
                      seiten < 0 ? Qt::Key_PageUp : Qt::Key_PageDown, jahre ? Qt::ControlModifier : Qt::NoModifier);
    }
    // Fetched after the paging, so that the choice is made among the days now shown.
    const auto felder = blatt->tagesfelder();
    TTagesfeld* feld = felder.at(static_cast<std::size_t>(z_.zahl(0, static_cast<int>(felder.size()) - 1)));
    const int weise = z_.zahl(0, 2);
    // Added to the text directly, because these choices are known only now; the watchdog still
    // holds the shorter description.
    aktion_ += ", pages " + std::to_string(seiten) + (jahre ? " years" : " months") + ", chooses " +
               zeigbar(feld->accessibleName()) +
               (weise == 0   ? " by Enter"
                : weise == 1 ? " by Space"
                             : " by double click");
    // Read before the key or the click, so that the expectation rests on the chosen field and not
    // on what the sheet does afterwards.
    const calendar::TAdat tag = calendar::tagAusNummer(feld->nummer());
    if (weise == 0) {
      QTest::keyClick(feld, Qt::Key_Return);
    } else if (weise == 1) {
      QTest::keyClick(feld, Qt::Key_Space);
    } else {
      QTest::mouseDClick(feld, Qt::LeftButton);
    }
    f_.hauptF.activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &f_.hauptF; })) {
      befund_ = "the main window did not become active again";
    }
    // In the order of the state's columns. Days count from 1, hence the minus one, while months
    // count from 0. The first two entries stay empty because pruefen takes those columns from the
    // state before the action.
    blattZeile_ = {QString(),
                   QString(),
                   tage().at(tag.tag - 1),
                   monate().at(tag.mon),
                   QString::number(tag.jahr),
                   platform::ui::alsQString(calendar::aeraWort(tag.vor))};
    return {Art::Blattwahl};
  }

  Wirkung irgendeineAktion() {
    // Each weight belongs to the case at its position, and the last one, 1, to the default. The
    // weights add up to 86, so a button is clicked in 26 of 86 actions, about 30 percent, and the
    // month sheet is opened in 1 of 86.
    switch (z_.gewichtet({15, 9, 4, 6, 3, 4, 1, 26, 6, 2, 4, 3, 2, 1})) {
      case 0:
        return tippen();
      case 1:
        return einfuegen();
      case 2:
        return eingabemethode();
      case 3:
        return bearbeitungstaste();
      case 4:
        return auswaehlen();
      case 5:
        return listentaste();
      case 6:
        return listeAufUndZu();
      case 7:
        return knopf();
      case 8:
        return enter();
      case 9:
        return enterInListe();
      case 10:
        return tasteAufFokus();
      case 11:
        return zugangstext();
      case 12:
        return leerklick();
      default:
        return blattwahl();
    }
  }

  // --- the real message box, now and then

  void vielleichtEchtZeigen(const Meldung& meldung) {
    // Called through falle_ when the window reports a message. The message is compared with the
    // expected one either way; this only decides whether the real box is tried as well.
    if (!z_.chance(meldung.text.size() > 1000 ? anteilEchterFensterLang : anteilEchterFenster)) {
      return;
    }
    ++echteFenster_;
    const int weise = z_.zahl(0, 4);
    // Showing the box blocks until it is closed, so the closing has to come from a timer that was
    // started before.
    QTimer schliesser;
    schliesser.setInterval(1);
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // The box may not be up yet at the first ticks; the timer then simply tries again a
      // millisecond later.
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      // Stopped before the box is touched, so that events handled during the closing cannot start
      // this a second time.
      schliesser.stop();
      const auto symbol = meldung.art == Meldungsart::Fehler ? QMessageBox::Critical : QMessageBox::NoIcon;
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (box->text() != meldung.text || box->windowTitle() != meldung.titel || box->icon() != symbol ||
          box->buttons().size() != 1 || ok == nullptr || ok->text() != QStringLiteral("OK")) {
        befund_ = "the message box showed " + zeigbar(box->text()) + " captioned " + zeigbar(box->windowTitle());
        // Leads to the default case below, so a wrong box is closed as well instead of blocking
        // the run before the finding is reported.
        ok = nullptr;
      }
      switch (ok == nullptr ? -1 : weise) {
        case 0:
          QTest::mouseClick(ok, Qt::LeftButton);
          break;
        case 1:
          QTest::keyClick(box, Qt::Key_Return);
          break;
        case 2:
          QTest::keyClick(box, Qt::Key_Escape);
          break;
        case 3:
          QTest::keyClick(ok, Qt::Key_Space);
          break;
        default:
          box->close();  // the window's close button
          break;
      }
    });
    schliesser.start();
    platform::ui::imFensterZeigen(meldung);  // returns once the box is closed
  }

  // --- what must hold afterwards

  // What holds after every action.
  std::string immer() const {
    // Returns the first rule broken, or an empty string. Checked last in pruefen, so a difference
    // from the expected state or messages is reported in preference.
    if (QApplication::activeModalWidget() != nullptr) {
      return "a modal box is still open";
    }
    if (QApplication::activePopupWidget() != nullptr) {
      return "a drop-down list is still open";
    }
    if (f_.jahrE->text().size() > 4) {
      return "jahrE holds more than 4 characters";
    }
    // Compares positions in the lists. A typed text that is no item has position -1 and breaks no
    // rule here.
    if (monate().indexOf(f_.monCB->currentText()) == calendar::namenloserMonat &&
        tage().indexOf(f_.tagCB->currentText()) > fuenfterTag) {
      return "a day after the fifth of the Nameless Days";
    }
    if (f_.tagCB->count() != tage().size() || f_.monCB->count() != monate().size() || f_.vorCB->count() != 2) {
      return "a list gained or lost items";
    }
    if (f_.hauptF.size() != QSize(637, 418) || !f_.hauptF.isVisible()) {
      return "the window changed its size or vanished";
    }
    // An open sheet shows the described day, unless paged away since.
    if (const auto* blatt = f_.hauptF.offenesMonatsblatt(); blatt != nullptr) {
      const auto felder = blatt->tagesfelder();
      const auto gezeigt =
          std::count_if(felder.begin(), felder.end(), [](const TTagesfeld* t) { return t->gezeigt(); });
      // Counts the marked days whose name is also the first line of the description. If that
      // differs from the number of marked days, the mark sits on the wrong day; with no mark at
      // all both are 0, which is right for a sheet paged away.
      const auto richtig = std::count_if(felder.begin(), felder.end(), [this](const TTagesfeld* t) {
        return t->gezeigt() && t->accessibleName() == f_.adatL->text().section('\r', 0, 0);
      });
      if (gezeigt > 1 || richtig != gezeigt) {
        return "the month sheet marks another day than the description's";
      }
    }
    return {};
  }

  static std::string meldungenText(const Meldungen& meldungen) {
    if (meldungen.empty()) {
      return "none";
    }
    std::string aus;
    for (const auto& [art, text] : meldungen) {
      aus += std::string(art == Meldungsart::Fehler ? "[error] " : "[message] ") + zeigbar(text) + ' ';
    }
    return aus;
  }

  // Compares the window after the action with what the effect and the state before it lead to. The
  // first difference found is kept, later checks only fill in where none was found. Returns true
  // if all held; otherwise it prints the report and the run ends.
  bool pruefen(const Wirkung& wirkung, const QStringList& vorher) {
    const QStringList danach = f_.zustand();
    Meldungen gesehen;
    for (const Meldung& m : falle_.meldungen()) {
      gesehen.emplace_back(m.art, m.text);
      if (m.titel != QStringLiteral("window_monkey")) {
        befund_ = "a message captioned " + zeigbar(m.titel);
      }
    }
    meldungenGesehen_ += gesehen.size();
    // Emptied here, so that the next action is judged by its own messages alone.
    falle_.vergessen();

    Erwartet erwartet;
    std::string falsch;
    switch (wirkung.art) {
      case Art::Bearbeiten:
        // An edit has no reckoned result: the state found is taken as the expected one, and
        // fremdeAenderung judges instead whether a column changed that the edit should have left
        // alone.
        erwartet.zustand = danach;
        erwartet.ergebnis = danach[Tag] != vorher[Tag] && wirkung.spalte == Mon ? "edit, day fell back to 5." : "edit";
        falsch = fremdeAenderung(wirkung.spalte, vorher, danach, namenlosGesehen_);
        break;
      case Art::Berechnen:
      case Art::Plus:
      case Art::Minus:
        erwartet = obenErwartet(wirkung.art, vorher);
        erwartet.ergebnis = "upper row, " + erwartet.ergebnis;
        break;
      case Art::Berechnen2:
        erwartet = untenErwartet(vorher);
        erwartet.ergebnis = "lower row, " + erwartet.ergebnis;
        break;
      case Art::Blattwahl: {
        // Choosing a day must have the effect of entering it in the second row and reckoning
        // there, so its four columns replace the old ones and the rest stays as it was.
        QStringList gewaehlt = vorher;
        for (const int s : {Tag, Mon, Jahr, Vor}) {
          gewaehlt[s] = blattZeile_[s];
        }
        erwartet = untenErwartet(gewaehlt);
        erwartet.ergebnis = "month sheet, " + erwartet.ergebnis;
        break;
      }
    }
    if (falsch.empty() && gesehen != erwartet.meldungen) {
      falsch = "other messages than expected";
    }
    if (falsch.empty() && danach != erwartet.zustand) {
      falsch = "the window shows another state than expected";
    }
    // The order decides which finding is named when several apply: first that of the expectation,
    // then that of the action, then the general rules.
    for (const std::string& weiterer : {erwartet.befund, befund_, immer()}) {
      if (falsch.empty()) {
        falsch = weiterer;
      }
    }
    if (falsch.empty()) {
      // Counted by outcome, so the summary shows which cases the run reached and how often.
      ++ergebnisse_[erwartet.ergebnis];
      return true;
    }
    std::cerr << "monkey: FAILED at action " << nummer_ << " of " << lauf_.aktionen << ": " << falsch << '\n'
              << "  action:    " << aktion_ << '\n'
              << "  before:    " << zeigbar(vorher) << '\n'
              << "  after:     " << zeigbar(danach) << '\n';
    if (wirkung.art != Art::Bearbeiten) {
      std::cerr << "  expected:  " << zeigbar(erwartet.zustand) << '\n';
    }
    std::cerr << "  messages:  " << meldungenText(gesehen) << "(expected: " << meldungenText(erwartet.meldungen)
              << ")\n  the actions before it:\n";
    for (const std::string& a : letzte_) {
      std::cerr << "    " << a << '\n';
    }
    std::cerr << "replay: " << lauf_.wiederholung << std::endl;
    return false;
  }

  bool einmal(const std::function<Wirkung()>& aktion) {
    const QStringList vorher = f_.zustand();
    // A month that already names the Nameless Days counts too, as the action may change it away
    // from there.
    namenlosGesehen_ = monate().indexOf(vorher[Mon]) == calendar::namenloserMonat;
    Wirkung wirkung;
    try {
      wirkung = aktion();
      // Lets posted events take effect first, then carries out pending deletions, so that the
      // check sees the window at rest.
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } catch (const std::exception& e) {
      // The effect stays at its default in this case; the finding alone makes the check fail.
      befund_ = std::string("an exception escaped: ") + e.what();
    } catch (...) {
      befund_ = "an exception escaped";
    }
    const bool gut = pruefen(wirkung, vorher);
    // Noted after the check, so the report lists the failing action by itself and not again among
    // those before it.
    letzte_.push_back(std::to_string(nummer_) + ": " + aktion_);
    if (letzte_.size() > gedaechtnis) {
      letzte_.pop_front();
    }
    ++nummer_;
    return gut;
  }

  void zusammenfassen(double sekunden) const {
    std::cout << "monkey: " << nummer_ << " actions in " << std::fixed << std::setprecision(1) << sekunden
              << " s, seed " << lauf_.saat << ", no failure\n";
    for (const auto& [ergebnis, wieOft] : ergebnisse_) {
      std::cout << std::setw(8) << wieOft << "  " << ergebnis << '\n';
    }
    std::cout << "  messages: " << meldungenGesehen_ << ", of them " << echteFenster_
              << " shown in the real box and dismissed\n";
    for (const auto& [text, wieOft] : qtWarnungen()) {
      std::cout << "  Qt said " << wieOft << "x: " << text.toStdString() << '\n';
    }
  }
};

// Runs until the number of actions is reached or the first check fails, and returns whether all
// held. The first two actions are fixed: a date is typed and reckoned, so that the random ones
// begin with a described day. Both count as actions, which is why main asks for at least 2.
bool Affe::laufen() {
  f_.hauptF.show();
  // Keyboard focus needs an active window, so without one the key presses would prove nothing.
  if (!QTest::qWaitForWindowActive(&f_.hauptF)) {
    std::cerr << "monkey: the window did not become active\n";
    return false;
  }
  const auto anfang = std::chrono::steady_clock::now();
  // Start from a day of the seed, not today, so that a run replays the same way.
  const QString start = texte_.datumsText();
  bool gut = einmal([&] {
    beschreiben("types " + zeigbar(start) + " into idatE");
    bedienung::eintippen(f_.idatE, start);
    return Wirkung{Art::Bearbeiten, Idat};
  });
  // Skipped if the first action failed, as a second report would only hide the first.
  gut = gut && einmal([&] {
          beschreiben("clicks berechnenB");
          bedienung::klicken(f_.berechnenB);
          return Wirkung{Art::Berechnen};
        });
  while (gut && nummer_ < lauf_.aktionen) {
    gut = einmal([this] { return irgendeineAktion(); });
  }
  if (gut) {
    zusammenfassen(std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
  }
  return gut;
}

// Accepts a decimal number only if it is the whole text: "12a" leaves a rest, while an empty text,
// a sign in front or a number beyond 64 bits is an error of its own.
std::optional<std::uint64_t> zahlAus(std::string_view text) {
  std::uint64_t wert = 0;
  const auto [rest, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc{} || rest != text.data() + text.size()) {
    return std::nullopt;
  }
  return wert;
}

// The argument goes before the environment, and the environment before the default. A malformed
// value gives nothing instead of falling back to the next source, so main can refuse it; an empty
// variable counts as not set.
std::optional<std::uint64_t> zahlAus(const char* argument, const char* umgebung, std::uint64_t sonst) {
  if (argument != nullptr) {
    return zahlAus(argument);
  }
  if (const char* wert = std::getenv(umgebung); wert != nullptr && *wert != '\0') {  // NOLINT(concurrency-mt-unsafe)
    return zahlAus(wert);
  }
  return sonst;
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication anwendung(argc, argv);  // takes Qt's own arguments out
  // Installed after the application is constructed, so what Qt says during its construction is
  // still printed as usual.
  qInstallMessageHandler(qtMeldung);
  platform::ui::tahomaBereitstellen();
  // The sheet with a campaign of its own that is not there: the user's campaign and
  // settings stay out of it.
  const QTemporaryDir ordner;
  // Both variables have to be set before Affe builds the window further down. The folder is
  // removed when main returns.
  qputenv("ZORVEK_KAMPAGNE", QFile::encodeName(ordner.filePath(QStringLiteral("kampagne.txt"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("konfiguration"))));

  const std::vector<const char*> argumente(argv + 1, argv + argc);
  const auto aktionen = zahlAus(!argumente.empty() ? argumente[0] : nullptr, "ZORVEK_MONKEY_ACTIONS", standardAktionen);
  // Each call gives 32 bits, and two of them fill the 64-bit seed. It is printed in the replay
  // command, so a run with a random seed can be repeated too.
  const auto saat = zahlAus(argumente.size() > 1 ? argumente[1] : nullptr, "ZORVEK_MONKEY_SEED",
                            (std::uint64_t{std::random_device{}()} << 32U) | std::random_device{}());
  if (argumente.size() > 2 || !aktionen || !saat || *aktionen < 2) {
    std::cerr << "usage: window_monkey [ACTIONS (at least 2)] [SEED]\n";
    return 2;
  }
  Lauf lauf{*aktionen, *saat, {}};
  // The locale is part of the command because the date format, and with it the meaning of typed
  // dates, depends on it.
  lauf.wiederholung = "QT_QPA_PLATFORM=offscreen LC_ALL=" + platform::datumsLocaleDesBenutzers() + ' ' +
                      QCoreApplication::applicationFilePath().toStdString() + ' ' + std::to_string(lauf.aktionen) +
                      ' ' + std::to_string(lauf.saat);
  std::cout << "monkey: " << lauf.aktionen << " actions, seed " << lauf.saat << ", date format of the locale '"
            << platform::datumsLocaleDesBenutzers() << "' (today " << platform::datumZuText(platform::heute())
            << ")\nreplay: " << lauf.wiederholung << std::endl;
  // For exceptions that never reach the handlers in einmal: leaving a noexcept function ends the
  // program at once. The replay command has already been printed and flushed by then.
  std::set_terminate([] {
    std::cerr << "monkey: FAILED: terminate called (an exception left a noexcept function or Qt)" << std::endl;
    std::abort();
  });
  Affe affe(lauf);
  // The exit code is 0 for a run without a difference and 1 for a failure; 2 is kept for wrong
  // arguments.
  return affe.laufen() ? 0 : 1;
}
