// The players' calendar file a campaign names: its line, and its rewriting by every change,
// under the change's lock and as safely as the campaign itself.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/datei.hpp"
#include "hilfen.hpp"

namespace {

namespace fs = std::filesystem;
using campaign::Kampagnendatei;
using campaign::Schritt;
using Art = campaign::Fehlschlag::Art;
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

// What the calendar would hold, kept short: the campaign's entries and the day handed in,
// a line at a time, as long as the writer takes them.
void kalenderVon(const campaign::Kampagne& k, calendar::Tagesnummer tag, const campaign::Kalenderstueck& stueck) {
  std::vector<std::string> zeilen{"BEGIN:VCALENDAR\r\n"};
  for (const campaign::Eintrag& e : k.eintraege()) {
    zeilen.push_back(fmt::format("SUMMARY:{}\r\n", e.text));
  }
  zeilen.push_back(fmt::format("X-TAG:{}\r\nEND:VCALENDAR\r\n", tag));
  for (const std::string& zeile : zeilen) {
    if (!stueck(zeile)) {
      return;
    }
  }
}

// The same as one text, read back from the campaign file as it is now.
std::string kalenderAus(const fs::path& kampagne) {
  const campaign::Kampagne k = Kampagnendatei(kampagne, umgebung).laden().wert();
  std::string text;
  kalenderVon(k, k.tag() ? k.tag()->nummer : calendar::tagesnummer(umgebung.heute), [&text](std::string_view s) {
    text += s;
    return true;
  });
  return text;
}

const std::string vorlage =
    "# Die Helden\r\n"
    "Kampagnentag: 3. Rondra 1040 BF\r\n"
    "Kalenderdatei: spieler.ics\r\n"
    "Windstag: Markt\r\n"
    "5. Rondra: Fest";

class Kalender : public testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "kalender_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
    pfad_ = ordner_ / "kampagne.txt";
  }
  void TearDown() override { fs::remove_all(ordner_); }

  [[nodiscard]] const fs::path& ordner() const { return ordner_; }
  [[nodiscard]] const fs::path& pfad() const { return pfad_; }
  [[nodiscard]] fs::path kalender() const { return ordner_ / "spieler.ics"; }

  // The campaign file as avdatum and the window have it: each change rewrites the calendar.
  [[nodiscard]] Kampagnendatei datei(campaign::Naht naht = {}) const {
    Kampagnendatei d(pfad_, umgebung, std::move(naht));
    d.kalenderSchreiben(kalenderVon);
    return d;
  }

  // The files in the folder but the campaign and its calendar: a new file left behind.
  [[nodiscard]] std::vector<std::string> uebrige() const {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner_)) {
      const std::string name = eintrag.path().filename().string();
      if (name != "kampagne.txt" && name != "spieler.ics") {
        namen.push_back(name);
      }
    }
    return namen;
  }

 private:
  fs::path ordner_;
  fs::path pfad_;
};

using Aendern = std::function<campaign::Ergebnis<campaign::Aenderung>(const Kampagnendatei&)>;

campaign::Ergebnis<campaign::Aenderung> gerueckt(const Kampagnendatei& d) {
  auto wechsel = d.tagVerschieben(2);
  if (!wechsel.ok()) {
    return wechsel.fehler();
  }
  return wechsel.wert().aenderung;
}

struct Fall {
  std::string_view was;
  Aendern aendern;
};

const std::vector<Fall> jedeAenderung{
    {"hinzufügen", [](const Kampagnendatei& d) { return d.hinzufuegen("Rad: Werwolfnacht"); }},
    {"entfernen", [](const Kampagnendatei& d) { return d.entfernen(4); }},
    {"ersetzen",
     [](const Kampagnendatei& d) { return d.ersetzen(5, "5. Rondra: Fest der Helden", "5. Rondra: Fest"); }},
    {"Tag setzen", [](const Kampagnendatei& d) { return d.tagSetzen(tag("1. Praios 1041")); }},
    {"Tag rücken", gerueckt},
    {"Kalenderdatei setzen", [](const Kampagnendatei& d) { return d.kalenderdateiSetzen("./spieler.ics"); }},
};

// Every change rewrites the calendar from the campaign as it left it, around its day; a
// change refused writes none.
TEST_F(Kalender, JedeAenderungSchreibtSie) {
  for (const Fall& f : jedeAenderung) {
    schreib(pfad(), vorlage);
    fs::remove(kalender());
    const auto ergebnis = f.aendern(datei());
    ASSERT_TRUE(ergebnis.ok()) << f.was << ": " << campaign::meldung(ergebnis.fehler());
    EXPECT_FALSE(ergebnis.wert().kalenderdatei) << f.was;
    EXPECT_EQ(lies(kalender()), kalenderAus(pfad())) << f.was;
    EXPECT_TRUE(uebrige().empty()) << f.was;
  }
  schreib(pfad(), vorlage);
  fs::remove(kalender());
  EXPECT_FALSE(datei().entfernen(1).ok());
  EXPECT_FALSE(fs::exists(kalender())) << "a refused change wrote the calendar";

  // Without a campaign day the day is today; without the line, or without a writer of
  // calendars (a library user of its own), there is no calendar.
  schreib(pfad(), "Kalenderdatei: spieler.ics\nWindstag: Markt\n");
  ASSERT_TRUE(datei().hinzufuegen("Rad: Werwolfnacht").ok());
  EXPECT_NE(lies(kalender()).find(fmt::format("X-TAG:{}\r\n", calendar::tagesnummer(umgebung.heute))),
            std::string::npos)
      << lies(kalender());
  fs::remove(kalender());
  ASSERT_TRUE(Kampagnendatei(pfad(), umgebung).hinzufuegen("Rad: x").ok());
  schreib(pfad(), "Windstag: Markt\n");
  ASSERT_TRUE(datei().hinzufuegen("Rad: x").ok());
  EXPECT_FALSE(fs::exists(kalender()));
}

// A relative path is relative to the folder of the campaign file it is (through a symbolic
// link); an absolute one is taken as it is.
TEST_F(Kalender, PfadZumOrdnerDerDatei) {
  fs::create_directory(ordner() / "geteilt");
  fs::create_directory(ordner() / "privat");
  schreib(ordner() / "geteilt" / "kampagne.txt", vorlage);
  fs::create_symlink(ordner() / "geteilt" / "kampagne.txt", ordner() / "privat" / "kampagne.txt");
  Kampagnendatei verknuepft(ordner() / "privat" / "kampagne.txt", umgebung);
  verknuepft.kalenderSchreiben(kalenderVon);
  ASSERT_TRUE(verknuepft.hinzufuegen("Rad: Werwolfnacht").ok());
  EXPECT_TRUE(fs::exists(ordner() / "geteilt" / "spieler.ics"));
  EXPECT_FALSE(fs::exists(ordner() / "privat" / "spieler.ics"));
  EXPECT_EQ(campaign::kalenderpfad(verknuepft.laden().wert(), verknuepft.pfad()),
            fs::canonical(ordner()) / "geteilt" / "spieler.ics");

  schreib(pfad(), vorlage);
  const fs::path absolut = ordner() / "privat" / "absolut.ics";
  ASSERT_TRUE(datei().kalenderdateiSetzen(absolut.string()).ok());
  EXPECT_EQ(lies(absolut), kalenderAus(pfad()));
}

// The line is set in place, or after the campaign's day, or after the comments the file
// begins with, and removed; every other byte stays. A line that cannot be read is never
// rewritten.
TEST_F(Kalender, DieZeile) {
  struct Zeilenfall {
    std::string_view was;
    std::string vorher;
    std::optional<std::string_view> neu;
    std::string nachher;
  };
  const std::vector<Zeilenfall> faelle{
      {"ersetzt", vorlage, "andere.ics",
       "# Die Helden\r\nKampagnentag: 3. Rondra 1040 BF\r\nKalenderdatei: andere.ics\r\n"
       "Windstag: Markt\r\n5. Rondra: Fest"},
      {"nach dem Kampagnentag", "# K\nRad: x\nKampagnentag: 3. Rondra 1040 BF\nWindstag: Markt", "a b.ics",
       "# K\nRad: x\nKampagnentag: 3. Rondra 1040 BF\nKalenderdatei: a b.ics\nWindstag: Markt"},
      {"nach den Kommentaren", "# K\r\n# L\r\nWindstag: Markt\r\n", "s.ics",
       "# K\r\n# L\r\nKalenderdatei: s.ics\r\nWindstag: Markt\r\n"},
      {"entfernt", vorlage, std::nullopt,
       "# Die Helden\r\nKampagnentag: 3. Rondra 1040 BF\r\nWindstag: Markt\r\n5. Rondra: Fest"},
  };
  for (const Zeilenfall& f : faelle) {
    schreib(pfad(), f.vorher);
    const auto ergebnis = datei().kalenderdateiSetzen(f.neu);
    ASSERT_TRUE(ergebnis.ok()) << f.was << ": " << campaign::meldung(ergebnis.fehler());
    EXPECT_EQ(lies(pfad()), f.nachher) << f.was;
  }

  struct Abgelehnt {
    std::string vorher;
    std::optional<std::string_view> neu;
    Art art;
  };
  const std::vector<Abgelehnt> abgelehnt{
      {"Kalenderdatei:\nRad: x\n", "s.ics", Art::kalenderdateiUnlesbar},
      {"Kalenderdatei:  \nRad: x\n", std::nullopt, Art::kalenderdateiUnlesbar},
      {"Rad: x\n", std::nullopt, Art::ohneKalenderdatei},
      {"Rad: x\n", "", Art::zeileUnlesbar},
      {"Rad: x\n", "a\tb\x1b.ics", Art::steuerzeichen},
  };
  for (const Abgelehnt& f : abgelehnt) {
    schreib(pfad(), f.vorher);
    const auto ergebnis = datei().kalenderdateiSetzen(f.neu);
    ASSERT_FALSE(ergebnis.ok()) << f.vorher;
    EXPECT_EQ(ergebnis.fehler().art, f.art) << f.vorher << ": " << campaign::meldung(ergebnis.fehler());
    EXPECT_EQ(lies(pfad()), f.vorher);
  }

  // Read once: a second line is unreadable, and no entry may be one.
  const campaign::Kampagne k("Kalenderdatei: a.ics\nkalenderdatei:b.ics\n", umgebung);
  ASSERT_TRUE(k.kalenderdatei());
  EXPECT_EQ(k.kalenderdatei()->pfad, "a.ics");
  EXPECT_EQ(k.art(2), campaign::Zeilenart::unlesbar);
  EXPECT_EQ(campaign::meldung(k.grund(2).value()), "Die Kalenderdatei ist schon in Zeile 1 genannt.");
  schreib(pfad(), vorlage);
  const auto eintrag = datei().hinzufuegen("Kalenderdatei: x.ics");
  ASSERT_FALSE(eintrag.ok());
  EXPECT_EQ(eintrag.fehler().art, Art::kalenderzeile);
  EXPECT_EQ(lies(pfad()), vorlage);
}

// What the path names must be a calendar to be replaced: a file of other text (the
// campaign itself, mistyped) or a folder stays as it is; the change of the campaign is
// made, and says so.
TEST_F(Kalender, NurEinKalenderWirdErsetzt) {
  const std::vector<std::string> zeilen{"Kalenderdatei: kampagne.txt", "Kalenderdatei: notizen.txt",
                                        "Kalenderdatei: ordner"};
  schreib(ordner() / "notizen.txt", "Meine Notizen\n");
  fs::create_directory(ordner() / "ordner");
  for (const std::string& zeile : zeilen) {
    const std::string vorher = fmt::format("{}\nWindstag: Markt\n", zeile);
    schreib(pfad(), vorher);
    const auto ergebnis = datei().hinzufuegen("Rad: x");
    ASSERT_TRUE(ergebnis.ok()) << zeile;
    ASSERT_TRUE(ergebnis.wert().kalenderdatei) << zeile;
    EXPECT_EQ(ergebnis.wert().kalenderdatei->art, Art::keinKalender) << zeile;
    EXPECT_EQ(lies(pfad()), vorher + "Rad: x\n") << zeile;
  }
  EXPECT_EQ(lies(ordner() / "notizen.txt"), "Meine Notizen\n");
  EXPECT_TRUE(fs::is_directory(ordner() / "ordner"));
  // An empty file, made by hand for it, is taken.
  schreib(pfad(), vorlage);
  schreib(kalender(), "");
  const auto leer = datei().hinzufuegen("Rad: x");
  ASSERT_TRUE(leer.ok());
  EXPECT_FALSE(leer.wert().kalenderdatei);
  EXPECT_EQ(lies(kalender()), kalenderAus(pfad()));
}

// Each step of writing the calendar failing: the campaign is changed, the calendar as it
// was, nothing left beside them, and the change says why.
TEST_F(Kalender, FehlschlagJedesSchritts) {
  for (const Schritt schritt : {Schritt::geschrieben, Schritt::vorFsync, Schritt::vorUmbenennen}) {
    schreib(pfad(), vorlage);
    schreib(kalender(), "BEGIN:VCALENDAR\r\nalt\r\n");
    int mal = 0;
    const auto ergebnis = datei([&mal, schritt](Schritt s) {
                            // The campaign's own steps come first; its calendar's after its rename.
                            mal += s == Schritt::nachUmbenennen ? 1 : 0;
                            return mal == 1 && s == schritt ? ENOSPC : 0;
                          }).hinzufuegen("Rad: x");
    ASSERT_TRUE(ergebnis.ok());
    ASSERT_TRUE(ergebnis.wert().kalenderdatei) << static_cast<int>(schritt);
    EXPECT_EQ(ergebnis.wert().kalenderdatei->pfad, kalender());
    EXPECT_EQ(lies(pfad()), vorlage + "\r\nRad: x");
    EXPECT_EQ(lies(kalender()), "BEGIN:VCALENDAR\r\nalt\r\n");
    EXPECT_TRUE(uebrige().empty());
    EXPECT_NE(campaign::kalendermeldung(*ergebnis.wert().kalenderdatei).find("Die Kampagne ist geändert"),
              std::string::npos);
  }
}

// A writer stopped at any step leaves each file old or new, never torn; the next change
// removes what it left.
TEST_F(Kalender, AbsturzNachJedemSchritt) {
  const std::string alt = "BEGIN:VCALENDAR\r\n" + std::string(200000, 'x') + "\r\nEND:VCALENDAR\r\n";
  schreib(pfad(), vorlage);
  ASSERT_TRUE(datei().hinzufuegen("Rad: x").ok());
  const std::string neueKampagne = lies(pfad());
  const std::string neuerKalender = lies(kalender());
  int kalenderschritte = 0;
  for (int n = 1;; ++n) {
    schreib(pfad(), vorlage);
    schreib(kalender(), alt);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      int zaehler = 0;
      int umbenannt = 0;
      const auto ergebnis = datei([n, &zaehler, &umbenannt](Schritt s) {
                              if (++zaehler == n) {
                                ::_exit(umbenannt > 0 ? 11 : 10);  // stopped at the calendar's step, or the campaign's
                              }
                              umbenannt += s == Schritt::nachUmbenennen ? 1 : 0;
                              return 0;
                            }).hinzufuegen("Rad: x");
      ::_exit(ergebnis.ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    ASSERT_NE(code, 1);
    const std::string kalenderJetzt = lies(kalender());
    EXPECT_TRUE(kalenderJetzt == alt || kalenderJetzt == neuerKalender) << "stopped at step " << n;
    if (code == 0) {
      EXPECT_EQ(kalenderJetzt, neuerKalender);
      break;
    }
    if (code == 11) {
      ++kalenderschritte;
      EXPECT_EQ(lies(pfad()), neueKampagne) << "stopped at step " << n;
    }
    EXPECT_LE(uebrige().size(), 1U) << "stopped at step " << n;
  }
  EXPECT_GE(kalenderschritte, 4) << "the calendar's steps: written, flushed, renamed, the folder";
  ASSERT_TRUE(datei().hinzufuegen("Rad: y").ok());
  EXPECT_TRUE(uebrige().empty());
}

}  // namespace
