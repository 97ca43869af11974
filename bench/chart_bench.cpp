// The climate chart drawn whole into a raster canvas, at the test board's size and at a large
// chart window's: every paint of a chart window redraws it all.
#include "charts/bar_colours.h"
#include "charts/chart_renderer.h"
#include "draw/raster_canvas.h"

#include <benchmark/benchmark.h>

namespace {

TStacja Krakow() {
    const int T[12] = {-21, -9, 28, 85, 136, 166, 184, 178, 134, 85, 34, -9};
    const int O[12] = {33, 31, 40, 49, 85, 90, 91, 80, 59, 45, 42, 39};
    TStacja s;
    s.Nazwa = "Krak\xF3w";
    s.Polozenie = "Polska";
    s.Wys = 237;
    s.Szer = 50.1f;
    s.Dlug = 19.8f;
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = T[m - 1];
        s.O[m] = O[m - 1];
    }
    return s;
}

void DrawChart(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const auto scale = static_cast<std::uint8_t>(state.range(2));
    const TStacja station = Krakow();
    const ChartOptions options{*BarColourSet(1, Rgb(128, 128, 128)), scale, 2};
    RasterCanvas canvas(width, height);
    std::size_t captionLength = 0;
    const ChartWindow window{canvas, [&](std::string_view text) { captionLength = text.size(); }};
    for (auto _ : state) {
        RysujWykresWOknie(station, window, options);
        benchmark::DoNotOptimize(canvas.bits());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(captionLength);
}

} // namespace

// Arguments: client width, client height, scale switch (0 logarithmic, 1 linear).
BENCHMARK(DrawChart)
    ->ArgNames({"w", "h", "linear"})
    ->Args({260, 200, 0})
    ->Args({260, 200, 1})
    ->Args({1200, 800, 0})
    ->Args({1200, 800, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
