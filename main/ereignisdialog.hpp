#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/regel.hpp"
#include "grammar/umgebung.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The dialog of an event of the campaign: its text, when it occurs (each kind the campaign
// file knows, as it falls on the day the dialog was asked for: once, every year, every
// month, every week, the nth or last such weekday of the month, the begin of a moon phase,
// every N days), from and until when; beneath them the line it will write.
class TEreignisDialog : public QDialog {
  Q_OBJECT

 public:
  // Writes the line: true where written; where not, it has said why, and the dialog stays.
  using Schreiben = std::function<bool(const std::string& zeile)>;

  // A new event on the day of the campaign; with an entry of it, that entry changed (tag: a
  // day it occurs on). Typed days count from the campaign's day where it sets one.
  TEreignisDialog(QWidget* eltern, calendar::Tagesnummer tag, const campaign::Kampagne& kampagne, Schreiben schreiben,
                  const campaign::Eintrag* eintrag = nullptr);

  // The line the dialog's values make, as the file will hold it; none where they make
  // none, and why not.
  [[nodiscard]] const std::optional<std::string>& zeile() const { return zeile_; }
  [[nodiscard]] const QString& grund() const { return grund_; }

  // Writes the line and closes; where it cannot be written, says why and stays.
  void accept() override;
  // Closed, it hands the keyboard back to the window it belongs to.
  void done(int ergebnis) override;

 protected:
  bool event(QEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  // The kinds, in the order the dialog offers them.
  enum class Wahl : std::uint8_t {
    einmal,
    jaehrlich,
    monatlich,
    woechentlich,
    imMonat,
    letzterImMonat,
    phase,
    alleNTage
  };

  void wahlHinzufuegen(Wahl wahl, const QString& text, const char* name);
  // The line beneath wraps, and a window's minimum knows nothing of that: the least height
  // the rows need at the width the dialog has, so that its lines never squeeze the rows.
  void mindesthoeheAnpassen();
  void uebernehmen(const campaign::Eintrag& eintrag);
  // The line and the preview anew, after every change of a value.
  void aktualisieren();
  [[nodiscard]] Wahl gewaehlt() const;
  [[nodiscard]] campaign::Regel regel() const;  // without its limits
  // The rule with the limits ticked, as typed; or why a day typed does not read.
  [[nodiscard]] std::variant<campaign::Regel, QString> mitGrenzen(campaign::Regel regel) const;
  // The rule with the day typed after "ab", where that reads; else from the dialog's day.
  [[nodiscard]] campaign::Regel abDemErstenTag() const;
  // The last day offered until the user types one: the day the rule occurs on again after
  // the first it occurs on, so that the limit leaves the entry something to repeat.
  [[nodiscard]] calendar::Tagesnummer bisVorschlag() const;
  // The line of the values: a new entry's whole, or the entry's line with only what the
  // user changed (its WANN, its TEXT) written anew and every other byte as it was.
  [[nodiscard]] std::string neueZeile(const campaign::Regel& regel, const std::string& text) const;

  calendar::Tagesnummer tag_;
  campaign::Tagesmerkmale merkmale_;
  grammar::Umgebung umgebung_;
  Schreiben schreiben_;
  QLineEdit* text_;
  QButtonGroup* wahl_;
  QComboBox* phase_;
  QSpinBox* schritt_;
  QCheckBox* ab_;
  QLineEdit* abTag_;
  QCheckBox* bis_;
  QLineEdit* bisTag_;
  QLabel* vorschau_;
  QPushButton* ok_ = nullptr;
  std::optional<std::string> zeile_;
  QString grund_;
  bool bisGetippt_ = false;  // the last day is the user's, no longer offered anew
  // The entry changed: its line as the file holds it, its rule as the dialog first showed
  // it and its text; a new entry has no line.
  std::string alteZeile_;
  campaign::Regel alteRegel_;
  std::string alterText_;
};
