// A whole process as avdatum's agenda will be one: reads the campaign file, answers the
// agenda of a year, one line per occurrence ("3. Rondra 1040 BF: Text"), and exits.
// kampagne_agenda DATEI JAHR (BF)

#include <fmt/compile.h>
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "calendar/kalender.hpp"
#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"
#include "campaign/kurztag.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "kampagne_agenda DATEI JAHR\n");
    return 2;
  }
  const campaign::Kampagnendatei datei(argv[1], grammar::Umgebung::jetzt());
  const campaign::Ergebnis<campaign::Kampagne> k = datei.laden();
  if (!k.ok()) {
    fmt::print(stderr, "{}\n", campaign::meldung(k.fehler()));
    return 1;
  }
  const calendar::Tagesnummer von =
      calendar::tagesnummer(calendar::TAdat{.tag = 1, .mon = 0, .jahr = std::stoi(argv[2])});
  // Written in blocks: the agenda of a year is megabytes, and a buffer that size costs its
  // page faults. Each day's date is written once and copied to its lines.
  constexpr std::size_t block = 1U << 16U;
  fmt::memory_buffer aus;
  fmt::memory_buffer datum;
  calendar::Tagesnummer tag = von - 1;
  bool geschrieben = true;
  campaign::fuerJedesVorkommen(k.wert(), von, von + calendar::tageJeJahr - 1, [&](const campaign::Vorkommen& v) {
    if (v.tag != tag) {
      tag = v.tag;
      datum.clear();
      fmt::format_to(fmt::appender(datum), FMT_COMPILE("{}: "), campaign::Kurztag{tag});
    }
    aus.append(datum);
    aus.append(v.text);
    aus.push_back('\n');
    if (aus.size() >= block) {
      geschrieben = geschrieben && std::fwrite(aus.data(), 1, aus.size(), stdout) == aus.size();
      aus.clear();
    }
  });
  geschrieben = geschrieben && std::fwrite(aus.data(), 1, aus.size(), stdout) == aus.size();
  return geschrieben && std::fflush(stdout) == 0 ? 0 : 1;
}
