#include "main/monatsblatt.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;

namespace {

constexpr int wochentage = static_cast<int>(calendar::wochenlaenge);
constexpr int wochen = 6;                 // a 30-day month starting on the last weekday
constexpr QMargins zellrand(4, 4, 4, 3);  // between a cell's edge and its text
constexpr int hauptfensterSichtbar = 32;  // of the main window's top left corner, kept in sight

// The earthly days a month spans.
QString irdischeSpanne(const calendar::Monatsblatt& monat) {
  if (!monat.irdisch) {
    return QStringLiteral("ohne irdisches Datum");
  }
  return QStringLiteral("irdisch %1 bis %2")
      .arg(alsQString(platform::datumZuText(monat.irdisch->erster)),
           alsQString(platform::datumZuText(monat.irdisch->letzter)));
}

// "○ Tote Mada (Neumond)   ◑ Kelch   ● Rad (Vollmond)   ◐ Helm"
QString phasenlegende() { return alsQString(fmt::format("{}", calendar::Phasenlegendentext{"   "})); }

// What a day's cell says beyond its date line: its holidays, the campaign's events on it,
// each on a line of its own, then its moon phase, and whether the phase begins that day.
QString tagesbeschreibung(const calendar::Kalendertag& tag) {
  QString text = alsQString(fmt::format("{}", calendar::Feiertagszeile{tag.tag}));
  for (const std::string& ereignis : tag.ereignisse) {
    text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + alsQString(ereignis);
  }
  if (!text.isEmpty()) {
    text += '\n';
  }
  text += QStringLiteral("Madaphase: %1").arg(alsQString(calendar::madaphasen.at(tag.tag.phase)));
  if (tag.phasenbeginn) {
    text += QStringLiteral(" (beginnt)");
  }
  return text;
}

// The lines beneath a day's number: each holiday, then each of the campaign's events.
QStringList zeilenVon(const calendar::Kalendertag& tag) {
  QStringList zeilen;
  for (const std::string_view feiertag : tag.feiertage) {
    zeilen << alsQString(feiertag);
  }
  for (const std::string& ereignis : tag.ereignisse) {
    zeilen << alsQString(ereignis);
  }
  return zeilen;
}

QPushButton* blaetterknopf(const QString& text, const QString& name, const QString& taste) {
  auto* knopf = new QPushButton(text);
  knopf->setAccessibleName(name);
  knopf->setToolTip(QStringLiteral("%1 (%2)").arg(name, taste));
  knopf->setAutoDefault(true);  // Enter presses it, as Space does
  return knopf;
}

// The day's number, bold for today; the text beneath it.
QFont zahlSchrift(const QFont& schrift, bool fett) {
  QFont zahl = schrift;
  zahl.setPointSizeF(schrift.pointSizeF() * 1.2);
  zahl.setBold(fett);
  return zahl;
}

QFont textSchrift(const QFont& schrift) {
  QFont text = schrift;
  text.setPointSizeF(schrift.pointSizeF() * 0.8);
  return text;
}

// A text broken into lines of at most breite pixels: between words, and inside a word only
// where the word alone is wider.
QStringList umbrechen(const QString& text, const QFont& schrift, int breite) {
  QTextLayout satz(text, schrift);
  QTextOption art;
  art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  satz.setTextOption(art);
  QStringList zeilen;
  satz.beginLayout();
  for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
    zeile.setLineWidth(breite);
    zeilen << text.mid(zeile.textStart(), zeile.textLength()).trimmed();
  }
  satz.endLayout();
  return zeilen;
}

// The lines of the texts, each wrapped at breite, as many as fit into hoehe; where not all
// do, the last shown one holds the start of the rest, cut with "…".
QStringList zeilenImRaum(const QStringList& texte, const QFont& schrift, int breite, int hoehe) {
  QStringList alle;
  for (const QString& text : texte) {
    alle += umbrechen(text, schrift, breite);
  }
  const QFontMetrics masse(schrift);
  const auto platz = static_cast<qsizetype>(std::max(0, hoehe / masse.lineSpacing()));
  if (alle.size() <= platz) {
    return alle;
  }
  QStringList gezeigt = alle.mid(0, platz);
  if (!gezeigt.isEmpty()) {
    gezeigt.last() = masse.elidedText(alle.mid(platz - 1).join(' '), Qt::ElideRight, breite);
  }
  return gezeigt;
}

// A cell's room, for a font: preferred, so that the longest holidays of the calendar show
// whole, and least, its number and sign and one line.
struct Zellmasse {
  QSize bevorzugt;
  QSize kleinst;
};

Zellmasse zellmasseErmitteln(const QFont& schrift) {
  // The signs in the font they are drawn in on every day but today: the fonts that hold
  // them are looked up once for it.
  const QFontMetrics zahl(zahlSchrift(schrift, false));
  const QFontMetrics fett(zahlSchrift(schrift, true));
  const QFontMetrics text(textSchrift(schrift));
  int zeichen = 0;
  for (const std::string_view z : calendar::madaphasenZeichen) {
    zeichen = std::max(zeichen, zahl.horizontalAdvance(alsQString(z)));
  }
  const int kopfbreite = fett.horizontalAdvance(QStringLiteral("30 ")) + zeichen;
  const int kopfhoehe = fett.height() + 1;

  // The lines of every day of a year (the holidays are the same each year), each kind of
  // day once.
  QSet<QStringList> tage;
  for (int mon = 0; mon < static_cast<int>(calendar::monate.size()); ++mon) {
    for (const calendar::Kalendertag& tag : calendar::monatsblatt(mon, 1, calendar::Aera::nach).tage) {
      tage.insert(zeilenVon(tag));
    }
  }
  // Measured as the lines are laid out, in fractions of a pixel: a word rounded down would
  // not fit its line.
  QSet<QString> woerter;
  for (const QStringList& zeilen : tage) {
    for (const QString& zeile : zeilen) {
      for (const QString& w : zeile.split(' ')) {
        woerter.insert(w);
      }
    }
  }
  const QFontMetricsF textgenau(textSchrift(schrift));
  double wort = 0;
  for (const QString& w : woerter) {
    wort = std::max(wort, textgenau.horizontalAdvance(w));
  }
  const int breite = std::max(static_cast<int>(std::ceil(wort)) + 1, kopfbreite);
  qsizetype zeilen = 0;
  for (const QStringList& tag : tage) {
    zeilen = std::max(zeilen, zeilenImRaum(tag, textSchrift(schrift), breite, INT_MAX / 2).size());
  }
  const QSize rand(zellrand.left() + zellrand.right(), zellrand.top() + zellrand.bottom());
  return {
      .bevorzugt = QSize(breite, kopfhoehe + static_cast<int>(zeilen) * text.lineSpacing()) + rand,
      .kleinst = QSize(kopfbreite, kopfhoehe + text.lineSpacing()) + rand,
  };
}

const Zellmasse& zellmasse(const QFont& schrift) {
  static QHash<QString, Zellmasse> bekannt;  // worked out once for each font
  auto gefunden = bekannt.find(schrift.key());
  if (gefunden == bekannt.end()) {
    gefunden = bekannt.insert(schrift.key(), zellmasseErmitteln(schrift));
  }
  return *gefunden;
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

// The weekday headings over six weeks of seven places, every place of one size, together
// filling the room the sheet gives them.
class TMonatsgitter : public QWidget {
 public:
  explicit TMonatsgitter(QWidget* eltern) : QWidget(eltern) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("Tage des Monats"));
    for (std::size_t spalte = 0; spalte < namen_.size(); ++spalte) {
      namen_.at(spalte) = new QLabel(alsQString(calendar::wochentage.at(spalte)), this);
      namen_.at(spalte)->setAlignment(Qt::AlignCenter);
    }
    for (TTagesfeld*& feld : felder_) {
      feld = new TTagesfeld(this);
      feld->hide();
    }
  }

  [[nodiscard]] const auto& felder() const { return felder_; }

  [[nodiscard]] QSize sizeHint() const override { return fuerZellen(felder_.front()->sizeHint()); }
  [[nodiscard]] QSize minimumSizeHint() const override {
    int name = 0;
    for (const QLabel* kopf : namen_) {
      name = std::max(name, kopf->sizeHint().width());
    }
    return fuerZellen(felder_.front()->minimumSizeHint().expandedTo(QSize(name, 0)));
  }

 protected:
  void resizeEvent(QResizeEvent* /*event*/) override {
    const int kopf = kopfhoehe();
    const int breite = width() / wochentage;
    const int hoehe = (height() - kopf) / wochen;
    const int links = (width() - breite * wochentage) / 2;
    for (int spalte = 0; spalte < wochentage; ++spalte) {
      namen_.at(static_cast<std::size_t>(spalte))->setGeometry(links + spalte * breite, 0, breite, kopf);
    }
    for (std::size_t platz = 0; platz < felder_.size(); ++platz) {
      const int spalte = static_cast<int>(platz) % wochentage;
      const int woche = static_cast<int>(platz) / wochentage;
      felder_.at(platz)->setGeometry(links + spalte * breite, kopf + woche * hoehe, breite, hoehe);
    }
  }

 private:
  [[nodiscard]] int kopfhoehe() const { return namen_.front()->sizeHint().height(); }
  [[nodiscard]] QSize fuerZellen(QSize zelle) const {
    return {zelle.width() * wochentage, kopfhoehe() + zelle.height() * wochen};
  }

  std::array<QLabel*, calendar::wochenlaenge> namen_{};
  std::array<TTagesfeld*, wochen * calendar::wochenlaenge> felder_{};
};

// The frame the window manager draws around a window, as far as it is known.
QMargins rahmenVon(const QWidget& fenster) {
  const QRect innen = fenster.geometry();
  const QRect aussen = fenster.frameGeometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

// Where a window of this outer size goes in the free area: right of or below the main
// window where there is room, else as far from it as the area allows.
QPoint platzNeben(const QRect& haupt, QSize aussen, const QRect& frei) {
  const auto eingefasst = [](int wert, int kleinst, int groesst) { return std::max(kleinst, std::min(wert, groesst)); };
  const int x = eingefasst(haupt.right() + 1, frei.left(), frei.right() + 1 - aussen.width());
  const bool daneben = x > haupt.right();
  const int y = daneben ? eingefasst(haupt.top(), frei.top(), frei.bottom() + 1 - aussen.height())
                        : eingefasst(haupt.bottom() + 1, frei.top(), frei.bottom() + 1 - aussen.height());
  return {x, y};
}

}  // namespace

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

TTagesfeld::TTagesfeld(QWidget* parent) : QAbstractButton(parent) {
  QAccessible::installFactory(tagesfeldZugang);  // once: later calls change nothing
  setFocusPolicy(Qt::ClickFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TTagesfeld::tagSetzen(const calendar::Kalendertag& tag, bool gezeigt, bool heute) {
  const bool auswahlGeaendert = gezeigt != gezeigt_;
  nummer_ = tag.nummer;
  gezeigt_ = gezeigt;
  heute_ = heute;
  zahl_ = QString::number(tag.tag.tag);
  zeichen_ = tag.phasenbeginn ? alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)) : QString();
  feiertag_ = alsQString(fmt::format("{}", calendar::Feiertagszeile{tag.tag}));
  zeilen_ = zeilenVon(tag);
  setAccessibleName(alsQString(fmt::format("{}", calendar::Datumszeile{tag.tag})));
  QString beschreibung = tagesbeschreibung(tag);
  if (heute) {
    beschreibung += QStringLiteral("\nHeute");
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
  return zeilenImRaum(zeilen_, textSchrift(font()), text.width(), text.height());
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
  maler.fillRect(rahmen, gezeigt_ ? farben.highlight() : farben.base());
  maler.setPen(farben.mid().color());
  maler.drawRect(rahmen);
  if (heute_) {
    maler.setPen(QPen(farben.link().color(), 2));
    maler.drawRect(rahmen.adjusted(1, 1, -1, -1));
  }
  const QColor schrift = gezeigt_ ? farben.highlightedText().color() : farben.text().color();
  if (hasFocus()) {
    maler.setPen(QPen(schrift, 1, Qt::DotLine));
    maler.drawRect(rahmen.adjusted(2, 2, -2, -2));
  }
  maler.setPen(schrift);
  maler.setFont(zahlSchrift(font(), heute_));
  maler.drawText(innen(), Qt::AlignLeft | Qt::AlignTop, zahl_);
  maler.drawText(innen(), Qt::AlignRight | Qt::AlignTop, zeichen_);
  const QFont text = textSchrift(font());
  maler.setFont(text);
  QRect zeile = textbereich();
  zeile.setHeight(QFontMetrics(text).lineSpacing());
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

TMonatsblatt::TMonatsblatt(QWidget* parent)
    : QWidget(parent, Qt::Window),
      blatt_(calendar::monatsblattVon(calendar::tagesnummer(platform::heute()))),
      kopf_(new TEinzeiler),
      irdisch_(new TEinzeiler),
      jahrZurueck_(
          blaetterknopf(QStringLiteral("« Jahr"), QStringLiteral("Voriges Jahr"), QStringLiteral("Strg+Bild auf"))),
      monatZurueck_(
          blaetterknopf(QStringLiteral("‹ Monat"), QStringLiteral("Voriger Monat"), QStringLiteral("Bild auf"))),
      monatVor_(blaetterknopf(QStringLiteral("Monat ›"), QStringLiteral("Nächster Monat"), QStringLiteral("Bild ab"))),
      jahrVor_(
          blaetterknopf(QStringLiteral("Jahr »"), QStringLiteral("Nächstes Jahr"), QStringLiteral("Strg+Bild ab"))) {
  setObjectName(QStringLiteral("monatsblatt"));
  setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window still ends the program
  setFont(QFont(QStringLiteral("Tahoma"), 10));

  // The title in the days' bold numbers' font: the sheet has few fonts to set up.
  kopf_->setFont(zahlSchrift(font(), true));
  kopf_->setAlignment(Qt::AlignCenter);
  irdisch_->setAlignment(Qt::AlignCenter);

  // The paging buttons either side of the title and the earthly span beneath it.
  auto* titel = new QVBoxLayout;
  titel->setSpacing(0);
  titel->addWidget(kopf_);
  titel->addWidget(irdisch_);
  auto* leiste = new QHBoxLayout;
  leiste->addWidget(jahrZurueck_);
  leiste->addWidget(monatZurueck_);
  leiste->addLayout(titel, 1);
  leiste->addWidget(monatVor_);
  leiste->addWidget(jahrVor_);

  auto* gitter = new TMonatsgitter(this);
  std::copy(gitter->felder().begin(), gitter->felder().end(), felder_.begin());
  for (TTagesfeld* feld : felder_) {
    connect(feld, &QAbstractButton::clicked, this, [this, feld] { emit tagGewaehlt(feld->nummer()); });
    connect(feld, &TTagesfeld::schritt, this, [this, feld](int tage) {
      fokusAuf(std::clamp(feld->nummer() + tage, calendar::ersterTag, calendar::letzterTag));
    });
    connect(feld, &TTagesfeld::randtag, this,
            [this](bool letzter) { fokusAuf(letzter ? blatt_.letzter() : blatt_.erster()); });
  }

  auto* legende =
      new QLabel(QStringLiteral("Beginn einer Madaphase:   %1\nGerahmt: heute    Hinterlegt: der beschriebene Tag")
                     .arg(phasenlegende()));

  auto* spalten = new QVBoxLayout(this);
  constexpr int rand = 6;  // tight: on a small screen the days need every line
  spalten->setContentsMargins(rand, rand, rand, rand);
  spalten->setSpacing(rand);
  spalten->addLayout(leiste);
  spalten->addWidget(gitter, 1);
  spalten->addWidget(legende);

  connect(jahrZurueck_, &QPushButton::clicked, this, [this] { jahrBlaettern(-1); });
  connect(monatZurueck_, &QPushButton::clicked, this, [this] { monatBlaettern(-1); });
  connect(monatVor_, &QPushButton::clicked, this, [this] { monatBlaettern(1); });
  connect(jahrVor_, &QPushButton::clicked, this, [this] { jahrBlaettern(1); });
  const auto taste = [this](const QKeySequence& folge, auto wirkung) {
    auto* aktion = new QAction(this);
    aktion->setShortcut(folge);
    connect(aktion, &QAction::triggered, this, wirkung);
    addAction(aktion);
  };
  taste(QKeySequence(Qt::Key_PageUp), [this] { monatBlaettern(-1); });
  taste(QKeySequence(Qt::Key_PageDown), [this] { monatBlaettern(1); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { jahrBlaettern(-1); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { jahrBlaettern(1); });
  taste(QKeySequence(Qt::Key_Escape), [this] { close(); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { emit druckGewuenscht(); });
}

std::vector<TTagesfeld*> TMonatsblatt::tagesfelder() const {
  std::vector<TTagesfeld*> sichtbar;
  std::copy_if(felder_.begin(), felder_.end(), std::back_inserter(sichtbar),
               [](const TTagesfeld* feld) { return !feld->isHidden(); });
  return sichtbar;
}

void TMonatsblatt::tagZeigen(calendar::Tagesnummer tag) {
  gezeigt_ = tag;
  monatZeigen(tag, fokusImGitter() || focusWidget() == nullptr);
}

void TMonatsblatt::oeffnen() {
  if (!eingepasst_) {
    eingepasst_ = true;
    einpassen();
  }
  show();
  raise();
  activateWindow();
}

// Shows the month of ziel, if it lies in the calendar; the focus stays in the grid if it was there.
void TMonatsblatt::blaetternNach(calendar::Tagesnummer ziel) {
  if (ziel < calendar::ersterTag || ziel > calendar::letzterTag) {
    return;
  }
  monatZeigen(ziel, fokusImGitter());
}

void TMonatsblatt::monatBlaettern(int schritte) {
  if (const auto ziel = calendar::monatNach(blatt_.erster(), schritte)) {
    blaetternNach(*ziel);
  }
}

void TMonatsblatt::jahrBlaettern(int schritte) {
  if (const auto ziel = calendar::jahrNach(blatt_.erster(), schritte)) {
    blaetternNach(*ziel);
  }
}

void TMonatsblatt::monatZeigen(calendar::Tagesnummer tagImMonat, bool mitFokus) {
  blatt_ = calendar::monatsblattVon(tagImMonat);
  const calendar::Tagesnummer heute = calendar::tagesnummer(platform::heute());
  std::array<const calendar::Kalendertag*, plaetze> tage{};  // the day in each place, or none
  for (std::size_t woche = 0; woche < blatt_.wochen.size(); ++woche) {
    for (std::size_t spalte = 0; spalte < calendar::wochenlaenge; ++spalte) {
      if (const auto platz = blatt_.wochen[woche].at(spalte)) {
        tage.at(woche * calendar::wochenlaenge + spalte) = &blatt_.tage[*platz];
      }
    }
  }
  const auto fuellen = [this, &tage, heute](std::size_t platz) {
    if (const calendar::Kalendertag* tag = tage.at(platz)) {
      felder_.at(platz)->tagSetzen(*tag, gezeigt_ == tag->nummer, tag->nummer == heute);
      felder_.at(platz)->show();
    }
  };
  // The focus moves first, onto its day already in place, so that it moves once and never
  // passes through a place being emptied: a screen reader hears one step.
  TTagesfeld* ziel = nullptr;
  if (mitFokus) {
    const auto* platz = std::find_if(tage.begin(), tage.end(), [tagImMonat](const calendar::Kalendertag* tag) {
      return tag != nullptr && tag->nummer == tagImMonat;
    });
    fuellen(static_cast<std::size_t>(platz - tage.begin()));
    ziel = felder_.at(static_cast<std::size_t>(platz - tage.begin()));
    for (TTagesfeld* feld : felder_) {
      feld->setFocusPolicy(feld == ziel ? Qt::StrongFocus : Qt::ClickFocus);
    }
    ziel->setFocus(Qt::OtherFocusReason);
  }
  for (std::size_t platz = 0; platz < plaetze; ++platz) {
    if (felder_.at(platz) == ziel) {
      continue;
    }
    if (tage.at(platz) != nullptr) {
      fuellen(platz);
    } else {
      felder_.at(platz)->hide();
    }
  }
  if (!mitFokus) {
    // The one day the Tab key reaches: the described day where it is in the month, else the first.
    TTagesfeld* einstieg = feldVon(gezeigt_.value_or(blatt_.erster()));
    einstieg = einstieg != nullptr ? einstieg : feldVon(blatt_.erster());
    for (TTagesfeld* feld : felder_) {
      feld->setFocusPolicy(feld == einstieg ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }
  const QString name = alsQString(fmt::format("{}", calendar::Monatstitel{blatt_}));
  setWindowTitle(QStringLiteral("Monatsblatt – ") + name);
  kopf_->textSetzen(name);
  irdisch_->textSetzen(irdischeSpanne(blatt_));
  jahrZurueck_->setEnabled(calendar::jahrNach(blatt_.erster(), -1).has_value());
  monatZurueck_->setEnabled(calendar::monatNach(blatt_.erster(), -1).has_value());
  monatVor_->setEnabled(calendar::monatNach(blatt_.erster(), 1).has_value());
  jahrVor_->setEnabled(calendar::jahrNach(blatt_.erster(), 1).has_value());
}

void TMonatsblatt::fokusAuf(calendar::Tagesnummer tag) {
  if (feldVon(tag) == nullptr) {
    monatZeigen(tag, true);  // the month of the day, the focus on it
    return;
  }
  TTagesfeld* ziel = feldVon(tag);
  for (TTagesfeld* feld : felder_) {
    feld->setFocusPolicy(feld == ziel ? Qt::StrongFocus : Qt::ClickFocus);
  }
  ziel->setFocus(Qt::OtherFocusReason);
}

void TMonatsblatt::einpassen() {
  const QWidget* haupt = parentWidget();
  const QScreen* schirm = haupt != nullptr ? haupt->screen() : screen();
  const QRect frei = schirm->availableGeometry();
  // The sheet's frame is taken to be the one the window manager drew around the main window.
  const QMargins rahmen = haupt != nullptr ? rahmenVon(*haupt) : QMargins();
  const QSize rahmengroesse(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
  QSize groesse = sizeHint().boundedTo(frei.size() - rahmengroesse).expandedTo(minimumSizeHint());
  const QRect hauptRahmen = haupt != nullptr ? haupt->frameGeometry() : QRect(frei.topLeft(), QSize());
  // Where the sheet would cover the main window's corner, it gives up width or height,
  // whichever costs less of it, and leaves the corner in sight.
  const QPoint ecke = hauptRahmen.topLeft() + QPoint(hauptfensterSichtbar, hauptfensterSichtbar);
  if (haupt != nullptr &&
      QRect(platzNeben(hauptRahmen, groesse + rahmengroesse, frei), groesse + rahmengroesse).contains(ecke)) {
    const int breite = frei.right() - ecke.x() - rahmengroesse.width();
    const int hoehe = frei.bottom() - ecke.y() - rahmengroesse.height();
    if ((groesse.width() - breite) * groesse.height() <= (groesse.height() - hoehe) * groesse.width()) {
      groesse.setWidth(breite);
    } else {
      groesse.setHeight(hoehe);
    }
    groesse = groesse.expandedTo(minimumSizeHint());
  }
  resize(groesse);
  move(platzNeben(hauptRahmen, groesse + rahmengroesse, frei));
}

TTagesfeld* TMonatsblatt::feldVon(calendar::Tagesnummer tag) const {
  const auto* gefunden = std::find_if(felder_.begin(), felder_.end(), [tag](const TTagesfeld* feld) {
    return !feld->isHidden() && feld->nummer() == tag;
  });
  return gefunden == felder_.end() ? nullptr : *gefunden;
}

bool TMonatsblatt::fokusImGitter() const {
  return std::find(felder_.begin(), felder_.end(), focusWidget()) != felder_.end();
}
