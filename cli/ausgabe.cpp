#include "cli/ausgabe.hpp"

#include <fmt/compile.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "calendar/beschreibung.hpp"
#include "calendar/kalender.hpp"
#include "calendar/rechnung.hpp"
#include "calendar/zaehlung.hpp"
#include "platform/feder.hpp"
#include "platform/kurzdatum.hpp"
#include "platform/steuerzeichen.hpp"

namespace avdatum {

namespace {

// A JSON string of an ISO date written beforehand, or null.
struct JsonDatum {
  const std::optional<platform::detail::KurzdatumText>& text;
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
std::optional<platform::detail::KurzdatumText> isoText(const std::optional<platform::Datum>& datum) {
  return datum ? std::optional(platform::detail::kurzdatumText(*datum, platform::isoFormat)) : std::nullopt;
}

// Printable ASCII other than quote and backslash, which JSON takes as it stands.
constexpr bool bleibtInJson(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

// The longest word of a table.
constexpr std::size_t laengstes(const auto& tabelle) {
  return std::ranges::max(tabelle, {}, &std::string_view::size).size();
}

// Room for everything an answer writes of its day: the labels and member names, seven
// numbers of at most eleven characters, each line with its longest words, the date.
constexpr std::size_t raumFuerEinenTag = [] {
  constexpr std::size_t zahl = 11;  // the most characters of an int
  std::size_t feiertag = 0;
  for (int mon = 0; mon <= calendar::namenloserMonat; ++mon) {
    for (int tag = 1; tag <= calendar::monatslaenge(mon); ++tag) {
      std::size_t zeile = 0;
      calendar::fuerJedenFeiertag(tag, mon,
                                  [&zeile](std::string_view text) { zeile += (zeile == 0 ? 0 : 2) + text.size(); });
      feiertag = std::max(feiertag, zeile);
    }
  }
  const std::size_t datumszeile =
      laengstes(calendar::wochentage) + laengstes(calendar::monate) + laengstes(calendar::aeraWorte) + 2 * zahl + 32;
  const std::size_t zyklen = laengstes(calendar::zyklus7) + laengstes(calendar::zyklus6) +
                             laengstes(calendar::zyklus5) + laengstes(calendar::madaphasen) + 16;
  // The names once more as members, the holiday texts as a list (a quote, comma and quote
  // in place of each ", ").
  const std::size_t namen = laengstes(calendar::wochentage) + laengstes(calendar::monate) +
                            laengstes(calendar::madaphasen) + zyklen + 2 * feiertag + 128;
  constexpr std::size_t letztesDatum = 32;  // ,"irdisch_bis":"YYYY-MM-DD" and more
  // ,"zaehlungen":{…} with each count's key and year, and the text line of one count
  constexpr std::size_t zaehlungen = 16 + calendar::zaehlweisen.size() * (8 + zahl) + 32;
  return 256 + 7 * zahl + datumszeile + feiertag + zyklen + namen + letztesDatum + zaehlungen + 16;
}();

// Writes through a plain pointer into room made beforehand for all that schreiben can
// write: {fmt}'s check of a growing buffer for every piece cost the batch more than the
// reckoning of the day.
template <typename Schreiben>
void imRaum(fmt::memory_buffer& ziel, std::size_t raum, Schreiben schreiben) {
  const std::size_t vorher = ziel.size();
  ziel.resize(vorher + raum);
  char* const ende = schreiben(ziel.data() + vorher);
  ziel.resize(static_cast<std::size_t>(ende - ziel.data()));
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

using Feder = platform::Feder<char*>;

Feder& operator<<(Feder& feder, const JsonDatum& json) {
  if (!json.text) {
    return feder << "null";
  }
  return feder << '"' << json.text->text() << '"';
}

// One line for each set of counts a year shows: a loop over the counts with a key and a
// comma each cost the JSON batch a seventh of its time. The counts begin in this order, so
// a year shows all three, Horas and nJL, nJL alone, or none.
Feder& operator<<(Feder& feder, const JsonZaehlungen& json) {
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
Feder& operator<<(Feder& feder, const JsonFeiertage& json) {
  if (!calendar::hatFeiertag(json.tag)) {
    return feder;
  }
  return feder << '"' << calendar::Feiertagszeile{json.tag, "\",\""} << '"';
}

// The members of a day, without braces, into room made beforehand; the list of events is
// opened, for the caller to fill and close: a day without events costs only its "]".
void tagesfelder(fmt::memory_buffer& ziel, const calendar::TAdat& tag, const std::optional<platform::Datum>& irdisch,
                 const std::optional<platform::Datum>& irdischBis) {
  // The last date is the first but on one day of four years: written once, copied then.
  const auto irdischText = isoText(irdisch);
  const auto irdischBisText = irdischBis == irdisch ? irdischText : isoText(irdischBis);
  imRaum(ziel, raumFuerEinenTag, [&tag, &irdischText, &irdischBisText](char* aus) {
    using calendar::madaphasen;
    Feder feder(aus);
    feder << R"("tag":)" << tag.tag << R"(,"mon":)" << tag.mon << R"(,"jahr":)" << tag.jahr << R"(,"wtag":)" << tag.wtag
          << R"(,"sechs":)" << tag.sechs << R"(,"gruppe":)" << tag.gruppe << R"(,"phase":)" << tag.phase
          << R"(,"vor":")" << calendar::aeraWort(tag.vor) << R"(","zeilen":[")" << calendar::Datumszeile{tag}
          << R"(",")" << calendar::Feiertagszeile{tag} << R"(",")" << calendar::Zyklenzeile{tag} << R"("],"irdisch":)"
          << JsonDatum{irdischText} << R"(,"wochentag":")" << calendar::wochentage.at(tag.wtag) << R"(","monat":")"
          << calendar::monate.at(tag.mon) << R"(","madaphase":")" << madaphasen.at(tag.phase) << R"(","zyklen":[")"
          << calendar::zyklus7.at(tag.wtag) << R"(",")" << calendar::zyklus6.at(tag.sechs) << R"(",")"
          << calendar::zyklus5.at(tag.gruppe) << R"(",")" << madaphasen.at(tag.phase) << R"("],"feiertage":[)"
          << JsonFeiertage{tag} << R"(],"irdisch_bis":)" << JsonDatum{irdischBisText} << R"(,"zaehlungen":)"
          << JsonZaehlungen{tag} << R"(,"ereignisse":[)";
    return feder.ende();
  });
}

// True for the one day of the calendar that may have two earthly dates; asked first, so
// that every other day is spared working out its dates again.
bool kannZweiDatenHaben(const calendar::TAdat& tag) {
  return tag.mon == calendar::namenloserMonat && tag.tag == calendar::namenloseTage;
}

// The last earthly date of a day read: its date as read, or the 31st where a leap year's
// fifth Nameless Day has two.
std::optional<platform::Datum> letztesDatum(const grammar::Tag& tag) {
  if (tag.irdisch && kannZweiDatenHaben(tag.werte)) {
    return calendar::irdischeTage(tag.nummer())->letzter;
  }
  return tag.irdisch;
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

// The texts as JSON strings, separated by commas: views or the strings of a sheet's day.
template <typename Texte>
void textliste(fmt::memory_buffer& ziel, const Texte& texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (i > 0) {
      ziel.push_back(',');
    }
    jsonText(ziel, texte[i]);
  }
}

}  // namespace

void jsonListe(fmt::memory_buffer& ziel, std::span<const std::string_view> texte) { textliste(ziel, texte); }

void tagAlsJson(fmt::memory_buffer& ziel, const calendar::Kalendertag& tag) {
  ziel.push_back('{');
  tagesfelder(ziel, tag.tag, tag.irdisch ? std::optional(tag.irdisch->erster) : std::nullopt,
              tag.irdisch ? std::optional(tag.irdisch->letzter) : std::nullopt);
  textliste(ziel, tag.ereignisse);
  ziel.append(std::string_view("]}"));
}

void alsJson(fmt::memory_buffer& ziel, std::string_view eingabe, const grammar::Tag& tag, Ereignistexte ereignisse) {
  ziel.append(std::string_view(R"({"eingabe":)"));
  jsonText(ziel, eingabe);
  ziel.push_back(',');
  tagesfelder(ziel, tag.werte, tag.irdisch, letztesDatum(tag));
  jsonListe(ziel, ereignisse);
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
void irdischeZeile(Feder& feder, const grammar::Tag& gelesen, const platform::KurzDatumFormat& format) {
  using platform::detail::kurzdatumText;
  const calendar::TAdat& tag = gelesen.werte;
  if (gelesen.irdisch && kannZweiDatenHaben(tag)) {
    const calendar::IrdischeTage tage = *calendar::irdischeTage(gelesen.nummer());
    if (tage.erster != tage.letzter) {
      feder << "Irdisch:      " << kurzdatumText(tage.erster, format).text() << " und "
            << kurzdatumText(tage.letzter, format).text() << '\n';
      return;
    }
  }
  if (gelesen.irdisch) {
    feder << "Irdisch:      " << kurzdatumText(*gelesen.irdisch, format).text() << '\n';
  } else if (calendar::irdischesJahr(tag.jahr, tag.vor) > platform::groesstesJahr) {
    feder << "Irdisch:      keines (nach dem Jahr 9999)\n";
  } else {
    feder << "Irdisch:      keines (vor dem Jahr 1)\n";
  }
}

}  // namespace

void alsText(fmt::memory_buffer& ziel, const grammar::Tag& gelesen, const platform::KurzDatumFormat& format,
             std::optional<calendar::Zaehlung> zaehlung, Ereignistexte ereignisse) {
  const calendar::TAdat& tag = gelesen.werte;
  imRaum(ziel, raumFuerEinenTag, [&tag, &gelesen, &format, zaehlung](char* aus) {
    Feder feder(aus);
    feder << "Aventurisch:  " << calendar::Datumszeile{tag} << '\n';
    if (calendar::hatFeiertag(tag)) {
      feder << "Feiertag:     " << calendar::Feiertagszeile{tag} << '\n';
    }
    feder << "Zyklen:       " << calendar::Zyklenzeile{tag} << '\n';
    irdischeZeile(feder, gelesen, format);
    // Before the count's first year the day has no year in it, and no line.
    if (const auto jahr = zaehlung ? calendar::jahrInZaehlung(tag.jahr, tag.vor, *zaehlung) : std::nullopt) {
      feder << "Zählung:      " << *jahr << ' ' << calendar::zaehlweise(*zaehlung).name << '\n';
    }
    return feder.ende();
  });
  // Outside the room made beforehand: an event's text may be of any length.
  for (const std::string_view ereignis : ereignisse) {
    fmt::format_to(fmt::appender(ziel), FMT_COMPILE("Ereignis:     {}\n"), platform::Sichtbar{ereignis});
  }
}

}  // namespace avdatum
