#include "campaign/datei.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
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

// The words of a change's notices, joined by "|".
std::string worte(const std::vector<campaign::Hinweis>& hinweise) {
  std::vector<std::string> texte;
  texte.reserve(hinweise.size());
  for (const campaign::Hinweis& hinweis : hinweise) {
    texte.push_back(campaign::meldung(hinweis));
  }
  return fmt::format("{}", fmt::join(texte, "|"));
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

  // The files in the folder but the campaign: a new file left behind, a lock file.
  [[nodiscard]] std::vector<std::string> uebrige() const {
    std::vector<std::string> namen;
    for (const auto& eintrag : fs::directory_iterator(ordner_)) {
      const std::string name = eintrag.path().filename().string();
      if (name != "kampagne.txt" && !eintrag.is_directory()) {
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
    std::function<campaign::Ergebnis<campaign::Aenderung>(const Kampagnendatei&)> aendern;
    std::string vorher;
    std::string nachher;
    int zeile;
  };
  // The same campaign as an old editor wrote it, with lone CRs.
  const std::string nurCr = "# Gareth\rKampagnentag: 3. Rondra 1040 BF\r28. Rahja: Alriks Tsatag\rWindstag: Markt\r";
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
      {"eine unlesbare entfernen", [](const Kampagnendatei& d) { return d.entfernen(6, "jeden 31.: unlesbar"); },
       vorlage, ohne(vorlage, "jeden 31.: unlesbar\r\n"), 6},
      {"eine ohne UTF-8 entfernen", [](const Kampagnendatei& d) { return d.entfernen(5); }, vorlage,
       ohne(vorlage, "F\xFCnf: kaputt\r\n"), 5},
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
      {"leerer Tag gefüllt", [](const Kampagnendatei& d) { return d.tagSetzen(tag("3. Rondra 1040")); },
       "Kampagnentag:", "Kampagnentag: 3. Rondra 1040 BF", 1},
      {"Tag setzen mit CR", [](const Kampagnendatei& d) { return d.tagSetzen(tag("5. Rondra 1040")); }, nurCr,
       "# Gareth\rKampagnentag: 5. Rondra 1040 BF\r28. Rahja: Alriks Tsatag\rWindstag: Markt\r", 2},
      {"hinzufügen mit CR", [](const Kampagnendatei& d) { return d.hinzufuegen("Rad: x"); }, nurCr, nurCr + "Rad: x\r",
       5},
      {"entfernen mit CR", [](const Kampagnendatei& d) { return d.entfernen(3); }, nurCr,
       ohne(nurCr, "28. Rahja: Alriks Tsatag\r"), 3},
      {"die letzte nach einer leeren entfernen", [](const Kampagnendatei& d) { return d.entfernen(3); },
       "Rad: x\n\nWindstag: y", "Rad: x\n\n", 3},
  };
  for (const Fall& f : faelle) {
    schreib(pfad(), f.vorher);
    const campaign::Ergebnis<campaign::Aenderung> ergebnis = f.aendern(datei());
    ASSERT_TRUE(ergebnis.ok()) << f.was << ": " << campaign::meldung(ergebnis.fehler());
    EXPECT_EQ(ergebnis.wert().zeile, f.zeile) << f.was;
    EXPECT_FALSE(ergebnis.wert().angelegt) << f.was;
    EXPECT_TRUE(ergebnis.wert().hinweise.empty()) << f.was;
    EXPECT_EQ(lies(pfad()), f.nachher) << f.was;
    EXPECT_TRUE(uebrige().empty()) << f.was;
    // Undone, the file is byte for byte as before, the breaks around the line too.
    const campaign::Ergebnis<campaign::Aenderung> zurueck = datei().zuruecknehmen(ergebnis.wert());
    ASSERT_TRUE(zurueck.ok()) << f.was << ": " << campaign::meldung(zurueck.fehler());
    EXPECT_EQ(lies(pfad()), f.vorher) << f.was << " rückgängig";
  }
  schreib(pfad(), vorlage);
  const auto gesetzt = datei().tagSetzen(tag("30. Rahja 1041"));
  ASSERT_TRUE(gesetzt.ok());
  const campaign::Ergebnis<campaign::Kampagne> gelesen = datei().laden();
  ASSERT_TRUE(gelesen.ok() && gelesen.wert().tag());
  EXPECT_EQ(gelesen.wert().tag()->nummer, tag("30. Rahja 1041"));
}

// The players' calendar file brought up to date beside a writer: made without the lock, and
// made again where the campaign changed meanwhile, so that it is never the calendar of an
// older campaign; a campaign that names none gets none.
TEST_F(Datei, KalenderErneuertNachDerLetztenAenderung) {
  schreib(pfad(), "Kalenderdatei: spieler.ics\nRad: x\n");
  int gemacht = 0;
  const auto kalender = [&](const campaign::Kampagne& k, calendar::Tagesnummer /*tag*/,
                            const campaign::Kalenderstueck& stueck) {
    if (gemacht++ == 0) {
      EXPECT_TRUE(datei().hinzufuegen("Kelch: y").ok());  // a change while it is made
    }
    stueck("BEGIN:VCALENDAR\r\n");
    stueck(fmt::format("{} Einträge\r\n", k.eintraege().size()));
  };
  const auto erneuert = datei().kalenderErneuern(kalender);
  ASSERT_TRUE(erneuert.ok()) << campaign::meldung(erneuert.fehler());
  EXPECT_EQ(gemacht, 2);
  EXPECT_EQ(lies(ordner() / "spieler.ics"), "BEGIN:VCALENDAR\r\n2 Einträge\r\n");
  EXPECT_EQ(lies(pfad()), "Kalenderdatei: spieler.ics\nRad: x\nKelch: y\n");

  fs::remove(ordner() / "spieler.ics");
  schreib(pfad(), "Rad: x\n");
  ASSERT_TRUE(datei().kalenderErneuern(kalender).ok());
  EXPECT_FALSE(fs::exists(ordner() / "spieler.ics"));
}

// The day moves on in its own line, read and written under one lock; without a day, or
// past the calendar's end, nothing moves.
TEST_F(Datei, TagRueckt) {
  schreib(pfad(), vorlage);
  const auto weiter = datei().tagVerschieben(10);
  ASSERT_TRUE(weiter.ok()) << campaign::meldung(weiter.fehler());
  EXPECT_EQ(weiter.wert().von, tag("3. Rondra 1040"));
  EXPECT_EQ(weiter.wert().nach, tag("13. Rondra 1040"));
  EXPECT_EQ(weiter.wert().aenderung.zeile, 8);
  EXPECT_EQ(lies(pfad()),
            ohne(vorlage, "3. Rondra 1040 BF   \r\n").insert(vorlage.find("3. Rondra"), "13. Rondra 1040 BF   \r\n"));
  EXPECT_EQ(datei().tagVerschieben(-10).wert().nach, tag("3. Rondra 1040"));
  EXPECT_EQ(lies(pfad()), vorlage);
  EXPECT_EQ(campaign::meldung(datei().tagVerschieben(calendar::letzterTag).fehler()),
            "Der Kampagnentag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall.");
  schreib(pfad(), "Rad: x\n");
  EXPECT_EQ(campaign::meldung(datei().tagVerschieben(1).fehler()),
            "Die Kampagne hat noch keinen Kampagnentag, der weiterrücken könnte.");
  EXPECT_EQ(lies(pfad()), "Rad: x\n");
}

// What is no entry is refused, saying what it is, and the file stays as it was; so is a
// line changed since the caller saw it, and a change of the campaign's day where the line
// meant to hold it cannot be read: that line is never rewritten.
TEST_F(Datei, VerweigertesAendertNichts) {
  using Art = campaign::Fehlschlag::Art;
  struct Fall {
    std::function<campaign::Ergebnis<campaign::Aenderung>(const Kampagnendatei&)> aendern;
    std::string grund;
    Art art;
    std::string datei = vorlage;
  };
  const auto tagSetzen = [](const Kampagnendatei& d) { return d.tagSetzen(tag("5. Rondra 1040")); };
  const auto tagRuecken = [](const Kampagnendatei& d) -> campaign::Ergebnis<campaign::Aenderung> {
    auto gerueckt = d.tagVerschieben(2);
    if (!gerueckt.ok()) {
      return gerueckt.fehler();
    }
    return gerueckt.wert().aenderung;
  };
  const std::string mitNotiz = "# Gareth\nKampagnentag: 3. Rondra 1040 BF (Sitzung 12: Ankunft in Gareth)\nRad: x\n";
  const std::string notizGrund =
      "Zeile 2 soll den Kampagnentag setzen, ist aber unlesbar: '(Sitzung 12: Ankunft in Gareth)' ist überzählig: "
      "erwartet wird ein Tag wie 24.12.2010 oder 28. Rahja 1033 BF. Sie bleibt, wie sie ist; erst wenn sie lesbar ist "
      "oder fehlt, lässt sich der Kampagnentag setzen. Die Datei ist unverändert.";
  const std::vector<Fall> faelle{
      {[](const Kampagnendatei& d) { return d.entfernen(2); }, "Zeile 2 ist ein Kommentar, kein Eintrag.",
       Art::keinEintrag},
      {[](const Kampagnendatei& d) { return d.entfernen(8); }, "Zeile 8 setzt den Kampagnentag, kein Eintrag.",
       Art::keinEintrag},
      {[](const Kampagnendatei& d) { return d.entfernen(6, "jeden 30.: unlesbar"); },
       "Zeile 6 hat sich inzwischen geändert: sie lautet jetzt 'jeden 31.: unlesbar'.", Art::geaendert},
      {[](const Kampagnendatei& d) { return d.entfernen(11); }, "Zeile 11 gibt es nicht: die Kampagne hat 10 Zeilen.",
       Art::keineZeile},
      {[](const Kampagnendatei& d) { return d.entfernen(0); }, "Zeile 0 gibt es nicht: die Kampagne hat 10 Zeilen.",
       Art::keineZeile},
      {[](const Kampagnendatei& d) { return d.entfernen(4, "28. Rahja: Alrik"); },
       "Zeile 4 hat sich inzwischen geändert: sie lautet jetzt '28. Rahja: Alriks Tsatag'.", Art::geaendert},
      {[](const Kampagnendatei& d) { return d.ersetzen(4, "Rad: x", "28. Rahja: Alrik"); },
       "Zeile 4 hat sich inzwischen geändert: sie lautet jetzt '28. Rahja: Alriks Tsatag'.", Art::geaendert},
      {[](const Kampagnendatei& d) { return d.entfernen(7, "Rad: Werwolfnacht"); },
       "Zeile 7 hat sich inzwischen geändert: sie lautet jetzt 'Windstag:   Markt  '.", Art::geaendert},
      {[](const Kampagnendatei& d) { return d.ersetzen(5, "Rad: x"); },
       "Zeile 5 ist unlesbar, kein Eintrag: Die Zeile ist kein gültiges UTF-8; die Datei wird als UTF-8 gelesen.",
       Art::keinEintrag},
      {[](const Kampagnendatei& d) { return d.ersetzen(4, "jeden 31.: Sold"); },
       "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30.", Art::zeileUnlesbar},
      {[](const Kampagnendatei& d) { return d.ersetzen(4, "Rad: a\nWindstag: b"); },
       "Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch.", Art::mehrzeilig},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("jeden 31.: Sold"); },
       "Der Aventurische Tag ist nicht korrekt! Ein Monat hat die Tage 1 bis 30.", Art::zeileUnlesbar},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("# nur ein Kommentar"); },
       "Die Zeile ist ein Kommentar, kein Eintrag.", Art::kommentar},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("Kampagnentag: 1. Praios 1040"); },
       "Der Kampagnentag ist kein Eintrag; er wird eigens gesetzt.", Art::tagzeile},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("Rad: a\nWindstag: b"); },
       "Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch.", Art::mehrzeilig},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("Rad: a\rWindstag: b"); },
       "Ein Eintrag ist eine einzige Zeile, ohne Zeilenumbruch.", Art::mehrzeilig},
      {[](const Kampagnendatei& d) { return d.hinzufuegen("Rad: \x1B]0;gehackt\x07Markt"); },
       "'Rad: ?]0;gehackt?Markt' enthält ein Steuerzeichen (hier ?): ein Eintrag ist Text ohne Steuerzeichen, "
       "Tabulatoren ausgenommen.",
       Art::steuerzeichen},
      {[](const Kampagnendatei& d) { return d.ersetzen(4, "Rad: a\xC2\x9B"); },
       "'Rad: a?' enthält ein Steuerzeichen (hier ?): ein Eintrag ist Text ohne Steuerzeichen, Tabulatoren "
       "ausgenommen.",
       Art::steuerzeichen},
      {[](const Kampagnendatei& d) { return d.tagSetzen(calendar::letzterTag + 1); },
       "Der Kampagnentag liegt nicht in den Jahren 9999 vor bis 9999 nach Bosparans Fall.", Art::tagAusserhalb},
      {tagSetzen, notizGrund, Art::kampagnentagUnlesbar, mitNotiz},
      {tagRuecken, notizGrund, Art::kampagnentagUnlesbar, mitNotiz},
      {tagSetzen,
       "Zeile 1 soll den Kampagnentag setzen, ist aber unlesbar: Die Zeile ist kein gültiges UTF-8; die Datei wird als "
       "UTF-8 gelesen. Sie bleibt, wie sie ist; erst wenn sie lesbar ist oder fehlt, lässt sich der Kampagnentag "
       "setzen. Die Datei ist unverändert.",
       Art::kampagnentagUnlesbar, "Kampagnentag: 3. R\xFCndra 1040\nRad: x"},
  };
  for (const Fall& f : faelle) {
    schreib(pfad(), f.datei);
    const campaign::Ergebnis<campaign::Aenderung> ergebnis = f.aendern(datei());
    ASSERT_FALSE(ergebnis.ok()) << f.grund;
    EXPECT_EQ(campaign::meldung(ergebnis.fehler()), f.grund);
    EXPECT_EQ(ergebnis.fehler().art, f.art) << f.grund;
    EXPECT_EQ(lies(pfad()), f.datei) << f.grund;
  }
}

// The line as the caller saw it may differ in the blanks around its parts: it is the same
// entry, and the change is made.
TEST_F(Datei, GesehenOhneRaender) {
  schreib(pfad(), vorlage);
  EXPECT_TRUE(datei().entfernen(7, "Windstag: Markt").ok());
  EXPECT_EQ(lies(pfad()), ohne(vorlage, "Windstag:   Markt  \r\n"));
  EXPECT_TRUE(campaign::istDieZeile("  # eingerückt", "# eingerückt"));
  EXPECT_FALSE(campaign::istDieZeile("Rad: Werwolfnacht", "Rad: Werwolfnächte"));
  EXPECT_FALSE(campaign::istDieZeile("Rad: Werwolfnacht", "Kelch: Werwolfnacht"));
}

// Without a file there are no events and no day, and nothing is created before the first
// change; that one creates the file, with the mode the umask gives, and says so.
TEST_F(Datei, ErstDieErsteAenderungLegtAn) {
  const campaign::Ergebnis<campaign::Kampagne> leer = datei().laden();
  ASSERT_TRUE(leer.ok());
  EXPECT_EQ(leer.wert().zeilenzahl(), 0);
  EXPECT_FALSE(leer.wert().tag());
  EXPECT_EQ(campaign::meldung(datei().entfernen(1).fehler()), "Zeile 1 gibt es nicht: die Kampagne ist leer.");
  EXPECT_FALSE(datei().hinzufuegen("Windstag").ok());
  EXPECT_FALSE(fs::exists(pfad()));

  const mode_t vorher = ::umask(027);
  const campaign::Ergebnis<campaign::Aenderung> neu = datei().hinzufuegen("Windstag: Markt");
  ::umask(vorher);
  ASSERT_TRUE(neu.ok()) << campaign::meldung(neu.fehler());
  EXPECT_EQ(neu.wert().zeile, 1);
  EXPECT_TRUE(neu.wert().angelegt);
  EXPECT_EQ(lies(pfad()), "Windstag: Markt\n");
  EXPECT_EQ(fs::status(pfad()).permissions(), fs::perms(0640));
  EXPECT_FALSE(datei().hinzufuegen("Rad: x").wert().angelegt);
}

// A campaign in a folder that does not exist is a mistyped path, not a new campaign:
// reading it and every change are refused, naming the folder, and no folder is made; a
// symbolic link into such a folder the same.
TEST_F(Datei, OrdnerFehlt) {
  const fs::path fehlt = ordner() / "a" / "b";
  fs::create_symlink(fehlt / "ziel.txt", ordner() / "verweis.txt");
  for (const fs::path& pfad : {fehlt / "kampagne.txt", ordner() / "verweis.txt"}) {
    pfadSetzen(pfad);
    const campaign::Ergebnis<campaign::Kampagne> gelesen = datei().laden();
    ASSERT_FALSE(gelesen.ok()) << pfad;
    EXPECT_EQ(gelesen.fehler().art, campaign::Fehlschlag::Art::ordnerFehlt);
    for (const campaign::Ergebnis<campaign::Aenderung>& geaendert :
         {datei().hinzufuegen("Windstag: Markt"), datei().tagSetzen(tag("1. Praios 1040")), datei().entfernen(1)}) {
      ASSERT_FALSE(geaendert.ok()) << pfad;
      EXPECT_EQ(campaign::meldung(geaendert.fehler()),
                fmt::format("Den Ordner \"{}\" gibt es nicht, also auch keine Kampagne \"{}\": ist der Pfad "
                            "vertippt? Eine neue Kampagne entsteht nur in einem Ordner, den es schon gibt; angelegt "
                            "ist nichts.",
                            fehlt.string(), pfad == ordner() / "verweis.txt" ? "ziel.txt" : "kampagne.txt"));
    }
    EXPECT_FALSE(fs::exists(ordner() / "a")) << pfad;
  }
}

// A symbolic link (into a shared folder, say) stays a link; the file it points to changes
// and keeps its mode; nothing is left beside either.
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
  EXPECT_TRUE(uebrige().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner() / "geteilt"), fs::directory_iterator()), 1);
}

// Only a regular file is a campaign: a folder, a pipe (which would block every reader), a
// device (read without end, replaced by a change) or a file past the bound is refused by
// reading and by every change, at once and untouched.
TEST_F(Datei, NurEineGewoehnlicheDatei) {
  const std::string name = fmt::format("\"{}\"", pfad().string());
  struct Fall {
    std::string was;
    std::function<bool()> anlegen;  // false where the machine cannot make it
    std::string grund;
    fs::file_type art;
  };
  const std::vector<Fall> faelle{
      {"Ordner", [this] { return fs::create_directory(pfad()); },
       name + " kann nicht gelesen werden: Ist ein Verzeichnis.", fs::file_type::directory},
      {"Pipe", [this] { return ::mkfifo(pfad().c_str(), 0644) == 0; },
       name + " ist eine benannte Pipe: eine Kampagne ist eine gewöhnliche Textdatei. Die Datei bleibt, wie sie ist.",
       fs::file_type::fifo},
      // /dev/null's numbers; making a device needs root
      {"Gerät", [this] { return ::mknod(pfad().c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; },
       name + " ist ein Gerät: eine Kampagne ist eine gewöhnliche Textdatei. Die Datei bleibt, wie sie ist.",
       fs::file_type::character},
      {"zu groß",
       [this] {
         schreib(pfad(), "");
         fs::resize_file(pfad(), campaign::groessteDatei + 1);  // sparse: no disk taken
         return true;
       },
       name + " ist größer als 64 MiB und damit keine Kampagnendatei. Die Datei bleibt, wie sie ist.",
       fs::file_type::regular},
  };
  for (const Fall& f : faelle) {
    fs::remove_all(pfad());
    if (!f.anlegen()) {
      std::cout << "[ SKIPPED  ] " << f.was << ": " << std::generic_category().message(errno) << "\n";
      continue;
    }
    const auto gelesen = datei().laden();
    ASSERT_FALSE(gelesen.ok()) << f.was;
    EXPECT_EQ(campaign::meldung(gelesen.fehler()), f.grund) << f.was;
    for (const auto& aendern : std::vector<std::function<campaign::Ergebnis<campaign::Aenderung>()>>{
             [this] { return datei().hinzufuegen("Rad: x"); },
             [this] { return datei().tagSetzen(tag("1. Praios 1040")); }, [this] { return datei().entfernen(1); }}) {
      const auto geaendert = aendern();
      ASSERT_FALSE(geaendert.ok()) << f.was;
      EXPECT_EQ(geaendert.fehler(), gelesen.fehler()) << f.was;
      EXPECT_EQ(fs::symlink_status(pfad()).type(), f.art) << f.was;
    }
    EXPECT_TRUE(uebrige().empty() || f.art != fs::file_type::regular) << f.was;
  }
  EXPECT_EQ(fs::file_size(pfad()), campaign::groessteDatei + 1);
}

// A file nobody may write (0444) is refused as editors refuse it, root included, though its
// folder allows writing; so is one of several names, since the others would keep the old
// text. Both stay as they are.
TEST_F(Datei, SchreibgeschuetztUndMehrereNamen) {
  schreib(pfad(), vorlage);
  fs::permissions(pfad(), fs::perms(0444));
  const auto geschuetzt = datei().hinzufuegen("Rad: x");
  ASSERT_FALSE(geschuetzt.ok());
  EXPECT_EQ(geschuetzt.fehler().art, campaign::Fehlschlag::Art::schreibgeschuetzt);
  EXPECT_EQ(campaign::meldung(geschuetzt.fehler()),
            fmt::format("\"{}\" ist schreibgeschützt: niemand hat das Recht, sie zu schreiben. Die Datei ist "
                        "unverändert.",
                        pfad().string()));
  EXPECT_EQ(lies(pfad()), vorlage);
  EXPECT_EQ(fs::status(pfad()).permissions(), fs::perms(0444));

  fs::permissions(pfad(), fs::perms(0644));
  fs::create_hard_link(pfad(), ordner() / "zweiter_name.txt");
  const auto verknuepft = datei().tagSetzen(tag("5. Rondra 1040"));
  ASSERT_FALSE(verknuepft.ok());
  EXPECT_EQ(verknuepft.fehler().art, campaign::Fehlschlag::Art::mehrereNamen);
  EXPECT_TRUE(campaign::meldung(verknuepft.fehler())
                  .starts_with(
                      fmt::format("\"{}\" hat 2 Namen (harte Verknüpfungen): eine Änderung schriebe", pfad().string())))
      << campaign::meldung(verknuepft.fehler());
  EXPECT_EQ(lies(pfad()), vorlage);
  EXPECT_EQ(fs::hard_link_count(pfad()), 2U);
}

// Another user's file: one that user may not write is refused for them; one they may write
// (its group's, in a shared folder) changes, keeps its owner where the writer is root, and
// otherwise says whose it is now. Needs root to play both users.
TEST_F(Datei, FremdeDatei) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs root to make files of other users";
  }
  constexpr uid_t anderer = 65534;  // nobody
  fs::permissions(ordner(), fs::perms::all);
  schreib(pfad(), vorlage);
  ASSERT_EQ(::chown(pfad().c_str(), anderer, anderer), 0);
  ASSERT_TRUE(datei().hinzufuegen("Rad: von root").ok());
  struct stat status {};
  ASSERT_EQ(::stat(pfad().c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, anderer);  // root gives the new file back
  EXPECT_EQ(status.st_gid, anderer);

  // As another user still: the file root's, writable for them, or not.
  const auto alsAnderer = [this](mode_t modus) {
    schreib(pfad(), vorlage);
    EXPECT_EQ(::chown(pfad().c_str(), 0, 0), 0);
    fs::permissions(pfad(), static_cast<fs::perms>(modus));
    std::array<int, 2> rohr{};
    EXPECT_EQ(::pipe(rohr.data()), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
      ::close(rohr[0]);
      if (::setgid(anderer) != 0 || ::setuid(anderer) != 0) {
        ::_exit(2);
      }
      const auto ergebnis = datei().hinzufuegen("Rad: von nobody");
      const std::string antwort =
          ergebnis.ok() ? worte(ergebnis.wert().hinweise) : campaign::meldung(ergebnis.fehler());
      [[maybe_unused]] const ssize_t geschrieben = ::write(rohr[1], antwort.data(), antwort.size());
      ::_exit(ergebnis.ok() ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string antwort;
    std::array<char, 512> puffer{};
    for (ssize_t n = 0; (n = ::read(rohr[0], puffer.data(), puffer.size())) > 0;) {
      antwort.append(puffer.data(), static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, antwort};
  };
  const auto [verweigert, grund] = alsAnderer(0644);
  EXPECT_EQ(verweigert, 1);
  EXPECT_EQ(grund, fmt::format("\"{}\" darf nobody nicht schreiben: Keine Berechtigung. Die Datei ist unverändert.",
                               pfad().string()));
  EXPECT_EQ(lies(pfad()), vorlage);
  const auto [geaendert, hinweis] = alsAnderer(0666);
  EXPECT_EQ(geaendert, 0) << hinweis;
  EXPECT_EQ(hinweis,
            fmt::format("\"{}\" gehört nun nobody (Gruppe nogroup) statt root (Gruppe root).", pfad().string()));
  EXPECT_EQ(lies(pfad()), vorlage + "\r\nRad: von nobody");
  EXPECT_EQ(fs::status(pfad()).permissions(), fs::perms(0666));
}

// A step that fails (a full disk, a failing flush or rename) leaves the old file, removes
// the new one and says why; a failing flush of the folder leaves the change made, and says
// it is not yet safe from a crash of the system. None is reported as what it was not.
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
      {Schritt::gesperrt, ENOLCK,
       dateiname + " kann nicht gesperrt werden: Keine Sperren verfügbar. Die Datei ist unverändert.", false},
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
    const campaign::Ergebnis<campaign::Aenderung> ergebnis =
        datei([&f](Schritt s) { return s == f.schritt ? f.fehler : 0; }).hinzufuegen("Rad: x");
    ASSERT_EQ(ergebnis.ok(), f.geaendert) << f.grund;
    if (f.geaendert) {
      EXPECT_EQ(worte(ergebnis.wert().hinweise), f.grund);
    } else {
      EXPECT_EQ(campaign::meldung(ergebnis.fehler()), f.grund);
      EXPECT_EQ(ergebnis.fehler().fehlernummer, f.fehler);
    }
    EXPECT_EQ(lies(pfad()), f.geaendert ? vorlage + "\r\nRad: x" : vorlage) << f.grund;
    EXPECT_TRUE(uebrige().empty()) << f.grund;
  }
}

// A writer stopped dead at every step in turn (when it has the lock, after each write call,
// before the flush, before and after the rename) leaves exactly the old file or exactly the
// new one: the old before the rename, the new after it. What a dead writer leaves beside
// the file, the next one removes. A change refused, and the first change of a file not
// there yet, the same: the first leaves no file, or an empty one, or the new one.
TEST_F(Datei, AbsturzNachJedemSchritt) {
  std::string gross = vorlage + "\r\n";
  for (int i = 0; i < 5000; ++i) {
    gross += fmt::format("Windstag: Eintrag {}\r\n", i);  // some 130 kB: several write calls
  }
  gross += "Rad: Werwolfnacht";
  struct Fall {
    std::string_view was;
    std::function<campaign::Ergebnis<campaign::Aenderung>(const Kampagnendatei&)> aendern;
    std::optional<std::string> vorher = std::nullopt;  // none: no file
    bool verweigert = false;
  };
  const std::vector<Fall> faelle{
      {"hinzufügen", [](const Kampagnendatei& d) { return d.hinzufuegen("jeden 15.: Sold"); }, gross},
      {"entfernen", [](const Kampagnendatei& d) { return d.entfernen(4); }, gross},
      {"Tag setzen", [](const Kampagnendatei& d) { return d.tagSetzen(tag("4. Rondra 1040")); }, gross},
      {"ersetzen", [](const Kampagnendatei& d) { return d.ersetzen(7, "Erdtag: Markt", "Windstag: Markt"); }, gross},
      {"Tag rücken",
       [](const Kampagnendatei& d) -> campaign::Ergebnis<campaign::Aenderung> {
         auto gerueckt = d.tagVerschieben(-3);
         if (!gerueckt.ok()) {
           return gerueckt.fehler();
         }
         return gerueckt.wert().aenderung;
       },
       gross},
      {"eine unlesbare entfernen", [](const Kampagnendatei& d) { return d.entfernen(6, "jeden 31.: unlesbar"); },
       gross},
      {"Kalenderdatei nennen", [](const Kampagnendatei& d) { return d.kalenderdateiSetzen("spieler.ics"); }, gross},
      {"verweigert", [](const Kampagnendatei& d) { return d.entfernen(2); }, gross, true},
      {"die erste Änderung", [](const Kampagnendatei& d) { return d.hinzufuegen("Rad: x"); }},
  };
  const auto herstellen = [this](const std::optional<std::string>& vorher) {
    if (vorher) {
      schreib(pfad(), *vorher);
    } else {
      fs::remove(pfad());
    }
  };
  const auto jetzt = [this]() -> std::optional<std::string> {
    return fs::exists(pfad()) ? std::optional(lies(pfad())) : std::nullopt;
  };
  constexpr int fertig = 0;
  constexpr int verweigert = 1;
  constexpr int gestoppt = 100;  // + the step stopped at
  for (const Fall& f : faelle) {
    herstellen(f.vorher);
    ASSERT_EQ(f.aendern(datei()).ok(), !f.verweigert) << f.was;
    const std::optional<std::string> neu = jetzt();
    ASSERT_EQ(neu == f.vorher, f.verweigert) << f.was;
    std::vector<Schritt> schritte;
    for (int n = 1;; ++n) {
      herstellen(f.vorher);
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
        ::_exit(ergebnis.ok() ? fertig : verweigert);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(kind, &status, 0), kind);
      ASSERT_TRUE(WIFEXITED(status));
      const int code = WEXITSTATUS(status);
      if (code == fertig || code == verweigert) {
        EXPECT_EQ(code, f.verweigert ? verweigert : fertig) << f.was;
        EXPECT_EQ(jetzt(), neu) << f.was;
        EXPECT_TRUE(uebrige().empty()) << f.was << ": the last writer removed what the dead ones left";
        break;
      }
      ASSERT_GE(code, gestoppt) << f.was << " at step " << n;
      const auto schritt = static_cast<Schritt>(code - gestoppt);
      schritte.push_back(schritt);
      const std::optional<std::string> danach = jetzt();
      if (schritt == Schritt::nachUmbenennen) {
        EXPECT_EQ(danach, neu) << f.was << " stopped at step " << n;
      } else if (f.vorher) {
        EXPECT_EQ(danach, f.vorher) << f.was << " stopped at step " << n;
      } else {
        EXPECT_EQ(danach.value_or(""), "") << f.was << " stopped at step " << n;
      }
      // A dead writer leaves its new file at most; the one before it was removed by it.
      EXPECT_LE(uebrige().size(), 1U) << f.was << " stopped at step " << n;
    }
    if (f.verweigert) {
      EXPECT_EQ(schritte, std::vector<Schritt>{Schritt::gesperrt}) << f.was;
      continue;
    }
    EXPECT_EQ(schritte.front(), Schritt::gesperrt) << f.was;
    EXPECT_GE(std::count(schritte.begin(), schritte.end(), Schritt::geschrieben), f.vorher ? 2 : 1) << f.was;
    EXPECT_EQ(std::vector<Schritt>(schritte.end() - 3, schritte.end()),
              (std::vector<Schritt>{Schritt::vorFsync, Schritt::vorUmbenennen, Schritt::nachUmbenennen}))
        << f.was;
  }
}

// The new files of dead writers, and only they, go with the next change, made or refused;
// a lock file is never left.
TEST_F(Datei, UeberbleibselGehen) {
  schreib(pfad(), vorlage);
  const std::vector<std::string> tot{".kampagne.txt.Ab12Cd", ".kampagne.txt.zzzzzz"};
  const std::vector<std::string> fremd{".kampagne.txt.swp", ".kampagne.txt.Ab12Cde", "kampagne.txt.Ab12Cd",
                                       ".andere.txt.Ab12Cd", "kampagne.txt.lock"};
  for (const std::string& name : tot) {
    schreib(ordner() / name, vorlage);
  }
  for (const std::string& name : fremd) {
    schreib(ordner() / name, "x");
  }
  fs::create_directory(ordner() / ".kampagne.txt.Ordner");
  EXPECT_FALSE(datei().entfernen(2).ok());  // refused, and still tidied
  std::vector<std::string> bleiben = uebrige();
  std::ranges::sort(bleiben);
  std::vector<std::string> erwartet = fremd;
  std::ranges::sort(erwartet);
  EXPECT_EQ(bleiben, erwartet);
  EXPECT_TRUE(fs::is_directory(ordner() / ".kampagne.txt.Ordner"));
  for (const std::string& name : fremd) {
    fs::remove(ordner() / name);
  }
  ASSERT_TRUE(datei().hinzufuegen("Rad: x").ok());
  EXPECT_TRUE(uebrige().empty());
}

// A writer that waited for the lock while the one before it renamed its new file over the
// old finds the path naming another file: it locks that one and changes it, so that both
// changes are in.
TEST_F(Datei, UmbenanntWaehrendDesWartens) {
  schreib(pfad(), vorlage);
  std::array<int, 2> halt{};
  std::array<int, 2> weiter{};
  ASSERT_EQ(::pipe(halt.data()), 0);
  ASSERT_EQ(::pipe(weiter.data()), 0);
  const pid_t erster = ::fork();
  ASSERT_GE(erster, 0);
  if (erster == 0) {
    // Holds the lock before its rename until the parent says so.
    const auto ergebnis = datei([&](Schritt s) {
                            if (s == Schritt::vorUmbenennen) {
                              char c = 0;
                              [[maybe_unused]] const ssize_t geschrieben = ::write(halt[1], "x", 1);
                              [[maybe_unused]] const ssize_t gelesen = ::read(weiter[0], &c, 1);
                            }
                            return 0;
                          }).hinzufuegen("Rad: erster");
    ::_exit(ergebnis.ok() ? 0 : 1);
  }
  char c = 0;
  ASSERT_EQ(::read(halt[0], &c, 1), 1);
  const pid_t zweiter = ::fork();
  ASSERT_GE(zweiter, 0);
  if (zweiter == 0) {
    int mal = 0;
    const auto ergebnis = datei([&mal](Schritt s) {
                            mal += s == Schritt::gesperrt ? 1 : 0;
                            return 0;
                          }).hinzufuegen("Rad: zweiter");
    ::_exit(ergebnis.ok() ? mal : 100);
  }
  // Once the second writer has the old file open, it locks the old file first, whenever
  // the first renames its new one over it.
  const fs::path alt = fs::canonical(pfad());
  const auto offen = [&] {
    std::error_code fehler;
    for (fs::directory_iterator fd(fmt::format("/proc/{}/fd", zweiter), fehler), ende; !fehler && fd != ende;
         fd.increment(fehler)) {
      std::error_code lesen;
      if (fs::read_symlink(fd->path(), lesen) == alt) {
        return true;
      }
    }
    return false;
  };
  for (int i = 0; i < 1000 && !offen(); ++i) {
    ::usleep(10'000);
  }
  ASSERT_TRUE(offen());
  ASSERT_EQ(::write(weiter[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(erster, &status, 0), erster);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(::waitpid(zweiter, &status, 0), zweiter);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << "the second writer locked twice: the old file, then the renamed one";
  EXPECT_EQ(lies(pfad()), vorlage + "\r\nRad: erster\r\nRad: zweiter");
  EXPECT_TRUE(uebrige().empty());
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
