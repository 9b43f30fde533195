// The printed month as the print module paints it, straight into a PDF file, for the
// documentation's picture (scripts/screenshot --monatsdruck):
// monatsseite KAMPAGNE TAG PDF   the month of TAG (as the players' grammar reads it) with
//                                the events of the campaign file KAMPAGNE, one A4 page

#include <fmt/format.h>

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>
#include <exception>

#include "calendar/blatt.hpp"
#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"
#include "grammar/fehler.hpp"
#include "grammar/tag.hpp"
#include "main/beschriftung.hpp"
#include "main/monatsdruck.hpp"
#include "platform/ui/anwendung.hpp"
#include "platform/ui/qtext.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "monatsseite KAMPAGNE TAG PDF\n");
    return 2;
  }
  const QGuiApplication anwendung(argc, argv);
  platform::ui::tahomaBereitstellen();
  const grammar::Umgebung umgebung = grammar::Umgebung::jetzt();
  const auto tag = grammar::tagLesen(argv[2], umgebung);
  if (!tag.ok()) {
    fmt::print(stderr, "{}\n", grammar::meldung(tag.fehler(), umgebung.format));
    return 1;
  }
  const auto kampagne = campaign::Kampagnendatei(argv[1], umgebung).laden();
  if (!kampagne.ok()) {
    fmt::print(stderr, "{}\n", campaign::meldung(kampagne.fehler()));
    return 1;
  }
  calendar::Monatsblatt monat = calendar::monatsblattVon(tag->nummer());
  campaign::eintragen(kampagne.wert(), monat);
  try {
    QPdfWriter pdf(platform::ui::alsQString(argv[3]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(beschriftung::monatstitel(monat));
    druck::monatMalen(pdf, monat);
  } catch (const std::exception& fehler) {
    fmt::print(stderr, "{}\n", fehler.what());
    return 1;
  }
  return 0;
}
