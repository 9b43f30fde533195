#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "main/hauptf.hpp"
#include "platform/ui/meldungen.hpp"

// Drives the real window the way a person does: clicks, keys, the drop-down list.
namespace bedienung {

// Collects the messages the window shows instead of opening boxes.
class Meldungsfalle {
 public:
  Meldungsfalle()
      : vorher_(platform::ui::meldungsanzeigeSetzen(
            [this](const platform::ui::Meldung& meldung) { meldungen_.push_back(meldung); })) {}
  Meldungsfalle(const Meldungsfalle&) = delete;
  Meldungsfalle& operator=(const Meldungsfalle&) = delete;
  Meldungsfalle(Meldungsfalle&&) = delete;
  Meldungsfalle& operator=(Meldungsfalle&&) = delete;
  ~Meldungsfalle() { platform::ui::meldungsanzeigeSetzen(std::move(vorher_)); }

  [[nodiscard]] const std::vector<platform::ui::Meldung>& meldungen() const { return meldungen_; }

 private:
  std::vector<platform::ui::Meldung> meldungen_;
  platform::ui::Meldungsanzeige vorher_;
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

// Replaces a field's text by typing, as a user would after selecting all.
inline void eintippen(QWidget* feld, const QString& text) {
  QTest::mouseClick(feld, Qt::LeftButton);
  QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(feld, Qt::Key_Backspace);
  QTest::keyClicks(feld, text);
}

inline void eintippen(QComboBox* box, const QString& text) { eintippen(box->lineEdit(), text); }

inline void klicken(QPushButton* knopf) { QTest::mouseClick(knopf, Qt::LeftButton); }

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
