// Station data: reading "Baza.txt", sorting by every key, the sea-level reduction, on the
// largest database the program holds (1000 stations).
#include "data/database_file.h"
#include "data/database_format.h"
#include "data/sea_level.h"
#include "data/sort.h"

#include "bench_stations.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

// The folder and its file are written once, before timing starts, so only the reading is measured.
void BM_WczytajBaze(benchmark::State& bench) {
    DatabaseFolder folder;
    // The station array is allocated on the heap through make_unique, not on the stack.
    auto Stacje = std::make_unique<StationArray>();
    int count = 0;
    for (auto _ : bench) {
        // A failed load gives value_or(0), which the count check below turns into a skipped
        // benchmark.
        count = LoadStations(folder.path() / DatabaseFileName, *Stacje).value_or(0);
        benchmark::DoNotOptimize(count);
    }
    // Only the last iteration's count is checked.
    if (count != MaxStations) bench.SkipWithError("did not read 1000 stations");
    bench.counters["stations"] = count;
}
BENCHMARK(BM_WczytajBaze)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_Sortuj(benchmark::State& bench) {
    auto Stacje = std::make_unique<StationArray>();
    // The generated stations are copied once into an untouched original.
    std::vector<TStacja> stations = thousandStations();
    auto original = std::make_unique<StationArray>();
    std::copy(stations.begin(), stations.end(), original->begin());
    int key = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        bench.PauseTiming();
        *Stacje = *original;
        bench.ResumeTiming();
        SortStations(*Stacje, MaxStations, key);
        benchmark::ClobberMemory();
    }
}
// DenseRange(1, 32) runs a separate benchmark for each sort key from 1 to 32.
BENCHMARK(BM_Sortuj)
    ->DenseRange(1, 32)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RedukujTemperatury(benchmark::State& bench) {
    auto Stacje = std::make_unique<StationArray>();
    std::vector<TStacja> stations = thousandStations();
    // The stations are copied in once, before the timed loop starts.
    std::copy(stations.begin(), stations.end(), Stacje->begin());
    for (auto _ : bench) {
        ReduceToSeaLevel(*Stacje, MaxStations);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedukujTemperatury)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// These benchmarks create no windows, so the plain Google Benchmark main is used without a
// QApplication.
BENCHMARK_MAIN();
