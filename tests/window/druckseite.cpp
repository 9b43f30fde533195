// A print as the print module paints it, straight into a PDF file, for the documentation's
// pictures (scripts/screenshot --monatsdruck, --jahresdruck):
// druckseite monat|jahr KAMPAGNE TAG PDF
//     the month or the year of TAG (as the players' grammar reads it) with the entries of the
//     campaign file KAMPAGNE as players see them (no secret ones), its day marked and its
//     file's name in the heading, one A4 page

#include <fmt/format.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "calendar/blatt.hpp"
#include "calendar/kalender.hpp"
#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "main/beschriftung.hpp"
#include "main/jahresdruck.hpp"
#include "main/monatsdruck.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/qtext.hpp"

int main(int argc, char** argv) {
  const std::string_view art = argc == 5 ? argv[1] : "";
  if (art != "monat" && art != "jahr") {
    fmt::print(stderr, "druckseite monat|jahr KAMPAGNE TAG PDF\n");
    return 2;
  }
  const QGuiApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  const grammar::Umgebung umgebung = grammar::Umgebung::jetzt();
  const auto tag = grammar::tagLesen(argv[3], umgebung);
  if (!tag.ok()) {
    fmt::print(stderr, "{}\n", grammar::meldung(tag.fehler(), umgebung.format));
    return 1;
  }
  const auto kampagne = campaign::Kampagnendatei(argv[2], umgebung).laden();
  if (!kampagne.ok()) {
    fmt::print(stderr, "{}\n", campaign::meldung(kampagne.fehler()));
    return 1;
  }
  try {
    const campaign::Kampagne& k = kampagne.wert();
    const druck::Kampagnenangaben angaben{.name = platform::ui::alsQPfad(std::filesystem::path(argv[2]).filename()),
                                          .tag = k.tag() ? std::optional(k.tag()->nummer) : std::nullopt};
    QPdfWriter pdf(platform::ui::alsQString(argv[4]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    if (art == "monat") {
      calendar::Monatsblatt monat = calendar::monatsblattVon(tag->nummer());
      campaign::eintragen(k, monat, campaign::Sicht::spieler);
      pdf.setTitle(beschriftung::monatstitel(monat));
      druck::monatMalen(pdf, monat, angaben);
    } else {
      const calendar::TAdat werte = calendar::tagAusNummer(tag->nummer());
      calendar::Jahresblatt jahr = calendar::jahresblatt(werte.jahr, werte.vor);
      campaign::eintragen(k, jahr, campaign::Sicht::spieler);
      druck::jahrMalen(pdf, jahr, angaben);
    }
  } catch (const std::exception& fehler) {
    fmt::print(stderr, "{}\n", fehler.what());
    return 1;
  }
  return 0;
}
