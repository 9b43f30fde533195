#include "main/einstellung.hpp"

#include <QSettings>
#include <stdexcept>

#include "campaign/ort.hpp"
#include "platform/ui/qtext.hpp"

namespace einstellung {

using platform::ui::alsPfad;
using platform::ui::alsQPfad;

namespace {

constexpr QLatin1String kampagnenschluessel("Kampagne/Datei");

}  // namespace

QString datei() { return alsQPfad(campaign::ordnerXdg("XDG_CONFIG_HOME", ".config") / "zorvekdatum.conf"); }

std::optional<std::filesystem::path> gemerkteKampagne() {
  const QSettings einstellungen(datei(), QSettings::IniFormat);
  const QString pfad = einstellungen.value(kampagnenschluessel).toString();
  return pfad.isEmpty() ? std::nullopt : std::optional(alsPfad(pfad));
}

std::filesystem::path kampagne() { return campaign::kampagnenpfad(std::nullopt, {}, gemerkteKampagne()); }

void kampagneMerken(const std::filesystem::path& pfad) {
  QSettings einstellungen(datei(), QSettings::IniFormat);
  einstellungen.setValue(kampagnenschluessel, alsQPfad(pfad));
  einstellungen.sync();
  if (einstellungen.status() != QSettings::NoError) {
    throw std::runtime_error(platform::ui::alsText(
        QStringLiteral("Die Wahl der Kampagne kann nicht gemerkt werden: %1 lässt sich nicht schreiben").arg(datei())));
  }
}

}  // namespace einstellung
