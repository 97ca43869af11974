// The map: the nearest-station search, placing the points, and a pointer move that changes
// the station, through the whole chain with a 1200 x 800 chart window; the station tour, a
// tick and whole laps with what they leave on the heap.
#include "app/controllers.h"
#include "app/main_window.h"
#include "app/program.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "charts/chart_window.h"
#include "data/database_format.h"
#include "map/map_window.h"
#include "map/pointing.h"
#include "widgets/qt_platform.h"

#include "bench_platform.h"
#include "bench_stations.h"

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <memory>

namespace {

struct Browsing {
    DatabaseFolder folder;
    SilentPlayer player;
    SilentMessages messages;
    MersenneRandom random{1};
    Platform platform{{1920, 1080}, &player, &player, &random, &messages};
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    std::unique_ptr<Program> program;

    Browsing() {
        state->folder = folder.path();
        program = std::make_unique<Program>(*state, platform);
        program->start();
        program->logic().modes.Przegldanie2Click();
        program->Wykres().resize(1200, 800);
        program->Mapa().resize(1382, 620);
        QApplication::processEvents();
    }
    // The windows close before their folder goes.
    ~Browsing() { program.reset(); }
    // Every station's point on the map, as after the window's first second.
    void placeAllPoints() {
        for (int tick = 0; tick < 21; ++tick)
            program->pointsTimer().tickNow();
    }
};

void BM_NajblizszaStacja(benchmark::State& bench) {
    std::vector<TStacja> stations = thousandStations();
    auto array = std::make_unique<StationArray>();
    std::copy(stations.begin(), stations.end(), array->begin());
    float lon = -180.0f;
    for (auto _ : bench) {
        lon = lon > 180.0f ? -180.0f : lon + 7.3f;
        benchmark::DoNotOptimize(NearestStation(*array, MaxStations, 12.5f, lon, 1920));
    }
}
BENCHMARK(BM_NajblizszaStacja)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RozmiescPunkty(benchmark::State& bench) {
    Browsing browsing;
    for (auto _ : bench)
        browsing.program->logic().thematic.RozmiescPunkty();
}
BENCHMARK(BM_RozmiescPunkty)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Two places far apart, so every move picks another station and runs the whole chain.
void BM_PointerMoveChangingStation(benchmark::State& bench) {
    Browsing browsing;
    const MapCalibration& calibration = browsing.state->calibration;
    ScreenPoint a = calibration.GeoNaEkran(50.0f, 20.0f);
    ScreenPoint b = calibration.GeoNaEkran(-30.0f, -60.0f);
    StationController& stations = browsing.program->logic().stations;
    bool flip = false;
    for (auto _ : bench) {
        flip = !flip;
        stations.Image1MouseMove(flip ? a.X : b.X, flip ? a.Y : b.Y);
    }
}
BENCHMARK(BM_PointerMoveChangingStation)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A thematic layer over 1000 stations: classification, placing the points, the legend and the
// title; the window's repaint comes later and is not counted.
void BM_LayerCommand(benchmark::State& bench) {
    Browsing browsing;
    browsing.placeAllPoints();
    ThematicController& thematic = browsing.program->logic().thematic;
    bool flip = false;
    for (auto _ : bench) {
        flip = !flip;
        thematic.choose(flip ? ThematicController::Layer::AnnualPrecipitation
                             : ThematicController::Layer::WarmestMonth);
    }
}
BENCHMARK(BM_LayerCommand)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One tick of the station tour through the whole chain: marker, the 1200 x 800 chart,
// captions, photograph, the table's row.
void BM_TourTick(benchmark::State& bench) {
    Browsing browsing;
    browsing.program->logic().tour.Przegld1Click();
    StationController& stations = browsing.program->logic().stations;
    for (auto _ : bench)
        stations.Timer2Timer();
}
BENCHMARK(BM_TourTick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The bytes the program holds on the heap now.
double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

// Laps of the station tour over the thousand stations, each station shown everywhere and the
// windows repainted, as on screen. Besides the time of a lap, the heap it leaves behind: the
// first lap (from the tour's first station on, with the windows' fonts and pictures made) and
// the laps after it. What is kept of every station shown shows in the first; what is kept of
// every tick, in both.
void BM_TourLap(benchmark::State& bench) {
    Browsing browsing;
    Program& program = *browsing.program;
    for (QtTimer* timer : {&program.blinkTimer(), &program.pointsTimer(), &program.tourTimer(),
                           &program.resultTimer()})
        timer->stepByHand();
    browsing.placeAllPoints();
    program.logic().tour.Przegld1Click();
    auto show = [&program](int stations) {
        for (int i = 0; i < stations; ++i) {
            program.tourTimer().tickNow();
            QApplication::processEvents();
        }
    };
    show(1);
    double lapStart = HeapInUse();
    double firstLap = 0;
    double laterLaps = 0;
    int laps = 0;
    for (auto _ : bench) {
        show(browsing.state->LiczbaStacji);
        const double now = HeapInUse();
        (laps++ == 0 ? firstLap : laterLaps) += now - lapStart;
        lapStart = now;
    }
    bench.counters["first_lap_heap"] =
        benchmark::Counter(firstLap, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    bench.counters["next_lap_heap"] =
        benchmark::Counter(laps > 1 ? laterLaps / (laps - 1) : 0.0, benchmark::Counter::kDefaults,
                           benchmark::Counter::kIs1024);
}
BENCHMARK(BM_TourLap)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv);
}
