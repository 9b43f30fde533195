#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string_view>

namespace Ui {
class ThauptF;
}

class QShowEvent;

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
  bool valJahrE(std::int32_t jahr);
  void berechnen2BClick();
  void ausgabe(std::int32_t tag, std::int32_t mon, std::int32_t jahr, std::int32_t wtag, std::int32_t sechs,
               std::int32_t gruppe, std::int32_t phase, std::string_view vor);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::ThauptF> ui;
  bool gezeigt = false;  // FormShow runs on the first show only
};
