#include "main/tagesfeld.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <string>
#include <vector>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "main/monatsgitter.hpp"
#include "main/zellmasse.hpp"
#include "main/zelltext.hpp"
#include "platform/ui/qtext.hpp"

using blatt::textSchrift;
using blatt::wochentage;
using blatt::zahlSchrift;
using blatt::zellmasse;
using blatt::zellrand;
using platform::ui::alsQString;

namespace {

// The campaign's day's frame: amber, apart from today's blue and the highlight, on light and
// dark palettes alike.
constexpr QColor kampagnentagsfarbe(210, 120, 0);

// What a day's cell says beyond its date line: its holidays, the campaign's events on it,
// each on a line of its own, then its moon phase, and whether the phase begins that day.
QString tagesbeschreibung(const calendar::Kalendertag& tag, const QString& feiertag, const QStringList& ereignisse) {
  QStringList zeilen;
  if (!feiertag.isEmpty()) {
    zeilen << feiertag;
  }
  zeilen << ereignisse;
  QString phase = QStringLiteral("Madaphase: %1").arg(alsQString(calendar::madaphasen.at(tag.tag.phase)));
  if (tag.phasenbeginn) {
    phase += QStringLiteral(" (beginnt)");
  }
  zeilen << phase;
  return zeilen.join('\n');
}

// A day of the sheet as screen readers see it: a button named by its date line and
// described by its text, selected where it is the day the main window describes.
class TTagesfeldZugang : public QAccessibleWidget {
 public:
  explicit TTagesfeldZugang(TTagesfeld* feld) : QAccessibleWidget(feld, QAccessible::Button) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.selectable = true;
    zustand.selected = feld()->gezeigt();
    return zustand;
  }

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& aktion) override {
    if (aktion == pressAction()) {
      feld()->click();
      return;
    }
    QAccessibleWidget::doAction(aktion);
  }

 private:
  [[nodiscard]] TTagesfeld* feld() const { return qobject_cast<TTagesfeld*>(widget()); }
};

QAccessibleInterface* tagesfeldZugang(const QString& klasse, QObject* objekt) {
  auto* feld = qobject_cast<TTagesfeld*>(objekt);
  return klasse == QLatin1String("TTagesfeld") && feld != nullptr ? new TTagesfeldZugang(feld) : nullptr;
}

}  // namespace

TTagesfeld::TTagesfeld(QWidget* parent) : QAbstractButton(parent) {
  QAccessible::installFactory(tagesfeldZugang);  // once: later calls change nothing
  setFocusPolicy(Qt::ClickFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TTagesfeld::tagSetzen(const calendar::Kalendertag& tag, Marken marken) {
  const bool auswahlGeaendert = marken.gezeigt != marken_.gezeigt;
  nummer_ = tag.nummer;
  marken_ = marken;
  zahl_ = QString::number(tag.tag.tag);
  zeichen_ = tag.phasenbeginn ? alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)) : QString();
  feiertag_ = alsQString(fmt::format("{}", calendar::Feiertagszeile{tag.tag}));
  // Each event's text is converted once, and only as far as the cell, its tooltip and its
  // description take it: a busy day of a large campaign has hundreds, a text may be huge.
  const std::vector<calendar::Zellzeile> zeilen = calendar::zellzeilen(tag);
  zeilen_ = zelltext::tageszeilen(zeilen);
  ereignisse_.clear();
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (!zeilen[i].feiertag) {
      ereignisse_ << zeilen_.at(static_cast<qsizetype>(i));
    }
  }
  setAccessibleName(alsQString(fmt::format("{}", calendar::Datumszeile{tag.tag})));
  QString beschreibung = tagesbeschreibung(tag, feiertag_, ereignisse_);
  if (marken.heute) {
    beschreibung += QStringLiteral("\nHeute");
  }
  if (marken.kampagnentag) {
    beschreibung += QStringLiteral("\nKampagnentag");
  }
  setAccessibleDescription(beschreibung);
  setToolTip(accessibleName() + '\n' + beschreibung);
  if (auswahlGeaendert) {
    QAccessible::State selektion;
    selektion.selected = true;
    QAccessibleStateChangeEvent ereignis(this, selektion);
    QAccessible::updateAccessibility(&ereignis);
  }
  update();
}

QStringList TTagesfeld::sichtbareZeilen() const {
  const QRect text = textbereich();
  return zelltext::zeilen(zelltext::imRaum(zeilen_, textSchrift(font()), text.width(), text.height()));
}

QSize TTagesfeld::sizeHint() const { return zellmasse(font()).bevorzugt; }

QSize TTagesfeld::minimumSizeHint() const { return zellmasse(font()).kleinst; }

QRect TTagesfeld::innen() const { return rect() - zellrand; }

QRect TTagesfeld::textbereich() const {
  return innen().adjusted(0, QFontMetrics(zahlSchrift(font(), true)).height() + 1, 0, 0);
}

void TTagesfeld::paintEvent(QPaintEvent* /*event*/) {
  QPainter maler(this);
  const QPalette& farben = palette();
  const QRect rahmen = rect().adjusted(1, 1, -2, -2);
  maler.fillRect(rahmen, marken_.gezeigt ? farben.highlight() : farben.base());
  maler.setPen(farben.mid().color());
  maler.drawRect(rahmen);
  if (marken_.heute) {
    maler.setPen(QPen(farben.link().color(), 2));
    maler.drawRect(rahmen.adjusted(1, 1, -1, -1));
  }
  if (marken_.kampagnentag) {
    // Inside today's frame, so that a day that is both shows both.
    maler.setPen(QPen(kampagnentagsfarbe, 2, Qt::DashLine));
    maler.drawRect(rahmen.adjusted(3, 3, -3, -3));
  }
  const QColor schrift = marken_.gezeigt ? farben.highlightedText().color() : farben.text().color();
  if (hasFocus()) {
    maler.setPen(QPen(schrift, 1, Qt::DotLine));
    maler.drawRect(rahmen.adjusted(5, 5, -5, -5));
  }
  maler.setPen(schrift);
  maler.setFont(zahlSchrift(font(), marken_.heute));
  maler.drawText(innen(), Qt::AlignLeft | Qt::AlignTop, zahl_);
  maler.drawText(innen(), Qt::AlignRight | Qt::AlignTop, zeichen_);
  const QFont text = textSchrift(font());
  maler.setFont(text);
  QRectF zeile = textbereich();
  zeile.setHeight(QFontMetricsF(text).lineSpacing());
  for (const QString& inhalt : sichtbareZeilen()) {
    maler.drawText(zeile, Qt::AlignLeft | Qt::AlignTop, inhalt);
    zeile.translate(0, zeile.height());
  }
}

void TTagesfeld::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
    QAbstractButton::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
      emit schritt(-1);
      break;
    case Qt::Key_Right:
      emit schritt(1);
      break;
    case Qt::Key_Up:
      emit schritt(-wochentage);
      break;
    case Qt::Key_Down:
      emit schritt(wochentage);
      break;
    case Qt::Key_Home:
      emit randtag(false);
      break;
    case Qt::Key_End:
      emit randtag(true);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      click();
      break;
    default:
      QAbstractButton::keyPressEvent(event);  // Space presses the day
      return;
  }
  event->accept();
}

void TTagesfeld::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setFocus(Qt::MouseFocusReason);
  }
  event->accept();
}

void TTagesfeld::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void TTagesfeld::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    click();
  }
  event->accept();
}

void TTagesfeld::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard the menu opens over the cell, not where the mouse happens to be.
  emit menueGewuenscht(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(rect().center()));
  event->accept();
}
