#include "main/tagesfeld.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "main/beschriftung.hpp"
#include "main/monatsgitter.hpp"
#include "main/zellmasse.hpp"
#include "main/zelltext.hpp"
#include "platform/ui/qtext.hpp"

using blatt::feiertagsSchrift;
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

// A holiday's colour on the cell's ground: the prints' red on a light palette, a light red
// on a dark one.
QColor feiertagsfarbe(const QPalette& farben) {
  return farben.base().color().lightness() >= 128 ? beschriftung::feiertagsfarbe : QColor(255, 150, 150);
}

// What a day's cell says beyond its date line, each kind on a line of its own behind its
// label: its holidays, the campaign's events on it, the secret ones apart, then its moon
// phase, and whether the phase begins that day.
QString tagesbeschreibung(const calendar::Kalendertag& tag, const QString& feiertag, const QStringList& ereignisse,
                          const QStringList& geheime) {
  QStringList zeilen;
  if (!feiertag.isEmpty()) {
    zeilen << QStringLiteral("Feiertag: %1").arg(feiertag);
  }
  if (!ereignisse.isEmpty()) {
    zeilen << QStringLiteral("Ereignisse: %1").arg(ereignisse.join(QStringLiteral("; ")));
  }
  if (!geheime.isEmpty()) {
    zeilen << QStringLiteral("Geheim: %1").arg(geheime.join(QStringLiteral("; ")));
  }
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
  feiertage_ = 0;
  ereignisse_.clear();
  QStringList offene;
  QStringList geheime;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const QString& text = zeilen_.at(static_cast<qsizetype>(i));
    if (zeilen[i].feiertag) {
      ++feiertage_;
      continue;
    }
    ereignisse_ << text;
    if (zeilen[i].geheim) {
      geheime << text.mid(beschriftung::geheimzeichen().size());  // its label says it
    } else {
      offene << text;
    }
  }
  setAccessibleName(alsQString(fmt::format("{}", calendar::Datumszeile{tag.tag})));
  QString beschreibung = tagesbeschreibung(tag, feiertag_, offene, geheime);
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

void TTagesfeld::leeren() {
  hide();
  nummer_ = 0;
  zahl_.clear();
  zeichen_.clear();
  feiertag_.clear();
  ereignisse_.clear();
  zeilen_.clear();
  feiertage_ = 0;
  marken_ = {};
  setAccessibleName(QString());
  setAccessibleDescription(QString());
  setToolTip(QString());
}

std::vector<zelltext::Zeile> TTagesfeld::gesetzteZeilen() const {
  const QRect text = textbereich();
  return zelltext::imRaum(zeilen_, textsatz(), text.width(), text.height());
}

QStringList TTagesfeld::sichtbareZeilen() const { return zelltext::zeilen(gesetzteZeilen()); }

QSize TTagesfeld::sizeHint() const { return zellmasse(font()).bevorzugt; }

QSize TTagesfeld::minimumSizeHint() const { return zellmasse(font()).kleinst; }

zelltext::Satz TTagesfeld::textsatz() const {
  return {.text = textSchrift(font()), .feiertag = feiertagsSchrift(font()), .feiertage = feiertage_};
}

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
  // Each line on the same step, drawn whole: a line's box never clips its descenders.
  const zelltext::Satz satz = textsatz();
  const qreal schritt = zelltext::zeilenschritt(satz);
  const QColor feiertagsschrift = marken_.gezeigt ? schrift : feiertagsfarbe(farben);
  QRectF zeile = textbereich();
  zeile.setHeight(schritt);
  for (const zelltext::Zeile& inhalt : gesetzteZeilen()) {
    const bool istFeiertag = inhalt.weitere == 0 && inhalt.quelle < feiertage_;
    maler.setFont(istFeiertag ? satz.feiertag : satz.text);
    maler.setPen(istFeiertag ? feiertagsschrift : schrift);
    maler.drawText(zeile, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, inhalt.text);
    zeile.translate(0, schritt);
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
