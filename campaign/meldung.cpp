// The German words of every fault of the campaign file, in one place.

#include <fmt/format.h>
#include <fmt/std.h>

#include "campaign/datei.hpp"
#include "campaign/fehlschlag.hpp"
#include "campaign/systemfehler.hpp"
#include "grammar/worte.hpp"
#include "platform/datum.hpp"
#include "platform/konvertierung.hpp"

namespace campaign {

namespace {

using grammar::worte::zitat;

constexpr std::string_view unveraendert = "Die Datei ist unverändert.";
constexpr std::string_view bleibt = "Die Datei bleibt, wie sie ist.";

std::string_view zeilenart(Zeilenart art) {
  switch (art) {
    case Zeilenart::kommentar:
      return "ist ein Kommentar";
    case Zeilenart::kampagnentag:
      return "setzt den Kampagnentag";
    case Zeilenart::eintrag:
      return "ist ein Eintrag";
    case Zeilenart::unlesbar:
      return "ist unlesbar";
  }
  return {};
}

std::string_view dateiart(Dateiart art) {
  switch (art) {
    case Dateiart::geraet:
      return "ein Gerät";
    case Dateiart::pipe:
      return "eine benannte Pipe";
    case Dateiart::socket:
      return "ein Socket";
    case Dateiart::andere:
      return "keine gewöhnliche Datei";
  }
  return {};
}

}  // namespace

std::string meldung(const Fehlschlag& f) {
  using Art = Fehlschlag::Art;
  // A change the file system refused: the file is as it was.
  const auto abgewiesen = [](const std::string& text) { return fmt::format("{} {}", text, unveraendert); };
  const std::string grund = f.fehlernummer != 0 ? systemfehler(f.fehlernummer) : std::string();
  switch (f.art) {
    case Art::mehrzeilig:
      return "Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch.";
    case Art::steuerzeichen:
      return fmt::format(
          "'{}' enthält ein Steuerzeichen (hier ?): ein Eintrag ist Text ohne Steuerzeichen, Tabulatoren "
          "ausgenommen.",
          zitat(f.text));
    case Art::zeileUnlesbar:
      return f.text;
    case Art::kommentar:
      return "Die Zeile ist ein Kommentar, kein Eintrag.";
    case Art::tagzeile:
      return "Der Kampagnentag ist kein Eintrag; er wird eigens gesetzt.";
    case Art::keineZeile:
      return f.zahl == 0 ? fmt::format("Zeile {} gibt es nicht: die Kampagne ist leer.", f.zeile)
                         : fmt::format("Zeile {} gibt es nicht: die Kampagne hat {}.", f.zeile,
                                       grammar::worte::mitZahl(f.zahl, "Zeile", "Zeilen"));
    case Art::keinEintrag:
      return fmt::format("Zeile {} {}, kein Eintrag{}", f.zeile, zeilenart(f.zeilenart),
                         f.zeilenart == Zeilenart::unlesbar ? fmt::format(": {}", f.text) : std::string("."));
    case Art::kampagnentagUnlesbar:
      return fmt::format(
          "Zeile {} soll den Kampagnentag setzen, ist aber unlesbar: {} Sie bleibt, wie sie ist; erst wenn sie "
          "lesbar ist oder fehlt, lässt sich der Kampagnentag setzen. {}",
          f.zeile, platform::fehlerText(f.text), unveraendert);
    case Art::ohneKampagnentag:
      return "Die Kampagne hat noch keinen Kampagnentag, der weiterrücken könnte.";
    case Art::tagAusserhalb:
      static_assert(platform::groesstesJahr == 9999);
      return "Der Kampagnentag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall.";
    case Art::geaendert:
      return fmt::format("Zeile {} hat sich inzwischen geändert: sie lautet jetzt '{}'.", f.zeile, zitat(f.text));
    case Art::nichtLesbar:
      return fmt::format("{} kann nicht gelesen werden: {}.", f.pfad, grund);
    case Art::keineDatei:
      return fmt::format("{} ist {}: eine Kampagne ist eine gewöhnliche Textdatei. {}", f.pfad, dateiart(f.dateiart),
                         bleibt);
    case Art::zuGross:
      return fmt::format("{} ist größer als {} MiB und damit keine Kampagnendatei. {}", f.pfad, groessteDatei >> 20U,
                         bleibt);
    case Art::schreibgeschuetzt:
      return abgewiesen(fmt::format("{} ist schreibgeschützt: niemand hat das Recht, sie zu schreiben.", f.pfad));
    case Art::nichtErlaubt:
      return abgewiesen(fmt::format("{} darf {} nicht schreiben: {}.", f.pfad, f.text, grund));
    case Art::mehrereNamen:
      return abgewiesen(fmt::format(
          "{} hat {} Namen (harte Verknüpfungen): eine Änderung schriebe eine neue Datei unter diesem Namen, und die "
          "anderen behielten den alten Text. Eine symbolische Verknüpfung statt der harten hält beide gleich.",
          f.pfad, f.zahl));
    case Art::ordnerAnlegen:
      return abgewiesen(fmt::format("Der Ordner {} kann nicht angelegt werden: {}.", f.pfad, grund));
    case Art::anlegen:
      return abgewiesen(fmt::format("{} kann nicht angelegt werden: {}.", f.pfad, grund));
    case Art::sperren:
      return abgewiesen(fmt::format("{} kann nicht gesperrt werden: {}.", f.pfad, grund));
    case Art::immerErsetzt:
      return abgewiesen(
          fmt::format("{} kann nicht gesperrt werden: andere Programme ersetzen die Datei ohne Unterlass.", f.pfad));
    case Art::neueDatei:
      return abgewiesen(fmt::format("Im Ordner {} kann keine neue Datei angelegt werden: {}.", f.pfad, grund));
    case Art::rechte:
      return abgewiesen(fmt::format("Die Rechte von {} können nicht übernommen werden: {}.", f.pfad, grund));
    case Art::schreiben:
      return abgewiesen(fmt::format("{} kann nicht geschrieben werden: {}.", f.pfad, grund));
    case Art::aufPlatte:
      return abgewiesen(fmt::format("{} kann nicht auf die Platte gebracht werden: {}.", f.pfad, grund));
    case Art::ersetzen:
      return abgewiesen(fmt::format("{} kann nicht ersetzt werden: {}.", f.pfad, grund));
  }
  return {};
}

std::string meldung(const Hinweis& h) {
  switch (h.art) {
    case Hinweis::Art::besitzerUndGruppe:
      return fmt::format("{} gehört nun {} (Gruppe {}) statt {} (Gruppe {}).", h.pfad, h.wer, h.gruppe, h.vorher,
                         h.vorherGruppe);
    case Hinweis::Art::besitzer:
      return fmt::format("{} gehört nun {} statt {}.", h.pfad, h.wer, h.vorher);
    case Hinweis::Art::ordnerNichtGeflusht:
      return fmt::format(
          "Die Änderung steht in {}, aber der Ordner {} kann nicht auf die Platte gebracht werden: {}. Ein Absturz "
          "des Systems kann sie noch verlieren.",
          h.pfad, h.ordner, systemfehler(h.fehlernummer));
  }
  return {};
}

}  // namespace campaign
