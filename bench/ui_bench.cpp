// The windows: building all ten with a 1000-station database (what start-up costs beyond
// starting the process and Qt), and a table refill after a sort.
#include "app/controllers.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/station_table_view.h"
#include "base/program_state.h"
#include "data/database_format.h"
#include "data/sort.h"

#include "bench_platform.h"
#include "bench_stations.h"

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

struct Setting : SilentPlatform {
    DatabaseFolder database;
    const std::filesystem::path& folder = database.path();
};

void BM_CreateWindows(benchmark::State& bench) {
    Setting setting;
    for (auto _ : bench) {
        auto state = std::make_unique<ProgramState>();
        state->folder = setting.folder;
        Program program(*state, setting.platform);
        program.logic().create();
        benchmark::DoNotOptimize(state->LiczbaStacji);
    }
}
BENCHMARK(BM_CreateWindows)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A sort's refill: the table learns that every cell changed (refillOnly), and then repaints
// the cells in view, in the browse-mode main window of a 1024 x 768 screen (737 x 307) and of
// a 1920 x 1080 one (1382 x 432).
TBaza& browseSizedTable(Program& program, int width, int height) {
    TBaza& baza = program.Baza();
    baza.resize(width, height);
    baza.show();
    baza.table().show();
    QApplication::processEvents();
    return baza;
}

void BM_Refill(benchmark::State& bench) {
    Setting setting;
    auto state = std::make_unique<ProgramState>();
    state->folder = setting.folder;
    Program program(*state, setting.platform);
    program.logic().create();
    bool repaint = bench.range(0) != 0;
    TBaza& baza = browseSizedTable(program, static_cast<int>(bench.range(1)),
                                   static_cast<int>(bench.range(2)));
    int key = 1;
    for (auto _ : bench) {
        bench.PauseTiming();
        SortStations(state->Stacje, state->LiczbaStacji, key = key % 32 + 1);
        bench.ResumeTiming();
        program.logic().main.WypelnijTabele();
        if (repaint) baza.table().viewport()->repaint();
    }
}
BENCHMARK(BM_Refill)
    ->ArgNames({"repaint", "width", "height"})
    ->Args({0, 737, 307})
    ->Args({1, 737, 307})
    ->Args({1, 1382, 432})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
