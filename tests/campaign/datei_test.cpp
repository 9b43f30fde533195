#include "campaign/datei.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "hilfen.hpp"

namespace {

namespace fs = std::filesystem;
using campaign::Kampagnendatei;
using campaign::Schritt;
using hilfen::tag;
using hilfen::umgebung;

std::string lies(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

void schreib(const fs::path& pfad, std::string_view bytes) {
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei << bytes;
}

// A file of every sort of line a game master leaves: a mark, CRLF, a line with LF among
// them, comments, unreadable lines, blanks around the parts, a last line without a break.
const std::string vorlage =
    "\xEF\xBB\xBF# Die Helden von Gareth\r\n"  // 1
    "# zweite Kommentarzeile\r\n"              // 2
    "\r\n"                                     // 3
    "28. Rahja: Alriks Tsatag\r\n"             // 4
    "F\xFCnf: kaputt\r\n"                      // 5
    "jeden 31.: unlesbar\r\n"                  // 6
    "Windstag:   Markt  \r\n"                  // 7
    "Kampagnentag: 3. Rondra 1040 BF   \r\n"   // 8
    "   # eingerückt\n"                        // 9
    "Rad: Werwolfnacht";                       // 10

// The bytes without the first occurrence of a piece.
std::string ohne(std::string bytes, std::string_view stueck) {
  const auto stelle = bytes.find(stueck);
  EXPECT_NE(stelle, std::string::npos) << stueck;
  return bytes.erase(stelle, stueck.size());
}

class Datei : public testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "kampagne_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
    pfad_ = ordner_ / "kampagne.txt";
  }
  void TearDown() override { fs::remove_all(ordner_); }

  [[nodiscard]] const fs::path& ordner() const { return ordner_; }
  [[nodiscard]] const fs::path& pfad() const { return pfad_; }
  void pfadSetzen(fs::path pfad) { pfad_ = std::move(pfad); }

  [[nodiscard]] Kampagnendatei datei(campaign::Naht naht = {}) const {
    return Kampagnendatei(pfad_, umgebung, std::move(naht));
  }

  // The files in the folder but the campaign and its lock: a new file left behind.
  [[nodiscard]] std::vector<std::string> uebrige() const {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner_)) {
      const std::string name = eintrag.path().filename().string();
      if (name != "kampagne.txt" && name != "kampagne.txt.lock" && !eintrag.is_directory()) {
        namen.push_back(name);
      }
    }
    return namen;
  }

 private:
  fs::path ordner_;
  fs::path pfad_;
};

// Every change touches its own line alone: the mark, the breaks, the comments, the
// unreadable lines and the last line's missing break stay byte for byte.
TEST_F(Datei, JedeAenderungNurAnIhrerZeile) {
  struct Fall {
    std::string_view was;
    std::function<campaign::Ergebnis<int>(const Kampagnendatei&)> aendern;
    std::string vorher;
    std::string nachher;
    int zeile;
  };
  const std::string ohneTag = ohne(vorlage, "Kampagnentag: 3. Rondra 1040 BF   \r\n");
  const std::vector<Fall> faelle{
      {"hinzufügen", [](const Kampagnendatei& d) { return d.hinzufuegen("jeden 15.: Sold der Garde"); }, vorlage,
       vorlage + "\r\njeden 15.: Sold der Garde", 11},
      {"hinzufügen nach LF", [](const Kampagnendatei& d) { return d.hinzufuegen("Rad: x"); }, "a: \nWindstag: y\n",
       "a: \nWindstag: y\nRad: x\n", 3},
      {"entfernen", [](const Kampagnendatei& d) { return d.entfernen(4); }, vorlage,
       ohne(vorlage, "28. Rahja: Alriks Tsatag\r\n"), 4},
      {"entfernen wie gesehen", [](const Kampagnendatei& d) { return d.entfernen(7, "Windstag:   Markt  "); }, vorlage,
       ohne(vorlage, "Windstag:   Markt  \r\n"), 7},
      {"die letzte entfernen", [](const Kampagnendatei& d) { return d.entfernen(10); }, vorlage,
       ohne(vorlage, "\nRad: Werwolfnacht"), 10},
      {"ersetzen", [](const Kampagnendatei& d) { return d.ersetzen(7, "Erdtag: Markt", "Windstag:   Markt  "); },
       vorlage, ohne(vorlage, "Windstag:   Markt  \r\n").insert(vorlage.find("Windstag:"), "Erdtag: Markt\r\n"), 7},
      {"die letzte ersetzen", [](const Kampagnendatei& d) { return d.ersetzen(10, "Kelch: x"); }, vorlage,
       ohne(vorlage, "Rad: Werwolfnacht") + "Kelch: x", 10},
      {"Tag setzen", [](const Kampagnendatei& d) { return d.tagSetzen(tag("4. Rondra 1040")); }, vorlage,
       ohne(vorlage, "3. Rondra 1040 BF   \r\n").insert(vorlage.find("3. Rondra"), "4. Rondra 1040 BF   \r\n"), 8},
      {"Tag neu nach den Kommentaren", [](const Kampagnendatei& d) { return d.tagSetzen(tag("3. Rondra 5 vor")); },
       ohneTag, std::string(ohneTag).insert(ohneTag.find("\r\n\r\n") + 2, "Kampagnentag: 3. Rondra 5 v. BF\r\n"), 3},
      {"Tag neu in der ersten Zeile", [](const Kampagnendatei& d) { return d.tagSetzen(tag("3. Rondra 1040")); },
       "Rad: x", "Kampagnentag: 3. Rondra 1040 BF\nRad: x", 1},
      {"unlesbarer Tag neu geschrieben", [](const Kampagnendatei& d) { return d.tagSetzen(tag("3. Rondra 1040")); },
       "# x\nKampagnentag:  31. Rahja 1040\n", "# x\nKampagnentag:  3. Rondra 1040 BF\n", 2},
      {"leerer Tag gefüllt", [](const Kampagnendatei& d) { return d.tagSetzen(tag("3. Rondra 1040")); },
       "Kampagnentag:", "Kampagnentag: 3. Rondra 1040 BF", 1},
  };
  for (const Fall& f : faelle) {
    schreib(pfad(), f.vorher);
    const campaign::Ergebnis<int> ergebnis = f.aendern(datei());
    ASSERT_TRUE(ergebnis.ok()) << f.was << ": " << ergebnis.fehler().grund;
    EXPECT_EQ(ergebnis.wert(), f.zeile) << f.was;
    EXPECT_EQ(lies(pfad()), f.nachher) << f.was;
    EXPECT_TRUE(uebrige().empty()) << f.was;
  }
  schreib(pfad(), vorlage);
  const auto gesetzt = datei().tagSetzen(tag("30. Rahja 1041"));
  ASSERT_TRUE(gesetzt.ok());
  const campaign::Ergebnis<campaign::Kampagne> gelesen = datei().laden();
  ASSERT_TRUE(gelesen.ok() && gelesen.wert().tag());
  EXPECT_EQ(gelesen.wert().tag()->nummer, tag("30. Rahja 1041"));
}

// The day moves on in its own line, read and written under one lock; without a day, or
// past the calendar's end, nothing moves.
TEST_F(Datei, TagRueckt) {
  schreib(pfad(), vorlage);
  const auto weiter = datei().tagVerschieben(10);
  ASSERT_TRUE(weiter.ok()) << weiter.fehler().grund;
  EXPECT_EQ(weiter.wert().von, tag("3. Rondra 1040"));
  EXPECT_EQ(weiter.wert().nach, tag("13. Rondra 1040"));
  EXPECT_EQ(weiter.wert().zeile, 8);
  EXPECT_EQ(lies(pfad()),
            ohne(vorlage, "3. Rondra 1040 BF   \r\n").insert(vorlage.find("3. Rondra"), "13. Rondra 1040 BF   \r\n"));
  EXPECT_EQ(datei().tagVerschieben(-10).wert().nach, tag("3. Rondra 1040"));
  EXPECT_EQ(lies(pfad()), vorlage);
  EXPECT_EQ(datei().tagVerschieben(calendar::letzterTag).fehler().grund,
            "Der Kampagnentag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall.");
  schreib(pfad(), "Rad: x\n");
  EXPECT_EQ(datei().tagVerschieben(1).fehler().grund,
            "Die Kampagne hat noch keinen Kampagnentag, der weiterrücken könnte.");
  EXPECT_EQ(lies(pfad()), "Rad: x\n");
}

// What is no entry is refused, saying what it is, and the file stays as it was.
TEST_F(Datei, VerweigertesAendertNichts) {
  struct Fall {
    std::function<campaign::Ergebnis<int>(const Kampagnendatei&)> aendern;
    std::string grund;
  };
  const std::vector<Fall> faelle{
      {[](const Kampagnendatei& d) { return d.entfernen(2); }, "Zeile 2 ist ein Kommentar, kein Eintrag."},
      {[](const Kampagnendatei& d) { return d.entfernen(8); }, "Zeile 8 setzt den Kampagnentag, kein Eintrag."},
      {[](const Kampagnendatei& d) { return d.entfernen(6); },
       "Zeile 6 ist unlesbar, kein Eintrag: Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."},
      {[](const Kampagnendatei& d) { return d.entfernen(11); }, "Zeile 11 gibt es nicht: die Kampagne hat 10 Zeilen."},
      {[](const Kampagnendatei& d) { return d.entfernen(0); }, "Zeile 0 gibt es nicht: die Kampagne hat 10 Zeilen."},
      {[](const Kampagnendatei& d) { return d.entfernen(4, "28. Rahja: Alrik"); },
       "Zeile 4 hat sich inzwischen geändert: sie lautet jetzt '28. Rahja: Alriks Tsatag'."},
      {[](const Kampagnendatei& d) { return d.ersetzen(4, "Rad: x", "28. Rahja: Alrik"); },
       "Zeile 4 hat sich inzwischen geändert: sie lautet jetzt '28. Rahja: Alriks Tsatag'."},
      {[](const Kampagnendatei& d) { return d.ersetzen(5, "Rad: x"); },
       "Zeile 5 ist unlesbar, kein Eintrag: Die Zeile ist kein gültiges UTF-8; die Datei wird als UTF-8 gelesen."},
      {[](const Kampagnendatei& d) { return d.ersetzen(4, "jeden 31.: Sold"); },
       "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."},
      {[](const Kampagnendatei& d) { return d.ersetzen(4, "Rad: a\nWindstag: b"); },
       "Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch."},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("jeden 31.: Sold"); },
       "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30."},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("# nur ein Kommentar"); },
       "Die Zeile ist ein Kommentar, kein Eintrag."},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("Kampagnentag: 1. Praios 1040"); },
       "Der Kampagnentag ist kein Eintrag; er wird eigens gesetzt."},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("Rad: a\nWindstag: b"); },
       "Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch."},
      {[](const Kampagnendatei& d) { return d.tagSetzen(calendar::letzterTag + 1); },
       "Der Kampagnentag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall."},
  };
  schreib(pfad(), vorlage);
  for (const Fall& f : faelle) {
    const campaign::Ergebnis<int> ergebnis = f.aendern(datei());
    ASSERT_FALSE(ergebnis.ok()) << f.grund;
    EXPECT_EQ(ergebnis.fehler(), (campaign::Fehlschlag{campaign::Fehlschlag::Art::eingabe, f.grund}));
    EXPECT_EQ(lies(pfad()), vorlage) << f.grund;
  }
}

// Without a file there are no events and no day, and nothing is created before the first
// change; that one creates the folders too, and the file gets the mode the umask gives.
TEST_F(Datei, ErstDieErsteAenderungLegtAn) {
  pfadSetzen(ordner() / "a" / "b" / "kampagne.txt");
  const campaign::Ergebnis<campaign::Kampagne> leer = datei().laden();
  ASSERT_TRUE(leer.ok());
  EXPECT_EQ(leer.wert().zeilenzahl(), 0);
  EXPECT_FALSE(leer.wert().tag());
  EXPECT_EQ(datei().entfernen(1).fehler().grund, "Zeile 1 gibt es nicht: die Kampagne ist leer.");
  EXPECT_FALSE(datei().hinzufuegen("Windstag").ok());
  EXPECT_FALSE(fs::exists(ordner() / "a"));

  const mode_t vorher = ::umask(027);
  const campaign::Ergebnis<int> neu = datei().hinzufuegen("Windstag: Markt");
  ::umask(vorher);
  ASSERT_TRUE(neu.ok()) << neu.fehler().grund;
  EXPECT_EQ(neu.wert(), 1);
  EXPECT_EQ(lies(pfad()), "Windstag: Markt\n");
  EXPECT_EQ(fs::status(pfad()).permissions(), fs::perms(0640));
}

// A symbolic link (into a shared folder, say) stays a link; the file it points to changes
// and keeps its mode; the lock lies beside that file.
TEST_F(Datei, VerknuepfungUndRechteBleiben) {
  fs::create_directories(ordner() / "geteilt");
  const fs::path ziel = ordner() / "geteilt" / "gareth.txt";
  schreib(ziel, vorlage);
  fs::permissions(ziel, fs::perms(0604));
  fs::create_symlink("geteilt/gareth.txt", pfad());
  ASSERT_TRUE(datei().hinzufuegen("Rad: x").ok());
  EXPECT_TRUE(fs::is_symlink(pfad()));
  EXPECT_EQ(lies(ziel), vorlage + "\r\nRad: x");
  EXPECT_EQ(fs::status(ziel).permissions(), fs::perms(0604));
  EXPECT_TRUE(fs::exists(ordner() / "geteilt" / "gareth.txt.lock"));
  EXPECT_FALSE(fs::exists(ordner() / "kampagne.txt.lock"));
}

TEST_F(Datei, UnlesbareDateiWirdGemeldet) {
  fs::create_directory(pfad());
  const campaign::Ergebnis<campaign::Kampagne> gelesen = datei().laden();
  ASSERT_FALSE(gelesen.ok());
  EXPECT_EQ(gelesen.fehler().art, campaign::Fehlschlag::Art::datei);
  EXPECT_EQ(gelesen.fehler().grund,
            fmt::format("\"{}\" kann nicht gelesen werden: Ist ein Verzeichnis.", pfad().string()));
}

// A step that fails (a full disk, a failing flush or rename) leaves the old file, removes
// the new one and says why; a failing flush of the folder says the change is in but not
// yet safe. None is reported as success.
TEST_F(Datei, FehlschlagJedesSchritts) {
  struct Fall {
    Schritt schritt;
    int fehler;
    std::string grund;
    bool geaendert;
  };
  const std::string dateiname = fmt::format("\"{}\"", pfad().string());
  const std::string ordnername = fmt::format("\"{}\"", ordner().string());
  const std::vector<Fall> faelle{
      {Schritt::geschrieben, ENOSPC,
       dateiname + " kann nicht geschrieben werden: Auf dem Gerät ist kein Speicherplatz mehr verfügbar. Die Datei ist "
                   "unverändert.",
       false},
      {Schritt::geschrieben, EDQUOT,
       dateiname + " kann nicht geschrieben werden: Der zugewiesene Plattenplatz (Quota) ist erschöpft. Die Datei ist "
                   "unverändert.",
       false},
      {Schritt::vorFsync, EIO,
       dateiname + " kann nicht auf die Platte gebracht werden: Ein- oder Ausgabefehler. Die Datei ist unverändert.",
       false},
      {Schritt::vorUmbenennen, EACCES,
       dateiname + " kann nicht ersetzt werden: Keine Berechtigung. Die Datei ist unverändert.", false},
      {Schritt::nachUmbenennen, EIO,
       "Die Änderung steht in " + dateiname + ", aber der Ordner " + ordnername +
           " kann nicht auf die Platte gebracht werden: Ein- oder Ausgabefehler. Ein Absturz des Systems kann sie noch "
           "verlieren.",
       true},
  };
  for (const Fall& f : faelle) {
    schreib(pfad(), vorlage);
    const campaign::Ergebnis<int> ergebnis =
        datei([&f](Schritt s) { return s == f.schritt ? f.fehler : 0; }).hinzufuegen("Rad: x");
    ASSERT_FALSE(ergebnis.ok()) << f.grund;
    EXPECT_EQ(ergebnis.fehler(), (campaign::Fehlschlag{campaign::Fehlschlag::Art::datei, f.grund}));
    EXPECT_EQ(lies(pfad()), f.geaendert ? vorlage + "\r\nRad: x" : vorlage) << f.grund;
    EXPECT_TRUE(uebrige().empty()) << f.grund;
  }
}

// A writer stopped dead at every step in turn (after each write call, before the flush,
// before and after the rename) leaves exactly the old file or exactly the new one: the old
// before the rename, the new after it.
TEST_F(Datei, AbsturzNachJedemSchritt) {
  std::string gross = vorlage + "\r\n";
  for (int i = 0; i < 5000; ++i) {
    gross += fmt::format("Windstag: Eintrag {}\r\n", i);  // some 130 kB: several write calls
  }
  gross += "Rad: Werwolfnacht";
  struct Fall {
    std::string_view was;
    std::function<campaign::Ergebnis<int>(const Kampagnendatei&)> aendern;
  };
  const std::vector<Fall> faelle{
      {"hinzufügen", [](const Kampagnendatei& d) { return d.hinzufuegen("jeden 15.: Sold"); }},
      {"entfernen", [](const Kampagnendatei& d) { return d.entfernen(4); }},
      {"Tag setzen", [](const Kampagnendatei& d) { return d.tagSetzen(tag("4. Rondra 1040")); }},
      {"ersetzen", [](const Kampagnendatei& d) { return d.ersetzen(7, "Erdtag: Markt"); }},
      {"Tag rücken",
       [](const Kampagnendatei& d) -> campaign::Ergebnis<int> {
         const auto gerueckt = d.tagVerschieben(-3);
         if (!gerueckt.ok()) {
           return gerueckt.fehler();
         }
         return gerueckt.wert().zeile;
       }},
  };
  constexpr int fertig = 0;
  constexpr int gestoppt = 100;  // + the step stopped at
  for (const Fall& f : faelle) {
    schreib(pfad(), gross);
    ASSERT_TRUE(f.aendern(datei()).ok());
    const std::string neu = lies(pfad());
    ASSERT_NE(neu, gross);
    std::vector<Schritt> schritte;
    for (int n = 1;; ++n) {
      schreib(pfad(), gross);
      const pid_t kind = ::fork();
      ASSERT_GE(kind, 0);
      if (kind == 0) {
        int zaehler = 0;
        const auto ergebnis = f.aendern(datei([n, &zaehler](Schritt s) {
          if (++zaehler == n) {
            ::_exit(gestoppt + static_cast<int>(s));
          }
          return 0;
        }));
        ::_exit(ergebnis.ok() ? fertig : 1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(kind, &status, 0), kind);
      ASSERT_TRUE(WIFEXITED(status));
      const int code = WEXITSTATUS(status);
      if (code == fertig) {
        EXPECT_EQ(lies(pfad()), neu) << f.was;
        break;
      }
      ASSERT_GE(code, gestoppt) << f.was << " at step " << n;
      const auto schritt = static_cast<Schritt>(code - gestoppt);
      schritte.push_back(schritt);
      const std::string danach = lies(pfad());
      EXPECT_EQ(danach, schritt == Schritt::nachUmbenennen ? neu : gross) << f.was << " stopped at step " << n;
      for (const std::string& name : uebrige()) {
        fs::remove(ordner() / name);  // what a crash leaves beside the file
      }
    }
    EXPECT_GE(std::count(schritte.begin(), schritte.end(), Schritt::geschrieben), 2) << f.was;
    EXPECT_EQ(std::vector<Schritt>(schritte.end() - 3, schritte.end()),
              (std::vector<Schritt>{Schritt::vorFsync, Schritt::vorUmbenennen, Schritt::nachUmbenennen}))
        << f.was;
  }
}

// Writers side by side, each adding many entries at once: afterwards every entry is there,
// once, and every line that was there before is unchanged and in its place.
TEST_F(Datei, SchreiberNebeneinander) {
  constexpr int kinder = 4;
  constexpr int jeKind = 25;
  schreib(pfad(), vorlage);
  std::vector<pid_t> pids;
  for (int k = 0; k < kinder; ++k) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      const Kampagnendatei d = datei();
      for (int i = 0; i < jeKind; ++i) {
        if (!d.hinzufuegen(fmt::format("Windstag: Kind {} Eintrag {}", k, i)).ok()) {
          ::_exit(1);
        }
      }
      ::_exit(0);
    }
    pids.push_back(kind);
  }
  for (const pid_t kind : pids) {
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string nachher = lies(pfad());
  ASSERT_TRUE(nachher.starts_with(vorlage + "\r\n"));
  std::multiset<std::string> neue;
  std::istringstream rest(nachher.substr(vorlage.size() + 2));
  for (std::string zeile; std::getline(rest, zeile);) {
    if (zeile.ends_with('\r')) {
      zeile.pop_back();
    }
    neue.insert(zeile);
  }
  std::multiset<std::string> erwartet;
  for (int k = 0; k < kinder; ++k) {
    for (int i = 0; i < jeKind; ++i) {
      erwartet.insert(fmt::format("Windstag: Kind {} Eintrag {}", k, i));
    }
  }
  EXPECT_EQ(neue, erwartet);
  EXPECT_FALSE(nachher.ends_with('\n')) << "the file still ends without a break";
}

}  // namespace
