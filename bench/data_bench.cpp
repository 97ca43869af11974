// Station data: reading "Baza.txt", sorting by every key, the sea-level reduction, on the
// largest database the program holds (1000 stations).
#include "app/program_state.h"
#include "data/baza_format.h"
#include "data/baza_load.h"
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

void BM_WczytajBaze(benchmark::State& bench) {
    DatabaseFolder folder;
    auto state = std::make_unique<ProgramState>();
    state->Folder = folder.path;
    for (auto _ : bench) {
        WczytajBaze(*state);
        benchmark::DoNotOptimize(state->LiczbaStacji);
    }
    if (state->LiczbaStacji != MaxStacji) bench.SkipWithError("did not read 1000 stations");
    bench.counters["stations"] = state->LiczbaStacji;
}
BENCHMARK(BM_WczytajBaze)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_Sortuj(benchmark::State& bench) {
    auto state = std::make_unique<ProgramState>();
    std::vector<TStacja> stations = thousandStations();
    auto original = std::make_unique<StationArray>();
    std::copy(stations.begin(), stations.end(), original->begin());
    int key = static_cast<int>(bench.range(0));
    for (auto _ : bench) {
        bench.PauseTiming();
        state->Stacje = *original;
        state->LiczbaStacji = MaxStacji;
        bench.ResumeTiming();
        Sortuj(*state, key);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Sortuj)
    ->DenseRange(1, 32)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RedukujTemperatury(benchmark::State& bench) {
    auto state = std::make_unique<ProgramState>();
    std::vector<TStacja> stations = thousandStations();
    std::copy(stations.begin(), stations.end(), state->Stacje.begin());
    state->LiczbaStacji = MaxStacji;
    for (auto _ : bench) {
        RedukujTemperatury(*state);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RedukujTemperatury)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
