#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

// The program's two kinds of message box, and the one way by which they reach the screen.
namespace platform::ui {

enum class Meldungsart {
  Hinweis,  // the simple message dialog: no icon
  Fehler,   // the default error display: error icon
};

struct Meldung {
  Meldungsart art = Meldungsart::Hinweis;
  QString titel;
  QString text;
};

// What shows a message and waits until the user has dismissed it.
using Meldungsanzeige = std::function<void(const Meldung&)>;

// The real box of a message: captioned with the title, the text as plain text, the icon of
// its kind and one button "OK". Without a parent it is centred on the screen.
std::unique_ptr<QMessageBox> meldungsfenster(const Meldung& meldung);

// Shows the real box, application modal, and returns when it is closed.
void imFensterZeigen(const Meldung& meldung);

// Puts another way of showing in place (tests watch the messages through it) and returns
// the one used so far. The default is imFensterZeigen.
Meldungsanzeige meldungsanzeigeSetzen(Meldungsanzeige anzeige);

// The simple message dialog: the text as it is, captioned with the application title.
void zeigeMeldung(const QString& text);

// The default error display: the message, with a closing full stop where it lacks one.
void zeigeFehler(std::string_view meldung);

}  // namespace platform::ui
