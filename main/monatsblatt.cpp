#include "main/monatsblatt.hpp"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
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
constexpr int hoechstensZeilen = 6;  // a 30-day month starting on the last weekday
constexpr QSize feldgroesse(104, 64);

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

// What a day's cell says beyond its date line: its holidays, then its moon phase, and
// whether the phase begins that day.
QString tagesbeschreibung(const calendar::Kalendertag& tag) {
  QString text = alsQString(fmt::format("{}", calendar::Feiertagszeile{tag.tag}));
  if (!text.isEmpty()) {
    text += '\n';
  }
  text += QStringLiteral("Madaphase: %1").arg(alsQString(calendar::madaphasen.at(tag.tag.phase)));
  if (tag.phasenbeginn) {
    text += QStringLiteral(" (beginnt)");
  }
  return text;
}

QPushButton* blaetterknopf(const QString& text, const QString& name, const QString& taste) {
  auto* knopf = new QPushButton(text);
  knopf->setAccessibleName(name);
  knopf->setToolTip(QStringLiteral("%1 (%2)").arg(name, taste));
  return knopf;
}

}  // namespace

TTagesfeld::TTagesfeld(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::ClickFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TTagesfeld::tagSetzen(const calendar::Kalendertag& tag, bool gezeigt, bool heute) {
  nummer_ = tag.nummer;
  gezeigt_ = gezeigt;
  heute_ = heute;
  zahl_ = QString::number(tag.tag.tag);
  zeichen_ = tag.phasenbeginn ? alsQString(calendar::madaphasenZeichen.at(tag.tag.phase)) : QString();
  feiertag_ = alsQString(fmt::format("{}", calendar::Feiertagszeile{tag.tag}));
  setAccessibleName(alsQString(fmt::format("{}", calendar::Datumszeile{tag.tag})));
  QString beschreibung = tagesbeschreibung(tag);
  if (heute) {
    beschreibung += QStringLiteral("\nHeute");
  }
  setAccessibleDescription(beschreibung);
  setToolTip(accessibleName() + '\n' + beschreibung);
  update();
}

QSize TTagesfeld::sizeHint() const { return feldgroesse; }

void TTagesfeld::paintEvent(QPaintEvent* /*event*/) {
  QPainter maler(this);
  const QPalette& farben = palette();
  const QRect rahmen = rect().adjusted(1, 1, -2, -2);
  maler.fillRect(rahmen, gezeigt_ ? farben.highlight() : farben.base());
  maler.setPen(farben.mid().color());
  maler.drawRect(rahmen);
  if (heute_) {
    maler.setPen(QPen(farben.link().color(), 3));
    maler.drawRect(rahmen.adjusted(2, 2, -1, -1));
  }
  const QColor schrift = gezeigt_ ? farben.highlightedText().color() : farben.text().color();
  if (hasFocus()) {
    maler.setPen(QPen(schrift, 1, Qt::DotLine));
    maler.drawRect(rahmen.adjusted(4, 4, -4, -4));
  }
  const QRect innen = rahmen.adjusted(7, 5, -6, -4);
  maler.setPen(schrift);
  QFont gross = font();
  gross.setPointSizeF(font().pointSizeF() * 1.3);
  gross.setBold(heute_);
  maler.setFont(gross);
  maler.drawText(innen, Qt::AlignLeft | Qt::AlignTop, zahl_);
  maler.drawText(innen, Qt::AlignRight | Qt::AlignTop, zeichen_);
  QFont klein = font();
  klein.setPointSizeF(font().pointSizeF() * 0.8);
  maler.setFont(klein);
  maler.drawText(innen.adjusted(0, QFontMetrics(gross).height() + 1, 0, 0),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, feiertag_);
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
      kopf_(new QLabel),
      irdisch_(new QLabel),
      gitter_(new QGridLayout),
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

  QFont kopfschrift = font();
  kopfschrift.setPointSize(14);
  kopfschrift.setBold(true);
  kopf_->setFont(kopfschrift);
  kopf_->setAlignment(Qt::AlignCenter);
  irdisch_->setAlignment(Qt::AlignCenter);

  auto* leiste = new QHBoxLayout;
  leiste->addWidget(jahrZurueck_);
  leiste->addWidget(monatZurueck_);
  leiste->addStretch();
  leiste->addWidget(kopf_);
  leiste->addStretch();
  leiste->addWidget(monatVor_);
  leiste->addWidget(jahrVor_);

  gitter_->setSpacing(0);
  for (int spalte = 0; spalte < wochentage; ++spalte) {
    auto* name = new QLabel(alsQString(calendar::wochentage.at(static_cast<std::size_t>(spalte))));
    name->setAlignment(Qt::AlignCenter);
    gitter_->addWidget(name, 0, spalte);
    gitter_->setColumnMinimumWidth(spalte, feldgroesse.width());
  }
  for (int zeile = 1; zeile <= hoechstensZeilen; ++zeile) {
    gitter_->setRowMinimumHeight(zeile, feldgroesse.height());
  }
  felder_.reserve(calendar::tageJeMonat);
  for (int i = 0; i < calendar::tageJeMonat; ++i) {
    auto* feld = new TTagesfeld(this);
    feld->hide();
    connect(feld, &QAbstractButton::clicked, this, [this, feld] { emit tagGewaehlt(feld->nummer()); });
    connect(feld, &TTagesfeld::schritt, this, [this, feld](int tage) {
      fokusAuf(std::clamp(feld->nummer() + tage, calendar::ersterTag, calendar::letzterTag));
    });
    connect(feld, &TTagesfeld::randtag, this,
            [this](bool letzter) { fokusAuf(letzter ? blatt_.letzter() : blatt_.erster()); });
    felder_.push_back(feld);
  }

  auto* legende =
      new QLabel(QStringLiteral("Beginn einer Madaphase:   %1\nGerahmt: heute    Hinterlegt: der beschriebene Tag")
                     .arg(phasenlegende()));

  auto* spalten = new QVBoxLayout(this);
  spalten->setSizeConstraint(QLayout::SetFixedSize);  // the same size for every month
  spalten->addLayout(leiste);
  spalten->addWidget(irdisch_);
  spalten->addLayout(gitter_);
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
}

std::vector<TTagesfeld*> TMonatsblatt::tagesfelder() const {
  std::vector<TTagesfeld*> sichtbar;
  std::copy_if(felder_.begin(), felder_.end(), std::back_inserter(sichtbar),
               [](const TTagesfeld* feld) { return !feld->isHidden(); });
  return sichtbar;
}

void TMonatsblatt::tagZeigen(calendar::Tagesnummer tag) {
  const bool imGitter = fokusImGitter();
  gezeigt_ = tag;
  monatZeigen(tag);
  if (imGitter || focusWidget() == nullptr) {
    fokusAuf(tag);
  }
}

// Shows the month of ziel, if it lies in the calendar; the focus stays in the grid if it was there.
void TMonatsblatt::blaetternNach(calendar::Tagesnummer ziel) {
  if (ziel < calendar::ersterTag || ziel > calendar::letzterTag) {
    return;
  }
  const bool imGitter = fokusImGitter();
  monatZeigen(ziel);
  if (imGitter) {
    fokusAuf(ziel);
  }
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

void TMonatsblatt::monatZeigen(calendar::Tagesnummer tagImMonat) {
  blatt_ = calendar::monatsblattVon(tagImMonat);
  const calendar::Tagesnummer heute = calendar::tagesnummer(platform::heute());
  for (TTagesfeld* feld : felder_) {
    feld->hide();
    gitter_->removeWidget(feld);
  }
  TTagesfeld* einstieg = nullptr;  // the one day the Tab key reaches
  for (std::size_t woche = 0; woche < blatt_.wochen.size(); ++woche) {
    for (std::size_t spalte = 0; spalte < calendar::wochenlaenge; ++spalte) {
      const auto platz = blatt_.wochen[woche].at(spalte);
      if (!platz) {
        continue;
      }
      const calendar::Kalendertag& tag = blatt_.tage[*platz];
      TTagesfeld* feld = felder_[*platz];
      const bool gezeigt = gezeigt_ == tag.nummer;
      feld->tagSetzen(tag, gezeigt, tag.nummer == heute);
      feld->setFocusPolicy(Qt::ClickFocus);
      if (gezeigt || *platz == 0) {
        einstieg = feld;
      }
      gitter_->addWidget(feld, 1 + static_cast<int>(woche), static_cast<int>(spalte));
      feld->show();
    }
  }
  einstieg->setFocusPolicy(Qt::StrongFocus);
  const QString name = alsQString(fmt::format("{}", calendar::Monatstitel{blatt_}));
  setWindowTitle(QStringLiteral("Monatsblatt – ") + name);
  kopf_->setText(name);
  irdisch_->setText(irdischeSpanne(blatt_));
  jahrZurueck_->setEnabled(calendar::jahrNach(blatt_.erster(), -1).has_value());
  monatZurueck_->setEnabled(calendar::monatNach(blatt_.erster(), -1).has_value());
  monatVor_->setEnabled(calendar::monatNach(blatt_.erster(), 1).has_value());
  jahrVor_->setEnabled(calendar::jahrNach(blatt_.erster(), 1).has_value());
}

void TMonatsblatt::fokusAuf(calendar::Tagesnummer tag) {
  if (feldVon(tag) == nullptr) {
    monatZeigen(tag);
  }
  TTagesfeld* ziel = feldVon(tag);  // shown now: the month of the day
  if (ziel == nullptr) {
    return;
  }
  for (TTagesfeld* feld : felder_) {
    feld->setFocusPolicy(feld == ziel ? Qt::StrongFocus : Qt::ClickFocus);
  }
  ziel->setFocus(Qt::OtherFocusReason);
}

TTagesfeld* TMonatsblatt::feldVon(calendar::Tagesnummer tag) const {
  const auto gefunden = std::find_if(felder_.begin(), felder_.end(), [tag](const TTagesfeld* feld) {
    return !feld->isHidden() && feld->nummer() == tag;
  });
  return gefunden == felder_.end() ? nullptr : *gefunden;
}

bool TMonatsblatt::fokusImGitter() const {
  return std::find(felder_.begin(), felder_.end(), focusWidget()) != felder_.end();
}
