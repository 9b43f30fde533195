// The calendar core against the least any date converter must do, over many distinct days.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/allokationen.hpp"
#include "calendar/beschreibung.hpp"
#include "calendar/rechnung.hpp"
#include "platform/kurzdatum.hpp"

namespace {

using namespace std::chrono;

// A power of two, so the next day is picked with a mask. 4096 days fit in the first-level
// cache, so the figures show the computation and not the memory.
constexpr std::size_t anzahlTage = 4096;

// Distinct days spread evenly at random over the years 1..9999, in a fixed order.
const std::vector<platform::Datum>& tage() {
  static const std::vector<platform::Datum> alle = [] {
    const sys_days erster{year{platform::kleinstesJahr} / January / 1};
    const sys_days letzter{year{platform::groesstesJahr} / December / 31};
    std::mt19937 zufall(20101224);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same days in every run
    std::uniform_int_distribution<int> versatz(0, static_cast<int>((letzter - erster).count()));
    std::vector<platform::Datum> v;
    v.reserve(anzahlTage);
    while (v.size() < anzahlTage) {
      v.push_back(erster + days{versatz(zufall)});
    }
    return v;
  }();
  return alle;
}

// Runs schritt(i) for the i-th timed iteration.
template <typename Schritt>
void messen(benchmark::State& state, Schritt schritt) {
  std::size_t i = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop idiom
    schritt(i++ % anzahlTage);
  }
}

template <typename T, typename F>
std::vector<T> fuerJedenTag(F umwandeln) {
  std::vector<T> v;
  v.reserve(anzahlTage);
  for (const platform::Datum d : tage()) {
    v.push_back(umwandeln(d));
  }
  return v;
}

// (a) An earthly date to its eight values.
void tageswerte(benchmark::State& state) {
  const auto& alle = tage();
  messen(state, [&alle](std::size_t i) {
    calendar::TAdat tag = calendar::aventurisch(alle[i]);
    benchmark::DoNotOptimize(tag);
  });
}
BENCHMARK(tageswerte);

// Heap allocations per call since vorher, as the counter "allocs".
void allokationenMelden(benchmark::State& state, long vorher) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allokationenBisher() - vorher), benchmark::Counter::kAvgIterations);
}

// (b) The eight values to the three-line description, as a new string per call.
void beschreibung(benchmark::State& state) {
  const auto werte = fuerJedenTag<calendar::TAdat>(calendar::aventurisch);
  const long vorher = allokationenBisher();
  messen(state, [&werte](std::size_t i) {
    std::string text = calendar::beschreibung(werte[i]);
    benchmark::DoNotOptimize(text);
  });
  allokationenMelden(state, vorher);
}
BENCHMARK(beschreibung);

// (c) The floor: the calendar date of a day count (year, month and day, all kept) and its
// day of the year.
void boden(benchmark::State& state) {
  const auto& alle = tage();
  messen(state, [&alle](std::size_t i) {
    const sys_days d = alle[i];
    year_month_day ymd{d};
    int tagDesJahres = static_cast<int>((d - sys_days{ymd.year() / January / 1}).count()) + 1;
    benchmark::DoNotOptimize(ymd);
    benchmark::DoNotOptimize(tagDesJahres);
  });
}
BENCHMARK(boden);

// (d) The short date parser on the text a user types, and the formatter back.
void kurzdatumLesen(benchmark::State& state) {
  const auto texte =
      fuerJedenTag<std::string>([](platform::Datum d) { return platform::datumZuText(d, platform::deutschesFormat); });
  messen(state, [&texte](std::size_t i) {
    platform::Datum d = platform::textZuDatum(texte[i], platform::deutschesFormat, 2010);
    benchmark::DoNotOptimize(d);
  });
}
BENCHMARK(kurzdatumLesen);

void kurzdatumSchreiben(benchmark::State& state) {
  const auto& alle = tage();
  const long vorher = allokationenBisher();
  messen(state, [&alle](std::size_t i) {
    std::string text = platform::datumZuText(alle[i], platform::deutschesFormat);
    benchmark::DoNotOptimize(text);
  });
  allokationenMelden(state, vorher);
}
BENCHMARK(kurzdatumSchreiben);

// Shows the results as usual and keeps each benchmark's CPU time per call (the median
// when repeated), for the ratio printed at the end.
class MitVerhaeltnis : public benchmark::ConsoleReporter {
 public:
  MitVerhaeltnis() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool einzeln = run.run_type == Run::RT_Iteration;
      if (!run.error_occurred && (einzeln || run.aggregate_name == "median")) {
        if (einzeln && run.repetitions > 1) {
          continue;  // the median follows
        }
        zeiten_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }

  void verhaeltnisZeigen() const {
    const auto a = zeiten_.find("tageswerte");
    const auto c = zeiten_.find("boden");
    if (a == zeiten_.end() || c == zeiten_.end() || c->second <= 0) {
      return;
    }
    std::printf("\n(a)/(c) tageswerte / boden: %.2f (goal: at most 2)\n", a->second / c->second);
  }

 private:
  std::map<std::string, double> zeiten_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  MitVerhaeltnis bericht;
  benchmark::RunSpecifiedBenchmarks(&bericht);
  bericht.verhaeltnisZeigen();
  benchmark::Shutdown();
  return 0;
}
