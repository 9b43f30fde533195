#pragma once

#include <fmt/format.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <algorithm>
#include <initializer_list>

#include "calendar/blatt.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/qtext.hpp"

// Words and fonts the month sheet and the prints share.
namespace beschriftung {

// "○ Tote Mada (Neumond)   ◑ Kelch   ● Rad (Vollmond)   ◐ Helm"
inline QString phasenlegende() {
  return platform::ui::alsQString(fmt::format("{}", calendar::Phasenlegendentext{"   "}));
}

// The sign before a secret event's text in a cell, its tooltip and its description.
inline QString geheimzeichen() { return QStringLiteral("¤ "); }

// The sheet's legend: the phases' signs, then the frames it draws around days and how its
// cells set their lines apart. Events stand written in their cells; of the model's marks the
// sheet draws the holidays (in italics), the secret events' sign where one is in the month,
// and the campaign's day (dashed), where it lies in the month. Today's frame and the
// described day's ground are the window's own.
inline QString blattlegende(const calendar::Legende& legende) {
  QString rahmen = QStringLiteral("Gerahmt: heute");
  if (legende.hat(calendar::Marke::kampagnentag)) {
    rahmen += QStringLiteral("    Gestrichelt: der Kampagnentag");
  }
  rahmen += QStringLiteral("    Hinterlegt: der beschriebene Tag");
  for (const calendar::Legendeneintrag& eintrag : legende.eintraege) {
    if (eintrag.marke == calendar::Marke::feiertag) {
      rahmen += QStringLiteral("    Kursiv: %1").arg(platform::ui::alsQString(eintrag.bedeutung));
    } else if (eintrag.marke == calendar::Marke::geheim) {
      rahmen += QStringLiteral("    %1%2").arg(geheimzeichen(), platform::ui::alsQString(eintrag.bedeutung));
    }
  }
  return QStringLiteral("Beginn einer Madaphase:   %1\n%2").arg(phasenlegende(), rahmen);
}

// The prints' legend: the phases' signs, then of the model's marks those the print draws
// (gezeichnet), each as the print shows it: the holidays' red, the events' and the
// campaign's day's signs, the secret events' sign. A holiday with events and the campaign's
// day with either show each mark for itself and need no entry of their own.
inline QString drucklegende(const calendar::Legende& legende, std::initializer_list<calendar::Marke> gezeichnet) {
  QString text = QStringLiteral("Beginn einer Madaphase:   %1").arg(phasenlegende());
  for (const calendar::Legendeneintrag& eintrag : legende.eintraege) {
    if (std::find(gezeichnet.begin(), gezeichnet.end(), eintrag.marke) == gezeichnet.end()) {
      continue;
    }
    const QString bedeutung = platform::ui::alsQString(eintrag.bedeutung);
    switch (eintrag.marke) {
      case calendar::Marke::feiertag:
        text += QStringLiteral("        Rot: %1").arg(bedeutung);
        break;
      case calendar::Marke::ereignis:
        text += QStringLiteral("        %1 %2").arg(platform::ui::alsQString(calendar::ereigniszeichen), bedeutung);
        break;
      case calendar::Marke::geheim:
        text += QStringLiteral("        %1%2").arg(geheimzeichen(), bedeutung);
        break;
      case calendar::Marke::kampagnentag:
        text +=
            QStringLiteral("        %1 %2").arg(platform::ui::alsQString(calendar::kampagnentagszeichen), bedeutung);
        break;
      case calendar::Marke::feiertagUndEreignis:
      case calendar::Marke::kampagnentagMitZeichen:
        break;
    }
  }
  return text;
}

// The campaign a print shows, in its heading: "Kampagne: gareth.txt".
inline QString kampagnenkopf(const QString& name) { return QStringLiteral("Kampagne: %1").arg(name); }

// "Rahja 1033 nach Bosparans Fall"
inline QString monatstitel(const calendar::Monatsblatt& monat) {
  return platform::ui::alsQString(fmt::format("{}", calendar::Monatstitel{monat}));
}

// The title where there is little room: "Rahja 1033 BF", "Praios 9999 v. BF".
inline QString kurzerMonatstitel(const calendar::Monatsblatt& monat) {
  return QStringLiteral("%1 %2 %3")
      .arg(platform::ui::alsQString(monat.name()), QString::number(monat.jahr),
           monat.aera == calendar::Aera::vor ? QStringLiteral("v. BF") : QStringLiteral("BF"));
}

// The widest of the titles, for the room a title takes: the Nameless Days of a year of four
// digits.
inline QString laengsterMonatstitel() {
  const calendar::Monatsblatt namenlos{.mon = calendar::namenloserMonat,
                                       .jahr = 9999,
                                       .aera = calendar::Aera::nach,
                                       .tage = {},
                                       .wochen = {},
                                       .feiertage = {},
                                       .irdisch = {}};
  return monatstitel(namenlos);
}

// The earthly days a month spans: "irdisch 27.11.2010 bis 26.12.2010".
inline QString irdischeSpanne(const calendar::Monatsblatt& monat) {
  if (!monat.irdisch) {
    return QStringLiteral("ohne irdisches Datum");
  }
  return QStringLiteral("irdisch %1 bis %2")
      .arg(platform::ui::alsQString(platform::datumZuText(monat.irdisch->erster)),
           platform::ui::alsQString(platform::datumZuText(monat.irdisch->letzter)));
}

// On paper: a holiday's red, and the millimetres of an inch.
inline constexpr QColor feiertagsfarbe(150, 20, 20);
inline constexpr double zollInMm = 25.4;

// The prints' face at a size in points.
inline QFont druckschrift(double punkte, bool fett = false) {
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSizeF(punkte);
  f.setBold(fett);
  return f;
}

}  // namespace beschriftung
