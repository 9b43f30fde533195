// The same months through every view: the terminal's month and year sheets, the HTML page,
// the JSON, the window's sheet and the printed year. Each view's holiday spans, phase marks
// and earthly span are read back from what it shows and compared with the sheet model.

#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/blatt.hpp"
#include "cli/blatt.hpp"
#include "main/jahresdruck.hpp"
#include "main/monatsblatt.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/ui/qtext.hpp"

using calendar::Aera;
using platform::ui::alsQString;
using platform::ui::alsText;

Q_DECLARE_METATYPE(calendar::Aera)

namespace {

// What a view shows of a month: its holiday spans as written ("1.–7. Fest der Freuden"),
// the days a moon phase begins on with their signs ("24 ○"), its earthly span.
struct Gesehen {
  std::multiset<std::string> spannen;
  std::set<std::string> zeichen;
  std::optional<calendar::IrdischeTage> irdisch;
};

std::string spanne(const calendar::Feiertagsspanne& s) {
  return fmt::format("{} {}", calendar::Spannentage{s}, s.text);
}

std::string zeichen(int tag, int phase) { return fmt::format("{} {}", tag, calendar::madaphasenZeichen.at(phase)); }

Gesehen ausDemModell(const calendar::Monatsblatt& monat) {
  Gesehen g;
  for (const calendar::Feiertagsspanne& s : monat.feiertage) {
    g.spannen.insert(spanne(s));
  }
  for (const calendar::Kalendertag& t : monat.tage) {
    if (t.phasenbeginn) {
      g.zeichen.insert(zeichen(t.tag.tag, t.tag.phase));
    }
  }
  g.irdisch = monat.irdisch;
  return g;
}

platform::Datum deutsch(const std::string& text) {
  return platform::textZuDatum(text, platform::deutschesFormat, 2000);
}

const std::string phasenzeichen = "(○|◑|●|◐)";

// The terminal's month: "(26.12.2008 – 31.12.2008)" below the title, cells "30●*", and the
// holidays below the legend, "  1.–7.   Fest der Freuden".
Gesehen ausDemTerminal(const std::string& text) {
  Gesehen g;
  std::smatch treffer;
  static const std::regex spanneZeile("^\\((\\d\\d\\.\\d\\d\\.\\d{4}) – (\\d\\d\\.\\d\\d\\.\\d{4})\\)$");
  static const std::regex zelle("(\\d{1,2})" + phasenzeichen);
  static const std::regex feiertag("^  (\\S+) +(.+)$");
  bool feiertage = false;
  std::istringstream zeilen(text);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (std::regex_match(zeile, treffer, spanneZeile)) {
      g.irdisch = calendar::IrdischeTage{deutsch(treffer[1]), deutsch(treffer[2])};
    } else if (zeile == "Feiertage:") {
      feiertage = true;
    } else if (feiertage && std::regex_match(zeile, treffer, feiertag)) {
      g.spannen.insert(fmt::format("{} {}", treffer[1].str(), treffer[2].str()));
    } else if (!feiertage && !zeile.starts_with("○ Tote Mada")) {
      for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), zelle); it != std::sregex_iterator(); ++it) {
        g.zeichen.insert(fmt::format("{} {}", (*it)[1].str(), (*it)[2].str()));
      }
    }
  }
  return g;
}

// The terminal's year lists every month's holidays: "  6.–9. Rondra: Nationalfeiertag".
std::multiset<std::string> spannenDesJahres(const std::string& text, std::string_view monat) {
  std::multiset<std::string> spannen;
  const std::regex feiertag(fmt::format("^  (\\S+) {}: (.+)$", monat));
  std::smatch treffer;
  std::istringstream zeilen(text);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (std::regex_match(zeile, treffer, feiertag)) {
      spannen.insert(fmt::format("{} {}", treffer[1].str(), treffer[2].str()));
    }
  }
  return spannen;
}

// The HTML page's section of each month: its earthly span, the signs in the cells, the
// holiday list.
std::map<std::string, Gesehen> ausDemHtml(const std::string& html) {
  std::map<std::string, Gesehen> monate;
  static const std::regex abschnitt(R"(<section class="monat"><h2>([^<]+)</h2>(.*?)</section>)");
  static const std::regex spanneText(R"(<p class="irdisch">(\d\d\.\d\d\.\d{4}) – (\d\d\.\d\d\.\d{4})</p>)");
  static const std::regex zelle(R"(<span class="phase">)" + phasenzeichen + R"(</span>(\d{1,2})</td>)");
  static const std::regex feiertag(R"(<li><span class="tage">([^<]+)</span> ([^<]+)</li>)");
  std::string flach = html;
  std::replace(flach.begin(), flach.end(), '\n', ' ');
  for (auto it = std::sregex_iterator(flach.begin(), flach.end(), abschnitt); it != std::sregex_iterator(); ++it) {
    Gesehen& g = monate[(*it)[1].str()];
    const std::string inhalt = (*it)[2].str();
    std::smatch treffer;
    if (std::regex_search(inhalt, treffer, spanneText)) {
      g.irdisch = calendar::IrdischeTage{deutsch(treffer[1]), deutsch(treffer[2])};
    }
    for (auto z = std::sregex_iterator(inhalt.begin(), inhalt.end(), zelle); z != std::sregex_iterator(); ++z) {
      g.zeichen.insert(fmt::format("{} {}", (*z)[2].str(), (*z)[1].str()));
    }
    for (auto f = std::sregex_iterator(inhalt.begin(), inhalt.end(), feiertag); f != std::sregex_iterator(); ++f) {
      g.spannen.insert(fmt::format("{} {}", (*f)[1].str(), (*f)[2].str()));
    }
  }
  return monate;
}

// Spans from the holidays of each day: neighbouring days with the same text as one span,
// the way a person reads a column of days.
std::multiset<std::string> spannenAusTagen(const std::vector<std::vector<std::string>>& feiertage) {
  std::multiset<std::string> spannen;
  for (std::size_t tag = 0; tag < feiertage.size(); ++tag) {
    for (const std::string& text : feiertage[tag]) {
      const auto enthaelt = [&text](const std::vector<std::string>& liste) {
        return std::find(liste.begin(), liste.end(), text) != liste.end();
      };
      if (tag > 0 && enthaelt(feiertage[tag - 1])) {
        continue;  // counted with the span it continues
      }
      std::size_t bis = tag;
      while (bis + 1 < feiertage.size() && enthaelt(feiertage[bis + 1])) {
        ++bis;
      }
      const auto von = static_cast<int>(tag + 1);
      spannen.insert(spanne({von, static_cast<int>(bis + 1), text}));
    }
  }
  return spannen;
}

// The JSON of a month: each day's holidays and the earthly dates of its first and last
// day. Phases are values there, not marks of a sheet.
Gesehen ausDemJson(const std::string& zeile, const Gesehen& modell) {
  const auto json = nlohmann::json::parse(zeile);
  Gesehen g;
  std::vector<std::vector<std::string>> feiertage;
  for (const auto& tag : json["tage"]) {
    feiertage.push_back(tag["feiertage"].get<std::vector<std::string>>());
  }
  g.spannen = spannenAusTagen(feiertage);
  const auto& erster = json["tage"].front()["irdisch"];
  const auto& letzter = json["tage"].back()["irdisch_bis"];
  if (!erster.is_null() && !letzter.is_null()) {
    const auto iso = [](const nlohmann::json& wert) {
      return platform::textZuDatum(wert.get<std::string>(), platform::isoFormat, 2000);
    };
    g.irdisch = calendar::IrdischeTage{iso(erster), iso(letzter)};
  }
  g.zeichen = modell.zeichen;
  return g;
}

// The window's sheet showing the month: each day's sign and holiday line, the earthly span
// in its line "irdisch 26.12.2008 bis 31.12.2008".
Gesehen ausDemFenster(TMonatsblatt& blatt, const calendar::Monatsblatt& monat) {
  blatt.tagZeigen(monat.erster());
  Gesehen g;
  std::vector<std::vector<std::string>> feiertage;
  for (const TTagesfeld* feld : blatt.tagesfelder()) {
    const calendar::TAdat tag = calendar::tagAusNummer(feld->nummer());
    if (!feld->zeichen().isEmpty()) {
      g.zeichen.insert(fmt::format("{} {}", tag.tag, alsText(feld->zeichen())));
    }
    feiertage.emplace_back();
    if (!feld->feiertag().isEmpty()) {
      feiertage.back().push_back(alsText(feld->feiertag()));
    }
  }
  g.spannen = spannenAusTagen(feiertage);
  static const QRegularExpression spanneText(QStringLiteral("^irdisch (\\S+) bis (\\S+)$"));
  for (const QLabel* zeile : blatt.findChildren<QLabel*>()) {
    const auto treffer = spanneText.match(zeile->accessibleName());
    if (treffer.hasMatch()) {
      g.irdisch = calendar::IrdischeTage{deutsch(alsText(treffer.captured(1))), deutsch(alsText(treffer.captured(2)))};
    }
  }
  return g;
}

// Letters a PDF's fonts join, as pdftotext reads them back ("Iﬁrn").
std::string ohneLigaturen(std::string text) {
  for (const auto& [ligatur, buchstaben] :
       {std::pair{"ﬁ", "fi"}, {"ﬂ", "fl"}, {"ﬀ", "ff"}, {"ﬃ", "ffi"}, {"ﬄ", "ffl"}}) {
    for (auto stelle = text.find(ligatur); stelle != std::string::npos; stelle = text.find(ligatur)) {
      text.replace(stelle, std::string_view(ligatur).size(), buchstaben);
    }
  }
  return text;
}

// The printed year, as pdftotext reads the page: every span of the year's holiday lists. A
// holiday wrapped onto a second line of its box is read on with that line as long as what is
// read stays the beginning of a span the sheets have.
std::multiset<std::string> spannenImDruck(const calendar::Jahresblatt& jahr, const std::multiset<std::string>& modell) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("jahr.pdf"));
  {
    QPdfWriter pdf(pfad);
    druck::jahrMalen(pdf, jahr);
  }
  QProcess lesen;
  lesen.start(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")});
  lesen.waitForFinished();
  std::vector<std::string> zeilen;
  std::istringstream text(ohneLigaturen(alsText(QString::fromUtf8(lesen.readAllStandardOutput()))));
  for (std::string zeile; std::getline(text, zeile);) {
    if (!zeile.empty()) {
      zeilen.push_back(zeile);
    }
  }
  const auto beginntEine = [&modell](const std::string& anfang) {
    return std::any_of(modell.begin(), modell.end(), [&anfang](const std::string& s) { return s.starts_with(anfang); });
  };
  std::multiset<std::string> spannen;
  static const std::regex feiertag("^\\d{1,2}\\.(–\\d{1,2}\\.)? .+$");
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (!std::regex_match(zeilen[i], feiertag)) {
      continue;
    }
    std::string gelesen = zeilen[i];
    while (!modell.contains(gelesen) && i + 1 < zeilen.size() && beginntEine(gelesen + " " + zeilen[i + 1])) {
      gelesen += " " + zeilen[++i];
    }
    spannen.insert(gelesen);
  }
  return spannen;
}

std::string beschreibung(const Gesehen& g) {
  std::string text = "spannen:";
  for (const std::string& s : g.spannen) {
    text += " [" + s + "]";
  }
  text += "\nzeichen:";
  for (const std::string& z : g.zeichen) {
    text += " [" + z + "]";
  }
  text += "\nirdisch: ";
  text += g.irdisch ? fmt::format("{} – {}", platform::Kurzdatum{g.irdisch->erster, platform::isoFormat},
                                  platform::Kurzdatum{g.irdisch->letzter, platform::isoFormat})
                    : std::string("keines");
  return text;
}

bool gleich(const Gesehen& a, const Gesehen& b) {
  return a.spannen == b.spannen && a.zeichen == b.zeichen && a.irdisch == b.irdisch;
}

}  // namespace

class AnsichtenTest : public QObject {
  Q_OBJECT

 private slots:
  void jedeAnsichtZeigtDasModell_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<calendar::Aera>("aera");
    // a leap year (its Nameless Days end on 31 December), an ordinary one, the year the count
    // jumps at 1990, years without earthly dates before the year 1 and after 9999
    QTest::newRow("1031 nach (2008)") << 1031 << Aera::nach;
    QTest::newRow("1033 nach (2010)") << 1033 << Aera::nach;
    QTest::newRow("1012 nach (1989)") << 1012 << Aera::nach;
    QTest::newRow("978 vor") << 978 << Aera::vor;
    QTest::newRow("9023 nach") << 9023 << Aera::nach;
  }

  void jedeAnsichtZeigtDasModell() {
    QFETCH(int, jahr);
    QFETCH(calendar::Aera, aera);
    const calendar::Jahresblatt modell = calendar::jahresblatt(jahr, aera);
    const avdatum::Blattumgebung umgebung{
        .format = platform::deutschesFormat, .heute = std::nullopt, .kampagnentag = std::nullopt, .breite = 80};

    fmt::memory_buffer jahrText;
    avdatum::jahrAlsText(jahrText, modell, umgebung);
    fmt::memory_buffer html;
    avdatum::jahrAlsHtml(html, modell, umgebung);
    const auto htmlMonate = ausDemHtml(fmt::to_string(html));
    QCOMPARE(htmlMonate.size(), modell.monate.size());
    const QTemporaryDir ordner;  // a campaign not there: no events
    TMonatsblatt fenster(nullptr, {}, platform::ui::alsPfad(ordner.filePath(QStringLiteral("kampagne.txt"))));
    std::multiset<std::string> spannenDesModells;

    for (const calendar::Monatsblatt& monat : modell.monate) {
      const Gesehen erwartet = ausDemModell(monat);
      spannenDesModells.insert(erwartet.spannen.begin(), erwartet.spannen.end());

      fmt::memory_buffer text;
      avdatum::monatAlsText(text, monat, umgebung);
      fmt::memory_buffer json;
      avdatum::monatAlsJson(json, monat);
      Gesehen jahresblatt = erwartet;
      jahresblatt.spannen = spannenDesJahres(fmt::to_string(jahrText), calendar::monate.at(monat.mon));

      const std::vector<std::pair<const char*, Gesehen>> ansichten{
          {"Monat im Terminal", ausDemTerminal(fmt::to_string(text))},
          {"Jahr im Terminal", jahresblatt},
          {"HTML", htmlMonate.at(std::string(monat.name()))},
          {"JSON", ausDemJson(fmt::to_string(json), erwartet)},
          {"Fenster", ausDemFenster(fenster, monat)},
      };
      for (const auto& [name, gesehen] : ansichten) {
        QVERIFY2(gleich(gesehen, erwartet),
                 qPrintable(QStringLiteral("%1, %2:\n%3\nstatt\n%4")
                                .arg(name, alsQString(monat.name()), alsQString(beschreibung(gesehen)),
                                     alsQString(beschreibung(erwartet)))));
      }
    }
    QCOMPARE(spannenImDruck(modell, spannenDesModells), spannenDesModells);
  }
};

QTEST_MAIN(AnsichtenTest)
#include "ansichten_test.moc"
