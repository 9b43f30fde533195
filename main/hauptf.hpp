#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "calendar/kalender.hpp"
#include "calendar/tadat.hpp"

namespace Ui {
class ThauptF;
}

class QAction;
class QMenu;
class QPoint;
class QShowEvent;
class TMonatsblatt;

// The program's one window: the earthly date in the top row, an Aventurian day in the
// second, the description of the day below. Every action reads the controls when it
// runs and writes its results back.
class ThauptF : public QWidget {
  Q_OBJECT

 public:
  explicit ThauptF(QWidget* parent = nullptr);
  ThauptF(const ThauptF&) = delete;
  ThauptF& operator=(const ThauptF&) = delete;
  ThauptF(ThauptF&&) = delete;
  ThauptF& operator=(ThauptF&&) = delete;
  ~ThauptF() override;

  void FormShow();
  void berechnenBClick();
  void plusBClick();
  void minusBClick();
  void updateCB(std::int32_t jahr, std::int32_t mon, std::int32_t tagPos, std::string_view vor);
  void tagCBChange();
  void monCBChange();
  static bool valJahrE(std::int32_t jahr);
  void berechnen2BClick();
  void ausgabe(std::int32_t tag, std::int32_t mon, std::int32_t jahr, std::int32_t wtag, std::int32_t sechs,
               std::int32_t gruppe, std::int32_t phase, std::string_view vor);

  // Beyond the window's own actions, through the description's context menu and the
  // keys Ctrl+M and Ctrl+P: the description to the clipboard, the month sheet of the
  // described day, its year printed (the year the sheet shows while it is open); from the
  // sheet, its month printed, each with the campaign's secret entries only where asked
  // (mitGeheimen). A day chosen on the sheet is reckoned as the lower "Berechnen" reckons it.
  void beschreibungKopieren();
  void monatsblattZeigen();
  void jahrDrucken(bool mitGeheimen);
  void monatDrucken(bool mitGeheimen);
  void tagUebernehmen(calendar::Tagesnummer tag);

  // The month sheet once it has been asked for, else none.
  [[nodiscard]] TMonatsblatt* offenesMonatsblatt() const { return monatsblatt.get(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::ThauptF> ui;
  bool gezeigt = false;  // FormShow runs on the first show only

  void beschreibungsmenue(const QPoint& wo);
  [[nodiscard]] calendar::Tagesnummer beschriebenerTag() const;

  QAction* kopierenA = nullptr;
  QAction* monatsblattA = nullptr;
  QAction* druckenA = nullptr;
  QMenu* menue = nullptr;                      // the description's, built when first asked for
  std::optional<calendar::TAdat> beschrieben;  // the day the description shows
  std::unique_ptr<TMonatsblatt> monatsblatt;   // when first asked for
};
