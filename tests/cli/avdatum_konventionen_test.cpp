// avdatum as a well-behaved program: its help, its exit status on a failed write, colour as
// the terminal and the user want it, and every date line it writes read back as its day.

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/starten.hpp"

namespace {

using starten::meldung;
using starten::starte;

// The letters of a line (UTF-8 code points), as a terminal shows them.
std::size_t buchstaben(std::string_view zeile) {
  std::size_t anzahl = 0;
  for (const char c : zeile) {
    anzahl += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  }
  return anzahl;
}

std::vector<std::string> zeilenVon(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream strom(text);
  for (std::string zeile; std::getline(strom, zeile);) {
    zeilen.push_back(zeile);
  }
  return zeilen;
}

// The help of avdatum and of each command, in German and within 80 columns.
TEST(Hilfe, InAchtzigSpalten) {
  for (const std::vector<std::string>& aufruf : std::vector<std::vector<std::string>>{{"--help"},
                                                                                      {"-h"},
                                                                                      {"monat", "--help"},
                                                                                      {"jahr", "-h"},
                                                                                      {"nächste", "--help"},
                                                                                      {"spanne", "--help"},
                                                                                      {"ereignisse", "--help"},
                                                                                      {"ereignis", "--help"},
                                                                                      {"kampagne", "--help"},
                                                                                      {"weiter", "--help"},
                                                                                      {"ics", "--help"}}) {
    const starten::Ergebnis hilfe = starte("C", aufruf);
    EXPECT_EQ(hilfe.status, 0) << aufruf.front();
    EXPECT_EQ(hilfe.fehler, "");
    EXPECT_TRUE(hilfe.aus.starts_with("Aufruf: avdatum")) << hilfe.aus;
    for (const std::string& zeile : zeilenVon(hilfe.aus)) {
      EXPECT_LE(buchstaben(zeile), 80U) << aufruf.front() << ": " << zeile;
    }
  }
}

// The help names the days players write: the words around today, shifts, the German names
// of the earthly months, the commands.
TEST(Hilfe, NenntDieFormenEinesTages) {
  const starten::Ergebnis hilfe = starte("C", {"--help"});
  for (const std::string_view wort : {"heute, gestern, morgen",
                                      "TAG +N, TAG -N, +N, -N",
                                      "Januar",
                                      "Februar",
                                      "März",
                                      "April",
                                      "Mai",
                                      "Juni",
                                      "Juli",
                                      "August",
                                      "September",
                                      "Oktober",
                                      "November",
                                      "Dezember",
                                      "28. Rahja 1033 [ÄRA]",
                                      "monat",
                                      "jahr",
                                      "nächste",
                                      "spanne",
                                      "--json",
                                      "--format FORMAT",
                                      "--color WANN",
                                      "%I",
                                      "Exit-Status"}) {
    EXPECT_NE(hilfe.aus.find(wort), std::string::npos) << wort;
  }
  EXPECT_NE(starte("C", {"nächste", "--help"}).aus.find("  -n N "), std::string::npos);
  EXPECT_NE(starte("C", {"nächste", "--help"}).aus.find("  --format FORMAT "), std::string::npos);
  EXPECT_EQ(starte("C", {"spanne", "--help"}).aus.find("--format"), std::string::npos);  // it writes no days
  EXPECT_NE(starte("C", {"jahr", "--help"}).aus.find("  --html "), std::string::npos);
}

TEST(Version, NennenSich) {
  const starten::Ergebnis version = starte("C", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.aus.starts_with("avdatum ")) << version.aus;
}

// A full disk: every kind of answer says so with the system's reason and ends with exit 1.
TEST(Schreibfehler, GrundUndExitStatus) {
  for (const std::vector<std::string>& aufruf : std::vector<std::vector<std::string>>{
           {"--help"}, {"--version"}, {"24.12.2010"}, {"jahr", "1033", "--html"}, {"--json", "-"}}) {
    const starten::Ergebnis ergebnis = starte("C", aufruf, "24.12.2010\n", "", "/dev/full");
    EXPECT_EQ(ergebnis.status, 1) << aufruf.front();
    EXPECT_EQ(ergebnis.fehler, meldung("Die Ausgabe konnte nicht geschrieben werden: No space left on device."))
        << aufruf.front();
  }
  const starten::Ergebnis deutsch = starte("de_DE.UTF-8", {"--version"}, "", "", "/dev/full");
  EXPECT_EQ(deutsch.fehler, meldung("Die Ausgabe konnte nicht geschrieben werden: Auf dem Gerät ist kein "
                                    "Speicherplatz mehr verfügbar."));
}

// A batch stops at the first failed write: endless input into a full disk ends, once.
TEST(Schreibfehler, StapelHoertAuf) {
  const std::string fehlerPfad = testing::TempDir() + "avdatum_stapel_" + std::to_string(getpid());
  const std::string befehl = "yes 24.12.2010 | env -i LC_ALL=C HOME=" + starten::inAnfuehrung(starten::ohneKampagne()) +
                             " timeout 60 " + starten::inAnfuehrung(AVDATUM_PFAD) + " - >/dev/full 2>" +
                             starten::inAnfuehrung(fehlerPfad);
  // NOLINTNEXTLINE(cert-env33-c,concurrency-mt-unsafe): the test's own command line, every word quoted; one thread
  const int status = std::system(befehl.c_str());
  EXPECT_EQ(starten::exitStatus(status), 1);
  EXPECT_EQ(starten::dateiInhalt(fehlerPfad),
            meldung("Die Ausgabe konnte nicht geschrieben werden: No space left on device."));
  std::remove(fehlerPfad.c_str());  // NOLINT(cert-err33-c): a leftover file does no harm
}

TEST(Lesefehler, UnlesbareEingabe) {
  const starten::Ergebnis ergebnis = starte("C", {"--json", "-"}, "", "", "", "/");
  EXPECT_EQ(ergebnis.status, 1);
  EXPECT_EQ(ergebnis.aus,
            "{\"fehler\":\"Die Standardeingabe konnte nicht zu Ende gelesen werden: Is a directory.\"}\n");
  EXPECT_EQ(ergebnis.fehler, meldung("Die Standardeingabe konnte nicht zu Ende gelesen werden: Is a directory."));
}

// The words as execve takes them, ending in a null pointer.
std::vector<char*> alsFeld(std::vector<std::string>& worte) {
  std::vector<char*> feld;
  feld.reserve(worte.size() + 1);
  for (std::string& wort : worte) {
    feld.push_back(wort.data());
  }
  feld.push_back(nullptr);
  return feld;
}

// avdatum at a terminal (a pseudo-terminal), with the environment given; its output.
std::string amTerminal(const std::vector<std::string>& umgebung, const std::vector<std::string>& argumente) {
  std::vector<std::string> worte{AVDATUM_PFAD};
  worte.insert(worte.end(), argumente.begin(), argumente.end());
  std::vector<std::string> env{"LC_ALL=C", "HOME=" + starten::ohneKampagne()};
  env.insert(env.end(), umgebung.begin(), umgebung.end());
  const std::vector<char*> argv = alsFeld(worte);
  const std::vector<char*> envp = alsFeld(env);

  int terminal = -1;
  const pid_t kind = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (kind == 0) {
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  std::string aus;
  std::array<char, 4096> puffer{};
  while (true) {
    const ssize_t gelesen = read(terminal, puffer.data(), puffer.size());
    if (gelesen > 0) {
      aus.append(puffer.data(), static_cast<std::size_t>(gelesen));
    } else if (gelesen < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // EIO once the child closed its side
    }
  }
  close(terminal);
  int status = 0;
  waitpid(kind, &status, 0);
  EXPECT_EQ(starten::exitStatus(status), 0) << aus;
  return aus;
}

// Today is shown in reverse video: at a terminal unless TERM is dumb or NO_COLOR is set and
// not empty; --color=always and --color=never decide alone.
TEST(Farbe, NachTerminalUndWunsch) {
  struct Fall {
    std::vector<std::string> umgebung;
    std::vector<std::string> farbe;
    bool farbig;
  };
  const std::string umkehren = "\x1b[7m";
  for (const Fall& fall :
       {Fall{{"TERM=xterm"}, {}, true}, Fall{{"TERM=dumb"}, {}, false}, Fall{{"TERM=xterm", "NO_COLOR="}, {}, true},
        Fall{{"TERM=xterm", "NO_COLOR=1"}, {}, false}, Fall{{"TERM=xterm"}, {"--color=auto"}, true},
        Fall{{"TERM=dumb"}, {"--color", "auto"}, false}, Fall{{"TERM=dumb"}, {"--color=always"}, true},
        Fall{{"TERM=xterm", "NO_COLOR=1"}, {"--color=always"}, true}, Fall{{"TERM=xterm"}, {"--color=never"}, false}}) {
    std::vector<std::string> argumente{"monat"};
    argumente.insert(argumente.end(), fall.farbe.begin(), fall.farbe.end());
    const std::string aus = amTerminal(fall.umgebung, argumente);
    EXPECT_EQ(aus.find(umkehren) != std::string::npos, fall.farbig)
        << ::testing::PrintToString(fall.umgebung) << " " << ::testing::PrintToString(fall.farbe);
  }
  // Not a terminal: colour only when asked for.
  EXPECT_EQ(starte("C", {"monat"}).aus.find(umkehren), std::string::npos);
  EXPECT_NE(starte("C", {"monat", "--color=always"}).aus.find(umkehren), std::string::npos);
}

// A shift alone counts from today, with or without "--".
TEST(Verschiebung, VonHeute) {
  const starten::Ergebnis ohne = starte("C", {"-400", "--format", "%I"});
  const starten::Ergebnis mit = starte("C", {"--format", "%I", "--", "-400"});
  const starten::Ergebnis heute = starte("C", {"heute", "-400", "--format", "%I"});
  EXPECT_EQ(ohne.status, 0) << ohne.fehler;
  EXPECT_EQ(ohne.aus.size(), 11U) << ohne.aus;
  EXPECT_EQ(ohne.aus, mit.aus);
  EXPECT_EQ(ohne.aus, heute.aus);
}

// Every date line avdatum writes reads back as its own day: the date lines and earthly dates
// of the year sheets where the earthly years begin and end and at the ends of the calendar,
// and the lines of the text answers to those earthly dates.
TEST(Zuruecklesen, JedeDatumszeile) {
  const starten::Ergebnis jahre =
      starte("C", {"--json", "jahr", "-"}, "1 vor\n2 vor\n1\n2\n9022\n9023\n9999 vor\n9999\n");
  ASSERT_EQ(jahre.status, 0) << jahre.fehler;
  std::string zeilen;
  std::string irdische;
  std::vector<nlohmann::json> tage;
  for (const std::string& zeile : zeilenVon(jahre.aus)) {
    const nlohmann::json jahr = nlohmann::json::parse(zeile);
    for (const nlohmann::json& monat : jahr.at("monate")) {
      for (const nlohmann::json& tag : monat.at("tage")) {
        zeilen += tag.at("zeilen").at(0).get<std::string>() + "\n";
        tage.push_back(tag);
        for (const char* schluessel : {"irdisch", "irdisch_bis"}) {
          if (!tag.at(schluessel).is_null()) {
            zeilen += tag.at(schluessel).get<std::string>() + "\n";
            tage.push_back(tag);
            irdische += tag.at(schluessel).get<std::string>() + "\n";
          }
        }
      }
    }
  }
  ASSERT_GT(tage.size(), 8U * 365U);
  const starten::Ergebnis gelesen = starte("C", {"--json", "-"}, zeilen);
  EXPECT_EQ(gelesen.status, 0) << gelesen.fehler.substr(0, 500);
  const std::vector<std::string> antworten = zeilenVon(gelesen.aus);
  ASSERT_EQ(antworten.size(), tage.size());
  for (std::size_t i = 0; i < tage.size(); ++i) {
    const nlohmann::json antwort = nlohmann::json::parse(antworten[i]);
    for (const char* schluessel : {"tag", "mon", "jahr", "vor"}) {
      ASSERT_EQ(antwort.at(schluessel), tage[i].at(schluessel)) << antworten[i];
    }
  }

  // The text answers' Aventurian line and single earthly line read back as one day.
  const starten::Ergebnis texte = starte("de_DE.UTF-8", {"-"}, irdische);
  ASSERT_EQ(texte.status, 0) << texte.fehler.substr(0, 500);
  std::string wieder;
  std::vector<std::size_t> antwortDerZeile;
  std::size_t antwort = 0;
  for (const std::string& zeile : zeilenVon(texte.aus)) {
    antwort += zeile.empty() ? 1 : 0;
    for (const std::string_view marke : {"Aventurisch:  ", "Irdisch:      "}) {
      if (zeile.starts_with(marke) && zeile.find(" und ") == std::string::npos) {
        wieder += zeile.substr(marke.size()) + "\n";
        antwortDerZeile.push_back(antwort);
      }
    }
  }
  const starten::Ergebnis zurueck = starte("de_DE.UTF-8", {"--json", "-"}, wieder);
  EXPECT_EQ(zurueck.status, 0) << zurueck.fehler.substr(0, 500);
  const std::vector<std::string> tageDerZeilen = zeilenVon(zurueck.aus);
  ASSERT_EQ(tageDerZeilen.size(), antwortDerZeile.size());
  for (std::size_t i = 1; i < tageDerZeilen.size(); ++i) {
    if (antwortDerZeile[i] == antwortDerZeile[i - 1]) {
      auto a = nlohmann::json::parse(tageDerZeilen[i - 1]);
      auto b = nlohmann::json::parse(tageDerZeilen[i]);
      a.erase("eingabe");
      b.erase("eingabe");
      a.erase("irdisch");  // the date a day was read from; a leap year's fifth Nameless Day has two
      b.erase("irdisch");
      ASSERT_EQ(a, b) << tageDerZeilen[i];
    }
  }
}

}  // namespace
