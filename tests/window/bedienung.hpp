#pragma once

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "main/hauptf.hpp"
#include "platform/ui/meldungen.hpp"

// Drives the real window the way a person does: clicks, keys, the drop-down list.
namespace bedienung {

// Collects the messages the window shows instead of opening boxes. Given a way of showing,
// it also hands each message on to it once collected.
class Meldungsfalle {
 public:
  explicit Meldungsfalle(platform::ui::Meldungsanzeige weiter = {})
      : weiter_(std::move(weiter)),
        vorher_(platform::ui::meldungsanzeigeSetzen([this](const platform::ui::Meldung& meldung) {
          meldungen_.push_back(meldung);
          if (weiter_) {
            weiter_(meldung);
          }
        })) {}
  Meldungsfalle(const Meldungsfalle&) = delete;
  Meldungsfalle& operator=(const Meldungsfalle&) = delete;
  Meldungsfalle(Meldungsfalle&&) = delete;
  Meldungsfalle& operator=(Meldungsfalle&&) = delete;
  ~Meldungsfalle() { platform::ui::meldungsanzeigeSetzen(std::move(vorher_)); }

  [[nodiscard]] const std::vector<platform::ui::Meldung>& meldungen() const { return meldungen_; }
  void vergessen() { meldungen_.clear(); }

 private:
  std::vector<platform::ui::Meldung> meldungen_;
  platform::ui::Meldungsanzeige weiter_;
  platform::ui::Meldungsanzeige vorher_;
};

// Answers the questions the window asks instead of opening boxes, and collects them.
class Fragenfalle {
 public:
  explicit Fragenfalle(bool antwort)
      : antwort_(antwort), vorher_(platform::ui::fragenanzeigeSetzen([this](const platform::ui::Frage& frage) {
          fragen_.push_back(frage);
          return antwort_;
        })) {}
  Fragenfalle(const Fragenfalle&) = delete;
  Fragenfalle& operator=(const Fragenfalle&) = delete;
  Fragenfalle(Fragenfalle&&) = delete;
  Fragenfalle& operator=(Fragenfalle&&) = delete;
  ~Fragenfalle() { platform::ui::fragenanzeigeSetzen(std::move(vorher_)); }

  [[nodiscard]] const std::vector<platform::ui::Frage>& fragen() const { return fragen_; }

 private:
  bool antwort_;
  std::vector<platform::ui::Frage> fragen_;
  platform::ui::Fragenanzeige vorher_;
};

// The window with its controls found by name.
struct Fenster {
  ThauptF hauptF;
  QLabel* Label1 = hauptF.findChild<QLabel*>("Label1");
  QLabel* adatL = hauptF.findChild<QLabel*>("adatL");
  QLabel* Label2 = hauptF.findChild<QLabel*>("Label2");
  QLineEdit* idatE = hauptF.findChild<QLineEdit*>("idatE");
  QPushButton* berechnenB = hauptF.findChild<QPushButton*>("berechnenB");
  QPushButton* plusB = hauptF.findChild<QPushButton*>("plusB");
  QPushButton* minusB = hauptF.findChild<QPushButton*>("minusB");
  QComboBox* tagCB = hauptF.findChild<QComboBox*>("tagCB");
  QComboBox* monCB = hauptF.findChild<QComboBox*>("monCB");
  QLineEdit* jahrE = hauptF.findChild<QLineEdit*>("jahrE");
  QPushButton* berechnen2B = hauptF.findChild<QPushButton*>("berechnen2B");
  QComboBox* vorCB = hauptF.findChild<QComboBox*>("vorCB");
  QLabel* Label3 = hauptF.findChild<QLabel*>("Label3");

  [[nodiscard]] bool vollstaendig() const {
    const std::vector<const QWidget*> alle{Label1, adatL, Label2, idatE,       berechnenB, plusB, minusB,
                                           tagCB,  monCB, jahrE,  berechnen2B, vorCB,      Label3};
    return std::none_of(alle.begin(), alle.end(), [](const QWidget* w) { return w == nullptr; });
  }

  // What the window shows: earthly date, description, day, month, year, era.
  [[nodiscard]] QStringList zustand() const {
    return {idatE->text(),        adatL->text(), tagCB->currentText(),
            monCB->currentText(), jahrE->text(), vorCB->currentText()};
  }
};

// Types the text at the cursor, one key press per character carrying it, the way a keyboard
// or an input method delivers it (QTest::keyClicks knows Latin-1 only). Printable ASCII
// keeps its key code; a character outside the BMP comes as its surrogate pair in one press.
inline void zeichenTippen(QWidget* feld, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      QTest::keyClick(feld, c.toLatin1());
      continue;
    }
    const bool paar = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, text.mid(i, paar ? 2 : 1), Qt::NoModifier);
    i += paar ? 1 : 0;
  }
}

// Replaces a field's text by typing, as a user would after selecting all.
inline void eintippen(QWidget* feld, const QString& text) {
  QTest::mouseClick(feld, Qt::LeftButton);
  QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(feld, Qt::Key_Backspace);
  zeichenTippen(feld, text);
}

inline void eintippen(QComboBox* box, const QString& text) { eintippen(box->lineEdit(), text); }

// Pastes the text from the clipboard at the cursor of the field (replacing what is selected).
inline void einfuegen(QWidget* feld, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
}

inline void klicken(QPushButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

// The names of the controls the focus visits from start on, pressing Tab schritte - 1 times.
inline QStringList tabulatorweg(QWidget* start, qsizetype schritte) {
  start->setFocus();
  QStringList gesehen;
  for (qsizetype i = 0; i < schritte; ++i) {
    QWidget* fokus = QApplication::focusWidget();
    if (fokus == nullptr) {
      gesehen << QStringLiteral("(kein Fokus)");
      break;
    }
    gesehen << fokus->objectName();
    QTest::keyClick(fokus, Qt::Key_Tab);
  }
  return gesehen;
}

// Opens the drop-down list and clicks the item with that text.
inline bool auswaehlen(QComboBox* box, const QString& eintrag) {
  const int zeile = box->findText(eintrag);
  if (zeile < 0) {
    return false;
  }
  box->showPopup();
  QAbstractItemView* liste = box->view();
  if (!QTest::qWaitForWindowExposed(liste->window())) {
    return false;
  }
  const QModelIndex index = box->model()->index(zeile, 0);
  liste->scrollTo(index);
  const QRect feld = liste->visualRect(index);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, feld.center());
  return !liste->isVisible();
}

}  // namespace bedienung
