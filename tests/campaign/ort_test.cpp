#include "campaign/ort.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using campaign::Herkunft;
using campaign::Kampagnenwahl;

// The file given wins, then ZORVEK_KAMPAGNE, then the file chosen last, then an absolute
// XDG_DATA_HOME, then the home folder's; empty variables and paths count as unset. Each
// choice says where it came from.
TEST(Ort, ReihenfolgeDerQuellen) {
  struct Fall {
    std::optional<fs::path> angegeben;
    std::map<std::string, std::string> umgebung;
    Kampagnenwahl erwartet;
    std::optional<fs::path> gemerkt = std::nullopt;
  };
  const std::map<std::string, std::string> alle{
      {"ZORVEK_KAMPAGNE", "/k/gareth.txt"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/home/alrik"}};
  const Kampagnenwahl ueblich{"/x/zorvek/kampagne.txt", Herkunft::ueblich};
  const std::vector<Fall> faelle{
      {"eigene.txt", alle, {"eigene.txt", Herkunft::angegeben}},
      {std::nullopt, alle, {"/k/gareth.txt", Herkunft::variable}},
      {fs::path(), alle, {"/k/gareth.txt", Herkunft::variable}},
      {std::nullopt, {{"ZORVEK_KAMPAGNE", ""}, {"XDG_DATA_HOME", "/x"}}, ueblich},
      {std::nullopt,
       {{"XDG_DATA_HOME", "x"}, {"HOME", "/home/alrik"}},
       {"/home/alrik/.local/share/zorvek/kampagne.txt", Herkunft::ueblich}},
      {std::nullopt,
       {{"XDG_DATA_HOME", ""}, {"HOME", "/home/alrik"}},
       {"/home/alrik/.local/share/zorvek/kampagne.txt", Herkunft::ueblich}},
      {"eigene.txt", alle, {"eigene.txt", Herkunft::angegeben}, "/g/gemerkt.txt"},
      {std::nullopt, alle, {"/k/gareth.txt", Herkunft::variable}, "/g/gemerkt.txt"},
      {std::nullopt,
       {{"ZORVEK_KAMPAGNE", ""}, {"XDG_DATA_HOME", "/x"}},
       {"/g/gemerkt.txt", Herkunft::gemerkt},
       "/g/gemerkt.txt"},
      {std::nullopt, {{"XDG_DATA_HOME", "/x"}}, ueblich, fs::path()},
  };
  for (const Fall& f : faelle) {
    const auto variable = [&f](const char* name) -> const char* {
      const auto it = f.umgebung.find(name);
      return it == f.umgebung.end() ? nullptr : it->second.c_str();
    };
    const Kampagnenwahl wahl = campaign::kampagnenpfad(f.angegeben, variable, f.gemerkt);
    EXPECT_EQ(wahl.pfad, f.erwartet.pfad);
    EXPECT_EQ(wahl.herkunft, f.erwartet.herkunft) << f.erwartet.pfad;
  }
  // The settings' folder follows the same rules.
  const auto nur = [](const char* wert) {
    return [wert](const char* name) -> const char* {
      return std::string_view(name) == "XDG_CONFIG_HOME" ? wert : (std::string_view(name) == "HOME" ? "/h" : nullptr);
    };
  };
  EXPECT_EQ(campaign::ordnerXdg("XDG_CONFIG_HOME", ".config", nur("/c")), "/c/zorvek");
  EXPECT_EQ(campaign::ordnerXdg("XDG_CONFIG_HOME", ".config", nur("c")), "/h/.config/zorvek");
  EXPECT_EQ(campaign::ordnerXdg("XDG_CONFIG_HOME", ".config", nur("")), "/h/.config/zorvek");
  EXPECT_EQ(campaign::wahldatei(nur("/c")), "/c/zorvek/kampagne");
  EXPECT_EQ(campaign::wahldatei(nur(nullptr)), "/h/.config/zorvek/kampagne");
  // Without HOME the user's entry in the password database names the home folder.
  const fs::path ohneHome =
      campaign::kampagnenpfad(std::nullopt, [](const char*) -> const char* { return nullptr; }).pfad;
  EXPECT_TRUE(ohneHome.is_absolute());
  EXPECT_EQ(ohneHome.filename(), "kampagne.txt");
}

std::string lies(const fs::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// A folder of its own as HOME and XDG_CONFIG_HOME, and a campaign variable to set.
class Wahl : public testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "ort_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(muster.data()), nullptr);
    ordner_ = muster;
    home_ = (ordner_ / "home").string();
    konfiguration_ = (ordner_ / "konfiguration").string();
    fs::create_directory(home_);
  }
  void TearDown() override {
    fs::permissions(ordner_, fs::perms::owner_all);
    fs::remove_all(ordner_);
  }

  [[nodiscard]] const fs::path& ordner() const { return ordner_; }
  [[nodiscard]] fs::path gedaechtnis() const { return fs::path(konfiguration_) / "zorvek" / "kampagne"; }
  void variableSetzen(std::string wert) { variable_ = std::move(wert); }

  [[nodiscard]] campaign::Umgebungsvariable umgebung() const {
    return [this](const char* name) -> const char* {
      const std::string_view n(name);
      if (n == "HOME") {
        return home_.c_str();
      }
      if (n == "XDG_CONFIG_HOME") {
        return konfiguration_.c_str();
      }
      if (n == "ZORVEK_KAMPAGNE" && variable_) {
        return variable_->c_str();
      }
      return nullptr;
    };
  }

 private:
  fs::path ordner_;
  std::string home_;
  std::string konfiguration_;
  std::optional<std::string> variable_;
};

// The file chosen is remembered as one line, its absolute path, in a file replaced whole
// (a new inode, nothing left beside it); read back it is the choice, until the command
// line or the variable chooses another for a run.
TEST_F(Wahl, GemerktUndWiedergefunden) {
  const auto gefunden = [this](const std::optional<fs::path>& angegeben = std::nullopt) {
    const campaign::Ergebnis<Kampagnenwahl> wahl = campaign::kampagneFinden(angegeben, umgebung());
    EXPECT_TRUE(wahl.ok()) << (wahl.ok() ? "" : campaign::meldung(wahl.fehler()));
    return wahl.ok() ? wahl.wert() : Kampagnenwahl{};
  };
  const Kampagnenwahl ueblich{fs::path(ordner() / "home" / ".local" / "share" / "zorvek" / "kampagne.txt"),
                              Herkunft::ueblich};
  EXPECT_EQ(gefunden(), ueblich) << "nothing remembered yet";
  EXPECT_FALSE(fs::exists(gedaechtnis().parent_path())) << "reading makes nothing";

  const fs::path thorwal = ordner() / "thorwal.txt";  // not there yet: it comes with the first change
  const campaign::Ergebnis<fs::path> gemerkt = campaign::kampagneMerken(thorwal, umgebung());
  ASSERT_TRUE(gemerkt.ok()) << campaign::meldung(gemerkt.fehler());
  EXPECT_EQ(gemerkt.wert(), thorwal);
  EXPECT_EQ(lies(gedaechtnis()), thorwal.string() + "\n");
  EXPECT_EQ(gefunden(), (Kampagnenwahl{thorwal, Herkunft::gemerkt}));
  EXPECT_EQ(gefunden("eigene.txt"), (Kampagnenwahl{"eigene.txt", Herkunft::angegeben}));
  variableSetzen("/k/gareth.txt");
  EXPECT_EQ(gefunden(), (Kampagnenwahl{"/k/gareth.txt", Herkunft::variable}));
  variableSetzen("");
  EXPECT_EQ(gefunden(), (Kampagnenwahl{thorwal, Herkunft::gemerkt}));

  // A relative path is remembered from the working folder; another choice replaces the file.
  struct stat vorher {};
  ASSERT_EQ(::stat(gedaechtnis().c_str(), &vorher), 0);
  const fs::path arbeit = fs::current_path();
  fs::current_path(ordner());
  const campaign::Ergebnis<fs::path> relativ = campaign::kampagneMerken("gareth.txt", umgebung());
  fs::current_path(arbeit);
  ASSERT_TRUE(relativ.ok());
  EXPECT_EQ(gefunden(), (Kampagnenwahl{ordner() / "gareth.txt", Herkunft::gemerkt}));
  struct stat nachher {};
  ASSERT_EQ(::stat(gedaechtnis().c_str(), &nachher), 0);
  EXPECT_NE(nachher.st_ino, vorher.st_ino) << "written into a new file renamed over the old";
  std::vector<std::string> daneben;
  for (const auto& eintrag : fs::directory_iterator(gedaechtnis().parent_path())) {
    daneben.push_back(eintrag.path().filename().string());
  }
  EXPECT_EQ(daneben, std::vector<std::string>{"kampagne"});

  // Written by hand: a line end or none, a relative path from the memory's folder, nothing.
  for (const auto& [text, erwartet] : std::vector<std::pair<std::string, Kampagnenwahl>>{
           {"/a/b.txt", {"/a/b.txt", Herkunft::gemerkt}},
           {"/a/b.txt\nzweite Zeile\n", {"/a/b.txt", Herkunft::gemerkt}},
           {"b.txt\n", {gedaechtnis().parent_path() / "b.txt", Herkunft::gemerkt}},
           {"", ueblich},
           {"\n", ueblich},
       }) {
    std::ofstream(gedaechtnis(), std::ios::binary | std::ios::trunc) << text;
    EXPECT_EQ(gefunden(), erwartet) << text;
  }
}

// What cannot be chosen is refused and nothing remembered: a folder that does not exist
// (a mistyped path), a folder itself, a path with a line break, which one line cannot
// hold. A memory that cannot be read is a fault, not a silent fall back to the usual
// campaign, but only where it is needed.
TEST_F(Wahl, WasNichtGewaehltWird) {
  ASSERT_TRUE(campaign::kampagneMerken(ordner() / "alt.txt", umgebung()).ok());
  const std::string alt = lies(gedaechtnis());
  struct Fall {
    fs::path pfad;
    campaign::Fehlschlag::Art art;
  };
  for (const Fall& f : std::vector<Fall>{
           {ordner() / "gibt-es-nicht" / "k.txt", campaign::Fehlschlag::Art::ordnerFehlt},
           {ordner(), campaign::Fehlschlag::Art::nichtLesbar},
           {ordner() / "zwei\nZeilen.txt", campaign::Fehlschlag::Art::pfadMehrzeilig},
       }) {
    const campaign::Ergebnis<fs::path> gemerkt = campaign::kampagneMerken(f.pfad, umgebung());
    ASSERT_FALSE(gemerkt.ok()) << f.pfad;
    EXPECT_EQ(gemerkt.fehler().art, f.art) << f.pfad;
    EXPECT_EQ(lies(gedaechtnis()), alt) << f.pfad;
  }
  EXPECT_FALSE(fs::exists(ordner() / "gibt-es-nicht"));
  EXPECT_EQ(campaign::meldung(campaign::kampagneMerken(ordner() / "gibt-es-nicht" / "k.txt", umgebung()).fehler()),
            "Den Ordner \"" + (ordner() / "gibt-es-nicht").string() +
                "\" gibt es nicht, also auch keine Kampagne \"k.txt\": ist der Pfad vertippt? Eine neue Kampagne "
                "entsteht nur in einem Ordner, den es schon gibt; angelegt ist nichts.");

  if (::geteuid() != 0) {  // root reads what it may not
    fs::permissions(gedaechtnis(), fs::perms::none);
    const campaign::Ergebnis<Kampagnenwahl> wahl = campaign::kampagneFinden(std::nullopt, umgebung());
    ASSERT_FALSE(wahl.ok());
    EXPECT_EQ(wahl.fehler().art, campaign::Fehlschlag::Art::nichtLesbar);
    EXPECT_EQ(wahl.fehler().pfad, gedaechtnis());
    EXPECT_TRUE(campaign::kampagneFinden("eigene.txt", umgebung()).ok());
    variableSetzen("/k/gareth.txt");
    EXPECT_TRUE(campaign::kampagneFinden(std::nullopt, umgebung()).ok());
  }
}

}  // namespace
