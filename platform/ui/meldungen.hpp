#pragma once

#include <QMessageBox>
#include <QPointer>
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
  QWidget* ueber = nullptr;  // the window it belongs to, which it opens over; none: the screen's middle
};

// While one lives, the messages shown belong to that window (a dialog's failed change to the
// dialog): captioned with its title and opened over it. The one made last counts; gone, the
// one before counts again, and with none the application's title and the screen's middle.
class Meldeort {
 public:
  explicit Meldeort(QWidget* fenster);
  ~Meldeort();
  Meldeort(const Meldeort&) = delete;
  Meldeort& operator=(const Meldeort&) = delete;
  Meldeort(Meldeort&&) = delete;
  Meldeort& operator=(Meldeort&&) = delete;

  // The window messages belong to now; none where no Meldeort lives.
  static QWidget* jetzt();

 private:
  QPointer<QWidget> vorher_;
};

// A question before a step that cannot be taken back: the step's own button (its text
// says what it does, "Entfernen") and "Abbrechen", captioned and placed as a message is.
struct Frage {
  QString titel;
  QString text;
  QString ja;
  QWidget* ueber = nullptr;
};

// What asks a question and waits for the answer: true where the step is to be taken.
using Fragenanzeige = std::function<bool(const Frage&)>;

// The real box of a question, "Abbrechen" its default and its escape.
std::unique_ptr<QMessageBox> fragefenster(const Frage& frage);

// Asks in the real box, modal to the window it belongs to, and returns the answer.
bool imFensterFragen(const Frage& frage);

// Puts another way of asking in place (tests answer through it) and returns the one used so
// far. The default is imFensterFragen.
Fragenanzeige fragenanzeigeSetzen(Fragenanzeige anzeige);

// Gives the window the keyboard back once a dialog over it has gone: asks for it at once, and
// again a moment later, after the window manager's own choice (xfwm4 hands the focus to the
// window behind, a window blocked by this one, a little after the dialog went).
void zurueckAn(QWidget* fenster);

// Asks the question of the step, over the window messages belong to now (Meldeort), with
// its title: true where the user takes the step.
bool fragen(const QString& text, const QString& ja);

// What shows a message and waits until the user has dismissed it.
using Meldungsanzeige = std::function<void(const Meldung&)>;

// The real box of a message: captioned with the title, the text as plain text, the icon of
// its kind and one button "OK"; a child of the window it belongs to, centred over it, else
// centred on the screen.
std::unique_ptr<QMessageBox> meldungsfenster(const Meldung& meldung);

// Shows the real box, application modal, and returns when it is closed.
void imFensterZeigen(const Meldung& meldung);

// Puts another way of showing in place (tests watch the messages through it) and returns
// the one used so far. The default is imFensterZeigen.
Meldungsanzeige meldungsanzeigeSetzen(Meldungsanzeige anzeige);

// The simple message dialog: the text as it is, captioned with the application title (or
// the title of the window messages belong to now).
void zeigeMeldung(const QString& text);

// The default error display: the message, with a closing full stop where it lacks one;
// captioned and placed as zeigeMeldung is.
void zeigeFehler(std::string_view meldung);

}  // namespace platform::ui
