#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QString>
#include <algorithm>
#include <cmath>

// A line of text that shows as much of itself as its width allows, cut with "…" (at its end,
// or in its middle for a path), so that no title makes the window wider; a part that must
// stay readable (a count after a path) is kept whole after it, and where a short form is
// given, that shows before any text is cut. Screen readers get it whole, and so does its
// tooltip where it is cut or short.
class TEinzeiler : public QLabel {
 public:
  explicit TEinzeiler(Qt::TextElideMode art = Qt::ElideRight) : art_(art) {}

  void textSetzen(const QString& text, const QString& fest = {}, const QString& kurz = {}) {
    ganz_ = text;
    fest_ = fest;
    kurz_ = kurz;
    setAccessibleName(text + fest);
    kuerzen();
  }

  // The width it asks for holds that text too: the longest it will show.
  void platzFuer(const QString& laengster) {
    laengster_ = laengster;
    updateGeometry();
  }

  [[nodiscard]] QSize sizeHint() const override {
    // In fractions of a pixel, rounded up: a width rounded down cuts the text it was made for.
    const QFontMetricsF masse(font());
    const qreal breite = std::max(masse.horizontalAdvance(ganz_ + fest_), masse.horizontalAdvance(laengster_));
    return {static_cast<int>(std::ceil(breite)) + 1 + 2 * margin(), QLabel::sizeHint().height()};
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
  void kuerzen() {
    const int breite = contentsRect().width();
    const int festBreite = fontMetrics().horizontalAdvance(fest_);
    const QString& text =
        kurz_.isEmpty() || fontMetrics().horizontalAdvance(ganz_) + festBreite <= breite ? ganz_ : kurz_;
    const QString gezeigt = festBreite < breite ? fontMetrics().elidedText(text, art_, breite - festBreite) + fest_
                                                : fontMetrics().elidedText(text + fest_, Qt::ElideRight, breite);
    setText(gezeigt);
    setToolTip(gezeigt == ganz_ + fest_ ? QString() : ganz_ + fest_);
  }

  Qt::TextElideMode art_;
  QString ganz_;
  QString fest_;
  QString kurz_;
  QString laengster_;
};
