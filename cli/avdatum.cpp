// avdatum: the Aventurian calendar on the command line. This file holds the command line:
// the commands, their options and which exclude which. Each command is a file of its own
// (befehl_*.cpp); a new one is a file, a declaration in befehle.hpp and a few lines here.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <array>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/zaehlung.hpp"
#include "campaign/ort.hpp"
#include "cli/befehle.hpp"
#include "cli/fehler.hpp"
#include "cli/format.hpp"
#include "cli/hilfe.hpp"
#include "cli/lauf.hpp"
#include "cli/terminal.hpp"
#include "grammar/umgebung.hpp"
#include "grammar/worte.hpp"
#include "platform/konvertierung.hpp"
#include "platform/text.hpp"
#include "platform/zahl.hpp"
#include "zorvek/version.hpp"

namespace {

using avdatum::Fehler;

// The words --zählung takes, for help and messages.
constexpr std::string_view zaehlungswoerter = "hal, horas oder jl";
// What -n takes, for nächste and ereignisse alike.
constexpr std::string_view ganzeZahlAbEins = "eine ganze Zahl ab 1, etwa -n 3";
using avdatum::Fehlerart;
namespace befehle = avdatum::befehle;

// An option that takes a value: the value given, and what its messages say it expects.
struct Wertoption {
  std::string wert;
  CLI::Option* option = nullptr;
  std::string_view erwartet;

  [[nodiscard]] bool gegeben() const { return option->count() > 0; }
};

// The command line: CLI11's commands and options, and what they read.
class Befehlszeile {
 public:
  Befehlszeile();

  // Reads the arguments; CLI11's errors as they are (help and version among them).
  void lesen(int argc, char** argv) { app_.parse(argc, argv); }
  [[nodiscard]] std::string hilfe() const { return app_.help(); }
  [[nodiscard]] bool json() const { return json_->count() > 0; }
  // What a fault of the command line is written with: JSON where it was asked for.
  [[nodiscard]] avdatum::Wahl fuerFehler() const {
    avdatum::Wahl wahl;
    wahl.json = json();
    return wahl;
  }

  // The option a parse error of CLI11 is about, found in the arguments.
  [[nodiscard]] Fehler lesefehler(std::span<char* const> argumente) const;

  // After reading: the first fault of the command line, if any; else the values are set.
  std::optional<Fehler> auswerten();

  // The chosen command, with what the command line set in the run.
  void ausfuehren(avdatum::Lauf& lauf, const avdatum::Terminal& terminal) const;

 private:
  CLI::App* befehl(const befehle::Befehlstext& text);
  [[nodiscard]] const CLI::App* gewaehlt() const;
  [[nodiscard]] const CLI::Option* findeOption(const std::string& name) const;
  [[nodiscard]] std::optional<Fehler> fremdesWort() const;
  [[nodiscard]] std::optional<Fehler> zaehlungFehlt(bool format) const;
  [[nodiscard]] std::vector<befehle::Befehlsname> befehlsnamen() const;
  [[nodiscard]] std::array<const Wertoption*, 9> wertoptionen() const {
    return {&format_, &zaehlung_, &farbe_, &kampagne_, &anzahl_, &agendatage_, &war_, &datei_, &kalenderdatei_};
  }
  // The option, added to a command, and what it expects.
  static void hinzufuegen(CLI::App& befehl, Wertoption& wert, const std::string& name, const std::string& text,
                          const std::string& typ, std::string_view erwartet);

  CLI::App app_{"", "avdatum"};
  std::shared_ptr<avdatum::Hilfeformat> hilfeformat_ = std::make_shared<avdatum::Hilfeformat>(befehle::tagText);
  befehle::Worte worte_;
  CLI::Option* json_ = nullptr;
  bool jsonGegeben_ = false;
  Wertoption format_;
  Wertoption zaehlung_;
  Wertoption farbe_;
  Wertoption kampagne_;
  Wertoption anzahl_;
  Wertoption agendatage_;
  Wertoption war_;
  Wertoption datei_;
  Wertoption kalenderdatei_;
  bool keineKalenderdatei_ = false;
  bool html_ = false;
  bool alleTage_ = false;
  bool ohneEreignisse_ = false;
  bool ohneFeiertage_ = false;
  bool ohneMada_ = false;
  bool spieler_ = false;
  bool mitGeheimen_ = false;
  CLI::App* monat_ = nullptr;
  CLI::App* jahr_ = nullptr;
  CLI::App* naechste_ = nullptr;
  CLI::App* spanne_ = nullptr;
  CLI::App* ereignisse_ = nullptr;
  CLI::App* ereignis_ = nullptr;
  CLI::App* kampagnenbefehl_ = nullptr;
  CLI::App* weiter_ = nullptr;
  CLI::App* ics_ = nullptr;

  // The values read, once auswerten found no fault.
  std::optional<avdatum::Tagesformat> tagesformat_;
  avdatum::Farbwahl farbwahl_ = avdatum::Farbwahl::automatisch;
  std::optional<calendar::Zaehlung> zaehlungWahl_;
  int tage_ = 1;
  int agendaTage_ = 7;
};

void Befehlszeile::hinzufuegen(CLI::App& befehl, Wertoption& wert, const std::string& name, const std::string& text,
                               const std::string& typ, std::string_view erwartet) {
  // Given twice, the option is refused by auswerten, not by CLI11.
  wert.option = befehl.add_option(name, wert.wert, text)->type_name(typ);
  wert.option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  wert.erwartet = erwartet;
}

Befehlszeile::Befehlszeile() {
  app_.formatter(hilfeformat_);
  // Unknown options are collected and named in German, not thrown in CLI11's English; the
  // options of avdatum itself may also follow a command's words.
  app_.allow_extras();
  app_.fallthrough();
  app_.require_subcommand(0, 1);

  // No option is named by a digit: CLI11 takes "-5" and "-400" for words (shifts of a day)
  // only while there is no option -5 or -4.
  json_ = app_.add_flag("--json", jsonGegeben_, "je Antwort ein JSON-Objekt in einer Zeile");
  hinzufuegen(app_, format_, "--format", "jeden Tag in einer Zeile nach FORMAT schreiben", "FORMAT",
              "ein Format wie '%d. %B %Y' (avdatum --help nennt die Platzhalter)");
  format_.option->group(std::string(avdatum::tagesoptionen));
  hinzufuegen(app_, zaehlung_, "--zählung,--zaehlung", "das Jahr auch in der Zählung hal, horas oder jl\nschreiben",
              "ZÄHLUNG", zaehlungswoerter);
  zaehlung_.option->group(std::string(avdatum::tagesoptionen));
  hinzufuegen(app_, farbe_, "--color", "heute hervorheben: auto (am Terminal, ohne\nNO_COLOR), always oder never",
              "WANN", avdatum::farbwoerter);
  hinzufuegen(app_, kampagne_, "--kampagne",
              "die Kampagne aus DATEI (sonst\n$ZORVEK_KAMPAGNE, sonst die zuletzt gewählte\n(kampagne --datei), "
              "sonst ~/.local/share/\nzorvek/kampagne.txt)",
              "DATEI", "der Pfad der Kampagnendatei");
  app_.add_flag("--spieler", spieler_, "alles, wie die Spieler es sehen: ohne\ndie geheimen Einträge");
  app_.add_flag("--mit-geheimen", mitGeheimen_,
                "die geheimen Einträge auch in ics und\njahr --html, die sonst an die Spieler\ngehen");
  app_.set_help_flag("-h,--help", "diese Hilfe zeigen");
  app_.set_version_flag("--version", fmt::format("avdatum {}", zorvek::version), "die Version zeigen");
  app_.add_option("worte", worte_);

  // NOLINTBEGIN(cppcoreguidelines-prefer-member-initializer): commands take on the settings above
  monat_ = befehl(befehle::monatText);
  jahr_ = befehl(befehle::jahrText);
  jahr_->add_flag("--html", html_, "eine druckbare HTML-Seite schreiben (A4 quer)");
  naechste_ = befehl(befehle::naechsteText)->alias("naechste");
  hinzufuegen(*naechste_, anzahl_, "-n", "so viele Tage suchen (ohne Angabe: 1)", "N", ganzeZahlAbEins);
  spanne_ = befehl(befehle::spanneText);
  ereignisse_ = befehl(befehle::ereignisseText);
  hinzufuegen(*ereignisse_, agendatage_, "-n", "so viele Tage zeigen (ohne Angabe: 7)", "TAGE", ganzeZahlAbEins);
  ereignis_ = befehl(befehle::ereignisText);
  hinzufuegen(*ereignis_, war_, "--war", "die Zeile, wie ereignis liste sie zeigte: ändern\nund weg ändern nur sie",
              "ZEILE", "die Zeile, wie avdatum ereignis liste sie zeigte");
  kampagnenbefehl_ = befehl(befehle::kampagneText);
  hinzufuegen(*kampagnenbefehl_, datei_, "--datei",
              "DATEI zur Kampagne wählen und merken, für\navdatum wie für das Fenster", "DATEI",
              "der Pfad der Kampagnendatei");
  weiter_ = befehl(befehle::weiterText);
  weiter_->add_flag("--alle", alleTage_, "jeden Tag aufführen, auch über mehr als\n28 Tage");
  ics_ = befehl(befehle::icsText);
  ics_->add_flag("--ohne-ereignisse", ohneEreignisse_, "ohne die Ereignisse der Kampagne");
  ics_->add_flag("--ohne-feiertage", ohneFeiertage_, "ohne die Feiertage");
  ics_->add_flag("--ohne-mada", ohneMada_, "ohne die Madaphasen");
  hinzufuegen(*ics_, kalenderdatei_, "--kalenderdatei",
              "die Kalenderdatei der Spieler, die jede Änderung\nder Kampagne neu schreibt", "PFAD",
              "der Pfad der Kalenderdatei, etwa spieler.ics");
  ics_->add_flag("--keine", keineKalenderdatei_, "keine Kalenderdatei der Spieler mehr schreiben");
  // NOLINTEND(cppcoreguidelines-prefer-member-initializer)
}

CLI::App* Befehlszeile::befehl(const befehle::Befehlstext& text) {
  hilfeformat_->dazu(text);
  CLI::App* befehl = app_.add_subcommand(std::string(text.name), std::string(text.kurz))->ignore_case();
  befehl->add_option("worte", worte_);
  return befehl;
}

void Befehlszeile::ausfuehren(avdatum::Lauf& lauf, const avdatum::Terminal& terminal) const {
  avdatum::Wahl wahl;
  wahl.json = json();
  wahl.fragen = terminal.fragbar;
  wahl.format = tagesformat_;
  wahl.zaehlung = zaehlungWahl_;
  wahl.sicht = spieler_ ? campaign::Sicht::spieler : campaign::Sicht::alles;
  wahl.weitergabe = mitGeheimen_ && !spieler_ ? campaign::Sicht::alles : campaign::Sicht::spieler;
  wahl.blatt = {.format = lauf.umgebung().format,
                .heute = avdatum::farbig(farbwahl_, terminal)
                             ? std::optional(calendar::tagesnummer(lauf.umgebung().heute))
                             : std::nullopt,
                .kampagnentag = std::nullopt,
                .breite = terminal.breite,
                .zaehlung = zaehlungWahl_};
  lauf.waehlen(std::move(wahl));
  // A file chosen is remembered first, so that this run takes it as every later one will.
  std::optional<std::filesystem::path> gemerkt;
  if (datei_.gegeben()) {
    campaign::Ergebnis<std::filesystem::path> gewaehlt = campaign::kampagneMerken(datei_.wert);
    if (!gewaehlt.ok()) {
      lauf.scheitere(gewaehlt.fehler());
      return;
    }
    gemerkt = std::move(gewaehlt.wert());
  }
  lauf.kampagneLesen(campaign::kampagneFinden(kampagne_.gegeben() ? std::optional<std::filesystem::path>(kampagne_.wert)
                                                                  : std::nullopt));
  if (gemerkt) {
    lauf.gemerkt(*gemerkt);
  }
  if (monat_->parsed()) {
    befehle::monat(lauf, worte_);
  } else if (jahr_->parsed()) {
    befehle::jahr(lauf, worte_, html_);
  } else if (naechste_->parsed()) {
    befehle::naechste(lauf, worte_, tage_);
  } else if (spanne_->parsed()) {
    befehle::spanne(lauf, worte_);
  } else if (ereignisse_->parsed()) {
    befehle::ereignisse(lauf, worte_, agendaTage_);
  } else if (ereignis_->parsed()) {
    befehle::ereignis(lauf, worte_, war_.gegeben() ? std::optional(war_.wert) : std::nullopt);
  } else if (kampagnenbefehl_->parsed()) {
    befehle::kampagne(lauf, worte_);
  } else if (weiter_->parsed()) {
    befehle::weiter(lauf, worte_, alleTage_);
  } else if (ics_->parsed() && (kalenderdatei_.gegeben() || keineKalenderdatei_)) {
    befehle::kalenderdatei(lauf, keineKalenderdatei_ ? std::nullopt : std::optional(kalenderdatei_.wert));
  } else if (ics_->parsed()) {
    befehle::ics(lauf, worte_,
                 {.ereignisse = !ohneEreignisse_,
                  .feiertage = !ohneFeiertage_,
                  .mada = !ohneMada_,
                  .zaehlung = zaehlungWahl_,
                  .sicht = mitGeheimen_ && !spieler_ ? campaign::Sicht::alles : campaign::Sicht::spieler});
  } else {
    befehle::tag(lauf, worte_, befehlsnamen());
  }
}

std::optional<Fehler> Befehlszeile::auswerten() {
  if (auto fremd = fremdesWort()) {
    return fremd;
  }
  for (const Wertoption* wert : wertoptionen()) {
    if (wert->option->count() > 1) {
      return Fehler(Fehlerart::doppelt, wert->option->get_name());
    }
  }
  const auto falsch = [](const Wertoption& wert) {
    Fehler fehler(Fehlerart::wertFalsch, wert.option->get_name(), wert.wert);
    fehler.erwartet = wert.erwartet;
    return fehler;
  };
  // An empty path names no file: the default campaign would be used, and changed, unasked.
  for (const Wertoption* pfad : {&kampagne_, &datei_}) {
    if (pfad->gegeben() && pfad->wert.empty()) {
      return falsch(*pfad);
    }
  }
  // The file for this run, and the file chosen for every run: one of them.
  if (kampagne_.gegeben() && datei_.gegeben()) {
    return Fehler(Fehlerart::schliessenAus, "--datei", "--kampagne");
  }
  if (farbe_.gegeben()) {
    const auto wahl = avdatum::farbwahlLesen(farbe_.wert);
    if (!wahl) {
      return falsch(farbe_);
    }
    farbwahl_ = *wahl;
  }
  if (zaehlung_.gegeben()) {
    const auto* const gewaehlt =
        std::ranges::find(calendar::zaehlweisen, zaehlung_.wert, &calendar::Zaehlweise::schluessel);
    if (gewaehlt == calendar::zaehlweisen.end()) {
      return falsch(zaehlung_);
    }
    zaehlungWahl_ = gewaehlt->art;
  }
  // A whole number from 1 for -n, or none.
  const auto abEins = [](const Wertoption& wert) -> std::optional<int> {
    try {
      const int zahl = platform::textZuInt(wert.wert);
      return zahl >= 1 ? std::optional(zahl) : std::nullopt;
    } catch (const platform::EConvertError&) {
      return std::nullopt;
    }
  };
  for (auto [wert, ziel] : {std::pair{&anzahl_, &tage_}, std::pair{&agendatage_, &agendaTage_}}) {
    if (wert->gegeben()) {
      const std::optional<int> zahl = abEins(*wert);
      if (!zahl) {
        return falsch(*wert);
      }
      *ziel = *zahl;
    }
  }
  const bool format = format_.gegeben();
  if (format) {
    avdatum::Tagesformat::Gelesen gelesen = avdatum::Tagesformat::lesen(format_.wert);
    if (!gelesen.format) {
      Fehler fehler(Fehlerart::formatcode, gelesen.keinCode);
      for (const avdatum::Platzhalter& p : avdatum::platzhalter) {
        fehler.namen.push_back(std::string{'%', p.code});
      }
      return fehler;
    }
    tagesformat_ = std::move(gelesen.format);
  }
  if (json() && (html_ || format)) {
    return Fehler(Fehlerart::schliessenAus, html_ ? "--html" : "--format", "--json");
  }
  if (kalenderdatei_.gegeben() || keineKalenderdatei_) {
    const std::string_view option = kalenderdatei_.gegeben() ? "--kalenderdatei" : "--keine";
    if (kalenderdatei_.gegeben() && keineKalenderdatei_) {
      return Fehler(Fehlerart::schliessenAus, "--kalenderdatei", "--keine");
    }
    if (kalenderdatei_.gegeben() && kalenderdatei_.wert.empty()) {
      return falsch(kalenderdatei_);
    }
    for (const auto& [gegeben, name] :
         {std::pair{ohneEreignisse_, "--ohne-ereignisse"}, std::pair{ohneFeiertage_, "--ohne-feiertage"},
          std::pair{ohneMada_, "--ohne-mada"}}) {
      if (gegeben) {
        return Fehler(Fehlerart::schliessenAus, std::string(option), name);
      }
    }
    if (!worte_.empty()) {
      return Fehler(Fehlerart::ueberzaehlig, befehle::verbunden(worte_), "ics --kalenderdatei PFAD | --keine");
    }
  }
  if (json() && ics_->parsed()) {
    Fehler fehler(Fehlerart::nichtFuer, "--json");
    fehler.befehl = "ics, das iCalendar schreibt";
    return fehler;
  }
  if (format && gewaehlt() != nullptr && !hilfeformat_->textVon(*gewaehlt()).schreibtTage) {
    Fehler fehler(Fehlerart::formatNurFuerTage);
    fehler.befehl = gewaehlt()->get_name();
    return fehler;
  }
  if (html_ && befehle::istStapel(worte_)) {
    return Fehler(Fehlerart::htmlNurEinJahr);
  }
  if (zaehlungWahl_) {
    return zaehlungFehlt(format);
  }
  return std::nullopt;
}

// --zählung where no year it could write is shown: --format writes its own (%H, %O, %J),
// spanne writes a number of days, ereignis the lines of the file as they stand.
std::optional<Fehler> Befehlszeile::zaehlungFehlt(bool format) const {
  std::string_view wofuer;
  if (format) {
    wofuer = "--format, in dem %H, %O und %J das Jahr in den anderen Zählungen schreiben";
  } else if (spanne_->parsed()) {
    wofuer = "spanne, das Tage zählt und kein Jahr schreibt";
  } else if (ereignis_->parsed()) {
    wofuer = "ereignis, das die Zeilen der Kampagnendatei schreibt, wie sie dort stehen";
  } else {
    return std::nullopt;
  }
  Fehler fehler(Fehlerart::nichtFuer, zaehlung_.option->get_name());
  fehler.befehl = wofuer;
  return fehler;
}

const CLI::App* Befehlszeile::gewaehlt() const {
  const std::vector<const CLI::App*> gewaehlt = app_.get_subcommands([](const CLI::App* b) { return b->parsed(); });
  return gewaehlt.empty() ? nullptr : gewaehlt.front();
}

const CLI::Option* Befehlszeile::findeOption(const std::string& name) const {
  if (const CLI::Option* option = app_.get_option_no_throw(name)) {
    return option;
  }
  for (const CLI::App* befehl : app_.get_subcommands({})) {
    if (const CLI::Option* option = befehl->get_option_no_throw(name)) {
      return option;
    }
  }
  return nullptr;
}

// A word CLI11 did not take: an option of another command, or none avdatum knows.
std::optional<Fehler> Befehlszeile::fremdesWort() const {
  std::vector<std::string> fremd = app_.remaining(true);
  std::erase(fremd, "--");  // CLI11 keeps the end of the options among them, for others to read
  if (fremd.empty()) {
    return std::nullopt;
  }
  const std::string& wort = fremd.front();
  const std::string name = wort.substr(0, wort.find('='));
  // An option of a command is taken after the command's name only; of the commands that
  // have it, the one chosen is named first.
  std::vector<const CLI::App*> befehle = app_.get_subcommands({});
  if (const CLI::App* offen = gewaehlt()) {
    std::erase(befehle, offen);
    befehle.insert(befehle.begin(), offen);
  }
  for (const CLI::App* befehl : befehle) {
    const CLI::Option* option = befehl->get_option_no_throw(name);
    if (option != nullptr && option != befehl->get_help_ptr()) {
      const befehle::Befehlstext& text = hilfeformat_->textVon(*befehl);
      Fehler fehler(Fehlerart::fremdeOption, name,
                    fmt::format("{} {} {}", text.name, text.form, avdatum::optionsname(*option)));
      fehler.befehl = befehl->get_name();
      return fehler;
    }
  }
  Fehler fehler(Fehlerart::unbekannteOption, wort);
  const CLI::App* offen = gewaehlt();
  fehler.befehl = offen == nullptr ? "avdatum" : fmt::format("avdatum {}", offen->get_name());
  for (const CLI::App* app : {offen, static_cast<const CLI::App*>(&app_)}) {
    if (app == nullptr) {
      continue;
    }
    for (const CLI::Option* option : app->get_options()) {
      if (option->nonpositional() && (app == &app_ || option != app->get_help_ptr())) {
        for (const std::string& kurz : option->get_snames()) {
          fehler.namen.push_back("-" + kurz);
        }
        for (const std::string& lang : option->get_lnames()) {
          fehler.namen.push_back("--" + lang);
        }
      }
    }
  }
  std::vector<grammar::worte::Name<std::string_view>> vergleich;
  for (const std::string& option : fehler.namen) {
    vergleich.push_back({option, option});
  }
  constexpr std::size_t kuerzesterTippfehler = 4;  // "-x" is no typo of "-n" or "-h"
  const auto naechste = platform::zeichenzahl(name) >= kuerzesterTippfehler
                            ? grammar::worte::aehnlichster<std::string_view>(name, vergleich)
                            : std::nullopt;
  if (naechste) {
    fehler.art = Fehlerart::optionVertippt;
    fehler.namen = {std::string(naechste->wert)};
  }
  return fehler;
}

Fehler Befehlszeile::lesefehler(std::span<char* const> argumente) const {
  for (std::size_t i = 1; i < argumente.size(); ++i) {
    const std::string wort = argumente[i];
    if (wort == "--") {
      break;
    }
    const std::string name = wort.substr(0, wort.find('='));
    const CLI::Option* option = findeOption(name);
    if (option == nullptr || option->get_positional()) {
      continue;
    }
    const bool mitWert = name.size() < wort.size();
    if (option->get_items_expected_max() == 0 && mitWert) {
      return Fehler(Fehlerart::ohneWert, wort, name);
    }
    if (option->get_items_expected_min() > 0 && !mitWert && i + 1 == argumente.size()) {
      const auto alle = wertoptionen();
      const auto* const wert = std::ranges::find(alle, option, &Wertoption::option);
      Fehler fehler(Fehlerart::wertFehlt, option->get_name());
      fehler.erwartet = wert == alle.end() ? std::string_view() : (*wert)->erwartet;
      return fehler;
    }
  }
  return Fehler(Fehlerart::unverstanden,
                fmt::format("{}", fmt::join(argumente.subspan(std::min<std::size_t>(1, argumente.size())), " ")));
}

std::vector<befehle::Befehlsname> Befehlszeile::befehlsnamen() const {
  std::vector<befehle::Befehlsname> namen;
  for (const CLI::App* befehl : app_.get_subcommands({})) {
    namen.push_back({befehl->get_name(), befehl->get_name()});
    for (const std::string& alias : befehl->get_aliases()) {
      namen.push_back({alias, befehl->get_name()});
    }
  }
  return namen;
}

int avdatumMain(int argc, char** argv, const grammar::Umgebung& umgebung, const avdatum::Terminal& terminal) {
  avdatum::Lauf lauf(umgebung);
  Befehlszeile befehlszeile;
  try {
    befehlszeile.lesen(argc, argv);
  } catch (const CLI::CallForHelp&) {
    lauf.puffer().append(befehlszeile.hilfe());
    return lauf.ende();
  } catch (const CLI::CallForVersion& version) {
    fmt::format_to(fmt::appender(lauf.puffer()), "{}\n", version.what());
    return lauf.ende();
  } catch (const CLI::ParseError&) {
    lauf.waehlen(befehlszeile.fuerFehler());
    lauf.scheitere(befehlszeile.lesefehler({argv, static_cast<std::size_t>(argc)}));
    return lauf.ende();
  }
  if (const auto fehler = befehlszeile.auswerten()) {
    lauf.waehlen(befehlszeile.fuerFehler());
    lauf.scheitere(*fehler);
    return lauf.ende();
  }
  befehlszeile.ausfuehren(lauf, terminal);
  return lauf.ende();
}

}  // namespace

int main(int argc, char** argv) {
  // The system's reasons for a failed read or write in the user's language (strerror);
  // dates and numbers do not depend on the C locale.
  // NOLINTBEGIN(concurrency-mt-unsafe,cert-err33-c): one thread; without a locale the reasons stay English
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  // NOLINTEND(concurrency-mt-unsafe,cert-err33-c)
  // Today, the date format and the terminal are read once, here, and handed down.
  const grammar::Umgebung umgebung = grammar::Umgebung::jetzt();
  const avdatum::Terminal terminal = avdatum::Terminal::jetzt();
  try {
    return avdatumMain(argc, argv, umgebung, terminal);
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "avdatum: %s\n", fehler.what());  // NOLINT(cert-err33-c,cppcoreguidelines-pro-type-vararg)
    return 1;
  }
}
