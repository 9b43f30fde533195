// avdatum nächste: the next days on which a moon phase begins, a holiday or a weekday falls,
// or an event of the campaign.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/kalender.hpp"
#include "campaign/kampagne.hpp"
#include "cli/ausgabe.hpp"
#include "cli/befehle.hpp"
#include "grammar/suche.hpp"
#include "grammar/worte.hpp"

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
        "  Praiosfest, Tag des Schwurs  ein Feiertag, auch sein eindeutiger Anfang\n"
        "  Praiostag, Windstag          ein Wochentag\n"
        "  ereignis                     irgendein Ereignis der Kampagne\n"
        "  [ereignis] TEXT              ein Ereignis, dessen Text mit den Wörtern\n"
        "                               von TEXT beginnt (nur eines); ohne ereignis\n"
        "                               nur, wo die Wörter nichts anderes nennen\n"
        "Groß- und Kleinschreibung zählt nicht. AB ist ein TAG, wie ihn avdatum --help\n"
        "beschreibt.\n"
        "\n"
        "Beispiele:\n"
        "  avdatum nächste vollmond -n 3\n"
        "  avdatum nächste Praiosfest 24.12.2010 --format '%A, %d. %B %Y'\n"
        "  avdatum nächste Alriks Tsatag\n",
    .schreibtTage = true};

namespace {

// "ereignis" (or "ereignisse"), in any case: the word that asks for the campaign's events.
bool istEreigniswort(std::string_view wort) {
  return grammar::worte::gleichOhneGross(wort, "ereignis") || grammar::worte::gleichOhneGross(wort, "ereignisse");
}

// What is looked for among the campaign's events: those whose text begins with the words of
// anfang (all, when it is empty), after the day ab.
struct Ereignissuche {
  std::string anfang;
  std::optional<grammar::Tag> ab;
};

// The words as a search for events: "ereignis" first, then perhaps the beginning of a text;
// without it, the beginning of a text alone. The words after the beginning are the day to
// look after; the longest beginning after which the rest reads as a day wins. None where no
// event's text begins so.
std::optional<Ereignissuche> ereignissuche(const Lauf& lauf, std::span<const std::string_view> woerter) {
  const bool ausdruecklich = istEreigniswort(woerter.front());
  const std::span<const std::string_view> rest = ausdruecklich ? woerter.subspan(1) : woerter;
  for (std::size_t k = rest.size() + 1; k-- > (ausdruecklich ? 0U : 1U);) {
    const std::string anfang = verbunden({rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(k)});
    if (k > 0 && campaign::texteMitAnfang(lauf.kampagne(), anfang).empty()) {
      continue;
    }
    if (k == rest.size()) {
      return Ereignissuche{anfang, std::nullopt};
    }
    const std::string ab = verbunden({rest.begin() + static_cast<std::ptrdiff_t>(k), rest.end()});
    if (const grammar::Gelesen<grammar::Tag> tag = grammar::tagLesen(ab, lauf.umgebung()); tag.ok()) {
      return Ereignissuche{anfang, *tag};
    }
  }
  return std::nullopt;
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

// The next days of the events the search names; a beginning that fits several texts is
// refused with them.
void naechsteEreignisse(Lauf& lauf, const Ereignissuche& suche, int anzahl) {
  if (!suche.anfang.empty()) {
    const std::vector<std::string_view> texte = campaign::texteMitAnfang(lauf.kampagne(), suche.anfang);
    if (texte.size() > 1) {
      Fehler fehler(Fehlerart::ereignisMehrdeutig, suche.anfang);
      fehler.namen.assign(texte.begin(), texte.end());
      lauf.scheitere(fehler);
      return;
    }
  }
  calendar::Tagesnummer ab = suche.ab ? suche.ab->nummer() : lauf.standardtag();
  for (int gefunden = 0; gefunden < anzahl && lauf.weiter(); ++gefunden) {
    const std::vector<campaign::Vorkommen> naechste = campaign::naechste(lauf.kampagne(), ab, suche.anfang);
    if (naechste.empty()) {
      lauf.scheitere(Fehler::mitZahl(Fehlerart::keineTageMehr, gefunden));
      return;
    }
    ab = naechste.front().tag;
    zeige(lauf, calendar::kalendertag(ab));
  }
}

}  // namespace

void naechste(Lauf& lauf, const Worte& worte, int anzahl) {
  const std::string text = verbunden(worte);
  const std::vector<std::string_view> woerter = grammar::worte::woerter(text);
  if (woerter.empty()) {
    lauf.scheitere(Fehler(Fehlerart::suchwortFehlt));
    return;
  }
  // Phases, holidays and weekdays first, as always; the campaign's words where they name
  // none of them, or after "ereignis".
  const grammar::Gelesen<grammar::Suche> suche = grammar::sucheLesen(woerter, lauf.umgebung());
  const bool ausdruecklich = istEreigniswort(woerter.front());
  if (ausdruecklich || !suche.ok()) {
    if (const std::optional<Ereignissuche> ereignisse = ereignissuche(lauf, woerter)) {
      naechsteEreignisse(lauf, *ereignisse, anzahl);
      return;
    }
  }
  if (ausdruecklich) {
    lauf.scheitere(Fehler(Fehlerart::keinEreignis, verbunden({worte.begin() + 1, worte.end()})));
    return;
  }
  if (!suche.ok()) {
    lauf.scheitere(text, suche.fehler());
    return;
  }
  calendar::Tagesnummer ab = suche->ab ? suche->ab->nummer() : lauf.standardtag();
  const grammar::Wunsch& wunsch = suche->was;
  for (int gefunden = 0; gefunden < anzahl && lauf.weiter(); ++gefunden) {
    const auto tag =
        calendar::naechsterTag(ab, [&wunsch](const calendar::Kalendertag& t) { return grammar::passt(wunsch, t); });
    if (!tag) {
      lauf.scheitere(Fehler::mitZahl(Fehlerart::keineTageMehr, gefunden));
      return;
    }
    ab = tag->nummer;
    zeige(lauf, *tag);
  }
}

}  // namespace avdatum::befehle
