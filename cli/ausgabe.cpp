#include "cli/ausgabe.hpp"

#include <algorithm>
#include <fmt/compile.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

#include "calendar/beschreibung.hpp"
#include "platform/kurzdatum.hpp"

namespace avdatum {

namespace {

// A JSON string of a text, or of what a {fmt} argument writes.
struct JsonText {
  std::string_view text;
};
template <typename Wert>
struct JsonTextVon {
  const Wert& wert;
};
// A JSON string of an ISO date, or null.
struct JsonDatum {
  const std::optional<platform::Datum>& datum;
};

// Printable ASCII other than quote and backslash, which JSON takes as it stands.
constexpr bool bleibtInJson(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

}  // namespace

}  // namespace avdatum

template <>
struct fmt::formatter<avdatum::JsonText> : calendar::detail::Zeilenformat {
  template <typename Kontext>
  auto format(const avdatum::JsonText& json, Kontext& kontext) const {
    // Most texts need no escaping; they are copied without building a JSON value. The rest
    // (escapes, other than ASCII, invalid UTF-8 replaced) is nlohmann's.
    if (avdatum::bleibtInJson(json.text)) {
      return fmt::format_to(kontext.out(), FMT_COMPILE("\"{}\""), json.text);
    }
    const std::string text = nlohmann::json(json.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return std::copy(text.begin(), text.end(), kontext.out());
  }
};

template <typename Wert>
struct fmt::formatter<avdatum::JsonTextVon<Wert>> : calendar::detail::Zeilenformat {
  template <typename Kontext>
  auto format(const avdatum::JsonTextVon<Wert>& json, Kontext& kontext) const {
    fmt::memory_buffer text;  // on the stack for texts of the description's size
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}"), json.wert);
    return fmt::format_to(kontext.out(), FMT_COMPILE("{}"), avdatum::JsonText{{text.data(), text.size()}});
  }
};

template <>
struct fmt::formatter<avdatum::JsonDatum> : calendar::detail::Zeilenformat {
  template <typename Kontext>
  auto format(const avdatum::JsonDatum& json, Kontext& kontext) const {
    if (!json.datum) {
      return fmt::format_to(kontext.out(), FMT_COMPILE("null"));
    }
    return fmt::format_to(kontext.out(), FMT_COMPILE("\"{}\""), platform::Kurzdatum{*json.datum, platform::isoFormat});
  }
};

namespace avdatum {

void alsJson(fmt::memory_buffer& ziel, std::string_view eingabe, const Ergebnis& ergebnis) {
  auto aus = std::back_inserter(ziel);
  aus = fmt::format_to(aus, FMT_COMPILE(R"({{"eingabe":{})"), JsonText{eingabe});
  if (const auto& tag = ergebnis.tag) {
    using calendar::Datumszeile;
    using calendar::Feiertagszeile;
    using calendar::Zyklenzeile;
    aus = fmt::format_to(
        aus,
        FMT_COMPILE(R"(,"tag":{},"mon":{},"jahr":{},"wtag":{},"sechs":{},"gruppe":{},"phase":{},"vor":"{}",)"
                    R"("zeilen":[{},{},{}],"irdisch":{})"),
        tag->tag, tag->mon, tag->jahr, tag->wtag, tag->sechs, tag->gruppe, tag->phase, calendar::aeraWort(tag->vor),
        JsonTextVon<Datumszeile>{Datumszeile{*tag}}, JsonTextVon<Feiertagszeile>{Feiertagszeile{*tag}},
        JsonTextVon<Zyklenzeile>{Zyklenzeile{*tag}}, JsonDatum{ergebnis.irdisch});
  }
  if (!ergebnis.ok()) {
    aus = fmt::format_to(aus, FMT_COMPILE(R"(,"fehler":{})"), JsonText{ergebnis.fehler});
  }
  fmt::format_to(aus, FMT_COMPILE("}}\n"));
}

void alsText(fmt::memory_buffer& ziel, const Ergebnis& ergebnis, const platform::KurzDatumFormat& format) {
  if (!ergebnis.tag) {
    return;
  }
  const calendar::TAdat& tag = *ergebnis.tag;
  auto aus = std::back_inserter(ziel);
  aus = fmt::format_to(aus, FMT_COMPILE("Aventurisch:  {}\n"), calendar::Datumszeile{tag});
  if (calendar::hatFeiertag(tag)) {
    aus = fmt::format_to(aus, FMT_COMPILE("Feiertag:     {}\n"), calendar::Feiertagszeile{tag});
  }
  aus = fmt::format_to(aus, FMT_COMPILE("Zyklen:       {}\n"), calendar::Zyklenzeile{tag});
  if (ergebnis.irdisch) {
    fmt::format_to(aus, FMT_COMPILE("Irdisch:      {}\n"), platform::Kurzdatum{*ergebnis.irdisch, format});
  } else if (ergebnis.ok()) {
    fmt::format_to(aus, FMT_COMPILE("Irdisch:      keines (vor dem Jahr 1)\n"));
  }
}

}  // namespace avdatum
