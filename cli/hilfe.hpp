#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/befehle.hpp"

namespace avdatum {

// avdatum's help, in German and within 80 columns: for avdatum itself its forms, the days
// it reads, its commands, its options, the codes of --format and the exit status; for a
// command its form, its text and the options that apply to it.
class Hilfeformat final : public CLI::FormatterBase {
 public:
  explicit Hilfeformat(const befehle::Befehlstext& haupt) : haupt_(haupt) {}

  // The text of one more command.
  void dazu(const befehle::Befehlstext& befehl) { befehle_.push_back(&befehl); }

  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override;

  // The text of a command.
  [[nodiscard]] const befehle::Befehlstext& textVon(const CLI::App& befehl) const;

 private:
  const befehle::Befehlstext& haupt_;
  std::vector<const befehle::Befehlstext*> befehle_;
};

// The group of the options that apply to days alone, listed by the commands that write days.
inline constexpr std::string_view tagesoptionen = "Tage";

// An option as the help names it: "-h, --help", "--format FORMAT".
std::string optionsname(const CLI::Option& option);

}  // namespace avdatum
