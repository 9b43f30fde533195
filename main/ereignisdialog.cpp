/*
 * Builds the form for one event of the campaign and turns its values into the line the campaign
 * file will hold. The constructor fills the widgets, from an existing entry where one is given,
 * and only then connects them, so that filling counts as no change by the user. From then on a
 * change of a value leads to aktualisieren(), which takes the rule from regel(), adds limits in
 * mitGrenzen(), has neueZeile() make the line and keeps either that line or the reason there is
 * none. accept() hands that line to the caller's function and closes only on true.
 */
#include "main/ereignisdialog.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>
#include <variant>

#include "calendar/beschreibung.hpp"
#include "calendar/blatt.hpp"
#include "calendar/tabellen.hpp"
#include "campaign/datei.hpp"
#include "campaign/kurztag.hpp"
#include "campaign/wann.hpp"
#include "campaign/zeile.hpp"
#include "grammar/tag.hpp"
#include "platform/ui/meldungen.hpp"
#include "platform/ui/qtext.hpp"

using platform::ui::alsQString;
using platform::ui::alsText;

namespace {

constexpr int ueblicherAbstand = 7;  // every N days: a week, until the user says otherwise

QString kurz(calendar::Tagesnummer tag) { return alsQString(fmt::format("{}", campaign::Kurztag{tag})); }

// The day written into a limit's field, read as the players' grammar reads it (in the
// user's own date format), or what is wrong with it.
std::variant<calendar::Tagesnummer, QString> grenztag(const QString& text, const grammar::Umgebung& umgebung) {
  const grammar::Gelesen<grammar::Tag> tag = grammar::tagLesen(alsText(text), umgebung);
  if (!tag.ok()) {
    return alsQString(grammar::meldung(tag.fehler(), umgebung.format));
  }
  return tag->nummer();
}

// What the dialog reads typed days against: the user's format and today, and the campaign's
// day, from which a day written as "+5" counts.
grammar::Umgebung umgebungMit(const campaign::Kampagne& kampagne) {
  // Built once per dialog and kept in umgebung_, so that typed days are all read against the same
  // values.
  grammar::Umgebung umgebung = grammar::Umgebung::jetzt();
  if (kampagne.tag()) {
    umgebung.kampagnentag = kampagne.tag()->nummer;
  }
  return umgebung;
}

// The ordinal after "am" with its Alt letter before the letter at stelle (from the end where
// negative): "erste&n".
QString mitKuerzel(const std::string& wort, qsizetype stelle) {
  QString text = alsQString(wort);
  text.insert(stelle < 0 ? text.size() + stelle : stelle, u'&');
  return text;
}

}  // namespace

// The widgets are made without a parent and become the dialog's children once the form layout
// takes them in. Nothing here reads kampagne or eintrag again after the constructor.
TEreignisDialog::TEreignisDialog(QWidget* eltern, calendar::Tagesnummer tag, const campaign::Kampagne& kampagne,
                                 Schreiben schreiben, const campaign::Eintrag* eintrag)
    : QDialog(eltern),
      tag_(tag),
      merkmale_(campaign::merkmale(tag)),
      umgebung_(umgebungMit(kampagne)),
      schreiben_(std::move(schreiben)),
      text_(new QLineEdit),
      wahl_(new QButtonGroup(this)),
      phase_(new QComboBox),
      schritt_(new QSpinBox),
      ab_(new QCheckBox(QStringLiteral("&ab"))),
      abTag_(new QLineEdit(kurz(tag))),
      bis_(new QCheckBox(QStringLiteral("&bis"))),
      bisTag_(new QLineEdit),
      vorschau_(new QLabel) {
  setObjectName(QStringLiteral("ereignisdialog"));
  // The dialog deletes itself when closed, so it must be created with new and not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(eintrag != nullptr ? QStringLiteral("Ereignis ändern") : QStringLiteral("Ereignis hinzufügen"));
  const calendar::TAdat werte = calendar::tagAusNummer(tag);
  const QString datumszeile = alsQString(fmt::format("{}", calendar::Datumszeile{werte}));
  const QString wochentag = alsQString(calendar::wochentage.at(static_cast<std::size_t>(werte.wtag)));

  text_->setObjectName(QStringLiteral("text"));
  text_->setAccessibleName(QStringLiteral("Text des Ereignisses"));

  // Each kind as it falls on this day.
  auto* arten = new QVBoxLayout;
  arten->setSpacing(2);
  const auto zeile = [this, arten](Wahl wahl, const QString& text, const char* name, QWidget* dazu = nullptr,
                                   QWidget* danach = nullptr) {
    wahlHinzufuegen(wahl, text, name);
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(wahl_->button(static_cast<int>(wahl)));
    for (QWidget* w : {dazu, danach}) {
      if (w != nullptr) {
        reihe->addWidget(w);
      }
    }
    reihe->addStretch(1);
    arten->addLayout(reihe);
  };
  zeile(Wahl::einmal, QStringLiteral("&einmal, am %1").arg(kurz(tag)), "einmal");
  zeile(Wahl::jaehrlich,
        QStringLiteral("jedes &Jahr am %1. %2")
            .arg(werte.tag)
            .arg(alsQString(calendar::monate.at(static_cast<std::size_t>(werte.mon)))),
        "jaehrlich");
  zeile(Wahl::monatlich, QStringLiteral("jeden &Monat am %1.").arg(werte.tag), "monatlich");
  zeile(Wahl::woechentlich, QStringLiteral("jede &Woche am %1").arg(wochentag), "woechentlich");
  // Alt+N for the nth, whichever ordinal it is ("erste&n", "vierte&n"), Alt+Z for the last.
  zeile(Wahl::imMonat,
        QStringLiteral("jedes Jahr am %1 %2 %3")
            .arg(mitKuerzel(campaign::ordnungswortNachAm(merkmale_.nte), -1), wochentag,
                 alsQString(campaign::imMonat(werte.mon))),
        "imMonat");
  // On other days this button does not exist, and wahl_->button() gives null for its id;
  // uebernehmen() checks for that.
  if (merkmale_.letzte) {
    const std::string letzten = campaign::ordnungswortNachAm(campaign::letzte);
    zeile(Wahl::letzterImMonat,
          QStringLiteral("jedes Jahr am %1 %2 %3")
              .arg(mitKuerzel(letzten, static_cast<qsizetype>(letzten.find('z'))), wochentag,
                   alsQString(campaign::imMonat(werte.mon))),
          "letzterImMonat");
  }
  phase_->setObjectName(QStringLiteral("madaphase"));
  // Labelled, with its Alt letter: a screen reader reads the box with its label (the
  // accessibility bus's "labelled by"), not by the phase it shows alone.
  auto* phasenName = new QLabel(QStringLiteral("&Phase:"));
  phasenName->setBuddy(phase_);
  phase_->setAccessibleName(QStringLiteral("Phase"));
  for (const calendar::Phasenlegende& phase : calendar::phasenlegende) {
    phase_->addItem(phase.beiname.empty()
                        ? alsQString(phase.name)
                        : QStringLiteral("%1 (%2)").arg(alsQString(phase.name), alsQString(phase.beiname)));
  }
  // The index in the list is the phase's number: regel() reads it back from currentIndex(), so the
  // entries must stay in the order of phasenlegende.
  phase_->setCurrentIndex(werte.phase);
  zeile(Wahl::phase, QStringLiteral("bei jedem Beginn der Ma&daphase"), "phase", phasenName, phase_);
  schritt_->setObjectName(QStringLiteral("schritt"));
  schritt_->setAccessibleName(QStringLiteral("Abstand in Tagen"));
  schritt_->setRange(1, std::numeric_limits<int>::max());
  schritt_->setValue(ueblicherAbstand);
  zeile(Wahl::alleNTage, QStringLiteral("a&lle"), "alleNTage", schritt_,
        new QLabel(QStringLiteral("Tage, gezählt vom Tag nach „ab“")));
  wahl_->button(static_cast<int>(Wahl::alleNTage))->setAccessibleName(QStringLiteral("alle N Tage"));
  // The group is exclusive by default, so from here on one button stays checked and gewaehlt()
  // does not meet the -1 that checkedId() gives for none.
  wahl_->button(static_cast<int>(Wahl::einmal))->setChecked(true);

  // The limits of what repeats, as days the players' grammar reads.
  for (auto [kasten, feld, name] : {std::tuple{ab_, abTag_, "ab"}, std::tuple{bis_, bisTag_, "bis"}}) {
    kasten->setObjectName(QString::fromLatin1(name));
    feld->setObjectName(QString::fromLatin1(name) + QStringLiteral("Tag"));
    feld->setAccessibleName(QString::fromLatin1(name) == u"ab" ? QStringLiteral("Erster Tag")
                                                               : QStringLiteral("Letzter Tag"));
  }
  auto* grenzen = new QGridLayout;
  grenzen->addWidget(ab_, 0, 0);
  grenzen->addWidget(abTag_, 0, 1);
  grenzen->addWidget(bis_, 1, 0);
  grenzen->addWidget(bisTag_, 1, 1);

  vorschau_->setObjectName(QStringLiteral("zeile"));
  // The line holds the user's own text; left to guess, QLabel could take HTML in it for
  // formatting.
  vorschau_->setTextFormat(Qt::PlainText);
  vorschau_->setWordWrap(true);
  vorschau_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  vorschau_->setAccessibleName(QStringLiteral("Zeile in der Kampagne"));

  auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  ok_ = knoepfe->button(QDialogButtonBox::Ok);
  ok_->setText(eintrag != nullptr ? QStringLiteral("Ändern") : QStringLiteral("Hinzufügen"));
  knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(knoepfe, &QDialogButtonBox::accepted, this, &TEreignisDialog::accept);
  connect(knoepfe, &QDialogButtonBox::rejected, this, &TEreignisDialog::reject);

  auto* tagZeile = new QLabel(datumszeile);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("Tag:"), tagZeile);
  auto* textName = new QLabel(QStringLiteral("&Text:"));
  textName->setBuddy(text_);
  form->addRow(textName, text_);
  form->addRow(QStringLiteral("Wann:"), arten);
  form->addRow(QStringLiteral("Nur von … bis:"), grenzen);
  form->addRow(QStringLiteral("Zeile:"), vorschau_);
  form->addRow(knoepfe);

  if (eintrag != nullptr) {
    uebernehmen(*eintrag);
    alteZeile_ = std::string(kampagne.zeile(eintrag->zeile));
    alterText_ = std::string(eintrag->text);
    // The rule to compare with is the one the dialog shows, not eintrag->regel. A span, for
    // instance, is shown as einmal; if the user then changes the text alone, the rule still equals
    // alteRegel_ and neueZeile() leaves the span's WANN as it stands. uebernehmen() must have run
    // before; where a limit does not read, the rule without limits is kept.
    const auto gezeigt = mitGrenzen(regel());
    alteRegel_ = std::holds_alternative<campaign::Regel>(gezeigt) ? std::get<campaign::Regel>(gezeigt) : regel();
  }
  connect(text_, &QLineEdit::textChanged, this, &TEreignisDialog::aktualisieren);
  connect(wahl_, &QButtonGroup::idToggled, this, &TEreignisDialog::aktualisieren);
  connect(phase_, &QComboBox::currentIndexChanged, this, &TEreignisDialog::aktualisieren);
  connect(schritt_, &QSpinBox::valueChanged, this, &TEreignisDialog::aktualisieren);
  for (QCheckBox* kasten : {ab_, bis_}) {
    connect(kasten, &QCheckBox::toggled, this, &TEreignisDialog::aktualisieren);
  }
  connect(abTag_, &QLineEdit::textChanged, this, &TEreignisDialog::aktualisieren);
  // The dialog's own offers are written with its signals blocked: a change seen is the user's.
  connect(bisTag_, &QLineEdit::textChanged, this, [this] {
    // Set before the update, which would otherwise write its own offer over what was just typed.
    bisGetippt_ = true;
    aktualisieren();
  });
  aktualisieren();
  text_->setFocus();
}

void TEreignisDialog::wahlHinzufuegen(Wahl wahl, const QString& text, const char* name) {
  auto* knopf = new QRadioButton(text);
  knopf->setObjectName(QString::fromLatin1(name));
  wahl_->addButton(knopf, static_cast<int>(wahl));
}

// The entry's rule in the dialog's values; a kind the day does not offer stays "einmal".
void TEreignisDialog::uebernehmen(const campaign::Eintrag& eintrag) {
  // Of the values that belong to a kind, only phase and step are carried over; regel() takes the
  // others from the dialog's day, which is why the entry must fall on it.
  const campaign::Regel& r = eintrag.regel;
  text_->setText(alsQString(eintrag.text));
  Wahl wahl = Wahl::einmal;
  switch (r.art) {
    case campaign::Art::einmal:
    case campaign::Art::spanne:  // the dialog offers no spans yet
    case campaign::Art::jaehrlicheSpanne:
      break;
    case campaign::Art::jaehrlich:
      wahl = Wahl::jaehrlich;
      break;
    case campaign::Art::monatlich:
      wahl = Wahl::monatlich;
      break;
    case campaign::Art::woechentlich:
      wahl = Wahl::woechentlich;
      break;
    case campaign::Art::wochentagImMonat:
      wahl = r.nte == campaign::letzte ? Wahl::letzterImMonat : Wahl::imMonat;
      break;
    case campaign::Art::phase:
      wahl = Wahl::phase;
      phase_->setCurrentIndex(r.phase);
      break;
    case campaign::Art::alleNTage:
      wahl = Wahl::alleNTage;
      schritt_->setValue(r.schritt);
      break;
  }
  if (QAbstractButton* knopf = wahl_->button(static_cast<int>(wahl))) {
    knopf->setChecked(true);
  }
  // ersterTag and letzterTag stand for no limit: such a rule leaves its box unticked, and the
  // field beside ab keeps the dialog's day.
  ab_->setChecked(r.ab != calendar::ersterTag);
  if (r.ab != calendar::ersterTag) {
    abTag_->setText(kurz(r.ab));
  }
  bis_->setChecked(r.bis != calendar::letzterTag);
  if (r.bis != calendar::letzterTag) {
    bisTag_->setText(kurz(r.bis));
    // An entry's own end counts as typed; otherwise aktualisieren() would replace it with its
    // offer.
    bisGetippt_ = true;
  }
}

TEreignisDialog::Wahl TEreignisDialog::gewaehlt() const { return static_cast<Wahl>(wahl_->checkedId()); }

// Takes the kind from the checked button and its values from merkmale_, apart from the single day,
// which is tag_, and the phase and step, which have widgets of their own. Fields not named keep
// the defaults of campaign::Regel.
campaign::Regel TEreignisDialog::regel() const {
  const campaign::Tagesmerkmale& m = merkmale_;
  switch (gewaehlt()) {
    case Wahl::einmal:
      return {.art = campaign::Art::einmal, .nummer = tag_};
    case Wahl::jaehrlich:
      return {.art = campaign::Art::jaehrlich, .tag = campaign::klein(m.tag), .mon = campaign::klein(m.mon)};
    case Wahl::monatlich:
      return {.art = campaign::Art::monatlich, .tag = campaign::klein(m.tag)};
    case Wahl::woechentlich:
      return {.art = campaign::Art::woechentlich, .wtag = campaign::klein(m.wtag)};
    case Wahl::imMonat:
      return {.art = campaign::Art::wochentagImMonat,
              .mon = campaign::klein(m.mon),
              .wtag = campaign::klein(m.wtag),
              .nte = campaign::klein(m.nte)};
    case Wahl::letzterImMonat:
      return {.art = campaign::Art::wochentagImMonat,
              .mon = campaign::klein(m.mon),
              .wtag = campaign::klein(m.wtag),
              .nte = campaign::letzte};
    case Wahl::phase:
      return {.art = campaign::Art::phase, .phase = campaign::klein(phase_->currentIndex())};
    case Wahl::alleNTage:
      return {.art = campaign::Art::alleNTage, .schritt = schritt_->value()};
  }
  return {};
}

// Works on its own copy: the tuples hold pointers into r, so a limit that reads is stored through
// ziel. ab is read before bis, and the first that does not read ends the loop, so with both wrong
// the user is told of ab first. An unticked limit keeps the value the rule came with.
std::variant<campaign::Regel, QString> TEreignisDialog::mitGrenzen(campaign::Regel r) const {
  if (gewaehlt() == Wahl::einmal) {
    return r;  // a single day, without limits
  }
  for (auto [kasten, feld, ziel, name] : {std::tuple{ab_, abTag_, &r.ab, QStringLiteral("ab")},
                                          std::tuple{bis_, bisTag_, &r.bis, QStringLiteral("bis")}}) {
    if (!kasten->isChecked()) {
      continue;
    }
    const auto tag = grenztag(feld->text(), umgebung_);
    if (const auto* fehler = std::get_if<QString>(&tag)) {
      return QStringLiteral("Der Tag nach „%1“: %2").arg(name, *fehler);
    }
    *ziel = std::get<calendar::Tagesnummer>(tag);
  }
  return r;
}

// Serves the offer alone, so an unreadable ab raises no message here; mitGrenzen() gives the
// reason. bis is left out, since it is what the offer is about to set.
campaign::Regel TEreignisDialog::abDemErstenTag() const {
  campaign::Regel r = regel();
  r.ab = tag_;
  if (ab_->isChecked()) {
    if (const auto tag = grenztag(abTag_->text(), umgebung_); std::holds_alternative<calendar::Tagesnummer>(tag)) {
      r.ab = std::get<calendar::Tagesnummer>(tag);
    }
  }
  return r;
}

// For a weekly rule and day 100 with no ab, von and erster are 100 and the offer is 107. With ab
// at 103 the search starts after 102, finds 107 as the first day and offers 114. With ab at 90 the
// dialog's day still counts, and the offer is 107 again.
calendar::Tagesnummer TEreignisDialog::bisVorschlag() const {
  const campaign::Regel r = abDemErstenTag();
  // The dialog's day is one the entry falls on; from a later "ab" on, the first it falls on.
  const calendar::Tagesnummer von = std::max(tag_, r.ab);
  const calendar::Tagesnummer erster = von == tag_ ? tag_ : campaign::naechstesVorkommen(r, von - 1).value_or(von);
  // A rule with no further day, such as einmal, gets the day after, held at letzterTag.
  return campaign::naechstesVorkommen(r, erster).value_or(std::min(erster + 1, calendar::letzterTag));
}

std::string TEreignisDialog::neueZeile(const campaign::Regel& r, const std::string& text) const {
  if (alteZeile_.empty()) {
    return campaign::eintragszeile(r, text);
  }
  std::string zeile = alteZeile_;
  if (r != alteRegel_) {
    // Where the WANN of the old line cannot be replaced, the line is written whole from rule and
    // text.
    zeile = campaign::mitWann(zeile, campaign::wannText(r)).value_or(campaign::eintragszeile(r, text));
  }
  // Works on the line as it is after any new WANN, so that both changes end up in one line.
  if (text != alterText_) {
    zeile = campaign::mitText(zeile, text).value_or(campaign::eintragszeile(r, text));
  }
  return zeile;
}

void TEreignisDialog::aktualisieren() {
  const Wahl wahl = gewaehlt();
  // Once is a single day, without limits; every N days counts from its first day.
  const bool wiederholt = wahl != Wahl::einmal;
  if (wahl == Wahl::alleNTage) {
    // Ticking the box sends toggled and so runs this method once more inside itself; the inner run
    // finds the box ticked already, sends nothing and finishes.
    ab_->setChecked(true);
  }
  // For einmal the boxes are only disabled, not unticked, so that the limits are back once a
  // repeating kind is chosen; mitGrenzen() passes over them meanwhile.
  ab_->setEnabled(wiederholt && wahl != Wahl::alleNTage);
  bis_->setEnabled(wiederholt);
  abTag_->setEnabled(wiederholt && ab_->isChecked());
  bisTag_->setEnabled(wiederholt && bis_->isChecked());
  phase_->setEnabled(wahl == Wahl::phase);
  schritt_->setEnabled(wahl == Wahl::alleNTage);
  if (!bisGetippt_) {
    // Without this, writing the offer would send textChanged, set bisGetippt_ and freeze the offer
    // after its first showing.
    const QSignalBlocker still(bisTag_);
    bisTag_->setText(kurz(bisVorschlag()));
  }

  zeile_.reset();
  grund_.clear();
  const QString text = text_->text().trimmed();
  const std::variant<campaign::Regel, QString> r = mitGrenzen(regel());
  if (text.isEmpty()) {
    grund_ = QStringLiteral("Es fehlt noch der Text des Ereignisses.");
  } else if (const auto* fehler = std::get_if<QString>(&r)) {
    grund_ = *fehler;
  } else {
    // The line as the file will read it: whatever a change would refuse is refused here.
    std::string neu = neueZeile(std::get<campaign::Regel>(r), alsText(text));
    if (const auto fehler = campaign::keinEintrag(neu, umgebung_)) {
      grund_ = alsQString(campaign::meldung(*fehler));
    } else {
      zeile_ = std::move(neu);
    }
  }
  vorschau_->setText(zeile_ ? alsQString(*zeile_) : grund_);
  // Its name is fixed, so a screen reader reads the line (or why there is none) here.
  vorschau_->setAccessibleDescription(vorschau_->text());
  ok_->setEnabled(zeile_.has_value());
}

void TEreignisDialog::accept() {
  if (!zeile_) {
    return;
  }
  const platform::ui::Meldeort hier(this);  // a change refused is told over this dialog
  if (schreiben_(*zeile_)) {
    QDialog::accept();
  }
}

// accept() and reject() both end here. QDialog::done() comes first, so that the dialog is hidden
// before the keyboard goes back; the deletion by WA_DeleteOnClose waits for the event loop, so
// parentWidget() can still be asked.
void TEreignisDialog::done(int ergebnis) {
  QDialog::done(ergebnis);
  if (QWidget* eltern = parentWidget()) {
    platform::ui::zurueckAn(eltern->window());
  }
}

bool TEreignisDialog::event(QEvent* ereignis) {
  const bool behandelt = QDialog::event(ereignis);
  if (ereignis->type() == QEvent::LayoutRequest) {
    mindesthoeheAnpassen();  // after the layout has set its own minimum
  }
  return behandelt;
}

void TEreignisDialog::resizeEvent(QResizeEvent* ereignis) {
  QDialog::resizeEvent(ereignis);
  // A new width wraps the preview differently, so the height it needs changes too.
  mindesthoeheAnpassen();
}

void TEreignisDialog::mindesthoeheAnpassen() {
  if (layout() == nullptr) {
    return;
  }
  // Within the screen: a text of pages would rather have its rows squeezed than a dialog
  // taller than the screen.
  const int schirm = screen() != nullptr ? screen()->availableGeometry().height() : QWIDGETSIZE_MAX;
  // The larger of the two needs, cut to the screen: a layout minimum of 300, 340 for the wrapped
  // rows and a screen of 1000 give 340; were the rows to need 1400, the result would be 1000.
  const int noetig = std::min(std::max(layout()->minimumSize().height(), heightForWidth(width())), schirm);
  // Raising the minimum can resize the dialog and so lead back here through resizeEvent(); an
  // unchanged value ends that.
  if (noetig != minimumHeight()) {
    setMinimumHeight(noetig);
  }
}
