// A full repaint of the shipped title picture on the title screen and of the map window while
// browsing, both at 737 x 432, from the files the build makes (build/packaging/data).
#include "app/controllers.h"
#include "app/main_window.h"
#include "app/program.h"
#include "base/program_state.h"
#include "map/map_window.h"
#include "widgets/stretched_picture.h"

#include "bench_platform.h"
#include "temp_folder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

const std::filesystem::path SharedData = AURIVEL_SHARED_DATA;

// The program over a copy of the shared files: it writes its options where it runs.
struct Running : SilentPlatform {
    TempFolder folder;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    std::unique_ptr<Program> program;

    Running() {
        for (const char* file : {"Baza.txt", "czolo.bmp", "mapa1.bmp"})
            std::filesystem::copy_file(SharedData / file, folder / file);
        state->folder = folder.path();
        program = std::make_unique<Program>(*state, platform);
        program->start();
        QApplication::processEvents();
    }
    // The windows close before their folder goes.
    ~Running() { program.reset(); }
};

bool HaveSharedData(benchmark::State& bench) {
    if (std::filesystem::exists(SharedData / "mapa1.bmp")) return true;
    bench.SkipWithError("no shared files in build/packaging/data (a release build makes them)");
    return false;
}

void BM_RepaintTitle(benchmark::State& bench) {
    if (!HaveSharedData(bench)) return;
    Running running;
    StretchedPicture& title = running.program->Baza().titlePicture();
    title.resize(737, 432);
    title.repaint(); // the first paint reads the file
    for (auto _ : bench)
        title.repaint();
}
BENCHMARK(BM_RepaintTitle)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RepaintMapWindow(benchmark::State& bench) {
    if (!HaveSharedData(bench)) return;
    Running running;
    running.program->logic().modes.Przegldanie2Click();
    TMapa& map = running.program->Mapa();
    map.resize(QSize(737, 432) + (map.size() - map.clientArea().size()));
    QApplication::processEvents();
    map.repaint(); // the first paint reads the file
    for (auto _ : bench)
        map.repaint();
}
BENCHMARK(BM_RepaintMapWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
