// Station data: reading "Baza.txt", sorting by every key, the sea-level reduction, on the
// largest database the program holds (1000 stations).
#include "app/program_state.h"
#include "data/baza_format.h"
#include "data/baza_load.h"
#include "data/sea_level.h"
#include "data/sort.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

// A thousand stations with values spread like real ones, names in code page 1250.
std::vector<TStacja> thousandStations() {
    std::mt19937 random(1250);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char* syllables[] = {"ka", "ro", "wi", "\xB3\xF3", "sz", "ne", "ta", "\xA3\x61", "mu", "be"};
    std::vector<TStacja> stations(MaxStacji);
    for (int i = 0; i < MaxStacji; ++i) {
        TStacja& s = stations[static_cast<std::size_t>(i)];
        s.Lp = i + 1;
        std::string name;
        for (int k = between(2, 5); k > 0; --k) name += syllables[between(0, 9)];
        name[0] = static_cast<char>(name[0] & ~0x20);
        s.Nazwa.assign(name + " " + std::to_string(i));
        s.Polozenie.assign(between(0, 1) ? "Polska" : "Republika Po\xB3udniowej Afryki");
        s.Szer = static_cast<float>(between(-900, 900)) / 10.0f;
        s.Dlug = static_cast<float>(between(-1800, 1800)) / 10.0f;
        s.Wys = between(-30, 4500);
        s.SumaOpadow = 0;
        int mean = 0;
        for (int m = 1; m <= 12; ++m) {
            s.T[m] = between(-400, 350);
            s.O[m] = between(0, 400);
            s.SumaOpadow += s.O[m];
            mean += s.T[m];
        }
        s.SrT = static_cast<float>(mean) / 120.0f;
        s.AmpT = static_cast<float>(between(0, 600)) / 10.0f;
        s.Strefa = between(1, 6);
        s.Typ = between(1, 9);
    }
    return stations;
}

class DatabaseFolder {
public:
    DatabaseFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "aurivel-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
        std::ofstream(path / "Baza.txt", std::ios::binary) << baza::FormatStations(thousandStations());
    }
    ~DatabaseFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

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
BENCHMARK(BM_WczytajBaze)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_Sortuj)->DenseRange(1, 32)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_RedukujTemperatury)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
