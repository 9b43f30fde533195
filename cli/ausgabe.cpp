#include "cli/ausgabe.hpp"

#include <fmt/compile.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

#include "calendar/beschreibung.hpp"
#include "calendar/kalender.hpp"
#include "calendar/rechnung.hpp"
#include "calendar/zaehlung.hpp"
#include "cli/blatt.hpp"
#include "platform/feder.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/steuerzeichen.hpp"

namespace avdatum {

namespace {

using platform::detail::KurzdatumText;
using Feder = platform::Feder<platform::Feld>;
template <typename Aus>
using FederIn = platform::Feder<Aus>;
template <typename Aus>
constexpr bool zaehlt = std::is_same_v<Aus, platform::Schranke>;

// A JSON string of an ISO date written beforehand, or null.
struct JsonDatum {
  const std::optional<KurzdatumText>& text;
};
// The holiday texts of a day as JSON strings, separated by commas.
struct JsonFeiertage {
  const calendar::TAdat& tag;
};
// The day's year in each count that shows it, as a JSON object: {"hal":40,"horas":2525,"jl":2660}.
struct JsonZaehlungen {
  const calendar::TAdat& tag;
};

// The ISO text of a date, or none.
std::optional<KurzdatumText> isoText(const std::optional<platform::Datum>& datum) {
  return datum ? std::optional(platform::detail::kurzdatumText(*datum, platform::isoFormat)) : std::nullopt;
}

// Printable ASCII other than quote and backslash, which JSON takes as it stands.
constexpr bool bleibtInJson(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

// Every word of the tables stands in JSON as it is (no quote, backslash or control
// character; beyond ASCII only the UTF-8 of this source, which JSON keeps), so the lines
// of the description are written between quotes as they are.
constexpr bool jsonOhneEscapes(std::string_view text) {
  return std::ranges::none_of(text, [](char c) { return (c >= 0 && c < ' ') || c == '"' || c == '\\'; });
}
constexpr bool alleOhneEscapes(const auto& tabelle) { return std::ranges::all_of(tabelle, jsonOhneEscapes); }
static_assert(alleOhneEscapes(calendar::wochentage) && alleOhneEscapes(calendar::monate) &&
              alleOhneEscapes(calendar::aeraWorte) && alleOhneEscapes(calendar::zyklus7) &&
              alleOhneEscapes(calendar::zyklus6) && alleOhneEscapes(calendar::zyklus5) &&
              alleOhneEscapes(calendar::madaphasen) &&
              std::ranges::all_of(calendar::feiertage,
                                  [](const calendar::Feiertag& f) { return jsonOhneEscapes(f.text); }));

// A date's text as it is; counted at the most characters its text holds.
template <typename Aus>
constexpr FederIn<Aus>& operator<<(FederIn<Aus>& feder, const KurzdatumText& datum) {
  if constexpr (zaehlt<Aus>) {
    return feder << platform::Raum{datum.zeichen.size()};
  } else {
    return feder << datum.text();
  }
}

template <typename Aus>
constexpr FederIn<Aus>& operator<<(FederIn<Aus>& feder, const JsonDatum& json) {
  if (!json.text) {
    return feder << "null";
  }
  return feder << '"' << *json.text << '"';
}

// One line for each set of counts a year shows: a loop over the counts with a key and a
// comma each cost the JSON batch a seventh of its time. The counts begin in this order, so
// a year shows all three, Horas and nJL, nJL alone, or none. A test holds these lines to
// calendar::jahrInZaehlung for every year.
template <typename Aus>
constexpr FederIn<Aus>& operator<<(FederIn<Aus>& feder, const JsonZaehlungen& json) {
  using calendar::Zaehlung;
  using calendar::zaehlweise;
  static_assert(zaehlweise(Zaehlung::hal).erstesJahr - zaehlweise(Zaehlung::hal).versatz >=
                    zaehlweise(Zaehlung::horas).erstesJahr - zaehlweise(Zaehlung::horas).versatz &&
                zaehlweise(Zaehlung::horas).erstesJahr - zaehlweise(Zaehlung::horas).versatz >=
                    zaehlweise(Zaehlung::jl).erstesJahr - zaehlweise(Zaehlung::jl).versatz);
  const int jahr = calendar::jahrNachBF(json.tag.jahr, json.tag.vor);
  const int hal = jahr + zaehlweise(Zaehlung::hal).versatz;
  const int horas = jahr + zaehlweise(Zaehlung::horas).versatz;
  const int jl = jahr + zaehlweise(Zaehlung::jl).versatz;
  if (hal >= zaehlweise(Zaehlung::hal).erstesJahr) {
    return feder << R"({"hal":)" << hal << R"(,"horas":)" << horas << R"(,"jl":)" << jl << '}';
  }
  if (horas >= zaehlweise(Zaehlung::horas).erstesJahr) {
    return feder << R"({"horas":)" << horas << R"(,"jl":)" << jl << '}';
  }
  if (jl >= zaehlweise(Zaehlung::jl).erstesJahr) {
    return feder << R"({"jl":)" << jl << '}';
  }
  return feder << "{}";
}

// The holiday line with quotes around each text: its words need no escaping.
template <typename Aus>
constexpr FederIn<Aus>& operator<<(FederIn<Aus>& feder, const JsonFeiertage& json) {
  if (!calendar::hatFeiertag(json.tag)) {
    return feder;
  }
  return feder << '"' << calendar::Feiertagszeile{json.tag, "\",\""} << '"';
}

// The members of a day, without braces; the list of events is opened, for the caller to
// fill and close: a day without events costs only its "]".
template <typename Aus>
constexpr void tagesfelderSchreiben(FederIn<Aus>& feder, const calendar::TAdat& tag,
                                    const std::optional<KurzdatumText>& irdisch,
                                    const std::optional<KurzdatumText>& irdischBis) {
  using calendar::madaphasen;
  feder << R"("tag":)" << tag.tag << R"(,"mon":)" << tag.mon << R"(,"jahr":)" << tag.jahr << R"(,"wtag":)" << tag.wtag
        << R"(,"sechs":)" << tag.sechs << R"(,"gruppe":)" << tag.gruppe << R"(,"phase":)" << tag.phase << R"(,"vor":")"
        << calendar::aeraWort(tag.vor) << R"(","zeilen":[")" << calendar::Datumszeile{tag} << R"(",")"
        << calendar::Feiertagszeile{tag} << R"(",")" << calendar::Zyklenzeile{tag} << R"("],"irdisch":)"
        << JsonDatum{irdisch} << R"(,"wochentag":")" << calendar::wochentage.at(tag.wtag) << R"(","monat":")"
        << calendar::monate.at(tag.mon) << R"(","madaphase":")" << madaphasen.at(tag.phase) << R"(","zyklen":[")"
        << calendar::zyklus7.at(tag.wtag) << R"(",")" << calendar::zyklus6.at(tag.sechs) << R"(",")"
        << calendar::zyklus5.at(tag.gruppe) << R"(",")" << madaphasen.at(tag.phase) << R"("],"feiertage":[)"
        << JsonFeiertage{tag} << R"(],"irdisch_bis":)" << JsonDatum{irdischBis} << R"(,"zaehlungen":)"
        << JsonZaehlungen{tag} << R"(,"ereignisse":[)";
}

// Why a day has no earthly date.
inline constexpr std::array<std::string_view, 2> ohneIrdischesDatum{"keines (vor dem Jahr 1)",
                                                                    "keines (nach dem Jahr 9999)"};

// The earthly line of a day's text: its dates, or none and why.
struct IrdischeAngabe {
  std::optional<KurzdatumText> erster;
  std::optional<KurzdatumText> zweiter;  // where the day has two
  std::string_view ohne;                 // where it has none
};

// The labelled lines of a day's text, up to its events.
template <typename Aus>
constexpr void textzeilenSchreiben(FederIn<Aus>& feder, const calendar::TAdat& tag, const IrdischeAngabe& irdisch,
                                   std::optional<calendar::Zaehlung> zaehlung) {
  feder << "Aventurisch:  " << calendar::Datumszeile{tag} << '\n';
  if (calendar::hatFeiertag(tag)) {
    feder << "Feiertag:     " << calendar::Feiertagszeile{tag} << '\n';
  }
  feder << "Zyklen:       " << calendar::Zyklenzeile{tag} << '\n';
  feder << "Irdisch:      ";
  if (irdisch.erster) {
    feder << *irdisch.erster;
    if (irdisch.zweiter) {
      feder << " und " << *irdisch.zweiter;
    }
  } else {
    feder << irdisch.ohne;
  }
  feder << '\n';
  // Before the count's first year the day has no year in it, and no line.
  if (const auto jahr = zaehlung ? calendar::jahrInZaehlung(tag.jahr, tag.vor, *zaehlung) : std::nullopt) {
    feder << "Zählung:      " << *jahr << ' ' << calendar::zaehlweise(*zaehlung).name << '\n';
  }
}

// ---- The room an answer takes at most, counted from the code that writes it

// The most bytes schreiben(feder, werte) takes, werte changed by each kind of value in
// turn: a kind calls its second argument with werte changed in every way it may be. Each
// piece an answer writes reads values of one kind only, and a pen into a Schranke counts
// every number at its most characters, so the widest value of each kind, taken together,
// give the most bytes of every combination.
template <typename Werte, typename Schreiben, typename... Arten>
constexpr std::size_t raumFuer(Werte werte, Schreiben schreiben, Arten... arten) {
  const auto groesse = [&schreiben](const Werte& w) {
    return platform::hoechstens([&schreiben, &w](auto& feder) { schreiben(feder, w); });
  };
  const auto verbreitern = [&werte, &groesse](auto art) {
    Werte breiteste = werte;
    std::size_t meiste = groesse(werte);
    art(werte, [&breiteste, &meiste, &groesse](const Werte& andere) {
      if (const std::size_t n = groesse(andere); n > meiste) {
        meiste = n;
        breiteste = andere;
      }
    });
    werte = breiteste;
  };
  (verbreitern(arten), ...);
  return groesse(werte);
}

// The kinds of value of a day. Every day of the year, with its place in the six-day cycle.
constexpr auto jederTagDesJahres = [](auto werte, auto mit) {
  for (int index = 0; index < calendar::tageJeJahr; ++index) {
    werte.tag.tag = calendar::tagAusIndex(index);
    werte.tag.mon = calendar::monatAusIndex(index);
    werte.tag.sechs = calendar::sechsPosition(werte.tag.tag - 1);
    werte.tag.gruppe = calendar::sechsGruppe(werte.tag.tag - 1);
    mit(werte);
  }
};
constexpr auto jederWochentag = [](auto werte, auto mit) {
  for (werte.tag.wtag = 0; werte.tag.wtag < static_cast<int>(calendar::wochentage.size()); ++werte.tag.wtag) {
    mit(werte);
  }
};
constexpr auto jedePhase = [](auto werte, auto mit) {
  for (werte.tag.phase = 0; werte.tag.phase < static_cast<int>(calendar::madaphasen.size()); ++werte.tag.phase) {
    mit(werte);
  }
};
// The last year of each era and the first of each count: between them the counts a year
// shows stay the same.
constexpr auto jedesJahr = [](auto werte, auto mit) {
  for (const calendar::Aera aera : {calendar::Aera::vor, calendar::Aera::nach}) {
    werte.tag.jahr = platform::groesstesJahr;
    werte.tag.vor = aera;
    mit(werte);
  }
  for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
    const calendar::AeraUndJahr erstes = calendar::ausZaehlung(z.erstesJahr, z.art);
    werte.tag.jahr = erstes.jahr;
    werte.tag.vor = erstes.aera;
    mit(werte);
  }
};

// A date text for counting: a pen into a Schranke counts it at its most characters.
inline constexpr KurzdatumText einDatum{};

// The values a day's JSON members are written from, and the most bytes they take: with
// and without each earthly date.
struct JsonWerte {
  calendar::TAdat tag;
  std::optional<KurzdatumText> irdisch;
  std::optional<KurzdatumText> irdischBis;
};
constexpr auto mitUndOhneDaten = [](JsonWerte werte, auto mit) {
  for (const bool erstes : {false, true}) {
    for (const bool letztes : {false, true}) {
      werte.irdisch = erstes ? std::optional(einDatum) : std::nullopt;
      werte.irdischBis = letztes ? std::optional(einDatum) : std::nullopt;
      mit(werte);
    }
  }
};
constexpr std::size_t raumFuerJsonTag = raumFuer(
    JsonWerte{}, [](auto& feder, const JsonWerte& w) { tagesfelderSchreiben(feder, w.tag, w.irdisch, w.irdischBis); },
    jederTagDesJahres, jederWochentag, jedePhase, jedesJahr, mitUndOhneDaten);

// The values a day's text is written from, and the most bytes they take: with each form
// of its earthly line, in every count or none (the count is a kind with the year, as the
// line of a count depends on both).
struct TextWerte {
  calendar::TAdat tag;
  IrdischeAngabe irdisch;
  std::optional<calendar::Zaehlung> zaehlung;
};
constexpr auto jedeIrdischeZeile = [](TextWerte werte, auto mit) {
  for (const IrdischeAngabe& angabe :
       {IrdischeAngabe{einDatum, std::nullopt, {}}, IrdischeAngabe{einDatum, einDatum, {}},
        IrdischeAngabe{std::nullopt, std::nullopt, ohneIrdischesDatum[0]},
        IrdischeAngabe{std::nullopt, std::nullopt, ohneIrdischesDatum[1]}}) {
    werte.irdisch = angabe;
    mit(werte);
  }
};
constexpr auto jedesJahrInJederZaehlung = [](TextWerte werte, auto mit) {
  werte.zaehlung = std::nullopt;
  jedesJahr(werte, mit);
  for (const calendar::Zaehlweise& z : calendar::zaehlweisen) {
    werte.zaehlung = z.art;
    jedesJahr(werte, mit);
  }
};
constexpr std::size_t raumFuerTextTag = raumFuer(
    TextWerte{}, [](auto& feder, const TextWerte& w) { textzeilenSchreiben(feder, w.tag, w.irdisch, w.zaehlung); },
    jederTagDesJahres, jederWochentag, jedePhase, jedesJahrInJederZaehlung, jedeIrdischeZeile);

// Writes through a plain pointer into room made beforehand, counted above for all that
// schreiben can write: {fmt}'s check of a growing buffer for every piece cost the batch more
// than the reckoning of the day. A pen that went past it stops the program (platform::Feder).
template <typename Schreiben>
void imRaum(fmt::memory_buffer& ziel, std::size_t raum, Schreiben schreiben) {
  const std::size_t vorher = ziel.size();
  ziel.resize(vorher + raum);
  Feder feder(platform::Feld{ziel.data() + vorher, ziel.data() + vorher + raum});
  schreiben(feder);
  ziel.resize(static_cast<std::size_t>(feder.ende() - ziel.data()));
}

// The members of a day, without braces, into room made beforehand.
void tagesfelder(fmt::memory_buffer& ziel, const calendar::TAdat& tag, const std::optional<platform::Datum>& irdisch,
                 const std::optional<platform::Datum>& irdischBis) {
  // The last date is the first but on one day of four years: written once, copied then.
  const auto irdischText = isoText(irdisch);
  const auto irdischBisText = irdischBis == irdisch ? irdischText : isoText(irdischBis);
  imRaum(ziel, raumFuerJsonTag, [&tag, &irdischText, &irdischBisText](Feder& feder) {
    tagesfelderSchreiben(feder, tag, irdischText, irdischBisText);
  });
}

// The earthly dates of a day read, or none: those of calendar::irdischeTage where the day
// may have two, else the date as read.
std::optional<calendar::IrdischeTage> irdischeTage(const grammar::Tag& tag) {
  if (!tag.irdisch) {
    return std::nullopt;
  }
  if (calendar::kannZweiIrdischeTageHaben(tag.werte)) {
    return calendar::irdischeTage(tag.nummer());
  }
  return calendar::IrdischeTage{*tag.irdisch, *tag.irdisch};
}

// The last earthly date of a day read: its date as read, or the 31st where a leap year's
// fifth Nameless Day has two.
std::optional<platform::Datum> letztesDatum(const grammar::Tag& tag) {
  const auto tage = irdischeTage(tag);
  return tage ? std::optional(tage->letzter) : std::nullopt;
}

// JSON as nlohmann writes it, with DEL and C1 escaped too: nlohmann escapes C0 alone, and
// the rest would reach a terminal as it is (CSI is U+009B, in UTF-8 C2 and its own byte).
void ohneRoheSteuerzeichen(fmt::memory_buffer& ziel, std::string_view json) {
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < json.size();) {
    const std::size_t laenge = platform::steuerzeichenLaenge(json, i);
    if (laenge == 0) {
      ++i;
      continue;
    }
    ziel.append(json.substr(anfang, i - anfang));
    fmt::format_to(fmt::appender(ziel), FMT_COMPILE("\\u{:04x}"), static_cast<unsigned char>(json[i + laenge - 1]));
    i += laenge;
    anfang = i;
  }
  ziel.append(json.substr(anfang));
}

}  // namespace

void jsonText(fmt::memory_buffer& ziel, std::string_view text) {
  // Most texts need no escaping; they are copied without building a JSON value. The rest
  // (escapes, other than ASCII, invalid UTF-8 replaced) is nlohmann's.
  if (bleibtInJson(text)) {
    ziel.push_back('"');
    ziel.append(text);
    ziel.push_back('"');
    return;
  }
  ohneRoheSteuerzeichen(ziel, nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

namespace {

// A day's events as the members of its JSON list: a secret event is an object that says
// so, every other stays a plain text.
template <typename Ereignisse>
void ereignisliste(fmt::memory_buffer& ziel, const Ereignisse& ereignisse) {
  for (std::size_t i = 0; i < ereignisse.size(); ++i) {
    if (i > 0) {
      ziel.push_back(',');
    }
    if (ereignisse[i].geheim) {
      ziel.append(std::string_view(R"({"text":)"));
      jsonText(ziel, ereignisse[i].text);
      ziel.append(std::string_view(R"(,"geheim":true})"));
    } else {
      jsonText(ziel, ereignisse[i].text);
    }
  }
}

}  // namespace

void tagAlsJson(fmt::memory_buffer& ziel, const calendar::Kalendertag& tag) {
  ziel.push_back('{');
  tagesfelder(ziel, tag.tag, tag.irdisch ? std::optional(tag.irdisch->erster) : std::nullopt,
              tag.irdisch ? std::optional(tag.irdisch->letzter) : std::nullopt);
  ereignisliste(ziel, tag.ereignisse);
  ziel.append(std::string_view("]}"));
}

void alsJson(fmt::memory_buffer& ziel, std::string_view eingabe, const grammar::Tag& tag, Ereignistexte ereignisse) {
  ziel.append(std::string_view(R"({"eingabe":)"));
  jsonText(ziel, eingabe);
  ziel.push_back(',');
  tagesfelder(ziel, tag.werte, tag.irdisch, letztesDatum(tag));
  ereignisliste(ziel, ereignisse);
  ziel.append(std::string_view("]}\n"));
}

void fehlerAlsJson(fmt::memory_buffer& ziel, std::string_view eingabe, std::string_view fehler) {
  ziel.append(std::string_view(R"({"eingabe":)"));
  jsonText(ziel, eingabe);
  ziel.append(std::string_view(R"(,"fehler":)"));
  jsonText(ziel, fehler);
  ziel.append(std::string_view("}\n"));
}

void fehlerAlsJson(fmt::memory_buffer& ziel, std::string_view fehler) {
  ziel.append(std::string_view(R"({"fehler":)"));
  jsonText(ziel, fehler);
  ziel.append(std::string_view("}\n"));
}

namespace {

// The earthly line of a day's text: its dates, or none and why.
IrdischeAngabe irdischeAngabe(const grammar::Tag& gelesen, const platform::KurzDatumFormat& format) {
  using platform::detail::kurzdatumText;
  if (const auto tage = irdischeTage(gelesen)) {
    if (tage->erster != tage->letzter) {
      return {kurzdatumText(tage->erster, format), kurzdatumText(tage->letzter, format), {}};
    }
    return {kurzdatumText(*gelesen.irdisch, format), std::nullopt, {}};
  }
  const calendar::TAdat& tag = gelesen.werte;
  return {std::nullopt, std::nullopt,
          ohneIrdischesDatum.at(calendar::irdischesJahr(tag.jahr, tag.vor) > platform::groesstesJahr ? 1 : 0)};
}

}  // namespace

void alsText(fmt::memory_buffer& ziel, const grammar::Tag& gelesen, const platform::KurzDatumFormat& format,
             std::optional<calendar::Zaehlung> zaehlung, Ereignistexte ereignisse) {
  const IrdischeAngabe irdisch = irdischeAngabe(gelesen, format);
  imRaum(ziel, raumFuerTextTag, [&gelesen, &irdisch, zaehlung](Feder& feder) {
    textzeilenSchreiben(feder, gelesen.werte, irdisch, zaehlung);
  });
  // Outside the room made beforehand: an event's text may be of any length.
  for (const Tagesereignis& ereignis : ereignisse) {
    fmt::format_to(fmt::appender(ziel), FMT_COMPILE("Ereignis:     {}{}\n"), vorGeheim(ereignis.geheim),
                   platform::Sichtbar{ereignis.text});
  }
}

}  // namespace avdatum
