// The bash completion of avdatum: bash with the completion sourced, the words of a command
// line set as bash sets them for a <Tab>, the function called, its replies compared; the
// names it offers are those of the program's own tables.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/tabellen.hpp"
#include "cli/format.hpp"
#include "grammar/namen.hpp"
#include "grammar/worte.hpp"
#include "tests/cli/starten.hpp"

namespace {

using Namen = std::set<std::string>;

// The replies of the completion for the words, the last of them the one at the cursor.
Namen antworten(const std::vector<std::string>& worte) {
  std::string skript = "source " + starten::inAnfuehrung(VERVOLLSTAENDIGUNG_PFAD) + "; COMP_WORDS=(";
  for (const std::string& wort : worte) {
    skript += starten::inAnfuehrung(wort) + " ";
  }
  skript += "); COMP_CWORD=" + std::to_string(worte.size() - 1) + R"(; _avdatum; printf '%s\n' "${COMPREPLY[@]}")";
  const std::string befehl = "env -i LC_ALL=C.UTF-8 bash --norc -c " + starten::inAnfuehrung(skript) + " 2>&1";
  // NOLINTNEXTLINE(cert-env33-c): the test's own command line, every word quoted
  std::FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) {
    ADD_FAILURE() << befehl;
    return {};
  }
  std::string aus;
  std::array<char, 4096> puffer{};
  std::size_t gelesen = 0;
  while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
    aus.append(puffer.data(), gelesen);
  }
  EXPECT_EQ(starten::exitStatus(pclose(rohr)), 0) << aus;
  Namen namen;
  std::istringstream zeilen(aus);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (!zeile.empty()) {
      namen.insert(zeile);
    }
  }
  return namen;
}

template <typename Liste>
Namen alle(const Liste& liste) {
  return {liste.begin(), liste.end()};
}

Namen vereint(std::initializer_list<Namen> teile) {
  Namen namen;
  for (const Namen& teil : teile) {
    namen.insert(teil.begin(), teil.end());
  }
  return namen;
}

// The days named by a word: today and the days beside it, the campaign's day by its long word.
Namen tageswoerter() {
  Namen namen{std::string(grammar::worte::kampagnentagswoerter.front())};
  for (const grammar::worte::Name<int>& tag : grammar::worte::relativeTage) {
    namen.emplace(tag.text);
  }
  return namen;
}

const Namen tage = tageswoerter();
const Namen aeren{"vor", "nach", "BF", "Hal", "Horas", "nJL"};
const Namen befehle{"monat",      "jahr",     "nächste",  "naechste", "spanne",
                    "ereignisse", "ereignis", "kampagne", "weiter",   "ics"};
const Namen optionen{"--json",     "--format", "--zählung", "--zaehlung", "--color",
                     "--kampagne", "--help",   "-h",        "--version"};

// The months of both calendars: the Aventurian as the date line and the month list write
// them and "Namenlose Tage", the earthly by their German names (each month's first).
Namen monate() {
  Namen namen = vereint({alle(calendar::monatsliste), alle(calendar::monate), {"Namenlose Tage"}});
  std::set<int> schon;
  for (const grammar::worte::Name<int>& monat : grammar::worte::irdischeMonate) {
    if (schon.insert(monat.wert).second) {
      namen.emplace(monat.text);
    }
  }
  return namen;
}

// What nächste looks for: the phases and their other names, any holiday, each holiday, each
// weekday, any event.
Namen wuensche() {
  return vereint({alle(calendar::madaphasen),
                  {"vollmond", "neumond", "feiertag", "ereignis"},
                  alle(grammar::feiertagsnamen()),
                  alle(calendar::wochentage)});
}

Namen platzhalter(std::string_view davor) {
  Namen namen;
  for (const avdatum::Platzhalter& p : avdatum::platzhalter) {
    namen.insert(std::string(davor) + '%' + p.code);
  }
  return namen;
}

struct Fall {
  std::string name;
  std::vector<std::string> worte;
  Namen erwartet;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Vervollstaendigung : public testing::TestWithParam<Fall> {};

TEST_P(Vervollstaendigung, BietetAn) { EXPECT_EQ(antworten(GetParam().worte), GetParam().erwartet); }

INSTANTIATE_TEST_SUITE_P(
    Befehle, Vervollstaendigung,
    testing::Values(
        Fall{"Anfang", {"avdatum", ""}, vereint({befehle, tage})},
        Fall{"AnfangMo", {"avdatum", "mo"}, {"monat", "morgen"}}, Fall{"Optionen", {"avdatum", "-"}, optionen},
        Fall{"AnfangKampagne", {"avdatum", "Kampagne"}, {"kampagne", "kampagnentag"}},
        Fall{"KampagneKampagnentag", {"avdatum", "kampagne", "ka"}, {"kampagnentag"}},
        Fall{"TagMonate", {"avdatum", "28.", ""}, monate()},
        Fall{"TagAera", {"avdatum", "28.", "Rahja", "1033", ""}, aeren},
        Fall{"TagNamenlos", {"avdatum", "5.", "Tag", "des", ""}, {"Namenlosen"}},
        Fall{"Monat", {"avdatum", "monat", ""}, vereint({monate(), tage})},
        Fall{"MonatAnfang", {"avdatum", "--json", "monat", "ra"}, {"Rahja"}},
        Fall{"MonatAera", {"avdatum", "monat", "Rahja", "1033", ""}, aeren},
        Fall{"MonatNamenlos", {"avdatum", "monat", "Tage", "des", ""}, {"Namenlosen"}},
        Fall{"Jahr", {"avdatum", "jahr", ""}, {}}, Fall{"JahrAera", {"avdatum", "jahr", "1033", ""}, aeren},
        Fall{"JahrOptionen", {"avdatum", "jahr", "--h"}, {"--help", "--html"}},
        Fall{"KampagneOptionen", {"avdatum", "kampagne", "--d"}, {"--datei"}},
        Fall{"Naechste", {"avdatum", "nächste", ""}, wuensche()},
        Fall{"NaechsteOhneUmlaut", {"avdatum", "naechste", "voll"}, {"vollmond"}},
        Fall{"NaechsteMehrereWorte", {"avdatum", "nächste", "Tag", "des", "S"}, {"Schwurs"}},
        Fall{"NaechsteAb", {"avdatum", "nächste", "Tote", "Mada", ""}, tage},
        Fall{"NaechsteOptionen", {"avdatum", "nächste", "Rad", "-"}, vereint({optionen, {"-n"}})},
        Fall{"Anzahl",
             {"avdatum", "nächste", "vollmond", "-n", ""},
             {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "13"}},
        Fall{"Spanne", {"avdatum", "spanne", ""}, tage},
        Fall{"SpanneBis", {"avdatum", "spanne", "1.", "Praios", "1031", ""}, vereint({aeren, {"bis"}})},
        Fall{"SpanneNachDatum", {"avdatum", "spanne", "24.12.2010", ""}, {"bis"}},
        Fall{"SpanneZweiterTag", {"avdatum", "spanne", "24.12.2010", "bis", "28.", ""}, monate()},
        Fall{"Format", {"avdatum", "--format", ""}, platzhalter("")},
        Fall{"FormatWeiter", {"avdatum", "--format", "%d.%"}, platzhalter("%d.")},
        Fall{"Farbe", {"avdatum", "monat", "--color", ""}, {"auto", "always", "never"}},
        Fall{"FarbeNachGleich", {"avdatum", "--color", "=", "a"}, {"auto", "always"}},
        Fall{"NachFarbe", {"avdatum", "--color", "=", "never", ""}, vereint({befehle, tage})},
        Fall{"Zaehlung", {"avdatum", "--zählung", ""}, {"hal", "horas", "jl"}},
        // the campaign's commands
        Fall{"Ereignis", {"avdatum", "ereignis", ""}, {"neu", "liste", "ändern", "weg"}},
        Fall{"EreignisNachAufgabe", {"avdatum", "ereignis", "weg", ""}, {}},
        Fall{"Ereignisse", {"avdatum", "ereignisse", "28.", ""}, monate()},
        Fall{"EreignisseTage", {"avdatum", "ereignisse", "-n", ""}, {"7", "14", "28", "30", "365"}},
        Fall{"EreignisseOptionen", {"avdatum", "ereignisse", "-"}, vereint({optionen, {"-n"}})},
        Fall{"Kampagne", {"avdatum", "kampagne", ""}, tage}, Fall{"IcsJahr", {"avdatum", "ics", "1040", ""}, aeren},
        Fall{"IcsBis", {"avdatum", "ics", "24.12.2010", ""}, {"bis"}},
        Fall{"IcsOptionen", {"avdatum", "ics", "--ohne"}, {"--ohne-ereignisse", "--ohne-feiertage", "--ohne-mada"}},
        Fall{"NaechsteEreignis", {"avdatum", "nächste", "erei"}, {"ereignis"}},
        Fall{"ZaehlungAnfang", {"avdatum", "24.12.2010", "--zaehlung", "ho"}, {"horas"}}),
    [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

// The campaign's entries, as the program being completed lists them from the --kampagne of
// the command line: after nächste their texts and words (split at hyphens, without the signs
// around them) beside the calendar's names; after ereignis weg and ändern the numbers of
// their lines, each with its line where several fit, alone where one does.
TEST(Vervollstaendigung, EintraegeDerKampagne) {
  const starten::Ordner ordner;
  const std::string pfad = ordner.datei("kampagne.txt",
                                        "Kampagnentag: 3. Rondra 1040 BF\n"
                                        "28. Rahja: Alriks Tsatag\n"
                                        "Windstag: Markt in Gareth\n"
                                        "12. Rondra 1040 BF: Zwergenbräu-Probe\n"
                                        "6. Rondra: Alrik, \"der Große\"; Sohn\\von Hane\n");
  const std::vector<std::string> davor{AVDATUM_PFAD, "--kampagne", pfad};
  const auto mit = [&davor](std::vector<std::string> worte) {
    worte.insert(worte.begin(), davor.begin(), davor.end());
    return antworten(worte);
  };
  EXPECT_EQ(mit({"nächste", "Zw"}), (Namen{"Zwergenbräu", "Zwergenbräu-Probe"}));
  EXPECT_EQ(mit({"nächste", "pro"}), (Namen{"Probe"}));
  EXPECT_EQ(mit({"nächste", "Gro"}), (Namen{"Große"}));
  EXPECT_EQ(mit({"nächste", "Alriks", "Ts"}), (Namen{"Tsatag"}));
  EXPECT_EQ(mit({"nächste", "Mark"}), (Namen{"Markt", "Markt in Gareth", "Markttag"}));
  EXPECT_EQ(mit({"ereignis", "weg", ""}),
            (Namen{"2  28. Rahja: Alriks Tsatag", "3  Windstag: Markt in Gareth",
                   "4  12. Rondra 1040 BF: Zwergenbräu-Probe", "5  6. Rondra: Alrik, \"der Große\"; Sohn\\von Hane"}));
  EXPECT_EQ(mit({"ereignis", "ändern", "3"}), (Namen{"3"}));
  EXPECT_EQ(mit({"ereignis", "neu", ""}), Namen{});
  // without a program to ask, the calendar's names alone
  EXPECT_EQ(antworten({"avdatum", "--kampagne", pfad, "nächste", "Zw"}), Namen{});
}

// The campaign file is a path: the files and folders that begin as typed.
TEST(Vervollstaendigung, KampagnendateiIstEinPfad) {
  const std::string ordner = testing::TempDir() + "avdatum_vervollstaendigung_" + std::to_string(getpid());
  std::filesystem::create_directories(ordner + "/kapitel");
  std::ofstream(ordner + "/kampagne.txt") << "Windstag: Markt\n";
  std::ofstream(ordner + "/notizen.txt") << "";
  EXPECT_EQ(antworten({"avdatum", "--kampagne", ordner + "/ka"}),
            (Namen{ordner + "/kampagne.txt", ordner + "/kapitel"}));
  std::filesystem::remove_all(ordner);
}

}  // namespace
