#include "main/hauptf.hpp"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>
#include <QShowEvent>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "main/druck.hpp"
#include "main/einstellung.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/monatsblatt.hpp"
#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/auswahlliste.hpp"
#include "platform/ui/ereignis.hpp"
#include "platform/ui/meldungen.hpp"
#include "platform/ui/qtext.hpp"
#include "platform/zahl.hpp"
#include "ui_hauptf.h"

using platform::ui::alsQString;
using platform::ui::alsText;
using platform::ui::gewaehltePosition;
using platform::ui::positionWaehlen;

namespace {

constexpr int eintragshoehe = 19;
constexpr int fuenfterTag = 4;  // position of "5." in tagCB

// Moves the earthly date in the field by whole days.
void tageSchieben(QLineEdit& feld, int tage) {
  const platform::Datum datum = platform::textZuDatum(alsText(feld.text()));
  feld.setText(alsQString(platform::datumZuText(platform::plusTage(datum, tage))));
}

// The Nameless Days have five days: a later day falls back to the fifth.
void aufNamenloseTageBegrenzen(QComboBox& tagCB, const QComboBox& monCB) {
  if (gewaehltePosition(monCB) == calendar::namenloserMonat && gewaehltePosition(tagCB) > fuenfterTag) {
    positionWaehlen(tagCB, fuenfterTag);
  }
}

}  // namespace

ThauptF::ThauptF(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ThauptF>()) {
  Q_INIT_RESOURCE(hauptf);  // the icon, from this static library
  ui->setupUi(this);
  move(0, 0);
  setBackgroundRole(QPalette::Button);
  for (QComboBox* box : {ui->tagCB, ui->monCB, ui->vorCB}) {
    platform::ui::eingabelisteEinrichten(*box, eintragshoehe);
  }

  using platform::ui::verbinde;
  verbinde(ui->berechnenB, &QPushButton::clicked, this, &ThauptF::berechnenBClick);
  verbinde(ui->plusB, &QPushButton::clicked, this, &ThauptF::plusBClick);
  verbinde(ui->minusB, &QPushButton::clicked, this, &ThauptF::minusBClick);
  platform::ui::beiAenderung(ui->tagCB, this, &ThauptF::tagCBChange);
  platform::ui::beiAenderung(ui->monCB, this, &ThauptF::monCBChange);
  // The Nameless Days' five days hold whichever way a box's text changed, not after the
  // user's changes only; this raises no change event.
  for (QComboBox* box : {ui->tagCB, ui->monCB}) {
    platform::ui::nachTextaenderung(box, this, [this] { aufNamenloseTageBegrenzen(*ui->tagCB, *ui->monCB); });
  }
  verbinde(ui->berechnen2B, &QPushButton::clicked, this, &ThauptF::berechnen2BClick);
  // Enter in a field or a box does what its row's button does. In a box's open list,
  // Enter goes to the list and only chooses the item.
  verbinde(ui->idatE, &QLineEdit::returnPressed, this, &ThauptF::berechnenBClick);
  verbinde(ui->jahrE, &QLineEdit::returnPressed, this, &ThauptF::berechnen2BClick);
  for (QComboBox* box : {ui->tagCB, ui->monCB, ui->vorCB}) {
    platform::ui::beiEnter(box, this, &ThauptF::berechnen2BClick);
  }

  // The description's own menu in place of the label's; the keys act anywhere in the
  // window and add no control.
  kopierenA = new QAction(QStringLiteral("Beschreibung kopieren"), this);
  monatsblattA = new QAction(QStringLiteral("Monatsblatt…"), this);
  monatsblattA->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  druckenA = new QAction(QStringLiteral("Jahr drucken…"), this);
  druckenA->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  for (QAction* aktion : {monatsblattA, druckenA}) {
    aktion->setShortcutContext(Qt::WindowShortcut);
    addAction(aktion);
  }
  verbinde(kopierenA, &QAction::triggered, this, &ThauptF::beschreibungKopieren);
  verbinde(monatsblattA, &QAction::triggered, this, &ThauptF::monatsblattZeigen);
  connect(druckenA, &QAction::triggered, this, [this] { platform::ui::abgesichert([this] { jahrDrucken(false); }); });
  ui->adatL->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->adatL, &QWidget::customContextMenuRequested, this, &ThauptF::beschreibungsmenue);
}

ThauptF::~ThauptF() {
  // The controls outlive this destructor (QWidget deletes them afterwards) and may still
  // signal, as a combo box does when it loses the focus: no event method may run then.
  for (QObject* steuerelement : findChildren<QObject*>()) {
    steuerelement->disconnect(this);
  }
}

void ThauptF::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!gezeigt) {
    gezeigt = true;
    platform::ui::abgesichert([this] { FormShow(); });
  }
}

void ThauptF::FormShow() {
  ui->idatE->setText(alsQString(platform::datumZuText(platform::heute())));
  berechnenBClick();
}

void ThauptF::berechnenBClick() {
  const calendar::TAdat tag = calendar::aventurisch(platform::textZuDatum(alsText(ui->idatE->text())));
  const std::string_view vor = calendar::aeraWort(tag.vor);
  ausgabe(tag.tag, tag.mon, tag.jahr, tag.wtag, tag.sechs, tag.gruppe, tag.phase, vor);
  updateCB(tag.jahr, tag.mon, tag.tag - 1, vor);
}

void ThauptF::plusBClick() {
  tageSchieben(*ui->idatE, 1);
  berechnenBClick();
}

void ThauptF::minusBClick() {
  tageSchieben(*ui->idatE, -1);
  berechnenBClick();
}

void ThauptF::updateCB(std::int32_t jahr, std::int32_t mon, std::int32_t tagPos, std::string_view vor) {
  positionWaehlen(*ui->tagCB, tagPos);
  positionWaehlen(*ui->monCB, mon);
  ui->jahrE->setText(alsQString(platform::intZuText(jahr)));
  positionWaehlen(*ui->vorCB, calendar::aeraVon(vor) == calendar::Aera::vor ? 0 : 1);
}

void ThauptF::tagCBChange() { aufNamenloseTageBegrenzen(*ui->tagCB, *ui->monCB); }

void ThauptF::monCBChange() { aufNamenloseTageBegrenzen(*ui->tagCB, *ui->monCB); }

bool ThauptF::valJahrE(std::int32_t jahr) { return calendar::jahrGueltig(jahr); }

void ThauptF::berechnen2BClick() {
  using platform::ui::zeigeMeldung;
  // The year text is read once; a text that is no integer ends the action here.
  const std::int32_t jahr = platform::textZuInt(alsText(ui->jahrE->text()));
  if (!valJahrE(jahr)) {
    ui->jahrE->setText(QString());
    zeigeMeldung(alsQString(calendar::jahrFalsch));
    return;
  }
  // The day reckoned is the day shown: the fifth of the Nameless Days at most.
  aufNamenloseTageBegrenzen(*ui->tagCB, *ui->monCB);
  // Typed text that matches no item leaves no day or month to reckon with.
  const int tagPos = gewaehltePosition(*ui->tagCB);
  if (tagPos < 0) {
    zeigeMeldung(alsQString(calendar::tagFalsch));
    return;
  }
  const int mon = gewaehltePosition(*ui->monCB);
  if (mon < 0) {
    zeigeMeldung(alsQString(calendar::monatFalsch));
    return;
  }
  // "vor" at position 0; no selection counts as "nach".
  const calendar::Aera aera = gewaehltePosition(*ui->vorCB) == 0 ? calendar::Aera::vor : calendar::Aera::nach;
  const calendar::TAdat tag = calendar::tageswerte(tagPos, mon, jahr, aera);
  ausgabe(tag.tag, tag.mon, tag.jahr, tag.wtag, tag.sechs, tag.gruppe, tag.phase, calendar::aeraWort(tag.vor));
  const auto datum = calendar::irdischesDatum(tag);
  ui->idatE->setText(datum ? alsQString(platform::datumZuText(*datum)) : QString());
}

void ThauptF::ausgabe(std::int32_t tag, std::int32_t mon, std::int32_t jahr, std::int32_t wtag, std::int32_t sechs,
                      std::int32_t gruppe, std::int32_t phase, std::string_view vor) {
  const calendar::TAdat tagesWerte{tag, mon, jahr, wtag, sechs, gruppe, phase, calendar::aeraVon(vor)};
  ui->adatL->setText(alsQString(calendar::beschreibung(tagesWerte)));
  ui->adatL->adjustSize();  // the label sizes itself to its text
  beschrieben = tagesWerte;
  if (monatsblatt) {
    monatsblatt->tagZeigen(calendar::tagesnummer(tagesWerte));
  }
}

void ThauptF::beschreibungKopieren() {
  // Text on the clipboard ends its lines in "\n"; Qt writes the platform's own line ends.
  QGuiApplication::clipboard()->setText(ui->adatL->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ThauptF::monatsblattZeigen() {
  if (!monatsblatt) {
    using platform::ui::abgesichert;
    monatsblatt = std::make_unique<TMonatsblatt>(
        this,
        TMonatsblatt::Rueckrufe{
            .tagGewaehlt = [this](calendar::Tagesnummer tag) { abgesichert([this, tag] { tagUebernehmen(tag); }); },
            .jahrDrucken = [this](bool mitGeheimen) { abgesichert([this, mitGeheimen] { jahrDrucken(mitGeheimen); }); },
            .monatDrucken =
                [this](bool mitGeheimen) { abgesichert([this, mitGeheimen] { monatDrucken(mitGeheimen); }); },
        },
        einstellung::kampagne());
  }
  monatsblatt->tagZeigen(beschriebenerTag());
  monatsblatt->oeffnen();
}

void ThauptF::jahrDrucken(bool mitGeheimen) {
  // The year the open sheet shows, over the window the keys came from; else the described
  // day's. The campaign is the sheet's, or where there is no sheet yet the one it would show.
  if (monatsblatt && monatsblatt->isVisible()) {
    const calendar::Monatsblatt& blatt = monatsblatt->blatt();
    QWidget* eltern = monatsblatt->isActiveWindow() ? static_cast<QWidget*>(monatsblatt.get()) : this;
    druck::jahrImDialogDrucken(eltern, blatt.jahr, blatt.aera, monatsblatt->kampagne(), mitGeheimen);
    return;
  }
  const calendar::TAdat tag = calendar::tagAusNummer(beschriebenerTag());
  if (monatsblatt) {
    druck::jahrImDialogDrucken(this, tag.jahr, tag.vor, monatsblatt->kampagne(), mitGeheimen);
    return;
  }
  TKampagnenquelle kampagne(einstellung::kampagne(), nullptr);
  druck::jahrImDialogDrucken(this, tag.jahr, tag.vor, kampagne, mitGeheimen);
}

void ThauptF::monatDrucken(bool mitGeheimen) {
  if (monatsblatt) {
    druck::monatImDialogDrucken(monatsblatt.get(), monatsblatt->monatsanfang(), monatsblatt->kampagne(), mitGeheimen);
  }
}

void ThauptF::tagUebernehmen(calendar::Tagesnummer tag) {
  const calendar::TAdat werte = calendar::tagAusNummer(tag);
  updateCB(werte.jahr, werte.mon, werte.tag - 1, calendar::aeraWort(werte.vor));
  berechnen2BClick();
}

void ThauptF::beschreibungsmenue(const QPoint& wo) {
  // One menu for the run, built at the first request: screen readers know its entries by
  // the menu they first met them in, so a menu of its own each time would leave them mute.
  if (menue == nullptr) {
    menue = new QMenu(this);
    menue->addActions({kopierenA, monatsblattA, druckenA});
  }
  menue->popup(ui->adatL->mapToGlobal(wo));
}

calendar::Tagesnummer ThauptF::beschriebenerTag() const {
  // Before the first description (today's could not be read) the sheet opens on today.
  return beschrieben ? calendar::tagesnummer(*beschrieben) : calendar::tagesnummer(platform::heute());
}
