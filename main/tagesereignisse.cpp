#include "main/tagesereignisse.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "calendar/beschreibung.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/zeile.hpp"
#include "main/ereignisdialog.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/zelltext.hpp"
#include "platform/ui/ereignis.hpp"
#include "platform/ui/meldungen.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;

namespace {

// The share of the screen's width the list may take at most, so that the sheet stays in
// sight beside it; an entry wider still is cut at its end, whole in its tooltip.
constexpr double hoechstensSchirmbreite = 0.9;

}  // namespace

TTagesereignisse::TTagesereignisse(QWidget* eltern, calendar::Tagesnummer tag, TKampagnenquelle& kampagne,
                                   campaign::Sicht sicht)
    : QDialog(eltern),
      tag_(tag),
      kampagne_(kampagne),
      sicht_(sicht),
      liste_(new QListWidget),
      aendern_(new QPushButton(QStringLiteral("Ä&ndern…"))),
      entfernen_(new QPushButton(QStringLiteral("&Entfernen"))) {
  setObjectName(QStringLiteral("tagesereignisse"));
  setAttribute(Qt::WA_DeleteOnClose);
  const QString datumszeile = alsQString(fmt::format("{}", calendar::Datumszeile{calendar::tagAusNummer(tag)}));
  setWindowTitle(QStringLiteral("Ereignisse – %1").arg(datumszeile));
  auto* ueberschrift = new QLabel(QStringLiteral("Ereignisse am %1:").arg(datumszeile));
  liste_->setObjectName(QStringLiteral("ereignisse"));
  liste_->setAccessibleName(QStringLiteral("Ereignisse dieses Tages"));
  // The dialog is as wide as its entries (fuellen): nothing to scroll sideways to.
  liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  aendern_->setObjectName(QStringLiteral("aendern"));
  entfernen_->setObjectName(QStringLiteral("entfernen"));

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
  knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
  knoepfe->addButton(aendern_, QDialogButtonBox::ActionRole);
  knoepfe->addButton(entfernen_, QDialogButtonBox::ActionRole);
  schliessen_ = knoepfe->button(QDialogButtonBox::Close);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(aendern_, &QPushButton::clicked, this, [this] { abgesichert(&TTagesereignisse::aendern); });
  connect(entfernen_, &QPushButton::clicked, this, [this] { abgesichert(&TTagesereignisse::entfernen); });
  connect(liste_, &QListWidget::itemActivated, this, [this] { abgesichert(&TTagesereignisse::aendern); });
  connect(liste_, &QListWidget::currentRowChanged, this, [this](int zeile) {
    aendern_->setEnabled(zeile >= 0);
    entfernen_->setEnabled(zeile >= 0);
  });

  auto* spalten = new QVBoxLayout(this);
  spalten->addWidget(ueberschrift);
  spalten->addWidget(liste_);
  spalten->addWidget(knoepfe);
  connect(&kampagne_, &TKampagnenquelle::geaendert, this, &TTagesereignisse::fuellen);
  fuellen();
  liste_->setFocus();
}

void TTagesereignisse::fuellen() {
  const Gezeigt* vorher = ausgewaehlt();
  const int zeileVorher = vorher != nullptr ? vorher->zeile : 0;
  const campaign::Kampagne& k = kampagne_.kampagne();
  gezeigt_.clear();
  liste_->clear();
  for (const campaign::Vorkommen& v : campaign::vorkommen(k, tag_, tag_, sicht_)) {
    const std::string_view inhalt = k.zeile(v.zeile);
    const auto teile = campaign::zeilenteile(inhalt);
    // "Alriks Tsatag – 28. Rahja (Zeile 4)": the text (a huge one cut as the sheet cuts it),
    // then when, as the file says it. A change compares the line's whole bytes.
    // All three at once: a "%1" in the text is no place for the line's number.
    auto* eintrag =
        new QListWidgetItem(QStringLiteral("%1 – %2 (Zeile %3)")
                                .arg(zelltext::gekuerzt(v.text), alsQString(teile ? teile->wann : std::string_view()),
                                     QString::number(v.zeile)));
    eintrag->setToolTip(eintrag->text());  // whole, where the list has to cut it
    liste_->addItem(eintrag);
    gezeigt_.push_back({v.zeile, std::string(inhalt), zelltext::gekuerzt(v.text)});
  }
  breiteAnpassen();
  const auto wieder = std::ranges::find(gezeigt_, zeileVorher, &Gezeigt::zeile);
  liste_->setCurrentRow(wieder != gezeigt_.end() ? static_cast<int>(wieder - gezeigt_.begin())
                                                 : (gezeigt_.empty() ? -1 : 0));
  aendern_->setEnabled(liste_->currentRow() >= 0);
  entfernen_->setEnabled(liste_->currentRow() >= 0);
}

void TTagesereignisse::breiteAnpassen() {
  const int rand = 2 * liste_->frameWidth() + liste_->verticalScrollBar()->sizeHint().width();
  const int breit = liste_->sizeHintForColumn(0) + rand;
  const int hoechstens =
      static_cast<int>(screen()->availableGeometry().width() * hoechstensSchirmbreite) -
      (layout() != nullptr ? layout()->contentsMargins().left() + layout()->contentsMargins().right() : 0);
  liste_->setMinimumWidth(std::clamp(breit, 0, std::max(hoechstens, 0)));
}

void TTagesereignisse::abgesichert(void (TTagesereignisse::*methode)()) {
  const platform::ui::Meldeort hier(this);  // its failures told over this dialog
  platform::ui::abgesichert([this, methode] { (this->*methode)(); });
}

const TTagesereignisse::Gezeigt* TTagesereignisse::ausgewaehlt() const {
  const int zeile = liste_->currentRow();
  return zeile >= 0 && zeile < static_cast<int>(gezeigt_.size()) ? &gezeigt_.at(static_cast<std::size_t>(zeile))
                                                                 : nullptr;
}

void TTagesereignisse::aendern() {
  const Gezeigt* gewaehlt = ausgewaehlt();
  if (gewaehlt == nullptr) {
    return;
  }
  const auto& eintraege = kampagne_.kampagne().eintraege();
  const auto eintrag = std::ranges::lower_bound(eintraege, gewaehlt->zeile, {}, &campaign::Eintrag::zeile);
  if (eintrag == eintraege.end() || eintrag->zeile != gewaehlt->zeile) {
    return;
  }
  auto* dialog = new TEreignisDialog(
      this, tag_, kampagne_.kampagne(),
      [this, zeile = gewaehlt->zeile, inhalt = gewaehlt->inhalt](const std::string& neu) {
        return kampagne_.ersetzen(zeile, neu, inhalt);
      },
      &*eintrag);
  // Closed, it activates this dialog again; the focus back on the entry changed.
  connect(dialog, &QDialog::finished, this, &TTagesereignisse::fokusZurueck);
  dialog->open();
}

void TTagesereignisse::fokusZurueck() {
  (liste_->count() > 0 ? static_cast<QWidget*>(liste_) : schliessen_)->setFocus(Qt::OtherFocusReason);
}

void TTagesereignisse::entfernen() {
  const Gezeigt* gewaehlt = ausgewaehlt();
  if (gewaehlt == nullptr) {
    return;
  }
  const Gezeigt weg = *gewaehlt;  // the list is filled anew as the file changes
  const int reihe = liste_->currentRow();
  const QString frage = QStringLiteral("Das Ereignis „%1“ (Zeile %2: %3) aus der Kampagne entfernen?")
                            .arg(weg.text, QString::number(weg.zeile), alsQString(weg.inhalt));
  if (platform::ui::fragen(frage, QStringLiteral("Entfernen")) && kampagne_.entfernen(weg.zeile, weg.inhalt)) {
    // The focus on the entry that followed, else the one before: where the user was.
    liste_->setCurrentRow(std::min(reihe, liste_->count() - 1));
  }
  fokusZurueck();
}
