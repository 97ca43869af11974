// aurivel-map-overlay [--around LAT,LON[,DEGREES]] [--scale N] MAP Baza.txt OUT
//
// Checks map pictures against the program's calibration: draws every station of a station
// database where the program would put it, and writes the result as PNG. MAP is a picture and
// OUT a PNG file, or MAP is a folder holding the program's maps (mapa1.bmp .. mapa3.bmp) and
// OUT a folder that gets each of them as mapa1.png .. mapa3.png. With --around the result is a
// close view of the map within DEGREES (5 unless given) of a place, magnified N times (6 unless
// given), with the stations ringed and named: coastal stations should sit on their coasts.
#include "data/database_file.h"
#include "overlay.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Around {
    double lat = 0, lon = 0, degrees = 5;
};

struct Options {
    std::optional<Around> around;
    int scale = 6;
    fs::path map, stations, out;
};

int Usage() {
    std::fprintf(stderr, "usage: aurivel-map-overlay [--around LAT,LON[,DEGREES]] [--scale N] "
                         "MAP Baza.txt OUT\n");
    return 2;
}

std::optional<Around> ParseAround(const std::string& text) {
    Around a;
    char comma1 = 0, comma2 = 0;
    std::istringstream in(text);
    if (!(in >> a.lat >> comma1 >> a.lon) || comma1 != ',') return std::nullopt;
    if (in >> comma2 && (comma2 != ',' || !(in >> a.degrees) || !(a.degrees > 0)))
        return std::nullopt;
    return in.eof() ? std::optional(a) : std::nullopt;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    std::vector<std::string> rest;
    for (int k = 1; k < argc; ++k) {
        std::string word = argv[k];
        if (word == "--around" && k + 1 < argc) {
            o.around = ParseAround(argv[++k]);
            if (!o.around) return std::nullopt;
        } else if (word == "--scale" && k + 1 < argc) {
            o.scale = std::atoi(argv[++k]);
            if (o.scale < 1 || o.scale > 40) return std::nullopt;
        } else if (word.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            rest.push_back(word);
        }
    }
    if (rest.size() != 3) return std::nullopt;
    o.map = rest[0], o.stations = rest[1], o.out = rest[2];
    return o;
}

bool DrawOne(const Options& o, const fs::path& map, const fs::path& out,
             const StationArray& stations, int count) {
    QImage picture;
    if (!picture.load(QString::fromStdString(map.string()))) {
        std::fprintf(stderr, "aurivel-map-overlay: cannot read the picture %s\n", map.c_str());
        return false;
    }
    const QSize size = picture.size();
    int inside = 0;
    if (o.around) {
        QRect area = maps::AreaAround(size, o.around->lat, o.around->lon, o.around->degrees);
        if (area.isEmpty()) {
            std::fprintf(stderr, "aurivel-map-overlay: %g, %g is not on the picture %s\n",
                         o.around->lat, o.around->lon, map.c_str());
            return false;
        }
        picture = maps::CloseView(picture, area, o.scale, stations, count, &inside);
    } else {
        inside = maps::DrawStations(picture, stations, count);
    }
    if (!picture.save(QString::fromStdString(out.string()), "PNG")) {
        std::fprintf(stderr, "aurivel-map-overlay: cannot write %s\n", out.c_str());
        return false;
    }
    std::printf("aurivel-map-overlay: %d stations, %d of them on the %d x %d picture%s, in %s\n",
                count, inside, size.width(), size.height(), o.around ? " (close view)" : "",
                out.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> o = ParseOptions(argc, argv);
    if (!o) return Usage();
    // The names of a close view need fonts, which need an application; no window is opened.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    auto stations = std::make_unique<StationArray>();
    LoadError error;
    std::optional<int> count = LoadStations(o->stations, *stations, &error);
    if (!count) {
        std::fprintf(stderr, "aurivel-map-overlay: %s: %s\n", o->stations.c_str(),
                     error.message.c_str());
        return 1;
    }
    if (!fs::is_directory(o->map)) return DrawOne(*o, o->map, o->out, *stations, *count) ? 0 : 1;

    std::error_code failed;
    fs::create_directories(o->out, failed);
    bool all = !failed;
    for (const char* name : {"mapa1", "mapa2", "mapa3"})
        all = DrawOne(*o, o->map / (std::string(name) + ".bmp"),
                      o->out / (std::string(name) + ".png"), *stations, *count) &&
              all;
    return all ? 0 : 1;
}
