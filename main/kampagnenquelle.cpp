#include "main/kampagnenquelle.hpp"

#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <system_error>
#include <utility>

#include "campaign/zeile.hpp"
#include "grammar/umgebung.hpp"
#include "ics/kalenderdatei.hpp"
#include "platform/ui/meldungen.hpp"
#include "platform/ui/qtext.hpp"

namespace {

namespace fs = std::filesystem;
using platform::ui::alsQPfad;

// A writer's steps (a new file, its rename, the lock) arrive as several changes: read once
// they are done, well within a second of the first.
constexpr int nachlaufMs = 50;

// The folder, or where it does not exist yet the nearest one above that does: a folder
// made later shows there as a change.
fs::path vorhandenerOrdner(fs::path ordner) {
  std::error_code fehler;
  while (!fs::is_directory(ordner, fehler) && ordner.has_relative_path()) {
    ordner = ordner.parent_path();
  }
  return ordner;
}

// What the file's changes show in: the file itself where it is there, its folder (the
// campaign library and most editors write a new file and rename it over the old one),
// and for a symbolic link the folder of the file it points to, where the change lands.
QSet<QString> zuBeobachten(const fs::path& pfad) {
  std::error_code fehler;
  const fs::path absolut = fs::absolute(pfad, fehler);
  QSet<QString> pfade{alsQPfad(vorhandenerOrdner(absolut.parent_path()))};
  const fs::path ziel = fs::weakly_canonical(absolut, fehler);
  if (!fehler) {
    pfade.insert(alsQPfad(vorhandenerOrdner(ziel.parent_path())));
  }
  if (fs::exists(absolut, fehler)) {
    pfade.insert(alsQPfad(absolut));
  }
  return pfade;
}

}  // namespace

TKampagnenquelle::TKampagnenquelle(const std::filesystem::path& pfad, QObject* eltern)
    : QObject(eltern),
      datei_(pfad, grammar::Umgebung::jetzt()),
      waechter_(new QFileSystemWatcher(this)),
      nachlauf_(new QTimer(this)) {
  nachlauf_->setSingleShot(true);
  nachlauf_->setInterval(nachlaufMs);
  // What the watch brings in, when it differs, was written elsewhere: the window's own
  // changes are read at once after each, and arrive here unchanged.
  connect(nachlauf_, &QTimer::timeout, this, [this] {
    (void)kampagne();
    if (uebernehmen(datei_.laden())) {
      emit geaendert();
      emit vonAussenGeaendert();
    }
  });
  const auto veraendert = [this] {
    beobachten();  // a file renamed over the watched one ends its watch
    if (!nachlauf_->isActive()) {
      nachlauf_->start();
    }
  };
  connect(waechter_, &QFileSystemWatcher::fileChanged, this, veraendert);
  connect(waechter_, &QFileSystemWatcher::directoryChanged, this, veraendert);
  beobachten();
}

TKampagnenquelle::~TKampagnenquelle() {
  if (erstesLesen_.valid()) {
    erstesLesen_.wait();
  }
  // A rewrite of the players' calendar file is finished, not left torn or undone, and one
  // still asked for is made: the last change's calendar is the one that stays.
  if (kalender_.valid()) {
    kalender_.wait();
    if (kalenderNochmal_) {
      (void)datei_.kalenderErneuern(ical::spielerkalender);
    }
  }
}

bool TKampagnenquelle::vorhanden() const {
  std::error_code fehler;
  return fs::exists(pfad(), fehler);
}

void TKampagnenquelle::lesenBeginnen() {
  if (std::exchange(begonnen_, true)) {
    return;
  }
  // Read in a thread of its own: a large campaign takes longer to read than a view to
  // show itself. The reading done, it is taken in the window's own thread.
  erstesLesen_ = std::async(std::launch::async, [this, datei = datei_] {
    auto gelesen = datei.laden();
    QMetaObject::invokeMethod(this, "ersteLesungAnsagen", Qt::QueuedConnection);
    return gelesen;
  });
}

void TKampagnenquelle::ersteLesungNehmen() {
  lesenBeginnen();
  if (erstesLesen_.valid()) {
    ersteUnangesagt_ = uebernehmen(erstesLesen_.get());
  }
}

void TKampagnenquelle::ersteLesungAnsagen() {
  ersteLesungNehmen();
  if (std::exchange(ersteUnangesagt_, false)) {
    emit geaendert();
  }
}

const campaign::Kampagne& TKampagnenquelle::kampagne() {
  // Taken here where it is needed before its announcement comes: the views learn of it
  // when the announcement comes, after the caller is done.
  ersteLesungNehmen();
  return kampagne_;
}

const QString& TKampagnenquelle::lesefehler() {
  (void)kampagne();
  return lesefehler_;
}

void TKampagnenquelle::wechseln(const std::filesystem::path& pfad) {
  (void)kampagne();
  datei_ = campaign::Kampagnendatei(pfad, grammar::Umgebung::jetzt());
  rueckgaengig_.clear();  // its lines are another file's
  beobachten();
  lesen();
}

bool TKampagnenquelle::uebernehmen(campaign::Ergebnis<campaign::Kampagne> gelesen) {
  QString fehler = gelesen.ok() ? QString() : platform::ui::alsQString(campaign::meldung(gelesen.fehler()));
  campaign::Kampagne neu = gelesen.ok() ? std::move(gelesen.wert()) : campaign::Kampagne();
  const bool anders = fehler != lesefehler_ || neu.text().bytes() != kampagne_.text().bytes();
  kampagne_ = std::move(neu);
  lesefehler_ = std::move(fehler);
  return anders;
}

void TKampagnenquelle::lesen() {
  (void)kampagne();
  if (uebernehmen(datei_.laden())) {
    emit geaendert();
  }
}

void TKampagnenquelle::beobachten() {
  const QStringList bisher = waechter_->files() + waechter_->directories();
  if (!bisher.isEmpty()) {
    waechter_->removePaths(bisher);
  }
  waechter_->addPaths(zuBeobachten(pfad()).values());
}

bool TKampagnenquelle::ergebnisPruefen(const campaign::Ergebnis<campaign::Aenderung>& ergebnis, const QString& was) {
  // Over the dialog that made the change, else over the sheet the campaign is shown on.
  QWidget* ueber = platform::ui::Meldeort::jetzt();
  const platform::ui::Meldeort hier(ueber != nullptr ? ueber : qobject_cast<QWidget*>(parent()));
  if (!ergebnis.ok()) {
    lesen();  // what the file holds now: the change was refused
    platform::ui::zeigeFehler(campaign::meldung(ergebnis.fehler()));
    return false;
  }
  return aenderungPruefen(ergebnis.wert(), was);
}

bool TKampagnenquelle::aenderungPruefen(const campaign::Aenderung& aenderung, const QString& was) {
  if (!was.isEmpty()) {
    rueckgaengig_.push_back({aenderung, was});
  }
  lesen();
  // A change made may have more to say: whose the file is now, that a crash may lose it.
  for (const campaign::Hinweis& hinweis : aenderung.hinweise) {
    platform::ui::zeigeMeldung(platform::ui::alsQString(campaign::meldung(hinweis)));
  }
  if (kampagne_.kalenderdatei()) {
    kalenderErneuern();
  }
  return true;
}

void TKampagnenquelle::kalenderErneuern() {
  if (kalender_.valid()) {
    kalenderNochmal_ = true;
    return;
  }
  // Made from the file as it is when the rewrite runs, so that the one after the last
  // change holds it, whatever came between.
  kalender_ = std::async(std::launch::async, [this, datei = datei_] {
    auto geschrieben = datei.kalenderErneuern(ical::spielerkalender);
    QMetaObject::invokeMethod(this, "kalenderFertig", Qt::QueuedConnection);
    return geschrieben;
  });
}

void TKampagnenquelle::kalenderFertig() {
  const auto geschrieben = kalender_.get();
  if (std::exchange(kalenderNochmal_, false)) {
    kalenderErneuern();
  }
  if (!geschrieben.ok()) {
    platform::ui::zeigeFehler(campaign::kalendermeldung(geschrieben.fehler()));
    return;
  }
  for (const campaign::Hinweis& hinweis : geschrieben.wert()) {
    platform::ui::zeigeMeldung(platform::ui::alsQString(campaign::meldung(hinweis)));
  }
}

namespace {

// How a change of an entry is named: by the entry's text, or the whole line where it is
// none ("„Markt in Gareth“ hinzufügen").
QString eintragsname(std::string_view zeile, const char* wie) {
  const std::string_view ohne = campaign::ohneGeheim(zeile).value_or(zeile);
  const auto teile = campaign::zeilenteile(ohne);
  const std::string_view text = teile && !teile->text.empty() ? teile->text : zeile;
  return QStringLiteral("„%1“ %2").arg(platform::ui::alsQString(text), QString::fromUtf8(wie));
}

}  // namespace

bool TKampagnenquelle::hinzufuegen(std::string_view zeile) {
  return ergebnisPruefen(datei_.hinzufuegen(zeile), eintragsname(zeile, "hinzufügen"));
}

bool TKampagnenquelle::ersetzen(int zeile, std::string_view neu, std::string_view erwartet) {
  return ergebnisPruefen(datei_.ersetzen(zeile, neu, erwartet), eintragsname(neu, "ändern"));
}

bool TKampagnenquelle::entfernen(int zeile, std::string_view erwartet) {
  return ergebnisPruefen(datei_.entfernen(zeile, erwartet), eintragsname(erwartet, "entfernen"));
}

bool TKampagnenquelle::tagSetzen(calendar::Tagesnummer tag) {
  return ergebnisPruefen(datei_.tagSetzen(tag), QStringLiteral("Kampagnentag setzen"));
}

std::optional<std::pair<calendar::Tagesnummer, calendar::Tagesnummer>> TKampagnenquelle::tagVerschieben(int tage) {
  const campaign::Ergebnis<campaign::Kampagnendatei::Tageswechsel> wechsel = datei_.tagVerschieben(tage);
  if (!wechsel.ok()) {
    lesen();
    platform::ui::zeigeFehler(campaign::meldung(wechsel.fehler()));
    return std::nullopt;
  }
  aenderungPruefen(wechsel.wert().aenderung, QStringLiteral("Kampagnentag weiterrücken"));
  return std::pair(wechsel.wert().von, wechsel.wert().nach);
}

QString TKampagnenquelle::rueckgaengigText() const {
  return rueckgaengig_.empty() ? QString() : rueckgaengig_.back().was;
}

bool TKampagnenquelle::rueckgaengig() {
  if (rueckgaengig_.empty()) {
    return false;
  }
  const Schritt schritt = std::move(rueckgaengig_.back());
  rueckgaengig_.pop_back();
  return ergebnisPruefen(datei_.zuruecknehmen(schritt.aenderung), {});
}
