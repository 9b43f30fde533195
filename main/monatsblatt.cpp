/*
 * Shows one calendar month as a grid of day fields and lets the user page, move the focus and
 * change the campaign behind it. Paging and focus moves out of the shown month end in monatZeigen,
 * which lays blatt_, fills felder_ and renews the captions. Changes go to kampagne_ instead, whose
 * signal geaendert leads back to kampagneNeuZeigen, so the sheet draws what was read from the
 * file. The first reading starts after the first paint; until it is in, an empty campaign is
 * drawn. blatt_, sicht_ and gezeigt_ must be set before the fields are filled from them.
 */
#include "main/monatsblatt.hpp"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/kurztag.hpp"
#include "campaign/rueckblick.hpp"
#include "grammar/worte.hpp"
#include "main/beschriftung.hpp"
#include "main/einstellung.hpp"
#include "main/einzeiler.hpp"
#include "main/ereignisdialog.hpp"
#include "main/fensterplatz.hpp"
#include "main/fensterrolle.hpp"
#include "main/kampagnenhinweis.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/monatsgitter.hpp"
#include "main/tagesereignisse.hpp"
#include "main/zellmasse.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/ereignis.hpp"
#include "platform/ui/meldungen.hpp"
#include "platform/ui/qtext.hpp"

using blatt::kampagnenhinweis;
using blatt::platzNeben;
using blatt::rahmenVon;
using blatt::tageImGitter;
using blatt::zahlSchrift;
using platform::ui::abgesichert;
using platform::ui::alsQPfad;
using platform::ui::alsQString;

namespace {

constexpr int hauptfensterSichtbar = 32;  // of the main window's top left corner, kept in sight

// A button of the sheet: its text, its name for screen readers, its key in the tooltip.
QPushButton* blattknopf(const QString& text, const QString& name, const QString& taste) {
  // Made without a parent: the sheet becomes its owner once the layout holding the button is part
  // of the sheet's own.
  auto* knopf = new QPushButton(text);
  knopf->setAccessibleName(name);
  knopf->setToolTip(QStringLiteral("%1 (%2)").arg(name, taste));
  knopf->setAutoDefault(true);  // Enter presses it, as Space does
  return knopf;
}

// A day's date line with its earthly date, in one line: "Windstag, 28. Rahja 1033 nach
// Bosparans Fall (irdisch 24.12.2010)".
QString tageszeile(calendar::Tagesnummer nummer) {
  const calendar::TAdat tag = calendar::tagAusNummer(nummer);
  const QString datumszeile = alsQString(fmt::format("{}", calendar::Datumszeile{tag}));
  const auto irdisch = calendar::irdischeTage(nummer);
  if (!irdisch) {
    return QStringLiteral("%1 (ohne irdisches Datum)").arg(datumszeile);
  }
  const QString erster = alsQString(platform::datumZuText(irdisch->erster));
  // One day can touch two earthly dates: where erster and letzter differ, both are named, joined
  // by "und".
  return irdisch->erster == irdisch->letzter
             ? QStringLiteral("%1 (irdisch %2)").arg(datumszeile, erster)
             : QStringLiteral("%1 (irdisch %2 und %3)")
                   .arg(datumszeile, erster, alsQString(platform::datumZuText(irdisch->letzter)));
}

}  // namespace

// Builds and wires the sheet but lays no month into its fields: monatZeigen does that, reached
// through tagZeigen or by paging, while oeffnen only sizes and shows the window.
TMonatsblatt::TMonatsblatt(QWidget* parent, Rueckrufe rueckrufe, const std::filesystem::path& kampagne)
    : QWidget(parent, Qt::Window),
      rueckrufe_(std::move(rueckrufe)),
      kampagne_(new TKampagnenquelle(kampagne, this)),
      blatt_(calendar::monatsblattVon(calendar::tagesnummer(platform::heute()))),
      kopf_(new TEinzeiler),
      irdisch_(new TEinzeiler),
      hinweis_(new THinweis),
      gitter_(new TMonatsgitter(this)),
      dateizeile_(new TEinzeiler(Qt::ElideMiddle)),
      legende_(new QLabel),
      jahrZurueck_(
          blattknopf(QStringLiteral("« Jahr"), QStringLiteral("Voriges Jahr"), QStringLiteral("Strg+Bild auf"))),
      monatZurueck_(blattknopf(QStringLiteral("‹ Monat"), QStringLiteral("Voriger Monat"), QStringLiteral("Bild auf"))),
      heute_(blattknopf(QStringLiteral("Heute"), QStringLiteral("Heute"), QStringLiteral("Alt+H"))),
      kampagnentag_(
          blattknopf(QStringLiteral("Kampagnentag"), QStringLiteral("Kampagnentag"), QStringLiteral("Alt+K"))),
      monatVor_(blattknopf(QStringLiteral("Monat ›"), QStringLiteral("Nächster Monat"), QStringLiteral("Bild ab"))),
      jahrVor_(blattknopf(QStringLiteral("Jahr »"), QStringLiteral("Nächstes Jahr"), QStringLiteral("Strg+Bild ab"))),
      weiter_(blattknopf(QStringLiteral("Weiter…"), QStringLiteral("Weiter…"), QStringLiteral("Alt+W"))),
      spieleransicht_(
          blattknopf(QStringLiteral("Spieleransicht"), QStringLiteral("Spieleransicht"), QStringLiteral("F8"))),
      aenderungsmeldung_(new QLabel) {
  fensterrolle::anmelden();
  setObjectName(QStringLiteral("monatsblatt"));
  setAttribute(Qt::WA_QuitOnClose, false);  // closing the main window still ends the program
  setFont(QFont(QStringLiteral("Tahoma"), 10));

  // The title in the days' bold numbers' font: the sheet has few fonts to set up.
  kopf_->setFont(zahlSchrift(font(), true));
  kopf_->setAlignment(Qt::AlignCenter);
  kopf_->platzFuer(beschriftung::laengsterMonatstitel());
  irdisch_->setAlignment(Qt::AlignCenter);

  // The paging buttons either side of the title and the earthly span beneath it, today
  // and the campaign's day beside them.
  auto* titel = new QVBoxLayout;
  titel->setSpacing(0);
  titel->addWidget(kopf_);
  titel->addWidget(irdisch_);
  auto* leiste = new QHBoxLayout;
  for (QPushButton* knopf : {jahrZurueck_, monatZurueck_, heute_}) {
    leiste->addWidget(knopf);
  }
  leiste->addLayout(titel, 1);
  for (QPushButton* knopf : {kampagnentag_, monatVor_, jahrVor_}) {
    leiste->addWidget(knopf);
  }

  // The grid's own fields, in its order: place i of tageImGitter(blatt_) is shown by
  // felder_.at(i).
  std::copy(gitter_->felder().begin(), gitter_->felder().end(), felder_.begin());
  for (TTagesfeld* feld : felder_) {
    // The number is read when the click comes, not now: after paging the same field carries
    // another day.
    connect(feld, &QAbstractButton::clicked, this, [this, feld] { rueckrufe_.tagGewaehlt(feld->nummer()); });
    connect(feld, &TTagesfeld::schritt, this, [this, feld](int tage) {
      // A step past the calendar's end stops at its edge: seven days on from the day before
      // letzterTag lands on letzterTag.
      fokusAuf(std::clamp(feld->nummer() + tage, calendar::ersterTag, calendar::letzterTag));
    });
    connect(feld, &TTagesfeld::randtag, this,
            [this](bool letzter) { fokusAuf(letzter ? blatt_.letzter() : blatt_.erster()); });
    connect(feld, &TTagesfeld::menueGewuenscht, this,
            [this, feld](const QPoint& wo) { tagesmenue(feld->nummer(), wo, false); });
    // The sheet sees the field's events first; eventFilter picks out the menu requests made by
    // key.
    feld->installEventFilter(this);
  }

  // The legend and the campaign's file on the left, printing and another campaign on the right.
  legende_->setObjectName(QStringLiteral("legende"));
  auto* links = new QVBoxLayout;
  links->setSpacing(0);
  links->addWidget(legende_);
  links->addWidget(dateizeile_);
  // Empty and out of the way until the file changes elsewhere; then its accessible name
  // changes once for each such change, which screen readers announce.
  aenderungsmeldung_->setObjectName(QStringLiteral("aenderungsmeldung"));
  aenderungsmeldung_->setTextFormat(Qt::PlainText);
  aenderungsmeldung_->hide();
  links->addWidget(aenderungsmeldung_);
  // These two and oeffnen stay local: nothing enables, checks or relabels them later, unlike the
  // buttons kept as members.
  auto* monatDrucken =
      blattknopf(QStringLiteral("Monat drucken…"), QStringLiteral("Monat drucken…"), QStringLiteral("Strg+Umschalt+P"));
  auto* jahrDrucken =
      blattknopf(QStringLiteral("Jahr drucken…"), QStringLiteral("Jahr drucken…"), QStringLiteral("Strg+P"));
  auto* oeffnen =
      blattknopf(QStringLiteral("Kampagne öffnen…"), QStringLiteral("Kampagne öffnen…"), QStringLiteral("Strg+O"));
  auto* rechts = new QGridLayout;
  spieleransicht_->setCheckable(true);
  // Replaces the tooltip from blattknopf, which would only repeat the name: "Spieleransicht (F8)".
  spieleransicht_->setToolTip(QStringLiteral("Spieleransicht: die geheimen Einträge ausblenden (F8)"));
  weiter_->setToolTip(QStringLiteral("Den Kampagnentag um einige Tage weiterrücken (Alt+W)"));
  // Two columns: beside the legend's long first line three would push the sheet wider than
  // the cells need.
  rechts->addWidget(monatDrucken, 0, 0);
  rechts->addWidget(jahrDrucken, 0, 1);
  rechts->addWidget(spieleransicht_, 1, 0);
  rechts->addWidget(weiter_, 1, 1);
  rechts->addWidget(oeffnen, 2, 0, 1, 2);
  auto* fuss = new QHBoxLayout;
  // The stretch gives spare width to the legend and the path, and the buttons keep their own size
  // at the right.
  fuss->addLayout(links, 1);
  fuss->addLayout(rechts);

  auto* spalten = new QVBoxLayout(this);
  constexpr int rand = 6;  // tight: on a small screen the days need every line
  spalten->setContentsMargins(rand, rand, rand, rand);
  spalten->setSpacing(rand);
  spalten->addLayout(leiste);
  spalten->addWidget(hinweis_);  // what the campaign's file holds that cannot be read
  // The only row with a stretch: height gained by enlarging the window goes to the days.
  spalten->addWidget(gitter_, 1);
  spalten->addLayout(fuss);

  // Tab walks the top row, the notice beneath it, the day the Tab key reaches, then the
  // buttons below: as they stand on the screen.
  QWidget* vorher = nullptr;
  // Links each widget to the one before it. Qt orders only widgets of one window, so this has to
  // come after the layouts have made them children of the sheet.
  const auto danach = [&vorher](QWidget* w) {
    if (vorher != nullptr) {
      setTabOrder(vorher, w);
    }
    vorher = w;
  };
  for (QWidget* w : std::initializer_list<QWidget*>{jahrZurueck_, monatZurueck_, heute_, kampagnentag_, monatVor_,
                                                    jahrVor_, hinweis_}) {
    danach(w);
  }
  // All fields stand in the chain, but Tab stops only at the one with Qt::StrongFocus; monatZeigen
  // and fokusAuf move that policy, so the chain itself is set once.
  for (TTagesfeld* feld : felder_) {
    danach(feld);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{monatDrucken, jahrDrucken, spieleransicht_, weiter_, oeffnen}) {
    danach(w);
  }

  connect(jahrZurueck_, &QPushButton::clicked, this, [this] { jahrBlaettern(-1); });
  connect(monatZurueck_, &QPushButton::clicked, this, [this] { monatBlaettern(-1); });
  connect(heute_, &QPushButton::clicked, this, &TMonatsblatt::zuHeute);
  connect(kampagnentag_, &QPushButton::clicked, this, &TMonatsblatt::zumKampagnentag);
  connect(monatVor_, &QPushButton::clicked, this, [this] { monatBlaettern(1); });
  connect(jahrVor_, &QPushButton::clicked, this, [this] { jahrBlaettern(1); });
  connect(monatDrucken, &QPushButton::clicked, this, [this] { rueckrufe_.monatDrucken(false); });
  connect(jahrDrucken, &QPushButton::clicked, this, [this] { rueckrufe_.jahrDrucken(false); });
  connect(oeffnen, &QPushButton::clicked, this, [this] { abgesichert([this] { kampagneWaehlen(); }); });
  connect(weiter_, &QPushButton::clicked, this, [this] { abgesichert([this] { weiterFragen(); }); });
  // Bound to toggled and not to clicked, because F8 and sichtSetzen switch the button without a
  // click.
  connect(spieleransicht_, &QPushButton::toggled, this, [this](bool an) {
    abgesichert([this, an] { sichtSetzen(an ? campaign::Sicht::spieler : campaign::Sicht::alles); });
  });
  // Makes a key an action of the sheet, so that it works wherever in this window the focus is. The
  // effect is copied into the connection, which outlives this lambda.
  const auto taste = [this](const QKeySequence& folge, auto wirkung) {
    auto* aktion = new QAction(this);
    aktion->setShortcut(folge);
    connect(aktion, &QAction::triggered, this, [wirkung] { abgesichert(wirkung); });
    addAction(aktion);
  };
  taste(QKeySequence(Qt::Key_PageUp), [this] { monatBlaettern(-1); });
  taste(QKeySequence(Qt::Key_PageDown), [this] { monatBlaettern(1); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { jahrBlaettern(-1); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { jahrBlaettern(1); });
  taste(QKeySequence(Qt::ALT | Qt::Key_H), [this] { zuHeute(); });
  taste(QKeySequence(Qt::ALT | Qt::Key_K), [this] { zumKampagnentag(); });
  taste(QKeySequence(Qt::Key_Escape), [this] { close(); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { rueckrufe_.jahrDrucken(false); });
  taste(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { rueckrufe_.monatDrucken(false); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { kampagneWaehlen(); });
  // Goes through the button, so that its pressed state and the view change together.
  taste(QKeySequence(Qt::Key_F8), [this] { spieleransicht_->toggle(); });
  // The action is not tied to the button, so it asks for the button's state itself: without a
  // campaign day there is nothing to move on from.
  taste(QKeySequence(Qt::ALT | Qt::Key_W), [this] {
    if (weiter_->isEnabled()) {
      weiterFragen();
    }
  });
  taste(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { rueckgaengig(); });
  // The day the focus is on: its menu, an event added, the day copied.
  taste(QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] {
    // With the focus on a button, fokustag still names a day, the one Tab would reach;
    // fokusImGitter keeps the menu from opening there.
    if (const TTagesfeld* feld = feldVon(fokustag()); feld != nullptr && fokusImGitter()) {
      tagesmenue(feld->nummer(), feld->mapToGlobal(feld->rect().center()), true);
    }
  });
  // Unlike the menu key, this one and Ctrl+C also work with the focus outside the grid, on the day
  // fokustag falls back to.
  taste(QKeySequence(Qt::Key_Insert), [this] { ereignisHinzufuegen(fokustag()); });
  taste(QKeySequence(Qt::CTRL | Qt::Key_C), [this] { tagKopieren(fokustag()); });

  connect(kampagne_, &TKampagnenquelle::geaendert, this, [this] { abgesichert([this] { kampagneNeuZeigen(); }); });
  // The source emits geaendert before this signal, so the fields are already renewed when the
  // message says that the sheet shows the new state.
  connect(kampagne_, &TKampagnenquelle::vonAussenGeaendert, this,
          [this] { abgesichert([this] { aenderungMelden(); }); });
}

TMonatsblatt::~TMonatsblatt() {
  // Needed beside hideEvent: once this body has run, the hiding done by QWidget's destructor no
  // longer reaches the override of this class.
  if (isVisible()) {
    groesseMerken();  // the program ends with the sheet open
  }
}

void TMonatsblatt::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous hide comes from the window system, as when the window is minimized; only a hide
  // from within the program, such as close(), stores the size.
  if (!event->spontaneous()) {
    groesseMerken();
  }
}

void TMonatsblatt::groesseMerken() {
  // Before einpassen has run the size is not one to keep. einpassen sets gemerkteGroesse_ to the
  // size it chose, so a sheet fitted to 900×700 and closed unchanged stores nothing, while one
  // dragged to 1000×700 is stored once.
  if (eingepasst_ && size() != gemerkteGroesse_) {
    blatt::groesseMerken(size());
    gemerkteGroesse_ = size();
  }
}

void TMonatsblatt::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // The file is read once the sheet is on the screen, after this frame: read while the
  // sheet was built and painted, it slowed both and held the first frame back.
  if (!std::exchange(gemalt_, true)) {
    // Queued, so that it runs from the event loop after the paint event has returned. Where a call
    // of kampagne() has begun the reading earlier, lesenBeginnen returns at once.
    QMetaObject::invokeMethod(kampagne_, "lesenBeginnen", Qt::QueuedConnection);
  }
}

// Asks isHidden and not isVisible: a field counts by its own state, so the answer is the same
// while the window itself is not shown.
std::vector<TTagesfeld*> TMonatsblatt::tagesfelder() const {
  std::vector<TTagesfeld*> sichtbar;
  std::copy_if(felder_.begin(), felder_.end(), std::back_inserter(sichtbar),
               [](const TTagesfeld* feld) { return !feld->isHidden(); });
  return sichtbar;
}

// gezeigt_ is set first because platzFuellen marks the day by it. The day takes the focus if the
// focus was in the grid or nowhere yet; a user who stands on a button stays there.
void TMonatsblatt::tagZeigen(calendar::Tagesnummer tag) {
  gezeigt_ = tag;
  monatZeigen(tag, fokusImGitter() || focusWidget() == nullptr);
}

void TMonatsblatt::oeffnen() {
  // Fitted once only: a sheet opened again keeps the size and place the user gave it. Raising and
  // activating bring forward one that is already open behind another window.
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

// Counts from the first day of the shown month, whatever day has the focus. The buttons are
// disabled at the calendar's edge but the page keys are not, so the empty result is tested here as
// well.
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

// Moves the focus and leaves gezeigt_ alone: the day last given to tagZeigen keeps its mark.
void TMonatsblatt::zuHeute() { fokusAuf(calendar::tagesnummer(platform::heute())); }

void TMonatsblatt::zumKampagnentag() {
  if (const auto tag = kampagnentag()) {
    fokusAuf(*tag);
  }
}

// Replaces blatt_ and then enters the campaign's events for the current view. It takes what is
// read so far and does not wait for the file. The day pointers of tageImGitter have to be fetched
// anew after each call.
void TMonatsblatt::blattLegen(calendar::Tagesnummer tagImMonat) {
  blatt_ = calendar::monatsblattVon(tagImMonat);
  campaign::eintragen(kampagne_->kampagneSoweit(), blatt_, sicht_);
}

// tagImMonat chooses the month and, with mitFokus, also the day that receives the focus. The sheet
// is laid first, since the fields, the captions and the paging buttons are all derived from
// blatt_.
void TMonatsblatt::monatZeigen(calendar::Tagesnummer tagImMonat, bool mitFokus) {
  blattLegen(tagImMonat);
  gitter_->wochenSetzen(static_cast<int>(blatt_.wochen.size()));
  const auto tage = tageImGitter(blatt_);
  const calendar::Tagesnummer heute = calendar::tagesnummer(platform::heute());
  // The focus moves first, onto its day already in place, so that it moves once and never
  // passes through a place being emptied: a screen reader hears one step.
  TTagesfeld* ziel = nullptr;
  if (mitFokus) {
    // Relies on blattLegen having just laid the month that holds tagImMonat: the place found is
    // used without a test for the end. Places without a day are null and passed over.
    const auto* platz = std::find_if(tage.begin(), tage.end(), [tagImMonat](const calendar::Kalendertag* tag) {
      return tag != nullptr && tag->nummer == tagImMonat;
    });
    const auto index = static_cast<std::size_t>(platz - tage.begin());
    platzFuellen(index, *platz, heute);
    ziel = felder_.at(index);
    for (TTagesfeld* feld : felder_) {
      feld->setFocusPolicy(feld == ziel ? Qt::StrongFocus : Qt::ClickFocus);
    }
    ziel->setFocus(Qt::OtherFocusReason);
  }
  for (std::size_t platz = 0; platz < plaetze; ++platz) {
    // The target was filled before it took the focus and is not filled twice. Without mitFokus
    // ziel is null, equals no field, and every place is filled.
    if (felder_.at(platz) != ziel) {
      platzFuellen(platz, tage.at(platz), heute);
    }
  }
  if (!mitFokus) {
    // The one day the Tab key reaches: the described day where it is in the month, else the first.
    TTagesfeld* einstieg = feldVon(gezeigt_.value_or(blatt_.erster()));
    // feldVon goes by the numbers the shown fields carry, so it finds the day only now that the
    // places are filled with the new month.
    einstieg = einstieg != nullptr ? einstieg : feldVon(blatt_.erster());
    for (TTagesfeld* feld : felder_) {
      feld->setFocusPolicy(feld == einstieg ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }
  kopf_->textSetzen(beschriftung::monatstitel(blatt_), {}, beschriftung::kurzerMonatstitel(blatt_));
  irdisch_->textSetzen(beschriftung::irdischeSpanne(blatt_));
  kampagneBeschriften();
  // Asked of the same functions paging uses, so a button is off where they find no month or year
  // to go to.
  jahrZurueck_->setEnabled(calendar::jahrNach(blatt_.erster(), -1).has_value());
  monatZurueck_->setEnabled(calendar::monatNach(blatt_.erster(), -1).has_value());
  monatVor_->setEnabled(calendar::monatNach(blatt_.erster(), 1).has_value());
  jahrVor_->setEnabled(calendar::jahrNach(blatt_.erster(), 1).has_value());
}

// Brings one place up to date. A null tag means that the month has no day there. Otherwise heute
// comes from the caller, so that one redraw uses one date throughout, even over midnight.
void TMonatsblatt::platzFuellen(std::size_t platz, const calendar::Kalendertag* tag, calendar::Tagesnummer heute) {
  TTagesfeld* feld = felder_.at(platz);
  if (tag == nullptr) {
    feld->leeren();
    return;
  }
  // gezeigt_ and kampagnentag() are optionals: while empty they equal no number, and no day gets
  // their mark.
  feld->tagSetzen(*tag, {.gezeigt = gezeigt_ == tag->nummer,
                         .heute = tag->nummer == heute,
                         .kampagnentag = kampagnentag() == tag->nummer});
  // A place may have been hidden in the month before; feldVon and tagesfelder pass over hidden
  // fields, so a day left hidden could not be found or focused.
  feld->show();
}

// Redraws the shown month after the campaign, its file or the view has changed. The number of
// weeks, the month's title and the paging buttons depend on the month alone and are left as they
// are.
void TMonatsblatt::kampagneNeuZeigen() {
  blattLegen(blatt_.erster());
  // The same month in the same places: the focus stays where it is.
  const auto tage = tageImGitter(blatt_);
  const calendar::Tagesnummer heute = calendar::tagesnummer(platform::heute());
  for (std::size_t platz = 0; platz < plaetze; ++platz) {
    platzFuellen(platz, tage.at(platz), heute);
  }
  kampagneBeschriften();
}

// Renews what depends on the campaign as well as the month: window title, path line, legend,
// notice and the two buttons that need a campaign day. It uses only the calls that do not wait,
// since it also runs before the first reading is in.
void TMonatsblatt::kampagneBeschriften() {
  const QString datei = alsQPfad(kampagne_->pfad().filename());
  setWindowTitle(QStringLiteral("Monatsblatt – %1 – %2%3")
                     .arg(beschriftung::monatstitel(blatt_), datei,
                          sicht_ == campaign::Sicht::spieler ? QStringLiteral(" (Spieleransicht)") : QString()));
  const campaign::Kampagne& k = kampagne_->kampagneSoweit();
  // The path is cut in its middle where the line is too narrow; what follows it stays whole.
  const QString ueber = QStringLiteral("Kampagne: %1").arg(alsQPfad(kampagne_->pfad()));
  QString stand;
  // Three cases: no file yet, file read, and file there but still being read. In the last stand
  // remains empty, because a count taken from the empty campaign would claim "0 Einträge".
  if (!kampagne_->vorhanden()) {
    stand = QStringLiteral(" (noch leer: die Datei entsteht mit dem ersten Eintrag)");
  } else if (kampagne_->gelesen()) {
    stand = k.eintraege().size() == 1 ? QStringLiteral(", 1 Eintrag")
                                      : QStringLiteral(", %1 Einträge").arg(k.eintraege().size());
    if (k.tag()) {
      stand +=
          QStringLiteral(", Kampagnentag %1").arg(alsQString(fmt::format("{}", campaign::Kurztag{k.tag()->nummer})));
    }
  }
  dateizeile_->textSetzen(ueber, stand);
  legende_->setText(beschriftung::blattlegende(calendar::legende(blatt_, kampagnentag())));
  kampagnentag_->setEnabled(k.tag().has_value());
  weiter_->setEnabled(k.tag().has_value());
  kampagnentag_->setToolTip(k.tag() ? QStringLiteral("Zum Kampagnentag, %1 (Alt+K)")
                                          .arg(alsQString(fmt::format("{}", campaign::Kurztag{k.tag()->nummer})))
                                    : QStringLiteral("Die Kampagne hat noch keinen Kampagnentag"));

  hinweis_->textSetzen(kampagnenhinweis(kampagne_->lesefehlerSoweit(), k, datei));
}

void TMonatsblatt::kampagneWechseln(const std::filesystem::path& pfad) {
  kampagne_->wechseln(pfad);
  // Called even though wechseln emits geaendert: that signal comes only where the content differs.
  // Between two files with the same text nothing would be announced, and title and path line would
  // still name the old one.
  kampagneNeuZeigen();
  einstellung::kampagneMerken(pfad);
}

void TMonatsblatt::kampagneWaehlen() {
  const QString bisher = alsQPfad(kampagne_->pfad());
  QFileDialog dialog(this, QStringLiteral("Kampagne öffnen"), QFileInfo(bisher).absolutePath());
  dialog.setObjectName(QStringLiteral("kampagneOeffnen"));
  // A file that is not there yet starts a new campaign with its first entry.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters({QStringLiteral("Kampagnen (*.txt)"), QStringLiteral("Alle Dateien (*)")});
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Öffnen"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
  dialog.selectFile(bisher);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    kampagneWechseln(platform::ui::alsPfad(dialog.selectedFiles().constFirst()));
  }
}

void TMonatsblatt::tagesmenue(calendar::Tagesnummer tag, const QPoint& wo, bool perTaste) {
  // One menu for the run, built at the first request: screen readers know its entries by
  // the menu they first met them in, so a menu of its own each time would leave them mute.
  if (menue_ == nullptr) {
    menue_ = new QMenu(this);
    menue_->setObjectName(QStringLiteral("tagesmenue"));
    // The order counts: the places are used as numbers below, 0 and 3 for keys, 1, 2 and 4 for
    // enabling. An entry put in between shifts them. Undo is not in this table because it takes no
    // day; it has the last place in menueaktionen_.
    const std::array<std::pair<QString, void (TMonatsblatt::*)(calendar::Tagesnummer)>, 5> eintraege{{
        {QStringLiteral("&Ereignis hinzufügen…"), &TMonatsblatt::ereignisHinzufuegen},
        {QStringLiteral("Ereignisse &dieses Tages…"), &TMonatsblatt::ereignisseZeigen},
        {QStringLiteral("Zum &Kampagnentag machen"), &TMonatsblatt::zumKampagnentagMachen},
        {QStringLiteral("&Tag kopieren"), &TMonatsblatt::tagKopieren},
        {QStringLiteral("Tag &mit Ereignissen kopieren"), &TMonatsblatt::tagMitEreignissenKopieren},
    }};
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
      const auto wirkung = eintraege.at(i).second;
      menueaktionen_.at(i) = menue_->addAction(eintraege.at(i).first);
      // menuetag_ is read when the entry is chosen: the connection is made once, but the menu
      // opens for a different day each time.
      connect(menueaktionen_.at(i), &QAction::triggered, this,
              [this, wirkung] { abgesichert([this, wirkung] { (this->*wirkung)(menuetag_); }); });
    }
    menue_->addSeparator();
    menueaktionen_.back() = menue_->addAction(QString());
    connect(menueaktionen_.back(), &QAction::triggered, this, [this] { abgesichert([this] { rueckgaengig(); }); });
    // The keys that do the same on the day the focus is on.
    menueaktionen_.at(0)->setShortcut(QKeySequence(Qt::Key_Insert));
    menueaktionen_.at(3)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    menueaktionen_.back()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  }
  menuetag_ = tag;
  // A day outside the shown month yields null and counts as one without events. The events are
  // those blattLegen entered for the current view.
  const calendar::Kalendertag* imMonat = blatt_.tagMit(tag);
  const bool mitEreignissen = imMonat != nullptr && !imMonat->ereignisse.empty();
  menueaktionen_.at(1)->setEnabled(mitEreignissen);
  // Also true while the campaign has no day at all, since an empty optional differs from every
  // number; that is how the first one can be set.
  menueaktionen_.at(2)->setEnabled(kampagnentag() != tag);
  menueaktionen_.at(4)->setEnabled(mitEreignissen);
  // Named by what it undoes; an "&" of an entry's text is no key.
  const QString was = kampagne_->rueckgaengigText();
  // An entry "Rast & Ruh" is passed as "Rast && Ruh", which Qt shows with a single "&"; undoubled,
  // the sign would vanish and mark a shortcut letter.
  menueaktionen_.back()->setText(
      was.isEmpty()
          ? QStringLiteral("&Rückgängig")
          : QStringLiteral("&Rückgängig: %1").arg(QString(was).replace(QLatin1Char('&'), QStringLiteral("&&"))));
  menueaktionen_.back()->setEnabled(!was.isEmpty());
  // popup returns at once and the choice comes later, which is why the day has to be kept in a
  // member.
  menue_->popup(wo);
  // Opened by key, the menu starts with its first entry selected, so that Enter and the arrow keys
  // have a place to begin; opened by mouse, none is preselected.
  if (perTaste) {
    menue_->setActiveAction(menueaktionen_.front());
  }
}

bool TMonatsblatt::eventFilter(QObject* objekt, QEvent* event) {
  const auto* menuewunsch = event->type() == QEvent::ContextMenu ? dynamic_cast<QContextMenuEvent*>(event) : nullptr;
  const auto* feld = qobject_cast<TTagesfeld*>(objekt);
  // Takes only requests made by key on a day field; those by mouse pass on to the field. The menu
  // opens at the field's centre, not at the mouse, and true ends the event here, so the field does
  // not answer it as well.
  if (menuewunsch != nullptr && menuewunsch->reason() == QContextMenuEvent::Keyboard && feld != nullptr) {
    abgesichert([this, feld] { tagesmenue(feld->nummer(), feld->mapToGlobal(feld->rect().center()), true); });
    return true;
  }
  return QWidget::eventFilter(objekt, event);
}

void TMonatsblatt::sichtSetzen(campaign::Sicht sicht) {
  // sicht_ changes before the button does, which ends the round trip: called with spieler, this
  // redraws, setChecked emits toggled, toggled calls here again, and this time old and new view
  // are equal. Coming from the button, setChecked finds nothing to change.
  if (std::exchange(sicht_, sicht) != sicht) {
    kampagneNeuZeigen();
  }
  spieleransicht_->setChecked(sicht == campaign::Sicht::spieler);
}

// The answer is not needed: a refusal is shown by the source, a campaign that differs comes back
// through geaendert, and with nothing to undo nothing happens.
void TMonatsblatt::rueckgaengig() { kampagne_->rueckgaengig(); }

void TMonatsblatt::aenderungMelden() {
  const QString text = QStringLiteral(
                           "Die Kampagne wurde außerhalb dieses Fensters geändert, zuletzt um %1; das "
                           "Blatt zeigt sie, wie sie jetzt ist.")
                           .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
  aenderungsmeldung_->setText(text);
  aenderungsmeldung_->setAccessibleName(text);
  // Once shown the line stays; a later change elsewhere only replaces its text with the new time.
  aenderungsmeldung_->show();
  // Said even where the time reads as before: each change elsewhere is announced.
  QAccessibleEvent ansage(aenderungsmeldung_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&ansage);
}

// Opens without blocking: the function returns while the question is still on the screen, and the
// dialog deletes itself when closed, so no pointer to it is kept.
void TMonatsblatt::weiterFragen() {
  auto* dialog = new QInputDialog(this);
  dialog->setObjectName(QStringLiteral("weiterDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QStringLiteral("Weiter"));
  dialog->setInputMode(QInputDialog::IntInput);
  dialog->setLabelText(
      QStringLiteral("Um wie viele Tage rückt der Kampagnentag weiter? Mit einer negativen Zahl rückt er zurück."));
  // The widest step the calendar has, from its last day to its first and the reverse. Whether a
  // step fits the campaign's present day is not tested here, because that day is read only in
  // tagVerschieben.
  dialog->setIntRange(calendar::ersterTag - calendar::letzterTag, calendar::letzterTag - calendar::ersterTag);
  dialog->setIntValue(1);
  dialog->setOkButtonText(QStringLiteral("Weiter"));
  dialog->setCancelButtonText(QStringLiteral("Abbrechen"));
  // Emitted only when the dialog is accepted, so cancelling moves nothing.
  connect(dialog, &QInputDialog::intValueSelected, this,
          [this](int tage) { abgesichert([this, tage] { weiterUm(tage); }); });
  dialog->open();
}

void TMonatsblatt::weiterUm(int tage) {
  const auto wechsel = kampagne_->tagVerschieben(tage);
  // The source has already shown why the move failed; a second message would only repeat it.
  if (!wechsel) {
    return;
  }
  // Both days come from the file as it was under the lock, so von can differ from the day the
  // sheet showed when the question was asked.
  const auto [von, nach] = *wechsel;
  const calendar::TAdat neu = calendar::tagAusNummer(nach);
  QStringList zeilen{QStringLiteral("Kampagnentag: %1 (%2 %3)")
                         .arg(alsQString(fmt::format("{}", calendar::Datumszeile{neu})),
                              alsQString(grammar::worte::mitZahl(std::abs(tage), "Tag", "Tage")),
                              tage < 0 ? QStringLiteral("zurück") : QStringLiteral("weiter"))};
  // The days passed, up to the new day, as avdatum weiter lists them: day by day, or
  // over many days summed up.
  const calendar::Tagesnummer erster = std::min(von + 1, nach);
  // The day left is not counted, the day reached is. Three days on from 100 gives min(101, 103) =
  // 101 to max(99, 103) = 103; three days back gives min(101, 97) = 97 to max(99, 97) = 99. So one
  // pair of formulas serves both directions.
  const calendar::Tagesnummer letzter = std::max(von - 1, nach);
  // Already the campaign after the move: tagVerschieben reads the file again before it returns.
  // The reference is to the source's own member, whose content the next reading replaces.
  const campaign::Kampagne& k = kampagne_->kampagneSoweit();
  const auto geheim = [](bool g) { return g ? QStringLiteral("(geheim) ") : QString(); };
  const auto ereigniszeile = [&geheim](const campaign::Vorkommen& v) {
    return QStringLiteral("%1: %2%3")
        .arg(alsQString(fmt::format("{}", campaign::Kurztag{v.tag})), geheim(v.geheim), alsQString(v.text));
  };
  QStringList gefallen;
  if (tage == 0) {
    // nothing passed
  } else if (!campaign::zusammenfassen(erster, letzter)) {
    // A short span is listed occurrence by occurrence, each with its date, in the order vorkommen
    // delivers them.
    for (const campaign::Vorkommen& v : campaign::vorkommen(k, erster, letzter, sicht_)) {
      gefallen << ereigniszeile(v);
    }
  } else {
    // Over a long span only single events keep a line with their date; a recurring one becomes one
    // line with its count, such as "Markttag: 12 ×".
    const campaign::Rueckblick blick = campaign::rueckblick(k, erster, letzter, sicht_);
    for (const campaign::Vorkommen& v : blick.einmalig) {
      gefallen << ereigniszeile(v);
    }
    for (const auto& [text, mal] : blick.wiederkehrend) {
      gefallen << QStringLiteral("%1: %2 ×").arg(alsQString(text)).arg(mal);
    }
  }
  // A move by 0 days passes no day, so the message is the campaign day alone, without the sentence
  // that nothing fell in between.
  if (tage != 0) {
    zeilen << QString()
           << (gefallen.isEmpty() ? QStringLiteral("Auf die Tage dazwischen fiel kein Ereignis.")
                                  : gefallen.join('\n'));
  }
  platform::ui::zeigeMeldung(zeilen.join('\n'));
}

void TMonatsblatt::ereignisHinzufuegen(calendar::Tagesnummer tag) {
  // Uses kampagne() and not kampagneSoweit(): if the key is pressed before the first reading is
  // in, this waits for it, so the dialog is not given the empty campaign. The callback hands back
  // whether the line was added, false after a refusal the source has shown.
  auto* dialog = new TEreignisDialog(this, tag, kampagne_->kampagne(),
                                     [this](const std::string& zeile) { return kampagne_->hinzufuegen(zeile); });
  dialog->open();
}

void TMonatsblatt::ereignisseZeigen(calendar::Tagesnummer tag) {
  auto* dialog = new TTagesereignisse(this, tag, *kampagne_, sicht_);
  dialog->open();
}

// Nothing is redrawn here: the source reads the file again and its geaendert moves the mark.
void TMonatsblatt::zumKampagnentagMachen(calendar::Tagesnummer tag) { kampagne_->tagSetzen(tag); }

// A member as the menu's other actions are, so that the menu calls each alike.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
void TMonatsblatt::tagKopieren(calendar::Tagesnummer tag) { QGuiApplication::clipboard()->setText(tageszeile(tag)); }

void TMonatsblatt::tagMitEreignissenKopieren(calendar::Tagesnummer tag) {
  // Begins with the same line tagKopieren copies; a day without events gives exactly that text.
  QStringList zeilen{tageszeile(tag)};
  // From tag to tag is a span of one day, and sicht_ makes the copy follow the view the sheet is
  // in.
  for (const campaign::Vorkommen& v : campaign::vorkommen(kampagne_->kampagneSoweit(), tag, tag, sicht_)) {
    // Marked, so that a secret pasted where players read it is seen for what it is.
    zeilen << (v.geheim ? QStringLiteral("%1 (geheim)").arg(alsQString(v.text)) : alsQString(v.text));
  }
  QGuiApplication::clipboard()->setText(zeilen.join(QLatin1Char('\n')));
}

void TMonatsblatt::fokusAuf(calendar::Tagesnummer tag) {
  // A day of another month needs the whole sheet laid anew, and monatZeigen then sets the focus
  // itself. Within the shown month only the policy and the focus move, and no field is filled
  // again.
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

// Chooses size and place for the first opening: the remembered or the preferred size, limited to
// the screen, then reduced if it would hide the main window's corner, then placed beside that
// window. The size is kept without the frame, while comparisons with the screen need it added.
void TMonatsblatt::einpassen() {
  const QWidget* haupt = parentWidget();
  const QScreen* schirm = haupt != nullptr ? haupt->screen() : screen();
  const QRect frei = schirm->availableGeometry();
  // The sheet's frame is taken to be the one the window manager drew around the main window.
  const QMargins rahmen = haupt != nullptr ? rahmenVon(*haupt) : QMargins();
  const QSize rahmengroesse(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
  // The order decides which limit wins. With 1366×728 free and a frame of 16×39 the sheet gets at
  // most 1350×689, but expandedTo comes last, so on a very small screen it keeps its minimum and
  // may reach past the edge.
  QSize groesse = blatt::gemerkteGroesse()
                      .value_or(sizeHint())
                      .boundedTo(frei.size() - rahmengroesse)
                      .expandedTo(minimumSizeHint());
  const QRect hauptRahmen = haupt != nullptr ? haupt->frameGeometry() : QRect(frei.topLeft(), QSize());
  // Where the sheet would cover the main window's corner, it gives up width or height,
  // whichever costs less of it, and leaves the corner in sight.
  const QPoint ecke = hauptRahmen.topLeft() + QPoint(hauptfensterSichtbar, hauptfensterSichtbar);
  if (haupt != nullptr &&
      QRect(platzNeben(hauptRahmen, groesse + rahmengroesse, frei), groesse + rahmengroesse).contains(ecke)) {
    // The width left to the right of the corner and the height left below it, each less the frame.
    const int breite = frei.right() - ecke.x() - rahmengroesse.width();
    const int hoehe = frei.bottom() - ecke.y() - rahmengroesse.height();
    // Compares the area lost either way. A sheet of 1300×800 with breite 1171 and hoehe 668 would
    // lose 129 × 800 = 103200 in width or 132 × 1300 = 171600 in height, so it becomes narrower. A
    // tie also goes to the width.
    if ((groesse.width() - breite) * groesse.height() <= (groesse.height() - hoehe) * groesse.width()) {
      groesse.setWidth(breite);
    } else {
      groesse.setHeight(hoehe);
    }
    // A main window near the right or lower edge can leave less room than the sheet needs; its
    // minimum then takes precedence over keeping the corner in sight.
    groesse = groesse.expandedTo(minimumSizeHint());
  }
  resize(groesse);
  // The place is worked out again, because the size may have changed since the test above.
  move(platzNeben(hauptRahmen, groesse + rahmengroesse, frei));
  gemerkteGroesse_ = groesse;
}

// Finds the field by what the fields carry now, not by blatt_: between blattLegen and the filling
// it still answers for the month before. Null means that the day is not shown; hidden fields do
// not count, whatever number they return.
TTagesfeld* TMonatsblatt::feldVon(calendar::Tagesnummer tag) const {
  const auto* gefunden = std::find_if(felder_.begin(), felder_.end(), [tag](const TTagesfeld* feld) {
    return !feld->isHidden() && feld->nummer() == tag;
  });
  return gefunden == felder_.end() ? nullptr : *gefunden;
}

// focusWidget() is the sheet's own record of its focus and holds while another window is active,
// so tagZeigen called from the main window still finds the right answer. Null matches no field.
bool TMonatsblatt::fokusImGitter() const {
  return std::find(felder_.begin(), felder_.end(), focusWidget()) != felder_.end();
}

// The day that keys act on, which exists even with the focus on a button: first the focused field,
// then the one Tab would reach, and the first of the month where neither is found.
calendar::Tagesnummer TMonatsblatt::fokustag() const {
  if (const auto* feld = qobject_cast<const TTagesfeld*>(focusWidget()); feld != nullptr && fokusImGitter()) {
    return feld->nummer();
  }
  const auto* einstieg = std::find_if(felder_.begin(), felder_.end(), [](const TTagesfeld* feld) {
    return !feld->isHidden() && feld->focusPolicy() == Qt::StrongFocus;
  });
  return einstieg != felder_.end() ? (*einstieg)->nummer() : blatt_.erster();
}

// Empty both while the first reading is still out and where the campaign has no day; callers treat
// the two alike.
std::optional<calendar::Tagesnummer> TMonatsblatt::kampagnentag() {
  const auto& tag = kampagne_->kampagneSoweit().tag();
  return tag ? std::optional(tag->nummer) : std::nullopt;
}
