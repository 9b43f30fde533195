// The campaign in process: reading a file of 10,000 entries (bench/kampagne.py writes it),
// a year's occurrences, a year's sheet filled, the next entry with a given beginning.
// The file's path is the first argument.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "calendar/blatt.hpp"
#include "campaign/datei.hpp"
#include "campaign/kampagne.hpp"

namespace {

// The year the generator's entries lie around, as a fixed environment: the figures do not
// depend on today.
constexpr int jahr = 1040;
const grammar::Umgebung umgebung{platform::deutschesFormat, 2026, platform::datumAus(2026, 3, 15).value()};

std::string& pfad() {
  static std::string p;
  return p;
}

const campaign::Kampagne& kampagne() {
  static const campaign::Kampagne k = campaign::Kampagnendatei(pfad(), umgebung).laden().wert();
  return k;
}

void lesen(benchmark::State& state) {
  const campaign::Kampagnendatei datei(pfad(), umgebung);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    campaign::Ergebnis<campaign::Kampagne> k = datei.laden();
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(lesen)->Unit(benchmark::kMillisecond);

void jahresagenda(benchmark::State& state) {
  const campaign::Kampagne& k = kampagne();
  const calendar::Tagesnummer von = calendar::tagesnummer(calendar::TAdat{.tag = 1, .mon = 0, .jahr = jahr});
  std::size_t anzahl = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    const std::vector<campaign::Vorkommen> v = campaign::vorkommen(k, von, von + calendar::tageJeJahr - 1);
    anzahl = v.size();
    benchmark::DoNotOptimize(v.data());
  }
  state.counters["vorkommen"] = static_cast<double>(anzahl);
}
BENCHMARK(jahresagenda)->Unit(benchmark::kMillisecond);

void jahresblatt(benchmark::State& state) {
  const campaign::Kampagne& k = kampagne();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    calendar::Jahresblatt blatt = calendar::jahresblatt(jahr, calendar::Aera::nach);
    campaign::eintragen(k, blatt);
    benchmark::DoNotOptimize(blatt.monate.data());
  }
}
BENCHMARK(jahresblatt)->Unit(benchmark::kMillisecond);

// The year's sheet alone, the reference for the one filled.
void jahresblattLeer(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    calendar::Jahresblatt blatt = calendar::jahresblatt(jahr, calendar::Aera::nach);
    benchmark::DoNotOptimize(blatt.monate.data());
  }
}
BENCHMARK(jahresblattLeer)->Unit(benchmark::kMillisecond);

void naechste(benchmark::State& state) {
  const campaign::Kampagne& k = kampagne();
  const calendar::Tagesnummer ab = k.tag().value().nummer;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    const std::vector<campaign::Vorkommen> v = campaign::naechste(k, ab, "Botenreiter");
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(naechste)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    fmt::print(stderr, "kampagne_bench: the campaign file (bench/kampagne.py writes one) is the argument\n");
    return 2;
  }
  pfad() = argv[1];
  if (!campaign::Kampagnendatei(pfad(), umgebung).laden().ok()) {
    fmt::print(stderr, "kampagne_bench: the campaign file cannot be read\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
