#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calendar/beschreibung.hpp"
#include "calendar/rechnung.hpp"
#include "calendar/tabellen.hpp"
#include "platform/datum.hpp"
#include "platform/konvertierung.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/meldungen.hpp"
#include "platform/ui/qtext.hpp"

// What the window must show after an action, worked out from the state before it with the
// calendar alone: the day of a date, the messages and the state each refusal leaves.
namespace affe {

// The columns of bedienung::Fenster::zustand().
enum Spalte : int { Idat, Adat, Tag, Mon, Jahr, Vor, keine = -1 };

inline constexpr std::array<const char*, 6> spaltenNamen{"idatE", "adatL", "tagCB", "monCB", "jahrE", "vorCB"};

// The items of the day and the month list.
inline const QStringList& tage() {
  static const QStringList liste = [] {
    QStringList l;
    for (int t = 1; t <= calendar::tageJeMonat; ++t) {
      l << QString::number(t) + '.';
    }
    return l;
  }();
  return liste;
}

inline const QStringList& monate() {
  static const QStringList liste = [] {
    QStringList l;
    for (const std::string_view name : calendar::monatsliste) {
      l << platform::ui::alsQString(name);
    }
    return l;
  }();
  return liste;
}

inline constexpr qsizetype fuenfterTag = 4;

// What an action sets off: an edit of one control (or none), one of the four actions
// that reckon, or a day chosen on the month sheet (reckoned as the lower row reckons it).
enum class Art { Bearbeiten, Berechnen, Plus, Minus, Berechnen2, Blattwahl };

using Meldungen = std::vector<std::pair<platform::ui::Meldungsart, QString>>;

struct Erwartet {
  Meldungen meldungen;
  QStringList zustand;
  std::string ergebnis;  // for the summary
  std::string befund;    // the calendar contradicts itself
};

// Text as the program holds it (UTF-8): a lone surrogate, as Qt leaves one when it cuts a
// pasted emoji at a field's length limit, comes back as '?'.
inline QString wieGehalten(const QString& text) { return QString::fromUtf8(text.toUtf8()); }

inline QString keinDatum(const QString& text) { return '\'' + wieGehalten(text) + "' ist kein gültiges Datum."; }
inline QString keinInteger(const QString& text) {
  return '\'' + wieGehalten(text) + "' ist kein gültiger Integerwert.";
}

inline std::optional<platform::Datum> alsDatum(const QString& text) {
  try {
    return platform::textZuDatum(platform::ui::alsText(text));
  } catch (const platform::EConvertError&) {
    return std::nullopt;
  }
}

// idatE, the second row and the description all name the day of the date.
inline Erwartet derTag(const QString& idatText, platform::Datum datum) {
  const calendar::TAdat tag = calendar::aventurisch(datum);
  return {{},
          {idatText, platform::ui::alsQString(calendar::beschreibung(tag)), tage().at(tag.tag - 1),
           monate().at(tag.mon), QString::number(tag.jahr), platform::ui::alsQString(calendar::aeraWort(tag.vor))},
          "reckoned",
          {}};
}

// The upper "Berechnen", "+" and "-".
inline Erwartet obenErwartet(Art art, const QStringList& vorher) {
  using platform::ui::Meldungsart;
  const std::optional<platform::Datum> datum = alsDatum(vorher[Idat]);
  if (!datum) {
    return {{{Meldungsart::Fehler, keinDatum(vorher[Idat])}}, vorher, "refused: no date", {}};
  }
  if (art == Art::Berechnen) {
    return derTag(vorher[Idat], *datum);
  }
  const platform::Datum neu = platform::plusTage(*datum, art == Art::Plus ? 1 : -1);
  const QString neuText = platform::ui::alsQString(platform::datumZuText(neu));
  if (!platform::imBereich(neu)) {
    QStringList danach = vorher;
    danach[Idat] = neuText;
    return {{{Meldungsart::Fehler, keinDatum(neuText)}}, danach, "refused: past the years 1..9999", {}};
  }
  return derTag(neuText, neu);
}

// The lower "Berechnen": the year checked, then the day, then the month; the description
// of the day as chosen, and its earthly date.
inline Erwartet untenErwartet(const QStringList& vorher) {
  using platform::ui::Meldungsart;
  // Anchored at the very end: "$" would also match before a final line break.
  static const QRegularExpression ganzzahl(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]{1,9}")));
  const QString& jahrText = vorher[Jahr];
  if (!ganzzahl.match(jahrText).hasMatch()) {
    return {{{Meldungsart::Fehler, keinInteger(jahrText)}}, vorher, "refused: year no integer", {}};
  }
  const int n = jahrText.toInt();
  if (n < 1 || n > platform::groesstesJahr) {
    QStringList danach = vorher;
    danach[Jahr] = QString();
    return {{{Meldungsart::Hinweis, QStringLiteral("Das Aventurische Jahr ist nicht korrekt!")}},
            danach,
            "refused: year outside 1..9999",
            {}};
  }
  const auto t = static_cast<int>(tage().indexOf(vorher[Tag]));
  if (t < 0) {
    return {{{Meldungsart::Hinweis, QStringLiteral("Der Aventurische Tag ist nicht korrekt!")}},
            vorher,
            "refused: no day",
            {}};
  }
  const auto m = static_cast<int>(monate().indexOf(vorher[Mon]));
  if (m < 0) {
    return {{{Meldungsart::Hinweis, QStringLiteral("Der Aventurische Monat ist nicht korrekt!")}},
            vorher,
            "refused: no month",
            {}};
  }
  const bool vor = vorher[Vor] == QStringLiteral("vor");
  const int irdischesJahr = (vor ? 1 - n : n) + calendar::jahrVorNullNach;
  QStringList danach = vorher;
  if (irdischesJahr <= 0 || irdischesJahr > platform::groesstesJahr) {
    const calendar::TAdat tag = calendar::tageswerte(t, m, n, vor ? calendar::Aera::vor : calendar::Aera::nach);
    danach[Adat] = platform::ui::alsQString(calendar::beschreibung(tag));
    if (irdischesJahr <= 0) {
      danach[Idat] = QString();
      return {{}, danach, "no earthly date", {}};
    }
    return {{{Meldungsart::Fehler, keinDatum(QStringLiteral("01.01.%1").arg(irdischesJahr))}},
            danach,
            "refused: earthly year past 9999",
            {}};
  }
  using namespace std::chrono;
  const platform::Datum datum = sys_days{year{irdischesJahr} / January / 1} + days{t + calendar::tageJeMonat * m};
  const calendar::TAdat tag = calendar::aventurisch(datum);
  std::string befund;
  if (tag.tag != t + 1 || tag.mon != m || tag.jahr != n || (tag.vor == calendar::Aera::vor) != vor) {
    befund = "the calendar reckons " + platform::datumZuText(datum) + " forward to another day";
  }
  danach[Idat] = platform::ui::alsQString(platform::datumZuText(datum));
  danach[Adat] = platform::ui::alsQString(calendar::beschreibung(tag));
  return {{}, danach, "reckoned", befund};
}

// An edit changes the control edited, and the day falls back to "5." when the month named
// the Nameless Days on the way; nothing else. Returns what changed beyond that.
inline std::string fremdeAenderung(int spalte, const QStringList& vorher, const QStringList& danach,
                                   bool namenlosGesehen) {
  for (int s = 0; s < static_cast<int>(vorher.size()); ++s) {
    if (s == spalte || vorher[s] == danach[s]) {
      continue;
    }
    const bool aufFuenf = s == Tag && spalte == Mon && namenlosGesehen && danach[Tag] == tage().at(fuenfterTag) &&
                          tage().indexOf(vorher[Tag]) > fuenfterTag;
    if (!aufFuenf) {
      return std::string("editing ") + (spalte == keine ? "nothing" : spaltenNamen.at(spalte)) + " changed " +
             spaltenNamen.at(s);
    }
  }
  return {};
}

}  // namespace affe
