#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <QColor>
#include <QImage>

#include "charts/bar_colours.h"
#include "charts/chart_renderer.h"
#include "data/database_format.h"
#include "data/station.h"
#include "draw/raster_canvas.h"
#include "draw/system_colours.h"
#include "temp_folder.h"
#include "title_picture.h"

// A map of one colour in the folder, as a Windows bitmap.
inline void WriteMap(const TempFolder& folder, const std::string& name, QColor colour,
                     QSize size = {180, 88}) {
    QImage map(size, QImage::Format_RGB32);
    map.fill(colour);
    if (!map.save(QString::fromStdString((folder / name).string()), "BMP"))
        throw std::runtime_error("cannot write the map " + name);
}

// A station whose chart cannot be mistaken for the built-in sample's: hot, with a wet summer.
inline TStacja Station(std::string_view name, int seed) {
    TStacja s;
    s.Lp = seed;
    s.Nazwa.assign(name);
    s.Polozenie.assign("Kraj " + std::to_string(seed));
    s.Szer = 10.5f + static_cast<float>(seed);
    s.Dlug = 20.25f;
    s.Wys = 100 * seed;
    s.SrT = 25.0f;
    s.AmpT = 4.0f;
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = 230 + 10 * seed + 5 * m;
        s.O[m] = m >= 5 && m <= 9 ? 150 * seed + 20 * m : 3 * m;
        s.SumaOpadow += s.O[m];
    }
    s.Strefa = 1;
    s.Typ = 2;
    return s;
}

inline std::string Baza(std::initializer_list<TStacja> stations) {
    const std::vector<TStacja> all(stations);
    return database::FormatStations(all);
}

// The chart as the chart window draws it with colour set 1 and the logarithmic scale.
inline RasterCanvas ExpectedChart(const TStacja& station) {
    RasterCanvas canvas(title::kChartSize.width(), title::kChartSize.height(),
                        system_colours::ButtonFace);
    ChartOptions options{BarColourSet(1, system_colours::ButtonShadow).value(), 0, 1};
    RysujWykresWOknie(station, ChartWindow{canvas, {}}, options);
    return canvas;
}

// Pixels of the picture's chart region that are not the chart's pixel under them, each chart
// pixel standing for a kChartScale square.
inline int ChartMismatches(const QImage& picture, const RasterCanvas& chart) {
    const QRect region = title::ChartRegion();
    int wrong = 0;
    for (int y = 0; y < region.height(); ++y)
        for (int x = 0; x < region.width(); ++x) {
            const QRgb got = picture.pixel(region.left() + x, region.top() + y) & 0xFFFFFFu;
            const std::uint32_t want =
                chart.pixel(x / title::kChartScale, y / title::kChartScale) & 0xFFFFFFu;
            wrong += got != want;
        }
    return wrong;
}
