/*
 * Turns what went wrong in reading a campaign into a notice and shows it in a label cut to the
 * room there is. kampagnenhinweis builds the full text, one matter a line, and hinweisImRaum cuts
 * such a text line by line. THinweis keeps the full text in ganz_ and derives the shown one from
 * it at each new text and each resize, so a wider label regains what a narrow one lost.
 */
#include "main/kampagnenhinweis.hpp"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "campaign/kampagne.hpp"
#include "campaign/lesegrund.hpp"
#include "main/zelltext.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;

namespace blatt {

QString kampagnenhinweis(const QString& lesefehler, const campaign::Kampagne& kampagne, const QString& datei) {
  constexpr std::size_t genannt = 3;
  // A read error takes precedence: unreadable lines are then not listed.
  if (!lesefehler.isEmpty()) {
    return QStringLiteral("Die Kampagne kann nicht gelesen werden: %1").arg(lesefehler);
  }
  const auto& unlesbar = kampagne.unlesbar();
  if (unlesbar.empty()) {
    return {};
  }
  QStringList zeilen{
      unlesbar.size() == 1
          ? QStringLiteral("Eine Zeile der Kampagne ist unlesbar; sie bleibt, wie sie ist:")
          : QStringLiteral("%1 Zeilen der Kampagne sind unlesbar; sie bleiben, wie sie sind:").arg(unlesbar.size())};
  for (std::size_t i = 0; i < std::min(genannt, unlesbar.size()); ++i) {
    // All three at once: a "%1" in the path or the reason is no place for another value.
    zeilen << QStringLiteral("%1:%2: %3")
                  .arg(datei, QString::number(unlesbar[i]),
                       alsQString(campaign::meldung(kampagne.grund(unlesbar[i]).value())));
  }
  // Five unreadable lines give the heading, three reasons and "… und 2 weitere".
  if (unlesbar.size() > genannt) {
    zeilen << QStringLiteral("… und %1 weitere").arg(unlesbar.size() - genannt);
  }
  return zeilen.join('\n');
}

QString hinweisImRaum(const QString& hinweis, const QFontMetricsF& masse, qreal breite, qsizetype hoechstens) {
  const QStringList zeilen = hinweis.split('\n');
  QStringList gezeigt;
  for (qsizetype i = 0; i < std::min(hoechstens, zeilen.size()); ++i) {
    // With hoechstens 2 and four lines, the second is the last shown and stands for the rest too.
    const bool mehr = i == hoechstens - 1 && zeilen.size() > hoechstens;
    gezeigt << (mehr ? zelltext::abgeschnitten(zeilen.at(i), masse, breite)
                     : masse.elidedText(zeilen.at(i), Qt::ElideRight, breite));
  }
  return gezeigt.join('\n');
}

}  // namespace blatt

THinweis::THinweis() {
  setObjectName(QStringLiteral("kampagnenhinweis"));
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setMargin(4);
  hide();
}

void THinweis::textSetzen(const QString& hinweis) {
  ganz_ = hinweis;
  setAccessibleName(hinweis.isEmpty() ? QString() : QStringLiteral("Hinweis zur Kampagne"));
  setAccessibleDescription(hinweis);
  setToolTip(hinweis);
  setFocusPolicy(hinweis.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
  kuerzen();
  setVisible(!hinweis.isEmpty());
}

// The width asked for is that of "…" plus margins, so a long line cannot widen the window; the
// height follows the lines shown.
QSize THinweis::sizeHint() const { return {minimumSizeHint().width(), QLabel::sizeHint().height()}; }

QSize THinweis::minimumSizeHint() const {
  return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin(), QLabel::sizeHint().height()};
}

void THinweis::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  kuerzen();
}

void THinweis::kuerzen() {
  const QString gezeigt = blatt::hinweisImRaum(ganz_, QFontMetricsF(font()), contentsRect().width());
  // A new text can make the layout resize the label and lead back here; an unchanged one ends that
  // round.
  if (gezeigt != text()) {
    setText(gezeigt);
  }
}
