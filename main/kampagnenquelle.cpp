#include "main/kampagnenquelle.hpp"

#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <system_error>
#include <utility>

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
  datei_.kalenderSchreiben(ical::spielerkalender);
  nachlauf_->setSingleShot(true);
  nachlauf_->setInterval(nachlaufMs);
  connect(nachlauf_, &QTimer::timeout, this, &TKampagnenquelle::lesen);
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
  datei_.kalenderSchreiben(ical::spielerkalender);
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

bool TKampagnenquelle::ergebnisPruefen(const campaign::Ergebnis<campaign::Aenderung>& ergebnis) {
  lesen();  // what the file holds now, whether the change was made or refused
  // Over the dialog that made the change, else over the sheet the campaign is shown on.
  QWidget* ueber = platform::ui::Meldeort::jetzt();
  const platform::ui::Meldeort hier(ueber != nullptr ? ueber : qobject_cast<QWidget*>(parent()));
  if (!ergebnis.ok()) {
    platform::ui::zeigeFehler(campaign::meldung(ergebnis.fehler()));
    return false;
  }
  // A change made may have more to say: whose the file is now, that a crash may lose it.
  for (const campaign::Hinweis& hinweis : ergebnis.wert().hinweise) {
    platform::ui::zeigeMeldung(platform::ui::alsQString(campaign::meldung(hinweis)));
  }
  if (ergebnis.wert().kalenderdatei) {
    platform::ui::zeigeFehler(campaign::kalendermeldung(*ergebnis.wert().kalenderdatei));
  }
  return true;
}

bool TKampagnenquelle::hinzufuegen(std::string_view zeile) { return ergebnisPruefen(datei_.hinzufuegen(zeile)); }

bool TKampagnenquelle::ersetzen(int zeile, std::string_view neu, std::string_view erwartet) {
  return ergebnisPruefen(datei_.ersetzen(zeile, neu, erwartet));
}

bool TKampagnenquelle::entfernen(int zeile, std::string_view erwartet) {
  return ergebnisPruefen(datei_.entfernen(zeile, erwartet));
}

bool TKampagnenquelle::tagSetzen(calendar::Tagesnummer tag) { return ergebnisPruefen(datei_.tagSetzen(tag)); }
