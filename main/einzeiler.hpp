#pragma once

#include <QLabel>
#include <QString>

// A line of text that shows as much of itself as its width allows, cut with "…", so that
// no title makes the window wider; screen readers get it whole.
class TEinzeiler : public QLabel {
 public:
  void textSetzen(const QString& text) {
    ganz_ = text;
    setAccessibleName(text);
    kuerzen();
  }

  [[nodiscard]] QSize sizeHint() const override {
    return {fontMetrics().horizontalAdvance(ganz_) + 2 * margin(), QLabel::sizeHint().height()};
  }
  [[nodiscard]] QSize minimumSizeHint() const override {
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")), QLabel::minimumSizeHint().height()};
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    kuerzen();
  }

 private:
  void kuerzen() { setText(fontMetrics().elidedText(ganz_, Qt::ElideRight, contentsRect().width())); }

  QString ganz_;
};