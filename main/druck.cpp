/*
 * Prints a campaign's year or month through a module that is asked for when a print is wanted.
 * Both prints take the same path: the printer, the campaign, a blank sheet, the entries the chosen
 * view admits, then the module's dialog. A campaign that cannot be read ends the print with an
 * exception before a sheet is built.
 */
#include "main/druck.hpp"

#include <stdexcept>

#include "calendar/blatt.hpp"
#include "campaign/kampagne.hpp"
#include "main/druckmodul.hpp"
#include "main/kampagnenangaben.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/modul.hpp"
#include "platform/ui/qtext.hpp"

namespace druck {

namespace {

QString& vorgegebenesModul() {
  static QString datei;
  return datei;
}

TDrucker& drucker(const QString& wasNicht) {
  return modul::laden<TDrucker>(druckmodul(), {wasNicht, QStringLiteral("Druckmodul")});
}

// The campaign as a print takes it: read, or the print refused with the reason; its name
// once its file is there.
const campaign::Kampagne& gelesen(TKampagnenquelle& quelle, const QString& wasNicht) {
  const campaign::Kampagne& kampagne = quelle.kampagne();
  // Asked only after kampagne(), so that an error left by that call stops the print too. The
  // message joins both parts, as in "Das Jahr kann nicht gedruckt werden: " and then the reason.
  if (!quelle.lesefehler().isEmpty()) {
    throw std::runtime_error(platform::ui::alsText(QStringLiteral("%1: %2").arg(wasNicht, quelle.lesefehler())));
  }
  return kampagne;
}

Kampagnenangaben angaben(TKampagnenquelle& quelle, const campaign::Kampagne& kampagne) {
  // The name is the bare file name without its folders, empty while there is no file; the day
  // stays nullopt when the campaign sets none.
  return {.name = quelle.vorhanden() ? platform::ui::alsQPfad(quelle.pfad().filename()) : QString(),
          .tag = kampagne.tag() ? std::optional(kampagne.tag()->nummer) : std::nullopt};
}

campaign::Sicht sicht(bool mitGeheimen) { return mitGeheimen ? campaign::Sicht::alles : campaign::Sicht::spieler; }

}  // namespace

QString druckmodul() {
  if (!vorgegebenesModul().isEmpty()) {
    return vorgegebenesModul();
  }
  return modul::datei(QStringLiteral(ZORVEK_DRUCKMODUL_INSTALLIERT), QStringLiteral(ZORVEK_DRUCKMODUL_DATEI));
}

void druckmodulVorgeben(const QString& datei) { vorgegebenesModul() = datei; }

void jahrImDialogDrucken(QWidget* eltern, int jahr, calendar::Aera aera, TKampagnenquelle& kampagne, bool mitGeheimen) {
  const QString wasNicht = QStringLiteral("Das Jahr kann nicht gedruckt werden");
  TDrucker& d = drucker(wasNicht);
  const campaign::Kampagne& k = gelesen(kampagne, wasNicht);
  calendar::Jahresblatt blatt = calendar::jahresblatt(jahr, aera);
  // Fills the sheet in place, so it must come before the sheet is handed to the printer.
  campaign::eintragen(k, blatt, sicht(mitGeheimen));
  d.jahrDrucken(eltern, blatt, angaben(kampagne, k));
}

void monatImDialogDrucken(QWidget* eltern, calendar::Tagesnummer tagImMonat, TKampagnenquelle& kampagne,
                          bool mitGeheimen) {
  const QString wasNicht = QStringLiteral("Der Monat kann nicht gedruckt werden");
  TDrucker& d = drucker(wasNicht);
  const campaign::Kampagne& k = gelesen(kampagne, wasNicht);
  // Any day of the month will do, as it only selects the sheet.
  calendar::Monatsblatt blatt = calendar::monatsblattVon(tagImMonat);
  campaign::eintragen(k, blatt, sicht(mitGeheimen));
  d.monatDrucken(eltern, blatt, angaben(kampagne, k));
}

}  // namespace druck
