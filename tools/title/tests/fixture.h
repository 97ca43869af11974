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

#include "charts/chart_renderer.h"
#include "charts/raster_canvas.h"
#include "charts/system_colours.h"
#include "data/baza_format.h"
#include "data/station.h"
#include "title_picture.h"

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "aurivel-title-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, std::string_view bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A map of one colour, as a Windows bitmap.
    void writeMap(const std::string& name, QColor colour, QSize size = {180, 88}) const {
        QImage map(size, QImage::Format_RGB32);
        map.fill(colour);
        if (!map.save(QString::fromStdString((path_ / name).string()), "BMP"))
            throw std::runtime_error("cannot write the map " + name);
    }

private:
    std::filesystem::path path_;
};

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
    return baza::FormatStations(all);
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
