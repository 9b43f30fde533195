// avdatum end to end: the built program, its arguments, standard input, output and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datum.hpp"
#include "platform/kurzdatum.hpp"

namespace {

struct Ergebnis {
  int status = -1;
  std::string aus;
  std::string fehler;
};

std::string inAnfuehrung(std::string_view wort) {
  std::string text = "'";
  for (const char c : wort) {
    text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return text + "'";
}

std::string dateiInhalt(const std::string& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Runs avdatum in an empty environment but for LC_ALL, with the given standard input.
Ergebnis starte(std::string_view locale, const std::vector<std::string_view>& argumente, std::string_view eingabe) {
  static int nummer = 0;
  const std::string basis = testing::TempDir() + "avdatum_" + std::to_string(getpid()) + "_" + std::to_string(++nummer);
  const std::string einPfad = basis + ".ein";
  const std::string fehlerPfad = basis + ".fehler";
  std::ofstream(einPfad, std::ios::binary) << eingabe;

  std::string befehl = "env -i LC_ALL=" + inAnfuehrung(locale) + " " + inAnfuehrung(AVDATUM_PFAD);
  for (const std::string_view argument : argumente) {
    befehl += " " + inAnfuehrung(argument);
  }
  befehl += " <" + inAnfuehrung(einPfad) + " 2>" + inAnfuehrung(fehlerPfad);

  Ergebnis ergebnis;
  // NOLINTNEXTLINE(cert-env33-c): the test's own command line, every word quoted
  std::FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) {
    ADD_FAILURE() << "popen: " << befehl;
    return ergebnis;
  }
  std::array<char, 4096> puffer{};
  std::size_t gelesen = 0;
  while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
    ergebnis.aus.append(puffer.data(), gelesen);
  }
  const int status = pclose(rohr);
  ergebnis.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ergebnis.fehler = dateiInhalt(fehlerPfad);
  std::remove(einPfad.c_str());     // NOLINT(cert-err33-c): a leftover file does no harm
  std::remove(fehlerPfad.c_str());  // NOLINT(cert-err33-c)
  return ergebnis;
}

struct Fall {
  std::string_view name;
  std::string_view locale;
  std::vector<std::string_view> argumente;
  std::string_view eingabe;
  int status;
  std::string aus;
  std::string_view fehler;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Aufruf : public testing::TestWithParam<Fall> {};

TEST_P(Aufruf, AusgabeFehlerUndExitStatus) {
  const auto& fall = GetParam();
  const Ergebnis ergebnis = starte(fall.locale, fall.argumente, fall.eingabe);
  EXPECT_EQ(ergebnis.aus, fall.aus);
  EXPECT_EQ(ergebnis.fehler, fall.fehler);
  EXPECT_EQ(ergebnis.status, fall.status);
}

constexpr std::string_view heiligabend =
    R"j("tag":28,"mon":11,"jahr":1033,"wtag":6,"sechs":3,"gruppe":4,"phase":1,"vor":"nach",)j"
    R"j("zeilen":["Windstag, 28. Rahja 1033 nach Bosparans Fall","","(Aves, Kor, Marbo, Kelch)"],)j"
    R"j("irdisch":"2010-12-24"})j";

const std::string heiligabendIrdisch = std::string(R"j({"eingabe":"24.12.2010",)j") + std::string(heiligabend) + "\n";
const std::string heiligabendAventurisch =
    std::string(R"j({"eingabe":"28. Rahja 1033",)j") + std::string(heiligabend) + "\n";
const std::string neujahr2008Json =
    R"j({"eingabe":"1 Praios 1031","tag":1,"mon":0,"jahr":1031,"wtag":4,"sechs":0,"gruppe":0,"phase":2,"vor":"nach",)j"
    R"j("zeilen":["Feuertag, 1. Praios 1031 nach Bosparans Fall","Sommersonnenwende","(Kor, Horas, Simia, Rad)"],)j"
    R"j("irdisch":"2008-01-01"})j"
    "\n";

INSTANTIATE_TEST_SUITE_P(
    Eingaben, Aufruf,
    testing::Values(
        Fall{"IrdischJson", "de_DE.UTF-8", {"--json", "24.12.2010"}, "", 0, heiligabendIrdisch, ""},
        Fall{"IrdischIso",
             "C",
             {"--json", "2010-12-24"},
             "",
             0,
             R"j({"eingabe":"2010-12-24",)j" + std::string(heiligabend) + "\n",
             ""},
        Fall{"AventurischGetrennt",
             "de_DE.UTF-8",
             {"--json", "28.", "Rahja", "1033"},
             "",
             0,
             heiligabendAventurisch,
             ""},
        Fall{"AventurischInEinem", "C", {"--json", "28. Rahja 1033"}, "", 0, heiligabendAventurisch, ""},
        Fall{"VorDemJahrEins",
             "C",
             {"--json", "1", "Praios", "978", "vor"},
             "",
             0,
             R"j({"eingabe":"1 Praios 978 vor","tag":1,"mon":0,"jahr":978,"wtag":5,"sechs":0,"gruppe":0,"phase":0,)j"
             R"j("vor":"vor","zeilen":["Wassertag, 1. Praios 978 vor Bosparans Fall","Sommersonnenwende",)j"
             R"j("(Marbo, Horas, Simia, Tote Mada)"],"irdisch":null})j"
             "\n",
             ""},
        Fall{"UeberDasJahr9999",
             "de_DE.UTF-8",
             {"--json", "30", "Rahja", "9999"},
             "",
             1,
             R"j({"eingabe":"30 Rahja 9999","tag":30,"mon":11,"jahr":9999,"wtag":0,"sechs":5,"gruppe":4,"phase":2,)j"
             R"j("vor":"nach","zeilen":["Erdtag, 30. Rahja 9999 nach Bosparans Fall","Reinigungsfest",)j"
             R"j("(Simia, Marbo, Marbo, Rad)"],"irdisch":null,"fehler":"'01.01.10976' ist kein gültiges Datum"})j"
             "\n",
             "avdatum: '01.01.10976' ist kein gültiges Datum.\n"},
        Fall{"FalscherTag",
             "C",
             {"31", "Rahja", "1033"},
             "",
             1,
             "",
             "avdatum: Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30.\n"},
        Fall{"FalschesJahrJson",
             "C",
             {"--json", "1 Praios abc"},
             "",
             1,
             R"j({"eingabe":"1 Praios abc","fehler":"'abc' ist kein gültiger Integerwert. )j"
             R"j(Das Aventurische Jahr ist eine Zahl von 1 bis 9999."})j"
             "\n",
             "avdatum: 'abc' ist kein gültiger Integerwert. Das Aventurische Jahr ist eine Zahl von 1 bis 9999.\n"},
        Fall{"KeinDatum",
             "de_DE.UTF-8",
             {"31.02.2010"},
             "",
             1,
             "",
             "avdatum: '31.02.2010' ist kein gültiges Datum. Erwartet: TT.MM.JJJJ, JJJJ-MM-TT, 24. Dezember 2010, "
             "heute, gestern oder morgen, oder ein Aventurischer Tag wie 28. Rahja 1033 BF.\n"},
        // the earthly date in the user's own format, also when it is not German
        Fall{"TextUs",
             "en_US.UTF-8",
             {"1", "Praios", "1031"},
             "",
             0,
             "Aventurisch:  Feuertag, 1. Praios 1031 nach Bosparans Fall\n"
             "Feiertag:     Sommersonnenwende\n"
             "Zyklen:       (Kor, Horas, Simia, Rad)\n"
             "Irdisch:      01/01/2008\n",
             ""},
        Fall{"TextUsIrdisch",
             "en_US.UTF-8",
             {"12/24/2010"},
             "",
             0,
             "Aventurisch:  Windstag, 28. Rahja 1033 nach Bosparans Fall\n"
             "Zyklen:       (Aves, Kor, Marbo, Kelch)\n"
             "Irdisch:      12/24/2010\n",
             ""},
        // every line answered, a bad one in the middle included; exit 1 at the end
        Fall{"StandardeingabeJson",
             "de_DE.UTF-8",
             {"--json", "-"},
             "24.12.2010\n32.12.2010\n1 Praios 1031\r\n",
             1,
             heiligabendIrdisch +
                 R"j({"eingabe":"32.12.2010","fehler":"'32.12.2010' ist kein gültiges Datum. Erwartet: TT.MM.JJJJ, )j"
                 R"j(JJJJ-MM-TT, 24. Dezember 2010, heute, gestern oder morgen, oder ein Aventurischer Tag wie )j"
                 R"j(28. Rahja 1033 BF."})j"
                 "\n" +
                 neujahr2008Json,
             "avdatum: Zeile 2: '32.12.2010' ist kein gültiges Datum. Erwartet: TT.MM.JJJJ, JJJJ-MM-TT, 24. Dezember "
             "2010, heute, gestern oder morgen, oder ein Aventurischer Tag wie 28. Rahja 1033 BF.\n"},
        Fall{"StandardeingabeText",
             "C",
             {"-"},
             "31 Rahja 1033\n1 Praios 978 vor\n",
             1,
             "Aventurisch:  Wassertag, 1. Praios 978 vor Bosparans Fall\n"
             "Feiertag:     Sommersonnenwende\n"
             "Zyklen:       (Marbo, Horas, Simia, Tote Mada)\n"
             "Irdisch:      keines (vor dem Jahr 1)\n",
             "avdatum: Zeile 1: Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30.\n"}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(Aufruf, UnbekannteOptionIstFalscherAufruf) {
  const Ergebnis ergebnis = starte("C", {"--unbekannt"}, "");
  EXPECT_EQ(ergebnis.status, 2);
  EXPECT_EQ(ergebnis.aus, "");
  EXPECT_TRUE(ergebnis.fehler.starts_with("avdatum: falscher Aufruf")) << ergebnis.fehler;
}

TEST(Aufruf, HilfeAufDeutsch) {
  const Ergebnis ergebnis = starte("C", {"--help"}, "");
  EXPECT_EQ(ergebnis.status, 0);
  EXPECT_NE(ergebnis.aus.find("Aufruf"), std::string::npos) << ergebnis.aus;
  EXPECT_NE(ergebnis.aus.find("avdatum TAG MONAT JAHR [vor|nach]"), std::string::npos) << ergebnis.aus;
}

// Standard input that cannot be read (here a directory) is a failure, not an empty batch.
TEST(Aufruf, UnlesbareEingabeIstFehler) {
  const std::string befehl = "env -i LC_ALL=C " + inAnfuehrung(AVDATUM_PFAD) + " - </ 2>/dev/null >/dev/null";
  // NOLINTNEXTLINE(cert-env33-c,concurrency-mt-unsafe): the test's own command line, every word quoted; one thread
  const int status = std::system(befehl.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << befehl;
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(Aufruf, OhneEingabeHeute) {
  const platform::Datum vorher = platform::heute();
  const Ergebnis ergebnis = starte("de_DE.UTF-8", {"--json"}, "");
  const platform::Datum nachher = platform::heute();  // the run may cross midnight
  ASSERT_EQ(ergebnis.status, 0) << ergebnis.fehler;
  const auto objekt = nlohmann::json::parse(ergebnis.aus);
  const auto heuteWar = [&](const nlohmann::json& wert, const platform::KurzDatumFormat& format) {
    return wert == platform::datumZuText(vorher, format) || wert == platform::datumZuText(nachher, format);
  };
  EXPECT_TRUE(heuteWar(objekt.at("eingabe"), platform::deutschesFormat)) << ergebnis.aus;
  EXPECT_TRUE(heuteWar(objekt.at("irdisch"), platform::isoFormat)) << ergebnis.aus;
}

}  // namespace
