// aurivel-make-maps FOLDER [DATA_FOLDER]
//
// Draws the program's three world maps into FOLDER from NOAA's gridded data shipped by
// Debian's ferret-datasets package: mapa1.bmp (sea-surface temperature), mapa2.bmp (physical)
// and mapa3.bmp (outline). Pictures already in FOLDER are left alone, so a teacher's own
// mapa3.bmp survives and a second run costs nothing. DATA_FOLDER defaults to where the package
// puts the data.
#include "grid.h"
#include "image.h"
#include "render.h"
#include "world.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* DefaultDataFolder = "/usr/share/ferret-vis/data";
constexpr const char* ReliefFile = "etopo5.cdf";
constexpr const char* TemperatureFile = "levitus_climatology.cdf";

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Run(const fs::path& folder, const fs::path& data) {
    std::vector<maps::MapKind> missing;
    for (auto kind :
         {maps::MapKind::SeaTemperature, maps::MapKind::Physical, maps::MapKind::Outline}) {
        if (!fs::exists(folder / maps::MapFileName(kind))) missing.push_back(kind);
    }
    if (missing.empty()) {
        std::printf("aurivel-make-maps: the maps in %s are already there\n", folder.c_str());
        return 0;
    }
    for (const char* name : {ReliefFile, TemperatureFile}) {
        if (!fs::is_regular_file(data / name)) {
            std::fprintf(stderr,
                         "aurivel-make-maps: %s is missing; the maps are drawn from it. Install "
                         "the Debian package ferret-datasets (scripts/install-deps does).\n",
                         (data / name).c_str());
            return 1;
        }
    }

    auto start = std::chrono::steady_clock::now();
    maps::World world = maps::MakeWorld(maps::ReadGrid(data / ReliefFile, "ROSE"),
                                        maps::ReadGrid(data / TemperatureFile, "TEMP"));
    std::printf("aurivel-make-maps: data read in %.1f s\n", SecondsSince(start));
    fs::create_directories(folder);
    for (maps::MapKind kind : missing) {
        auto drawing = std::chrono::steady_clock::now();
        maps::Image image = maps::DrawMap(world, kind, maps::MapWidth, maps::MapHeight);
        fs::path path = folder / maps::MapFileName(kind);
        maps::WriteFileAtomically(path, maps::BmpBytes(image));
        std::printf("aurivel-make-maps: %s (%d x %d) in %.1f s\n", path.c_str(), image.Width,
                    image.Height, SecondsSince(drawing));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: aurivel-make-maps FOLDER [DATA_FOLDER]\n");
        return 2;
    }
    try {
        return Run(argv[1], argc == 3 ? argv[2] : DefaultDataFolder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "aurivel-make-maps: %s\n", error.what());
        return 1;
    }
}
