// The shipped stations against the shipped maps' land.
#include "base/calibration.h"
#include "data/cp1250.h"
#include "data/database_file.h"
#include "gmt.h"
#include "grid.h"
#include "land_mask.h"
#include "render.h"
#include "samples.h"
#include "surface_tidy.h"
#include "world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

using namespace maps;

namespace {

// Stations whose land does not show within a pixel of them on the shipped maps, though the
// station lies where it should; docs/mapy.md lists them too.
const std::set<std::string> OnLandTooSmallToShow = {
    "Niulakita",     // Tuvalu: its islet lies across 179.5 E, at the picture's other edge
    "Saint Brandon", // Mauritius: cays on a reef, not in GSHHG at this resolution
    "Uelen",         // Chukotka: a village on a spit narrower than a pixel
};

} // namespace

TEST(ShippedStations, LieWithinAPixelOfLandOnTheShippedMaps) {
    auto stations = std::make_unique<StationArray>();
    std::optional<int> count = LoadStations(STATIONS_FILE, *stations);
    ASSERT_TRUE(count) << STATIONS_FILE;
    ASSERT_GT(*count, 0);

    ScratchFolder folder;
    SampleGrid grid = SampleGrid::WholePicture(MapWidth, MapHeight, Supersampling);
    SurfaceRaster surfaces =
        Shorelines(grid, folder.path())
            .Finish(ReadGrid((std::filesystem::path(DefaultDataFolder) / TemperatureFile).string(),
                             "TEMP"));
    // A pixel shows land when at least half of it is land.
    const std::vector<float> land = LandShares(surfaces, grid);
    auto isLand = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight &&
               land[static_cast<std::size_t>(y) * MapWidth + x] >= 0.5f;
    };

    const MapCalibration& k = grid.Calibration();
    std::set<std::string> atSea;
    int onWaterPixel = 0;
    for (int n = 1; n <= *count; ++n) {
        const TStacja& s = (*stations)[n];
        ScreenPoint p = k.GeoNaEkran(s.Szer, s.Dlug);
        onWaterPixel += !isLand(p.X, p.Y);
        bool nearLand = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                nearLand = nearLand || isLand(p.X + dx, p.Y + dy);
        if (!nearLand) atSea.insert(cp1250::ToUtf8(s.Nazwa.view()));
    }
    std::string unexpected;
    for (const std::string& name : atSea)
        if (!OnLandTooSmallToShow.contains(name)) unexpected += "\n  " + name;
    EXPECT_TRUE(unexpected.empty()) << "stations more than a pixel from land:" << unexpected;
    // A station listed as too small to show that does show no longer needs the list.
    for (const std::string& name : OnLandTooSmallToShow)
        EXPECT_TRUE(atSea.contains(name)) << name << " now shows on land";
    std::printf("%d of %d stations on a water pixel, %zu more than a pixel from land:",
                onWaterPixel, *count, atSea.size());
    for (const std::string& name : atSea)
        std::printf(" %s;", name.c_str());
    std::printf("\n");
}
