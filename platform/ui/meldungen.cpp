#include "platform/ui/meldungen.hpp"

#include <QAbstractButton>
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

void melden(Meldungsart art, const QString& text) { aktuelleAnzeige()(Meldung{art, anwendungsTitel(), text}); }

}  // namespace

std::unique_ptr<QMessageBox> meldungsfenster(const Meldung& meldung) {
  const auto symbol = meldung.art == Meldungsart::Fehler ? QMessageBox::Critical : QMessageBox::NoIcon;
  auto fenster = std::make_unique<QMessageBox>(symbol, meldung.titel, meldung.text, QMessageBox::Ok);
  fenster->setTextFormat(Qt::PlainText);  // a message quotes what the user typed
  fenster->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  return fenster;
}

void imFensterZeigen(const Meldung& meldung) { meldungsfenster(meldung)->exec(); }

Meldungsanzeige meldungsanzeigeSetzen(Meldungsanzeige anzeige) {
  return std::exchange(aktuelleAnzeige(), std::move(anzeige));
}

void zeigeMeldung(const QString& text) { melden(Meldungsart::Hinweis, text); }

void zeigeFehler(std::string_view meldung) { melden(Meldungsart::Fehler, alsQString(fehlerText(meldung))); }

}  // namespace platform::ui
