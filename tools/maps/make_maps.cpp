// aurivel-make-maps FOLDER [DATA_FOLDER]
//
// Draws the program's three world maps into FOLDER: mapa1.bmp (sea-surface temperature),
// mapa2.bmp (physical) and mapa3.bmp (political outline). Coasts, lakes and islands come from
// the GSHHG shorelines and the country borders from the Digital Chart of the World, both
// rasterised by the Generic Mapping Tools on the program's own calibration; the relief and
// the sea temperatures from NOAA's gridded data in Debian's ferret-datasets package, which
// DATA_FOLDER holds (by default where the package puts it). Pictures already in FOLDER are left
// alone, so a teacher's own mapa3.bmp survives and a second run costs nothing.
#include "countries.h"
#include "gmt.h"
#include "grid.h"
#include "image.h"
#include "land_mask.h"
#include "legends.h"
#include "render.h"
#include "rings.h"
#include "samples.h"
#include "world.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using maps::DefaultDataFolder;
using maps::ReliefFile;
using maps::TemperatureFile;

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
    // GMT rasterises the shorelines, writes out the islands and the countries and draws the
    // legends in processes of its own while this one reads NOAA's grids.
    maps::ScratchFolder scratch;
    maps::SampleGrid samples =
        maps::SampleGrid::WholePicture(maps::MapWidth, maps::MapHeight, maps::Supersampling);
    maps::Shorelines shorelines(samples, scratch.path());
    const fs::path countriesFile = scratch.path() / "country-outlines.txt";
    maps::GmtJob countries(maps::CountryOutlineArguments(), scratch.path(), countriesFile);
    std::map<maps::MapKind, std::future<maps::Image>> legends;
    for (maps::MapKind kind : missing)
        legends[kind] =
            std::async(std::launch::async, maps::DrawLegend, kind, maps::MapWidth, scratch.path());
    maps::Grid relief = maps::ReadGrid(data / ReliefFile, "ROSE");
    maps::Grid temperature = maps::ReadGrid(data / TemperatureFile, "TEMP");

    maps::Outlines outlines{samples, shorelines.Finish(temperature), {}};
    maps::World world =
        maps::MakeWorld(relief, std::move(temperature),
                        [&](double lat, double lon) -> std::optional<maps::Surface> {
                            int column = 0, row = 0;
                            if (!samples.Find(lat, lon, column, row)) return std::nullopt;
                            return outlines.Surfaces.At(column, row);
                        });
    countries.Wait();
    outlines.Borders = maps::BorderShares(
        maps::RasteriseCountries(maps::ReadCountries(maps::ReadBytes(countriesFile)), samples),
        outlines.Surfaces, samples);
    std::printf("aurivel-make-maps: coasts, borders and NOAA's data ready in %.1f s\n",
                SecondsSince(start));
    fs::create_directories(folder);
    for (maps::MapKind kind : missing) {
        auto drawing = std::chrono::steady_clock::now();
        maps::Image image = maps::DrawMap(world, outlines, kind);
        maps::PlaceLegend(image, kind, legends[kind].get());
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
