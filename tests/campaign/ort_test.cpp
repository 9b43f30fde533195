#include "campaign/ort.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The file given wins, then ZORVEK_KAMPAGNE, then the file chosen last, then an absolute
// XDG_DATA_HOME, then the home folder's; empty variables and paths count as unset.
TEST(Ort, ReihenfolgeDerQuellen) {
  struct Fall {
    std::optional<fs::path> angegeben;
    std::map<std::string, std::string> umgebung;
    fs::path erwartet;
    std::optional<fs::path> gemerkt = std::nullopt;
  };
  const std::map<std::string, std::string> alle{
      {"ZORVEK_KAMPAGNE", "/k/gareth.txt"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/home/alrik"}};
  const std::vector<Fall> faelle{
      {"eigene.txt", alle, "eigene.txt"},
      {std::nullopt, alle, "/k/gareth.txt"},
      {fs::path(), alle, "/k/gareth.txt"},
      {std::nullopt, {{"ZORVEK_KAMPAGNE", ""}, {"XDG_DATA_HOME", "/x"}}, "/x/zorvek/kampagne.txt"},
      {std::nullopt, {{"XDG_DATA_HOME", "x"}, {"HOME", "/home/alrik"}}, "/home/alrik/.local/share/zorvek/kampagne.txt"},
      {std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/alrik"}}, "/home/alrik/.local/share/zorvek/kampagne.txt"},
      {"eigene.txt", alle, "eigene.txt", "/g/gemerkt.txt"},
      {std::nullopt, alle, "/k/gareth.txt", "/g/gemerkt.txt"},
      {std::nullopt, {{"ZORVEK_KAMPAGNE", ""}, {"XDG_DATA_HOME", "/x"}}, "/g/gemerkt.txt", "/g/gemerkt.txt"},
      {std::nullopt, {{"XDG_DATA_HOME", "/x"}}, "/x/zorvek/kampagne.txt", fs::path()},
  };
  for (const Fall& f : faelle) {
    const auto variable = [&f](const char* name) -> const char* {
      const auto it = f.umgebung.find(name);
      return it == f.umgebung.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(campaign::kampagnenpfad(f.angegeben, variable, f.gemerkt), f.erwartet) << f.erwartet;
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
  // Without HOME the user's entry in the password database names the home folder.
  const fs::path ohneHome = campaign::kampagnenpfad(std::nullopt, [](const char*) -> const char* { return nullptr; });
  EXPECT_TRUE(ohneHome.is_absolute());
  EXPECT_EQ(ohneHome.filename(), "kampagne.txt");
}

}  // namespace
