#include "platform/ui/meldungen.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "platform/konvertierung.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/qtext.hpp"

namespace platform::ui {

namespace {

Meldungsanzeige& aktuelleAnzeige() {
  static Meldungsanzeige anzeige = imFensterZeigen;
  return anzeige;
}

Fragenanzeige& aktuelleFrage() {
  static Fragenanzeige anzeige = imFensterFragen;
  return anzeige;
}

QPointer<QWidget>& aktuellerOrt() {
  static QPointer<QWidget> ort;
  return ort;
}

// The caption of what belongs to the window: its own title, else the application's.
QString titelFuer(const QWidget* ueber) {
  return ueber != nullptr && !ueber->window()->windowTitle().isEmpty() ? ueber->window()->windowTitle()
                                                                       : anwendungsTitel();
}

void melden(Meldungsart art, const QString& text) {
  QWidget* ueber = Meldeort::jetzt();
  aktuelleAnzeige()(Meldung{art, titelFuer(ueber), text, ueber != nullptr ? ueber->window() : nullptr});
}

// Runs the box modally: true where it is still there after it (a window it belongs to that
// went meanwhile took it along). Closed, it hands the keyboard back to the window it belongs
// to: a window manager that activates no window when a dialog goes (xfwm4) leaves none.
bool ausfuehren(std::unique_ptr<QMessageBox>& fenster) {
  const QPointer<QMessageBox> wache(fenster.get());
  fenster->exec();
  if (wache.isNull()) {
    (void)fenster.release();  // deleted with its parent
    return false;
  }
  if (QWidget* eltern = fenster->parentWidget()) {
    zurueckAn(eltern);
  }
  return true;
}

}  // namespace

void zurueckAn(QWidget* fenster) {
  // Measured under xfwm4 on Xvfb: at once or in the next turn of the loop the request is
  // overruled; 200 ms after the dialog went it holds. Twice that, for a busy machine.
  constexpr int nachDemFenstermanagerMs = 400;
  fenster->activateWindow();
  // Once, the timer the window's own, gone with it.
  auto* nochmal = new QTimer(fenster);
  nochmal->setSingleShot(true);
  QObject::connect(nochmal, &QTimer::timeout, fenster, [fenster, nochmal] {
    // Not where another dialog has come over it meanwhile, nor where the user has gone to
    // another window: only where none is active, or the one it blocks.
    const QWidget* oben = QApplication::activeModalWidget();
    const QWidget* aktiv = QApplication::activeWindow();
    const QWidget* dahinter = fenster->parentWidget() != nullptr ? fenster->parentWidget()->window() : nullptr;
    if (fenster->isVisible() && (oben == nullptr || oben == fenster) &&
        (aktiv == nullptr || aktiv == fenster || aktiv == dahinter)) {
      fenster->activateWindow();
    }
    nochmal->deleteLater();
  });
  nochmal->start(nachDemFenstermanagerMs);
}

Meldeort::Meldeort(QWidget* fenster) : vorher_(std::exchange(aktuellerOrt(), fenster)) {}

Meldeort::~Meldeort() { aktuellerOrt() = vorher_; }

QWidget* Meldeort::jetzt() { return aktuellerOrt().data(); }

std::unique_ptr<QMessageBox> meldungsfenster(const Meldung& meldung) {
  const auto symbol = meldung.art == Meldungsart::Fehler ? QMessageBox::Critical : QMessageBox::NoIcon;
  auto fenster = std::make_unique<QMessageBox>(symbol, meldung.titel, meldung.text, QMessageBox::Ok, meldung.ueber);
  fenster->setTextFormat(Qt::PlainText);  // a message quotes what the user typed
  fenster->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  return fenster;
}

void imFensterZeigen(const Meldung& meldung) {
  auto fenster = meldungsfenster(meldung);
  ausfuehren(fenster);
}

Meldungsanzeige meldungsanzeigeSetzen(Meldungsanzeige anzeige) {
  return std::exchange(aktuelleAnzeige(), std::move(anzeige));
}

std::unique_ptr<QMessageBox> fragefenster(const Frage& frage) {
  auto fenster =
      std::make_unique<QMessageBox>(QMessageBox::Question, frage.titel, frage.text, QMessageBox::NoButton, frage.ueber);
  fenster->setTextFormat(Qt::PlainText);  // a question names what the user wrote
  QPushButton* ja = fenster->addButton(frage.ja, QMessageBox::AcceptRole);
  ja->setObjectName(QStringLiteral("ja"));
  QPushButton* nein = fenster->addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  nein->setObjectName(QStringLiteral("nein"));
  // A step that cannot be taken back is not taken by an Enter pressed in passing.
  fenster->setDefaultButton(nein);
  fenster->setEscapeButton(nein);
  return fenster;
}

bool imFensterFragen(const Frage& frage) {
  auto fenster = fragefenster(frage);
  return ausfuehren(fenster) && fenster->clickedButton() == fenster->findChild<QPushButton*>(QStringLiteral("ja"));
}

Fragenanzeige fragenanzeigeSetzen(Fragenanzeige anzeige) { return std::exchange(aktuelleFrage(), std::move(anzeige)); }

bool fragen(const QString& text, const QString& ja) {
  QWidget* ueber = Meldeort::jetzt();
  return aktuelleFrage()(Frage{titelFuer(ueber), text, ja, ueber != nullptr ? ueber->window() : nullptr});
}

void zeigeMeldung(const QString& text) { melden(Meldungsart::Hinweis, text); }

void zeigeFehler(std::string_view meldung) { melden(Meldungsart::Fehler, alsQString(fehlerText(meldung))); }

}  // namespace platform::ui
