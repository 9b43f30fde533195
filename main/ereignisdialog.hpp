#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

  // A new event on the day; with an entry, that entry changed (tag: a day it occurs on).
  TEreignisDialog(QWidget* eltern, calendar::Tagesnummer tag, Schreiben schreiben,
                  const campaign::Eintrag* eintrag = nullptr);

  // The line the dialog's values make, as the file will hold it; none where they make
  // none, and why not.
  [[nodiscard]] const std::optional<std::string>& zeile() const { return zeile_; }
  [[nodiscard]] const QString& grund() const { return grund_; }

  // Writes the line and closes; where it cannot be written, says why and stays.
  void accept() override;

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
  void uebernehmen(const campaign::Eintrag& eintrag);
  // The line and the preview anew, after every change of a value.
  void aktualisieren();
  [[nodiscard]] Wahl gewaehlt() const;
  [[nodiscard]] campaign::Regel regel() const;  // without its limits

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
};
