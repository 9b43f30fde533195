// The same months through every view: the terminal's month and year sheets, the HTML page,
// the JSON, the window's sheet, the printed year and month, and the players' calendar file.
// Each view is read back by itself, the way a person or a program reads it (which weekday
// heads a day's column, the signs and marks in the cells, the lists, the earthly dates), and
// what it shows is compared with the sheet model.

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/blatt.hpp"
#include "campaign/kampagne.hpp"
#include "cli/blatt.hpp"
#include "grammar/umgebung.hpp"
#include "ics/kalenderdatei.hpp"
#include "main/jahresdruck.hpp"
#include "main/kampagnenquelle.hpp"
#include "main/monatsblatt.hpp"
#include "main/monatsdruck.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/qtext.hpp"

using calendar::Aera;
using platform::ui::alsQString;
using platform::ui::alsText;

Q_DECLARE_METATYPE(calendar::Aera)

namespace {

// A campaign on the months of the test: events on a holiday, on a plain day, two on a day,
// one on the fifth Nameless Day of 1031 (30 and 31 December 2008), one on every full moon;
// its day a holiday in Rondra 1031 (the terminal marks it by its own sign alone); a journey
// of three days and a yearly span across the year's end, an anniversary counting its years,
// and a secret the players' calendar file, page and prints leave out.
constexpr std::string_view kampagnentext =
    "# Die Helden von Gareth\n"
    "Kampagnentag: 8. Rondra 1031 BF\n"
    "7. Rondra: Turnier zu Gareth\n"
    "20. Rondra: Botenreiter\n"
    "20. Rondra: Sold der Garde\n"
    "5. Namenlose Tage 1031 BF: Wache am Tor\n"
    "Rad: Werwolfnacht\n"
    "3. Rahja 1031 BF bis 5. Rahja 1031 BF: Reise nach Punin\n"
    "29. Rahja bis 1. Praios: Winterlager\n"
    "28. Rahja ab 28. Rahja 1010 BF: Alriks {n}. Tsatag\n"
    "geheim: 12. Rondra: Der Verräter schlägt zu\n";

// What a view shows, as facts read off it, each a line of text:
//   "7 unter Ma"                      the weekday heading the day's column
//   "7 ●"                             the sign of a moon phase beginning on the day
//   "7 Phase Rad"                     the day's moon phase, where a view names it each day
//   "7 Feiertag", "7 Ereignis"        the day marked as a holiday, as having events
//   "7 Kampagnentag"                  the day marked as the campaign's
//   "7 Ereignis: Turnier zu Gareth"   an event listed on the day
//   "7 Feiertage: …", "7 Ereignisse: …", "7 Zeilen: …"
//                                     the day's holidays', events' or all lines, joined
//   "Spanne 6.–9. Nationalfeiertag"   a holiday span as listed
//   "Legende Feiertag"                an entry of the legend, by its meaning
//   "irdisch 2008-07-25 2008-08-23"   the month's earthly span
//   "ics 2008-12-30 2009-01-01 Ereignis: Wache am Tor"   an all-day event of the calendar
using Gesehen = std::multiset<std::string>;

// The kinds of facts a view shows, for the facts the model gives it.
enum Art : unsigned {
  spalte = 1U << 0U,
  zeichen = 1U << 1U,
  phase = 1U << 2U,
  feiertag = 1U << 3U,
  ereignis = 1U << 4U,
  kampagnentag = 1U << 5U,
  ereignistext = 1U << 6U,
  feiertagstexte = 1U << 7U,
  ereignistexte = 1U << 8U,
  zeilen = 1U << 9U,
  spanne = 1U << 10U,
  irdisch = 1U << 11U,
  ics = 1U << 12U,
  // The calendar file with the secrets, as the game master may ask for it.
  mitGeheimen = 1U << 13U,
};

std::string iso(platform::Datum d) { return platform::datumZuText(d, platform::isoFormat); }

platform::Datum deutsch(const std::string& text) {
  return platform::textZuDatum(text, platform::deutschesFormat, 2000);
}

std::string verbunden(const auto& texte) {
  std::string alle;
  for (const auto& t : texte) {
    if (!std::string_view(t).empty()) {
      alle += (alle.empty() ? "" : " ") + std::string(t);
    }
  }
  return alle;
}

// An event as the views show it: a secret one after its sign.
std::string gezeigt(const calendar::Ereignis& e) { return std::string(avdatum::vorGeheim(e.geheim)) + e.text; }

std::vector<std::string> gezeigt(const std::vector<calendar::Ereignis>& ereignisse) {
  std::vector<std::string> texte;
  texte.reserve(ereignisse.size());
  for (const calendar::Ereignis& e : ereignisse) {
    texte.push_back(gezeigt(e));
  }
  return texte;
}

std::string kopfkuerzel(std::string_view wochentag) { return std::string(wochentag.substr(0, 2)); }

// The begin of a moon phase as the calendar file names it: its legend's sign and words.
std::string phasentitel(int phase) {
  const calendar::Phasenlegende& p = calendar::phasenlegende.at(static_cast<std::size_t>(phase));
  return p.beiname.empty() ? fmt::format("{} {}", p.zeichen, p.name)
                           : fmt::format("{} {} ({})", p.zeichen, p.name, p.beiname);
}

Gesehen ausDemModell(const calendar::Monatsblatt& monat, std::optional<calendar::Tagesnummer> kampagnentagDa,
                     unsigned arten) {
  Gesehen g;
  const auto wenn = [&g, arten](Art art, bool ja, std::string fakt) {
    if ((arten & art) != 0 && ja) {
      g.insert(std::move(fakt));
    }
  };
  for (const calendar::Kalendertag& t : monat.tage) {
    const int n = t.tag.tag;
    const bool istKampagnentag = kampagnentagDa == t.nummer;
    wenn(spalte, true, fmt::format("{} unter {}", n, kopfkuerzel(calendar::wochentage.at(t.tag.wtag))));
    wenn(zeichen, t.phasenbeginn, fmt::format("{} {}", n, calendar::madaphasenZeichen.at(t.tag.phase)));
    wenn(phase, true, fmt::format("{} Phase {}", n, calendar::madaphasen.at(t.tag.phase)));
    wenn(feiertag, !t.feiertage.empty(), fmt::format("{} Feiertag", n));
    wenn(ereignis, !t.ereignisse.empty(), fmt::format("{} Ereignis", n));
    wenn(kampagnentag, istKampagnentag, fmt::format("{} Kampagnentag", n));
    for (const calendar::Ereignis& e : t.ereignisse) {
      wenn(ereignistext, true, fmt::format("{} Ereignis: {}", n, gezeigt(e)));
    }
    wenn(feiertagstexte, !t.feiertage.empty(), fmt::format("{} Feiertage: {}", n, verbunden(t.feiertage)));
    wenn(ereignistexte, !t.ereignisse.empty(), fmt::format("{} Ereignisse: {}", n, verbunden(gezeigt(t.ereignisse))));
    wenn(zeilen, !t.feiertage.empty() || !t.ereignisse.empty(),
         fmt::format("{} Zeilen: {}", n,
                     verbunden(std::vector{verbunden(t.feiertage), verbunden(gezeigt(t.ereignisse))})));
    if ((arten & ics) != 0 && t.irdisch) {
      const std::string tage =
          fmt::format("ics {} {}", iso(t.irdisch->erster), iso(platform::plusTage(t.irdisch->letzter, 1)));
      for (const std::string_view f : t.feiertage) {
        g.insert(fmt::format("{} Feiertag: {}", tage, f));
      }
      if (t.phasenbeginn) {
        g.insert(fmt::format("{} Madaphase: {}", tage, phasentitel(t.tag.phase)));
      }
      // The players' calendar file leaves the secrets out.
      for (const calendar::Ereignis& e : t.ereignisse) {
        if (!e.geheim || (arten & mitGeheimen) != 0) {
          g.insert(fmt::format("{} Ereignis: {}", tage, e.text));
        }
      }
    }
  }
  for (const calendar::Feiertagsspanne& s : monat.feiertage) {
    wenn(spanne, true, fmt::format("Spanne {} {}", calendar::Spannentage{s}, s.text));
  }
  wenn(irdisch, monat.irdisch.has_value(),
       monat.irdisch ? fmt::format("irdisch {} {}", iso(monat.irdisch->erster), iso(monat.irdisch->letzter)) : "");
  return g;
}

// The legend's entries a view draws: the model's, but for the marks the view has no glyph of.
Gesehen legendeDesModells(const calendar::Legende& legende, const std::set<calendar::Marke>& gezeichnet) {
  Gesehen g;
  for (const calendar::Legendeneintrag& e : legende.eintraege) {
    if (gezeichnet.contains(e.marke)) {
      g.insert(fmt::format("Legende {}", e.bedeutung));
    }
  }
  return g;
}

// Spans from the holidays of each day of a month: neighbouring days with the same text as
// one span, the way a person reads a column of days.
void spannenAusTagen(const std::map<int, std::vector<std::string>>& feiertage, Gesehen& g) {
  const auto hat = [&feiertage](int tag, const std::string& text) {
    const auto liste = feiertage.find(tag);
    return liste != feiertage.end() && std::ranges::find(liste->second, text) != liste->second.end();
  };
  for (const auto& [tag, texte] : feiertage) {
    for (const std::string& text : texte) {
      if (hat(tag - 1, text)) {
        continue;  // counted with the span it continues
      }
      int bis = tag;
      while (hat(bis + 1, text)) {
        ++bis;
      }
      g.insert(fmt::format("Spanne {} {}", calendar::Spannentage{{tag, bis, text}}, text));
    }
  }
}

// ---- The terminal -------------------------------------------------------------------------

// Lines of text as groups between blank lines.
std::vector<QStringList> absaetze(const std::string& text) {
  std::vector<QStringList> gruppen(1);
  for (const QString& zeile : QString::fromStdString(text).split('\n')) {
    if (zeile.trimmed().isEmpty()) {
      if (!gruppen.back().isEmpty()) {
        gruppen.emplace_back();
      }
    } else {
      gruppen.back() << zeile;
    }
  }
  if (gruppen.back().isEmpty()) {
    gruppen.pop_back();
  }
  return gruppen;
}

// A month's grid in the terminal: the weekdays' heading line over week lines of cells "30●*",
// the number under the heading it stands below, then the phase's sign and the day's mark,
// and on the campaign's day with a mark of its own the campaign's after it ("8 *◂").
void rasterLesen(const QString& kopf, const QStringList& wochen, Gesehen& g) {
  static const QRegularExpression wort(QStringLiteral("\\S+"));
  static const QRegularExpression zelle(QStringLiteral("(\\d{1,2})([○◑●◐ ]?)([*+#◂ ]?)(◂?)"));
  const auto ueber = [&kopf](qsizetype spalte) {
    for (auto it = wort.globalMatch(kopf); it.hasNext();) {
      const auto w = it.next();
      if (w.capturedStart() <= spalte && spalte < w.capturedEnd()) {
        return alsText(w.captured());
      }
    }
    return std::string("?");
  };
  for (const QString& woche : wochen) {
    for (auto it = zelle.globalMatch(woche); it.hasNext();) {
      const auto z = it.next();
      const int tag = z.captured(1).toInt();
      g.insert(fmt::format("{} unter {}", tag, ueber(z.capturedEnd(1) - 1)));
      if (!z.captured(2).trimmed().isEmpty()) {
        g.insert(fmt::format("{} {}", tag, alsText(z.captured(2))));
      }
      const QString marke = z.captured(3);
      if (marke == u"*" || marke == u"#") {
        g.insert(fmt::format("{} Feiertag", tag));
      }
      if (marke == u"+" || marke == u"#") {
        g.insert(fmt::format("{} Ereignis", tag));
      }
      if (marke == u"◂" || z.captured(4) == u"◂") {
        g.insert(fmt::format("{} Kampagnentag", tag));
      }
    }
  }
}

// The legend's lines: entries two blanks apart, each a glyph and its meaning; the phases'
// entries begin with their signs.
Gesehen legendeImTerminal(const QStringList& zeilen) {
  Gesehen g;
  static const QRegularExpression eintrag(QStringLiteral("^(\\S+) (.+)$"));
  for (const QString& zeile : zeilen) {
    for (const QString& teil : zeile.split(QStringLiteral("  "), Qt::SkipEmptyParts)) {
      const auto e = eintrag.match(teil.trimmed());
      if (e.hasMatch() && !QStringLiteral("○◑●◐").contains(e.captured(1))) {
        g.insert(fmt::format("Legende {}", alsText(e.captured(2))));
      }
    }
  }
  return g;
}

std::optional<std::string> irdischAusKurzdaten(const QString& text) {
  static const QRegularExpression spanne(QStringLiteral("(\\d\\d\\.\\d\\d\\.\\d{4}) – (\\d\\d\\.\\d\\d\\.\\d{4})"));
  const auto s = spanne.match(text);
  if (!s.hasMatch()) {
    return std::nullopt;
  }
  return fmt::format("irdisch {} {}", iso(deutsch(alsText(s.captured(1)))), iso(deutsch(alsText(s.captured(2)))));
}

// The terminal's month: its title and "(25.07.2008 – 23.08.2008)", the grid, the legend, the
// holidays "  6.–9.   Nationalfeiertag" and the events "  7.      Turnier zu Gareth".
std::pair<Gesehen, Gesehen> ausDemTerminalmonat(const std::string& text) {
  Gesehen g;
  Gesehen legende;
  static const QRegularExpression feiertag(QStringLiteral("^  (\\S+) +(.+)$"));
  static const QRegularExpression ereignis(QStringLiteral("^  (\\d+)\\. +(.+)$"));
  for (const QStringList& absatz : absaetze(text)) {
    if (absatz.size() >= 2 && absatz.at(1).startsWith('(')) {
      if (const auto spanne = irdischAusKurzdaten(absatz.at(1))) {
        g.insert(*spanne);
      }
    } else if (absatz.front().startsWith(QStringLiteral("Er "))) {
      rasterLesen(absatz.front(), absatz.mid(1), g);
    } else if (absatz.front() == u"Feiertage:" || absatz.front() == u"Ereignisse:") {
      const bool feiertage = absatz.front() == u"Feiertage:";
      for (const QString& zeile : absatz.mid(1)) {
        const auto z = (feiertage ? feiertag : ereignis).match(zeile);
        if (z.hasMatch()) {
          g.insert(feiertage ? fmt::format("Spanne {} {}", alsText(z.captured(1)), alsText(z.captured(2)))
                             : fmt::format("{} Ereignis: {}", alsText(z.captured(1)), alsText(z.captured(2))));
        }
      }
    } else if (absatz.front().startsWith(QStringLiteral("○"))) {
      legende = legendeImTerminal(absatz);
    }
  }
  return {g, legende};
}

// A month as a list names it after a day ("3. Tag des Namenlosen"), as its heading names it.
std::string inDerMonatsliste(const std::string& monat) {
  const auto* stelle = std::ranges::find(calendar::monate, monat);
  return stelle != calendar::monate.end()
             ? std::string(calendar::monatsliste.at(static_cast<std::size_t>(stelle - calendar::monate.begin())))
             : monat;
}

// The terminal's year: blocks of months side by side (the name, the earthly span, the
// heading line, the weeks), each block from its heading's "Er" to the next; below them the
// legend, the year's holidays "  6.–9. Rondra: Nationalfeiertag" and its events
// "  7. Rondra: Turnier zu Gareth".
std::pair<std::map<std::string, Gesehen>, Gesehen> ausDemTerminaljahr(const std::string& text) {
  std::map<std::string, Gesehen> monate;
  Gesehen legende;
  static const QRegularExpression liste(QStringLiteral("^  (\\S+) ([^:]+): (.+)$"));
  for (const QStringList& absatz : absaetze(text)) {
    if (absatz.size() >= 3 && absatz.at(2).startsWith(QStringLiteral("Er "))) {
      std::vector<qsizetype> anfaenge;
      for (qsizetype s = absatz.at(2).indexOf(QStringLiteral("Er ")); s >= 0;
           s = absatz.at(2).indexOf(QStringLiteral("Er "), s + 1)) {
        anfaenge.push_back(s);
      }
      for (std::size_t b = 0; b < anfaenge.size(); ++b) {
        const qsizetype von = anfaenge[b];
        const qsizetype breite = b + 1 < anfaenge.size() ? anfaenge[b + 1] - von : -1;
        QStringList block;
        for (const QString& zeile : absatz) {
          block << zeile.mid(von, breite);
        }
        Gesehen& g = monate[alsText(block.at(0).trimmed())];
        if (const auto spanne = irdischAusKurzdaten(block.at(1))) {
          g.insert(*spanne);
        }
        rasterLesen(block.at(2), block.mid(3), g);
      }
    } else if (absatz.front() == u"Feiertage:" || absatz.front() == u"Ereignisse:") {
      const bool feiertage = absatz.front() == u"Feiertage:";
      for (const QString& zeile : absatz.mid(1)) {
        const auto z = liste.match(zeile);
        if (z.hasMatch()) {
          const std::string tage = alsText(z.captured(1));
          monate[inDerMonatsliste(alsText(z.captured(2)))].insert(
              feiertage ? fmt::format("Spanne {} {}", tage, alsText(z.captured(3)))
                        : fmt::format("{} Ereignis: {}", tage.substr(0, tage.size() - 1), alsText(z.captured(3))));
        }
      }
    } else if (absatz.front().startsWith(QStringLiteral("○"))) {
      legende = legendeImTerminal(absatz);
    }
  }
  return {monate, legende};
}

// ---- HTML ---------------------------------------------------------------------------------

std::string ohneMarkup(std::string text) {
  for (const auto& [entitaet, zeichen] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}}) {
    for (auto stelle = text.find(entitaet); stelle != std::string::npos; stelle = text.find(entitaet)) {
      text.replace(stelle, std::string_view(entitaet).size(), zeichen);
    }
  }
  return text;
}

// The page's sections, one a month: its heading row of weekdays, its rows of cells in order,
// each cell's classes (fest, ereignis, kampagnentag), its sign and number; its earthly span,
// its list of holidays and events; and the legend of the pages' heads.
std::pair<std::map<std::string, Gesehen>, Gesehen> ausDemHtml(const std::string& html) {
  std::map<std::string, Gesehen> monate;
  std::string flach = html;
  std::ranges::replace(flach, '\n', ' ');
  static const std::regex abschnitt("<section class=\"monat\"><h2>([^<]+)</h2>(.*?)</section>");
  static const std::regex reihe("<tr>(.*?)</tr>");
  static const std::regex kopf("<th[^>]*>([^<]+)</th>");
  static const std::regex zelle("<td(?: class=\"([^\"]*)\")?>(?:<span class=\"phase\">([^<]*)</span>(\\d+))?</td>");
  static const std::regex listeneintrag(R"(<li( class="ereignis")?><span class="tage">([^<]+)</span> ([^<]*)</li>)");
  for (auto a = std::sregex_iterator(flach.begin(), flach.end(), abschnitt); a != std::sregex_iterator(); ++a) {
    Gesehen& g = monate[(*a)[1].str()];
    const std::string inhalt = (*a)[2].str();
    if (const auto spanne = irdischAusKurzdaten(QString::fromStdString(inhalt))) {
      g.insert(*spanne);
    }
    std::vector<std::string> koepfe;
    for (auto r = std::sregex_iterator(inhalt.begin(), inhalt.end(), reihe); r != std::sregex_iterator(); ++r) {
      const std::string zeile = (*r)[1].str();
      std::size_t platz = 0;
      for (auto k = std::sregex_iterator(zeile.begin(), zeile.end(), kopf); k != std::sregex_iterator(); ++k) {
        koepfe.push_back((*k)[1].str());
      }
      for (auto z = std::sregex_iterator(zeile.begin(), zeile.end(), zelle); z != std::sregex_iterator();
           ++z, ++platz) {
        if (!(*z)[3].matched) {
          continue;
        }
        const int tag = std::stoi((*z)[3].str());
        g.insert(fmt::format("{} unter {}", tag, platz < koepfe.size() ? koepfe[platz] : "?"));
        if (!(*z)[2].str().empty()) {
          g.insert(fmt::format("{} {}", tag, (*z)[2].str()));
        }
        const std::string klassen = " " + (*z)[1].str() + " ";
        for (const auto& [klasse, fakt] :
             {std::pair{" fest ", "Feiertag"}, {" ereignis ", "Ereignis"}, {" kampagnentag ", "Kampagnentag"}}) {
          if (klassen.find(klasse) != std::string::npos) {
            g.insert(fmt::format("{} {}", tag, fakt));
          }
        }
      }
    }
    for (auto l = std::sregex_iterator(inhalt.begin(), inhalt.end(), listeneintrag); l != std::sregex_iterator(); ++l) {
      const std::string tage = ohneMarkup((*l)[2].str());
      g.insert((*l)[1].matched ? fmt::format("{} Ereignis: {}", tage.substr(0, tage.size() - 1), ohneMarkup((*l)[3]))
                               : fmt::format("Spanne {} {}", tage, ohneMarkup((*l)[3])));
    }
  }
  Gesehen legende;
  static const std::regex legendenteil("<div class=\"legende\">(.*?)</div>");
  std::smatch l;
  if (std::regex_search(flach, l, legendenteil)) {
    static const std::regex eintrag("&nbsp; (?:<[^>]+>[^<]*</[^>]+>): ([^&<]+)");
    const std::string teile = l[1].str();
    for (auto e = std::sregex_iterator(teile.begin(), teile.end(), eintrag); e != std::sregex_iterator(); ++e) {
      std::string bedeutung = (*e)[1].str();
      while (bedeutung.ends_with(' ')) {
        bedeutung.pop_back();
      }
      legende.insert("Legende " + ohneMarkup(bedeutung));
    }
  }
  return {monate, legende};
}

// ---- JSON ---------------------------------------------------------------------------------

// The JSON of a month: each day's weekday, phase, holidays and events, and the earthly dates
// of its first and last day.
Gesehen ausDemJson(const std::string& zeile) {
  const auto json = nlohmann::json::parse(zeile);
  Gesehen g;
  std::map<int, std::vector<std::string>> feiertage;
  for (const auto& tag : json["tage"]) {
    const int n = tag["tag"].get<int>();
    g.insert(fmt::format("{} unter {}", n, kopfkuerzel(tag["wochentag"].get<std::string>())));
    g.insert(fmt::format("{} Phase {}", n, tag["madaphase"].get<std::string>()));
    feiertage[n] = tag["feiertage"].get<std::vector<std::string>>();
    if (!feiertage[n].empty()) {
      g.insert(fmt::format("{} Feiertag", n));
    }
    // A secret event is an object that says so, every other a plain text.
    for (const auto& e : tag["ereignisse"]) {
      g.insert(e.is_object() ? fmt::format("{} Ereignis: {}{}", n, e["geheim"].get<bool>() ? "¤ " : "",
                                           e["text"].get<std::string>())
                             : fmt::format("{} Ereignis: {}", n, e.get<std::string>()));
    }
  }
  spannenAusTagen(feiertage, g);
  const auto& erster = json["tage"].front()["irdisch"];
  const auto& letzter = json["tage"].back()["irdisch_bis"];
  if (!erster.is_null() && !letzter.is_null()) {
    g.insert(fmt::format("irdisch {} {}", erster.get<std::string>(), letzter.get<std::string>()));
  }
  return g;
}

// ---- The window's sheet -------------------------------------------------------------------

// The window's sheet showing the month: each day's cell by the date line screen readers get,
// under the weekday heading whose label stands over it; its sign, holiday line, events, lines
// and marks; the earthly span in its line "irdisch 25.07.2008 bis 23.08.2008".
Gesehen ausDemFenster(TMonatsblatt& blatt, const calendar::Monatsblatt& monat) {
  blatt.tagZeigen(monat.erster());
  Gesehen g;
  std::map<int, std::vector<std::string>> feiertage;
  static const QRegularExpression datumszeile(QStringLiteral("^\\S+, (\\d+)\\. "));
  for (const TTagesfeld* feld : blatt.tagesfelder()) {
    const int n = datumszeile.match(feld->accessibleName()).captured(1).toInt();
    const int mitte = feld->geometry().center().x();
    QString kopf = QStringLiteral("?");
    for (const QLabel* name : feld->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (name->geometry().left() <= mitte && mitte <= name->geometry().right()) {
        kopf = name->text();
      }
    }
    g.insert(fmt::format("{} unter {}", n, kopfkuerzel(alsText(kopf))));
    if (!feld->zeichen().isEmpty()) {
      g.insert(fmt::format("{} {}", n, alsText(feld->zeichen())));
    }
    if (!feld->feiertag().isEmpty()) {
      g.insert(fmt::format("{} Feiertag", n));
      feiertage[n].push_back(alsText(feld->feiertag()));
    }
    for (const QString& e : feld->ereignisse()) {
      g.insert(fmt::format("{} Ereignis: {}", n, alsText(e)));
    }
    if (!feld->zeilen().isEmpty()) {
      g.insert(fmt::format("{} Zeilen: {}", n, alsText(feld->zeilen().join(' '))));
    }
    if (feld->kampagnentag()) {
      g.insert(fmt::format("{} Kampagnentag", n));
    }
  }
  spannenAusTagen(feiertage, g);
  static const QRegularExpression spanne(QStringLiteral("^irdisch (\\S+) bis (\\S+)$"));
  for (const QLabel* zeile : blatt.findChildren<QLabel*>()) {
    const auto s = spanne.match(zeile->accessibleName());
    if (s.hasMatch()) {
      g.insert(
          fmt::format("irdisch {} {}", iso(deutsch(alsText(s.captured(1)))), iso(deutsch(alsText(s.captured(2))))));
    }
  }
  return g;
}

// ---- The prints ---------------------------------------------------------------------------

// A piece of text a page's painter draws: where, in which colour, at which size.
struct Gemalt {
  QRectF ort;
  QString text;
  QColor farbe;
};

// Records the text a page paints and draws nothing.
class Aufzeichnung : public QPaintEngine {
 public:
  Aufzeichnung() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice* /*geraet*/) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& zustand) override {
    if ((zustand.state() & QPaintEngine::DirtyPen) != 0) {
      farbe_ = zustand.pen().color();
    }
  }
  void drawPixmap(const QRectF& /*ziel*/, const QPixmap& /*bild*/, const QRectF& /*quelle*/) override {}
  void drawPath(const QPainterPath& /*pfad*/) override {}
  void drawPolygon(const QPointF* /*punkte*/, int /*anzahl*/, PolygonDrawMode /*art*/) override {}
  void drawTextItem(const QPointF& p, const QTextItem& stueck) override {
    gemalt_.push_back({QRectF(p.x(), p.y() - stueck.ascent(), stueck.width(), stueck.ascent() + stueck.descent()),
                       stueck.text(), farbe_});
  }
  [[nodiscard]] Type type() const override { return QPaintEngine::User; }

  [[nodiscard]] const std::vector<Gemalt>& gemalt() const { return gemalt_; }

 private:
  std::vector<Gemalt> gemalt_;
  QColor farbe_;
};

// A page of A4 as the PDF writer has it, painted into the recording.
class Aufzeichnungsseite : public QPdfWriter {
 public:
  explicit Aufzeichnungsseite(QBuffer* puffer) : QPdfWriter(puffer) {}
  [[nodiscard]] std::vector<Gemalt> zeilen() const;

 protected:
  [[nodiscard]] QPaintEngine* paintEngine() const override { return &aufzeichnung_; }

 private:
  mutable Aufzeichnung aufzeichnung_;
};

// The pieces joined into lines: pieces of one line of text (a sign in a font of its own, say)
// share their top and follow each other.
std::vector<Gemalt> Aufzeichnungsseite::zeilen() const {
  std::vector<Gemalt> stuecke = aufzeichnung_.gemalt();
  std::ranges::sort(stuecke, [](const Gemalt& a, const Gemalt& b) {
    return std::pair(a.ort.top(), a.ort.left()) < std::pair(b.ort.top(), b.ort.left());
  });
  std::vector<Gemalt> zeilen;
  for (const Gemalt& s : stuecke) {
    if (!zeilen.empty() && qFuzzyCompare(zeilen.back().ort.top(), s.ort.top()) && zeilen.back().farbe == s.farbe &&
        std::abs(zeilen.back().ort.right() - s.ort.left()) < 1.0) {
      zeilen.back().text += s.text;
      zeilen.back().ort = zeilen.back().ort.united(s.ort);
    } else {
      zeilen.push_back(s);
    }
  }
  return zeilen;
}

bool rot(const QColor& farbe) {
  return farbe.red() > 100 && farbe.red() > 2 * farbe.green() && farbe.red() > 2 * farbe.blue();
}

bool istZahl(const QString& text) {
  static const QRegularExpression zahl(QStringLiteral("^\\d{1,2}$"));
  return zahl.match(text).hasMatch();
}

bool istPhasenzeichen(const QString& text) { return text.size() == 1 && QStringLiteral("○◑●◐").contains(text); }

// The signs after a day's number on the printed year, a phase's and the marks', as one
// piece or several: "●+◂".
bool sindTageszeichen(const QString& text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return QStringLiteral("○◑●◐+◂").contains(c); });
}

// The facts of a day's signs: "7 ●", "7 Ereignis", "7 Kampagnentag".
void tageszeichenLesen(int tag, const QString& zeichen, Gesehen& g) {
  for (const QChar c : zeichen) {
    if (c == u'+') {
      g.insert(fmt::format("{} Ereignis", tag));
    } else if (c == u'◂') {
      g.insert(fmt::format("{} Kampagnentag", tag));
    } else {
      g.insert(fmt::format("{} {}", tag, alsText(QString(c))));
    }
  }
}

// The heading nearest above a piece's middle: every heading stands in the middle of its column.
QString kopfUeber(const Gemalt& stueck, const std::vector<Gemalt>& koepfe) {
  const Gemalt* naechster = nullptr;
  for (const Gemalt& k : koepfe) {
    if (naechster == nullptr || std::abs(k.ort.center().x() - stueck.ort.center().x()) <
                                    std::abs(naechster->ort.center().x() - stueck.ort.center().x())) {
      naechster = &k;
    }
  }
  return naechster != nullptr ? naechster->text : QStringLiteral("?");
}

// The day's number a sign stands beside: the nearest to its left in its row.
const Gemalt* zahlVor(const Gemalt& zeichen, const std::vector<const Gemalt*>& zahlen) {
  const Gemalt* naechste = nullptr;
  for (const Gemalt* z : zahlen) {
    const bool inDerReihe = z->ort.top() < zeichen.ort.bottom() && zeichen.ort.top() < z->ort.bottom();
    if (inDerReihe && z->ort.left() < zeichen.ort.left() &&
        (naechste == nullptr || z->ort.left() > naechste->ort.left())) {
      naechste = z;
    }
  }
  return naechste;
}

// The prints' legend: after the phases' signs, its entries eight blanks apart, each the
// holidays' "Rot:" or a sign, then the meaning.
Gesehen legendeImDruck(const std::vector<Gemalt>& zeilen) {
  Gesehen g;
  static const QRegularExpression abstand(QStringLiteral("\\s{4,}"));
  static const QRegularExpression eintrag(QStringLiteral("^(?:Rot:|\\S+) (.+)$"));
  for (const Gemalt& z : zeilen) {
    if (!z.text.startsWith(QStringLiteral("Beginn einer Madaphase"))) {
      continue;
    }
    const QStringList teile = z.text.split(abstand, Qt::SkipEmptyParts);
    for (const QString& teil : teile.mid(1)) {
      if (const auto e = eintrag.match(teil.trimmed()); e.hasMatch()) {
        g.insert(fmt::format("Legende {}", alsText(e.captured(1).trimmed())));
      }
    }
  }
  return g;
}

// A line of the printed year's list of events: the days ("7., 14.–16., 28.") and the text;
// a fact for each day.
void ereigniszeileLesen(const QString& zeile, Gesehen& g) {
  static const QRegularExpression liste(QStringLiteral("^(\\d+\\.(?:–\\d+\\.)?(?:, \\d+\\.(?:–\\d+\\.)?)*) (.+)$"));
  static const QRegularExpression tage(QStringLiteral("(\\d+)\\.(?:–(\\d+)\\.)?"));
  const auto z = liste.match(zeile.trimmed());
  if (!z.hasMatch()) {
    g.insert("Listenzeile " + alsText(zeile));  // no model has it: the comparison shows it
    return;
  }
  for (auto t = tage.globalMatch(z.captured(1)); t.hasNext();) {
    const auto spanne = t.next();
    const int von = spanne.captured(1).toInt();
    const int bis = spanne.captured(2).isEmpty() ? von : spanne.captured(2).toInt();
    for (int tag = von; tag <= bis; ++tag) {
      g.insert(fmt::format("{} Ereignis: {}", tag, alsText(z.captured(2))));
    }
  }
}

// The printed year: each month's box below its bold name, in it the weekdays' short names,
// the days' numbers below them (red on a holiday) with the signs and marks beside them, and
// below the grid the box's holidays in red, a line each ("6.–9. Nationalfeiertag"; a line
// that does not begin with days continues the one before), then its events in black, a
// line for each text after its days.
std::pair<std::map<std::string, Gesehen>, Gesehen> ausDemJahresdruck(const calendar::Jahresblatt& jahr,
                                                                     const druck::Kampagnenangaben& kampagne) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  Aufzeichnungsseite seite(&puffer);
  druck::jahrMalen(seite, jahr, kampagne);
  const std::vector<Gemalt> zeilen = seite.zeilen();
  std::vector<const Gemalt*> namen;
  for (const Gemalt& z : zeilen) {
    if (std::ranges::find(calendar::monatsliste, alsText(z.text)) != calendar::monatsliste.end()) {
      namen.push_back(&z);
    }
  }
  // A piece's box: the name above it and to its left, the lowest, then the rightmost.
  const auto kastenVon = [&namen](const Gemalt& z) -> const Gemalt* {
    const Gemalt* kasten = nullptr;
    for (const Gemalt* n : namen) {
      if (n->ort.left() <= z.ort.left() + 1 && n->ort.top() <= z.ort.top() + 1 &&
          (kasten == nullptr ||
           std::pair(n->ort.top(), n->ort.left()) > std::pair(kasten->ort.top(), kasten->ort.left()))) {
        kasten = n;
      }
    }
    return kasten;
  };
  std::map<const Gemalt*, std::vector<const Gemalt*>> inhalt;
  for (const Gemalt& z : zeilen) {
    if (const Gemalt* kasten = kastenVon(z); kasten != nullptr && kasten != &z) {
      inhalt[kasten].push_back(&z);
    }
  }
  std::map<std::string, Gesehen> monate;
  static const QRegularExpression kuerzel(QStringLiteral("^[A-Z][a-z]$"));
  static const QRegularExpression spannenanfang(QStringLiteral("^\\d{1,2}\\.(–\\d{1,2}\\.)? "));
  for (const auto& [kasten, stuecke] : inhalt) {
    Gesehen& g = monate[alsText(kasten->text)];
    std::vector<Gemalt> koepfe;
    std::vector<const Gemalt*> zahlen;
    std::vector<std::string> spannen;
    for (const Gemalt* s : stuecke) {
      if (kuerzel.match(s->text).hasMatch()) {
        koepfe.push_back(*s);
      } else if (istZahl(s->text)) {
        zahlen.push_back(s);
      }
    }
    for (const Gemalt* z : zahlen) {
      g.insert(fmt::format("{} unter {}", z->text.toInt(), alsText(kopfUeber(*z, koepfe))));
      if (rot(z->farbe)) {
        g.insert(fmt::format("{} Feiertag", z->text.toInt()));
      }
    }
    const double unterDenZahlen = zahlen.empty() ? 0 : (*std::ranges::max_element(zahlen, {}, [](const Gemalt* z) {
                                                         return z->ort.bottom();
                                                       }))->ort.bottom();
    for (const Gemalt* s : stuecke) {
      if (sindTageszeichen(s->text)) {
        const Gemalt* zahl = zahlVor(*s, zahlen);
        tageszeichenLesen(zahl != nullptr ? zahl->text.toInt() : 0, s->text, g);
      } else if (rot(s->farbe) && !istZahl(s->text)) {
        if (spannenanfang.match(s->text).hasMatch() || spannen.empty()) {
          spannen.push_back(alsText(s->text.trimmed()));
        } else {
          spannen.back() += " " + alsText(s->text.trimmed());
        }
      } else if (s->farbe == QColor(Qt::black) && s->ort.top() >= unterDenZahlen) {
        ereigniszeileLesen(s->text, g);
      }
    }
    for (const std::string& s : spannen) {
      g.insert("Spanne " + s);
    }
  }
  return {monate, legendeImDruck(zeilen)};
}

// The printed month: the weekdays' names over the columns; in each cell the day's number
// (red on a holiday), its sign, and below them its lines, the holidays' red, the events'
// black; the earthly span beside the title.
std::pair<Gesehen, Gesehen> ausDemMonatsdruck(const calendar::Monatsblatt& monat,
                                              const druck::Kampagnenangaben& kampagne) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  Aufzeichnungsseite seite(&puffer);
  druck::monatMalen(seite, monat, kampagne);
  const std::vector<Gemalt> zeilen = seite.zeilen();
  Gesehen g;
  std::vector<Gemalt> koepfe;
  std::vector<const Gemalt*> zahlen;
  double legendenzeile = std::numeric_limits<double>::max();
  static const QRegularExpression irdischBis(QStringLiteral("^irdisch (\\S+) bis (\\S+)$"));
  for (const Gemalt& z : zeilen) {
    if (std::ranges::find(calendar::wochentage, alsText(z.text)) != calendar::wochentage.end()) {
      koepfe.push_back(z);
    } else if (istZahl(z.text)) {
      zahlen.push_back(&z);
    } else if (z.text.startsWith(QStringLiteral("Beginn einer Madaphase"))) {
      legendenzeile = z.ort.top();
    } else if (const auto b = irdischBis.match(z.text); b.hasMatch()) {
      g.insert(
          fmt::format("irdisch {} {}", iso(deutsch(alsText(b.captured(1)))), iso(deutsch(alsText(b.captured(2))))));
    }
  }
  const double unterDenKoepfen = koepfe.empty() ? 0 : koepfe.front().ort.bottom();
  std::map<const Gemalt*, std::pair<QStringList, QStringList>> texte;  // a day's red and black lines
  for (const Gemalt* z : zahlen) {
    g.insert(fmt::format("{} unter {}", z->text.toInt(), kopfkuerzel(alsText(kopfUeber(*z, koepfe)))));
    if (rot(z->farbe)) {
      g.insert(fmt::format("{} Feiertag", z->text.toInt()));
    }
  }
  for (const Gemalt& s : zeilen) {
    if ((istPhasenzeichen(s.text) || s.text == u"◂") && s.ort.top() < legendenzeile) {
      const Gemalt* zahl = zahlVor(s, zahlen);
      tageszeichenLesen(zahl != nullptr ? zahl->text.toInt() : 0, s.text, g);
      continue;
    }
    if (istZahl(s.text) || s.ort.top() <= unterDenKoepfen || s.ort.top() >= legendenzeile) {
      continue;
    }
    // The line's cell: the day whose number stands above it in its column.
    const QString spalte = kopfUeber(s, koepfe);
    const Gemalt* tag = nullptr;
    for (const Gemalt* z : zahlen) {
      if (kopfUeber(*z, koepfe) == spalte && z->ort.top() < s.ort.top() &&
          (tag == nullptr || z->ort.top() > tag->ort.top())) {
        tag = z;
      }
    }
    if (tag != nullptr) {
      (rot(s.farbe) ? texte[tag].first : texte[tag].second) << s.text.trimmed();
    }
  }
  for (const auto& [tag, zeilenDesTages] : texte) {
    if (!zeilenDesTages.first.isEmpty()) {
      g.insert(fmt::format("{} Feiertage: {}", tag->text.toInt(), alsText(zeilenDesTages.first.join(' '))));
    }
    if (!zeilenDesTages.second.isEmpty()) {
      g.insert(fmt::format("{} Ereignisse: {}", tag->text.toInt(), alsText(zeilenDesTages.second.join(' '))));
    }
  }
  return {g, legendeImDruck(zeilen)};
}

// ---- The players' calendar file -----------------------------------------------------------

// Each VEVENT of the calendar: its first day, the day after its last, its category and title.
Gesehen ausDerKalenderdatei(const std::string& ics) {
  std::string text = ics;
  for (auto falte = text.find("\r\n "); falte != std::string::npos; falte = text.find("\r\n ")) {
    text.erase(falte, 3);
  }
  const auto datum = [](const std::string& wert) {
    return fmt::format("{}-{}-{}", wert.substr(0, 4), wert.substr(4, 2), wert.substr(6, 2));
  };
  const auto ohneEscapes = [](const std::string& wert) {
    std::string klar;
    for (std::size_t i = 0; i < wert.size(); ++i) {
      klar += wert[i] == '\\' && i + 1 < wert.size() ? wert[++i] : wert[i];
    }
    return klar;
  };
  Gesehen g;
  std::map<std::string, std::string> termin;
  for (std::size_t von = 0; von < text.size();) {
    const std::size_t ende = std::min(text.find("\r\n", von), text.size());
    const std::string zeile = text.substr(von, ende - von);
    von = ende + 2;
    if (zeile == "END:VEVENT") {
      g.insert(fmt::format("ics {} {} {}: {}", datum(termin["DTSTART;VALUE=DATE"]), datum(termin["DTEND;VALUE=DATE"]),
                           termin["CATEGORIES"], ohneEscapes(termin["SUMMARY"])));
      termin.clear();
    } else if (const auto doppelpunkt = zeile.find(':'); doppelpunkt != std::string::npos) {
      termin[zeile.substr(0, doppelpunkt)] = zeile.substr(doppelpunkt + 1);
    }
  }
  return g;
}

// ---- Comparing ----------------------------------------------------------------------------

// What one side has that the other lacks, for the message of a failure.
QString unterschied(const Gesehen& gesehen, const Gesehen& erwartet) {
  QStringList zuviel;
  QStringList fehlt;
  for (const std::string& f : gesehen) {
    if (gesehen.count(f) > erwartet.count(f)) {
      zuviel << alsQString(f);
    }
  }
  for (const std::string& f : erwartet) {
    if (erwartet.count(f) > gesehen.count(f)) {
      fehlt << alsQString(f);
    }
  }
  zuviel.removeDuplicates();
  fehlt.removeDuplicates();
  return QStringLiteral("  gezeigt, nicht im Modell: [%1]\n  im Modell, nicht gezeigt: [%2]")
      .arg(zuviel.join(QStringLiteral("] [")), fehlt.join(QStringLiteral("] [")));
}

}  // namespace

class AnsichtenTest : public QObject {
  Q_OBJECT

 private slots:
  void jedeAnsichtZeigtDasModell_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<calendar::Aera>("aera");
    // the campaign's year, a leap year (its Nameless Days end on 31 December), an ordinary
    // one, the year the count jumps at 1990, years without earthly dates before the year 1
    // and after 9999
    QTest::newRow("1031 nach (2008)") << 1031 << Aera::nach;
    QTest::newRow("1033 nach (2010)") << 1033 << Aera::nach;
    QTest::newRow("1012 nach (1989)") << 1012 << Aera::nach;
    QTest::newRow("978 vor") << 978 << Aera::vor;
    QTest::newRow("9023 nach") << 9023 << Aera::nach;
  }

  void jedeAnsichtZeigtDasModell() {
    QFETCH(int, jahr);
    QFETCH(calendar::Aera, aera);
    const campaign::Kampagne kampagne(std::string(kampagnentext), grammar::Umgebung::jetzt());
    QVERIFY(kampagne.unlesbar().empty());
    QVERIFY(kampagne.tag().has_value());
    const calendar::Tagesnummer kampagnentagDa = kampagne.tag()->nummer;
    calendar::Jahresblatt modell = calendar::jahresblatt(jahr, aera);
    campaign::eintragen(kampagne, modell);
    // The printed page goes to the players: it is made of what they see.
    calendar::Jahresblatt spielermodell = calendar::jahresblatt(jahr, aera);
    campaign::eintragen(kampagne, spielermodell, campaign::Sicht::spieler);
    const avdatum::Blattumgebung umgebung{
        .format = platform::deutschesFormat, .heute = std::nullopt, .kampagnentag = kampagnentagDa, .breite = 80};

    fmt::memory_buffer jahrText;
    avdatum::jahrAlsText(jahrText, modell, umgebung);
    const auto [terminaljahr, terminallegende] = ausDemTerminaljahr(fmt::to_string(jahrText));
    fmt::memory_buffer html;
    avdatum::jahrAlsHtml(html, spielermodell, umgebung);
    const auto [htmlMonate, htmlLegende] = ausDemHtml(fmt::to_string(html));
    // The prints go to the players too, with the campaign's name and day.
    const druck::Kampagnenangaben druckangaben{.name = QStringLiteral("kampagne.txt"), .tag = kampagnentagDa};
    const auto [jahresdruck, drucklegende] = ausDemJahresdruck(spielermodell, druckangaben);
    QCOMPARE(terminaljahr.size(), modell.monate.size());
    QCOMPARE(htmlMonate.size(), modell.monate.size());
    QCOMPARE(jahresdruck.size(), modell.monate.size());

    const QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("kampagne.txt"));
    {
      QFile f(datei);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(kampagnentext.data(), static_cast<qint64>(kampagnentext.size()));
    }
    TMonatsblatt fenster(nullptr, {}, platform::ui::alsPfad(datei));
    fenster.resize(1100, 800);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTRY_VERIFY(fenster.kampagne().gelesen());

    using calendar::Marke;
    const calendar::Legende jahreslegende = calendar::legende(modell, kampagnentagDa);
    const auto vergleichen = [](const char* ansicht, std::string_view monat, const Gesehen& gesehen,
                                const Gesehen& erwartet) {
      return gesehen == erwartet
                 ? QString()
                 : QStringLiteral("%1, %2:\n%3\n").arg(ansicht, alsQString(monat), unterschied(gesehen, erwartet));
    };
    QString fehler;
    // The terminal draws the campaign's sign alone only where its day has no mark of its own.
    const auto imTerminalGezeichnet = [](const calendar::Legende& legende) {
      return std::set<Marke>{
          Marke::feiertag, Marke::ereignis, Marke::feiertagUndEreignis, Marke::geheim,
          legende.hat(Marke::kampagnentagMitZeichen) ? Marke::kampagnentagMitZeichen : Marke::kampagnentag};
    };
    fehler += vergleichen("Legende des Jahres im Terminal", "", terminallegende,
                          legendeDesModells(jahreslegende, imTerminalGezeichnet(jahreslegende)));
    fehler += vergleichen("Legende der HTML-Seite", "", htmlLegende,
                          legendeDesModells(calendar::legende(spielermodell, kampagnentagDa),
                                            {Marke::feiertag, Marke::ereignis, Marke::geheim, Marke::kampagnentag}));
    fehler += vergleichen("Legende des Jahresdrucks", "", drucklegende,
                          legendeDesModells(calendar::legende(spielermodell, kampagnentagDa),
                                            {Marke::feiertag, Marke::ereignis, Marke::geheim, Marke::kampagnentag}));

    constexpr unsigned imTerminal =
        spalte | zeichen | feiertag | ereignis | kampagnentag | ereignistext | spanne | irdisch;
    for (std::size_t m = 0; m < modell.monate.size(); ++m) {
      const calendar::Monatsblatt& monat = modell.monate[m];
      const std::string name(monat.name());
      fmt::memory_buffer text;
      avdatum::monatAlsText(text, monat, umgebung);
      const auto [terminalmonat, monatslegende] = ausDemTerminalmonat(fmt::to_string(text));
      fmt::memory_buffer json;
      avdatum::monatAlsJson(json, monat);
      fmt::memory_buffer kalender;
      ical::kalenderSchreiben(kalender, kampagne, monat.erster(), monat.letzter(), {}, [] { return true; });
      fmt::memory_buffer kalenderMitGeheimen;
      ical::kalenderSchreiben(kalenderMitGeheimen, kampagne, monat.erster(), monat.letzter(),
                              {.sicht = campaign::Sicht::alles}, [] { return true; });
      const calendar::Monatsblatt& spielerblatt = spielermodell.monate[m];
      const auto [monatsdruck, monatsdrucklegende] = ausDemMonatsdruck(spielerblatt, druckangaben);

      const auto modellFuer = [&](unsigned arten) { return ausDemModell(monat, kampagnentagDa, arten); };
      const auto spielerFuer = [&](unsigned arten) { return ausDemModell(spielerblatt, kampagnentagDa, arten); };
      const Gesehen spielermonat =
          spielerFuer(spalte | zeichen | feiertag | ereignis | kampagnentag | ereignistext | spanne | irdisch);
      const std::vector<std::tuple<const char*, Gesehen, Gesehen>> ansichten{
          {"Monat im Terminal", terminalmonat, modellFuer(imTerminal)},
          {"Legende des Monats im Terminal", monatslegende,
           legendeDesModells(calendar::legende(monat, kampagnentagDa),
                             imTerminalGezeichnet(calendar::legende(monat, kampagnentagDa)))},
          {"Jahr im Terminal", terminaljahr.at(name), modellFuer(imTerminal)},
          {"HTML", htmlMonate.at(name), spielermonat},
          {"JSON", ausDemJson(fmt::to_string(json)),
           modellFuer(spalte | phase | feiertag | ereignistext | spanne | irdisch)},
          {"Fenster", ausDemFenster(fenster, monat),
           modellFuer(spalte | zeichen | feiertag | ereignistext | zeilen | kampagnentag | spanne | irdisch)},
          {"Jahresdruck", jahresdruck.at(name),
           spielerFuer(spalte | zeichen | feiertag | ereignis | kampagnentag | ereignistext | spanne)},
          {"Monatsdruck", monatsdruck,
           spielerFuer(spalte | zeichen | feiertag | kampagnentag | feiertagstexte | ereignistexte | irdisch)},
          {"Legende des Monatsdrucks", monatsdrucklegende,
           legendeDesModells(calendar::legende(spielerblatt, kampagnentagDa),
                             {Marke::feiertag, Marke::geheim, Marke::kampagnentag})},
          {"Kalenderdatei", ausDerKalenderdatei(fmt::to_string(kalender)), modellFuer(ics)},
          {"Kalenderdatei mit Geheimen", ausDerKalenderdatei(fmt::to_string(kalenderMitGeheimen)),
           modellFuer(ics | mitGeheimen)},
      };
      for (const auto& [ansicht, gesehen, erwartet] : ansichten) {
        fehler += vergleichen(ansicht, name, gesehen, erwartet);
      }
    }
    if (!fehler.isEmpty()) {
      qWarning().noquote() << fehler;  // whole: a failure's message is cut short
    }
    QVERIFY2(fehler.isEmpty(), "views differ from the model");
  }
};

QTEST_MAIN(AnsichtenTest)
#include "ansichten_test.moc"
