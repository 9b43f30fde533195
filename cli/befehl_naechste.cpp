// avdatum nächste: the next days on which a moon phase begins, a holiday or a weekday falls,
// or an event of the campaign.

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "grammar/suche.hpp"
#include "grammar/tag_teile.hpp"
#include "grammar/worte.hpp"
#include "platform/steuerzeichen.hpp"

namespace avdatum::befehle {

const Befehlstext naechsteText{
    .name = "nächste",
    .form = "WAS [AB]",
    .kurz = "die nächsten Tage mit einer Madaphase, einem\nFeiertag, Wochentag oder Ereignis",
    .lang =
        "Die nächsten N Tage nach AB, an denen WAS geschieht; ohne AB nach dem\n"
        "Kampagnentag (oder nach heute), AB selbst zählt nicht. Auch naechste.\n"
        "\n"
        "  Tote Mada, Kelch, Rad, Helm  der Beginn einer Madaphase\n"
        "  neumond, vollmond            der Beginn von Tote Mada und von Rad\n"
        "  feiertag                     irgendein Feiertag\n"
        "  Praiosfest, Tag des Schwurs  ein Feiertag\n"
        "  Praiostag, Windstag          ein Wochentag\n"
        "  Markt in Gareth              ein Ereignis der Kampagne\n"
        "  ereignis                     irgendein Ereignis der Kampagne\n"
        "  ereignis TEXT                nur unter den Ereignissen\n"
        "\n"
        "WAS darf auch der Anfang eines Wortes eines Namens sein (ab drei Buchstaben),\n"
        "auch nach einem Bindestrich: Fisch, Gare und Probe (für Zwergenbräu-Probe).\n"
        "Groß- und Kleinschreibung zählt nicht, ae, oe, ue und ss stehen für ä, ö, ü\n"
        "und ß. Der ganze Name geht jedem Anfang vor; passt WAS auf mehreres, nennt\n"
        "nächste alles und fragt. Am Terminal nennt die erste Zeile, was gesucht wird.\n"
        "AB ist ein TAG, wie ihn avdatum --help beschreibt.\n"
        "\n"
        "Beispiele:\n"
        "  avdatum nächste vollmond -n 3\n"
        "  avdatum nächste Praiosfest 24.12.2010 --format '%A, %d. %B %Y'\n"
        "  avdatum nächste Alriks Tsatag\n"
        "  avdatum nächste ereignis Zwergen\n",
    .schreibtTage = true};

namespace {

// "ereignis" (or "ereignisse"), in any case: the word that asks for the campaign's events.
bool istEreigniswort(std::string_view wort) {
  return grammar::worte::gleichOhneGross(wort, "ereignis") || grammar::worte::gleichOhneGross(wort, "ereignisse");
}

// The entries of a text of the campaign; all of them where it is empty.
struct Ereignistext {
  std::string_view text;
};

// One thing the words may name: a wish of the calendar or the entries of a text.
struct Kandidat {
  std::variant<grammar::Wunsch, Ereignistext> was;
  std::string_view name;
  grammar::Treffer treffer;
};

Suchart suchart(const Kandidat& k) {
  if (std::holds_alternative<Ereignistext>(k.was)) {
    return Suchart::ereignis;
  }
  struct Art {
    Suchart operator()(grammar::Phase /*p*/) const { return Suchart::madaphase; }
    Suchart operator()(grammar::IrgendeinFeiertag /*f*/) const { return Suchart::feiertage; }
    Suchart operator()(grammar::Feiertagsname /*f*/) const { return Suchart::feiertag; }
    Suchart operator()(grammar::Wochentag /*w*/) const { return Suchart::wochentag; }
  };
  return std::visit(Art{}, std::get<grammar::Wunsch>(k.was));
}

// What the words meet among the calendar's names (unless only events are looked for) and
// the texts of the campaign's entries: those met wholly where there are any, else those
// met by a beginning.
std::vector<Kandidat> kandidaten(const Lauf& lauf, std::string_view woerter, bool nurEreignisse) {
  const std::string gesucht = grammar::worte::gefaltet(woerter);
  std::vector<Kandidat> alle;
  if (!nurEreignisse) {
    for (const grammar::Wunschkandidat& w : grammar::wunschkandidaten(gesucht)) {
      alle.push_back({w.wunsch, w.name, w.treffer});
    }
  }
  for (const campaign::Texttreffer& t : campaign::texteZu(lauf.kampagne(), woerter)) {
    alle.push_back({Ereignistext{t.text}, t.text, t.treffer});
  }
  if (std::ranges::any_of(alle, [](const Kandidat& k) { return k.treffer == grammar::Treffer::ganz; })) {
    std::erase_if(alle, [](const Kandidat& k) { return k.treffer != grammar::Treffer::ganz; });
  }
  return alle;
}

// The words read as a search: as many leading words as meet a name (the most that do,
// with the rest a day to look after), what they meet, and that day.
struct Suche {
  std::string woerter;
  std::vector<Kandidat> kandidaten;
  std::optional<grammar::Tag> ab;
};

// The search of the words, or none where a fault was told.
std::optional<Suche> sucheLesen(Lauf& lauf, std::span<const std::string_view> woerter) {
  const bool nurEreignisse = istEreigniswort(woerter.front());
  const std::span<const std::string_view> rest = nurEreignisse ? woerter.subspan(1) : woerter;
  // A day after words that meet a name but that cannot be read: its fault, where no fewer
  // words do better.
  std::optional<std::pair<std::string, grammar::Fehler>> tagfehler;
  for (std::size_t k = rest.size(); k > 0; --k) {
    std::string platz;
    const std::string gesucht(grammar::teile::verbunden(rest.first(k), platz));
    std::vector<Kandidat> passend = kandidaten(lauf, gesucht, nurEreignisse);
    if (passend.empty()) {
      continue;
    }
    if (k == rest.size()) {
      return Suche{gesucht, std::move(passend), std::nullopt};
    }
    const std::string ab(grammar::teile::verbunden(rest.subspan(k), platz));
    const grammar::Gelesen<grammar::Tag> tag = grammar::tagLesen(ab, lauf.umgebung());
    if (tag.ok()) {
      return Suche{gesucht, std::move(passend), *tag};
    }
    if (!tagfehler) {
      tagfehler.emplace(ab, tag.fehler());
    }
  }
  if (nurEreignisse) {
    // "ereignis" alone, or before a day: any event.
    const std::vector<Kandidat> alle{{Ereignistext{}, {}, grammar::Treffer::ganz}};
    if (rest.empty()) {
      return Suche{{}, alle, std::nullopt};
    }
    std::string platz;
    const std::string ab(grammar::teile::verbunden(rest, platz));
    if (const grammar::Gelesen<grammar::Tag> tag = grammar::tagLesen(ab, lauf.umgebung()); tag.ok()) {
      return Suche{{}, alle, *tag};
    }
  }
  if (tagfehler) {
    lauf.scheitere(tagfehler->first, tagfehler->second);
    return std::nullopt;
  }
  std::string platz;
  const std::string was(grammar::teile::verbunden(rest, platz));
  if (nurEreignisse) {
    lauf.scheitere(Fehler(Fehlerart::keinEreignis, was));
    return std::nullopt;
  }
  Fehler fehler(Fehlerart::nichtsGesucht, was);
  if (const auto gemeint = grammar::aehnlicherWunsch(was)) {
    fehler.namen.emplace_back(*gemeint);
  }
  lauf.scheitere(fehler);
  return std::nullopt;
}

// The first line of the text answers: what is looked for, and its kind.
void gesuchtZeigen(Lauf& lauf, const Kandidat& k) {
  lauf.trennen();
  const auto aus = fmt::appender(lauf.puffer());
  if (const auto* e = std::get_if<Ereignistext>(&k.was)) {
    if (e->text.empty()) {
      fmt::format_to(aus, "Gesucht:      irgendein Ereignis\n");
    } else {
      fmt::format_to(aus, "Gesucht:      {} (Ereignis)\n", platform::Sichtbar{e->text});
    }
    return;
  }
  switch (suchart(k)) {
    case Suchart::madaphase:
      fmt::format_to(aus, "Gesucht:      {} (Beginn der Madaphase)\n", k.name);
      break;
    case Suchart::feiertage:
      fmt::format_to(aus, "Gesucht:      irgendein Feiertag\n");
      break;
    case Suchart::feiertag:
      fmt::format_to(aus, "Gesucht:      {} (Feiertag)\n", k.name);
      break;
    case Suchart::wochentag:
      fmt::format_to(aus, "Gesucht:      {} (Wochentag)\n", k.name);
      break;
    case Suchart::ereignis:
      break;
  }
}

// The day found, in the chosen form.
void zeige(Lauf& lauf, calendar::Kalendertag tag) {
  if (lauf.json()) {
    lauf.ereignisseEintragen(tag);
    tagAlsJson(lauf.puffer(), tag);
    lauf.puffer().push_back('\n');
  } else {
    lauf.beschreibe(grammar::aventurischerTag(tag.tag));
  }
  lauf.beantwortet();
}

// The next day after ab that the candidate names, if any comes.
std::optional<calendar::Tagesnummer> naechsterTag(const Lauf& lauf, const Kandidat& k, calendar::Tagesnummer ab) {
  if (const auto* e = std::get_if<Ereignistext>(&k.was)) {
    const std::vector<campaign::Vorkommen> naechste = campaign::naechste(lauf.kampagne(), ab, e->text);
    return naechste.empty() ? std::nullopt : std::optional(naechste.front().tag);
  }
  const auto& wunsch = std::get<grammar::Wunsch>(k.was);
  const auto tag =
      calendar::naechsterTag(ab, [&wunsch](const calendar::Kalendertag& t) { return grammar::passt(wunsch, t); });
  return tag ? std::optional(tag->nummer) : std::nullopt;
}

}  // namespace

void naechste(Lauf& lauf, const Worte& worte, int anzahl) {
  const std::string text = verbunden(worte);
  const std::vector<std::string_view> woerter = grammar::worte::woerter(text);
  if (woerter.empty()) {
    lauf.scheitere(Fehler(Fehlerart::suchwortFehlt));
    return;
  }
  const std::optional<Suche> suche = sucheLesen(lauf, woerter);
  if (!suche) {
    return;
  }
  if (suche->kandidaten.size() > 1) {
    Fehler fehler(Fehlerart::sucheMehrdeutig, suche->woerter);
    for (const Kandidat& k : suche->kandidaten) {
      fehler.namen.emplace_back(k.name);
      fehler.arten.push_back(suchart(k));
    }
    lauf.scheitere(fehler);
    return;
  }
  const Kandidat& gesucht = suche->kandidaten.front();
  if (!lauf.json() && !lauf.formatiert()) {
    gesuchtZeigen(lauf, gesucht);
  }
  calendar::Tagesnummer ab = suche->ab ? suche->ab->nummer() : lauf.standardtag();
  for (int gefunden = 0; gefunden < anzahl && lauf.weiter(); ++gefunden) {
    const std::optional<calendar::Tagesnummer> tag = naechsterTag(lauf, gesucht, ab);
    if (!tag) {
      lauf.scheitere(Fehler::mitZahl(Fehlerart::keineTageMehr, gefunden));
      return;
    }
    ab = *tag;
    zeige(lauf, calendar::kalendertag(ab));
  }
}

}  // namespace avdatum::befehle
