// The picture drawn in the test's process: what it is made from and where things lie on it.
#include <optional>

#include <gtest/gtest.h>

#include "data/database_format.h"
#include "fixture.h"
#include "title_picture.h"

namespace {

using title::kTitleSize;

// Pixels in `box` darker than `lightness` (0..255).
int Dark(const QImage& image, QRect box, int lightness) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += QColor(image.pixel(x, y)).lightness() < lightness;
    return n;
}

TEST(TitleStation, PrefersKrakowThenWarszawaThenTheFirstStation) {
    const TStacja krakow = Station("Krak\xF3w", 1), warszawa = Station("Warszawa", 2),
                  gdansk = Station("Gda\xF1sk", 3), lima = Station("Lima", 4);
    TStacja blank; // named, but every month zero
    blank.Nazwa = "Krak\xF3w";
    const struct {
        const char* what;
        std::string baza;
        std::optional<TStacja> chosen;
    } cases[] = {
        {"Kraków after Warszawa", Baza({gdansk, warszawa, krakow}), krakow},
        {"Warszawa without Kraków", Baza({gdansk, lima, warszawa}), warszawa},
        {"neither: the first", Baza({lima, gdansk}), lima},
        {"Krakow without its accent is another station", Baza({lima, Station("Krakow", 5)}), lima},
        {"one station", Baza({gdansk}), gdansk},
        {"a nameless first station", Baza({Station("", 6), lima}), lima},
        {"an empty Krak\xF3w", Baza({lima, blank}), lima},
        {"empty file", "", std::nullopt},
        {"not a database", "hello\r\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(title::PickStation(c.baza), c.chosen);
    }
}

TEST(TitleStation, FindsANameWithTrailingBlanks) {
    TStacja padded = Station("Warszawa   ", 2);
    const auto chosen = title::PickStation(Baza({Station("Lima", 4), padded}));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Lp, padded.Lp);
}

TEST(TitleStation, TheBuiltInSampleIsKrakowAsTheShippedDatabaseHasIt) {
    std::ifstream in(SHIPPED_DATABASE, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto shipped = title::PickStation(bytes);
    ASSERT_TRUE(shipped.has_value());
    const TStacja sample = title::SampleStation();
    EXPECT_EQ(shipped->Nazwa, sample.Nazwa);
    EXPECT_EQ(shipped->Polozenie, sample.Polozenie);
    EXPECT_EQ(shipped->Wys, sample.Wys);
    EXPECT_EQ(shipped->T, sample.T);
    EXPECT_EQ(shipped->O, sample.O);
}

TEST(TitleSources, TakesTheFirstReadableMapInTheirOrderAnyLetterCase) {
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    const struct {
        const char* what;
        std::vector<std::pair<std::string, QColor>> maps;
        std::string garbage; // a file by this name that is no picture
        std::string chosen;
        int channel; // 0 red, 1 green, 2 blue: the map's colour; -1 no map
    } cases[] = {
        {"all three",
         {{"mapa1.bmp", red}, {"mapa3.bmp", green}, {"mapa2.bmp", blue}},
         "",
         "mapa2.bmp",
         2},
        {"no physical map", {{"mapa1.bmp", red}, {"mapa3.bmp", green}}, "", "mapa3.bmp", 1},
        {"only sea temperatures", {{"mapa1.bmp", red}}, "", "mapa1.bmp", 0},
        {"upper case", {{"MAPA1.BMP", red}, {"Mapa3.bmp", green}}, "", "Mapa3.bmp", 1},
        {"a broken physical map", {{"mapa1.bmp", red}}, "mapa2.bmp", "mapa1.bmp", 0},
        {"no map", {}, "", "", -1},
        {"only a broken map", {}, "mapa3.bmp", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        for (const auto& [file, colour] : c.maps)
            WriteMap(dir, file, colour);
        if (!c.garbage.empty()) dir.write(c.garbage, "BM not a picture at all");
        const title::TitleSources sources = title::GatherSources(dir.path());
        EXPECT_EQ(sources.mapFile, c.chosen);
        EXPECT_EQ(sources.map.isNull(), c.channel < 0);

        // Right of the chart's panel, between the veils: the map's colour shows through.
        const QImage picture = title::DrawTitle(sources);
        ASSERT_EQ(picture.size(), kTitleSize);
        const QColor seen(picture.pixel(1012, 250));
        const int channels[] = {seen.red(), seen.green(), seen.blue()};
        if (c.channel >= 0) {
            for (int k = 0; k < 3; ++k) {
                if (k == c.channel) continue;
                EXPECT_GT(channels[c.channel], channels[k] + 80) << k;
            }
        } else {
            // The pale sky of the plain background.
            EXPECT_GT(seen.lightness(), 200);
            EXPECT_GE(seen.blue(), seen.red());
        }
    }
}

TEST(TitleSources, ReadsTheChartsStationFromTheDatabaseOrFallsBackOnTheSample) {
    TempFolder dir;
    EXPECT_FALSE(title::GatherSources(dir.path()).stationFromDatabase);
    EXPECT_EQ(title::GatherSources(dir.path()).station, title::SampleStation());

    dir.write("baza.TXT", Baza({Station("Lima", 4), Station("Warszawa", 2)}));
    const title::TitleSources found = title::GatherSources(dir.path());
    EXPECT_TRUE(found.stationFromDatabase);
    EXPECT_EQ(found.station, Station("Warszawa", 2));

    dir.write("baza.TXT", "no stations here");
    EXPECT_FALSE(title::GatherSources(dir.path()).stationFromDatabase);
}

TEST(TitlePicture, TheChartRegionHoldsExactlyTheRenderersPixels) {
    const struct {
        const char* what;
        TStacja station;
    } cases[] = {
        {"the sample", title::SampleStation()},
        {"a hot wet station", Station("Krak\xF3w", 3)},
        {"out of range data",
         [] {
             TStacja s = Station("Wostok", 7);
             for (int m = 1; m <= 12; ++m) {
                 s.T[m] = -700 + 150 * m; // from the clamp below to past the top
                 s.O[m] = m % 2 ? 0 : 4000;
             }
             return s;
         }()},
    };
    for (const bool withMap : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withMap ? ", on a map" : ", no map"));
            title::TitleSources sources;
            sources.station = c.station;
            if (withMap) {
                sources.map = QImage(360, 180, QImage::Format_RGB32);
                sources.map.fill(QColor(30, 90, 160));
                sources.mapFile = "mapa2.bmp";
            }
            const QImage picture = title::DrawTitle(sources);
            const RasterCanvas expected = ExpectedChart(c.station);
            EXPECT_EQ(ChartMismatches(picture, expected), 0);
            // And not merely a blank chart: the station's own drawing differs from another's.
            EXPECT_GT(ChartMismatches(picture, ExpectedChart(Station("Lima", 9))), 1000);
        }
    }
}

TEST(TitlePicture, TheChartSitsInsideThePictureAndItsPanel) {
    const QRect chart = title::ChartRegion();
    EXPECT_TRUE(QRect(QPoint(0, 0), kTitleSize).contains(chart));
    EXPECT_FALSE(chart.intersects(title::kNameBox));

    // The panel's face meets the chart's own background without a seam on every side.
    const QImage picture = title::DrawTitle(title::TitleSources{});
    const QRgb face = system_colours::ButtonFace.argb() & 0xFFFFFFu;
    for (const QPoint outside :
         {chart.topLeft() + QPoint(chart.width() / 2, -3),
          chart.bottomLeft() + QPoint(chart.width() / 2, 3),
          chart.topLeft() + QPoint(-3, chart.height() / 2), chart.topRight() + QPoint(3, 10)})
        EXPECT_EQ(picture.pixel(outside) & 0xFFFFFFu, face) << outside.x() << "," << outside.y();
}

TEST(TitlePicture, WritesTheNameBigAndDarkOnEitherBackground) {
    for (const bool withMap : {false, true}) {
        SCOPED_TRACE(withMap ? "on a map" : "no map");
        title::TitleSources sources;
        sources.station = title::SampleStation();
        if (withMap) {
            // A busy, mid-dark map: the name must still stand out from it.
            sources.map = QImage(200, 100, QImage::Format_RGB32);
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; ++x)
                    sources.map.setPixel(
                        x, y, (x / 10 + y / 10) % 2 ? qRgb(40, 120, 60) : qRgb(70, 110, 170));
        }
        const QImage picture = title::DrawTitle(sources);
        const QRect box = title::kNameBox;
        // Dark letter strokes fill a good part of the name's box...
        const int ink = Dark(picture, box, 90);
        EXPECT_GT(ink, box.width() * box.height() / 6) << ink;
        // ...while the veiled map around it stays light: the same band above the name holds
        // next to none.
        EXPECT_LT(
            Dark(picture, box.translated(0, -box.height() + 4).intersected(picture.rect()), 90),
            20);
    }
}

TEST(TitlePicture, NamesTheHelpKeySmallInTheBottomLeftCorner) {
    const QRect key = title::kHelpKeyBox;
    const QRect picture(QPoint(0, 0), kTitleSize);
    // In a corner of its own: clear of the name and of the chart's panel with its shadow.
    EXPECT_TRUE(picture.contains(key));
    EXPECT_GT(key.top(), picture.height() * 7 / 8);
    EXPECT_FALSE(key.intersects(title::kNameBox.adjusted(0, 0, 0, 160)));
    EXPECT_FALSE(key.intersects(title::ChartRegion().adjusted(-30, -80, 30, 70)));

    for (const bool withMap : {false, true}) {
        SCOPED_TRACE(withMap ? "on a map" : "no map");
        title::TitleSources sources;
        sources.station = title::SampleStation();
        if (withMap) {
            sources.map = QImage(200, 100, QImage::Format_RGB32);
            sources.map.fill(QColor(40, 120, 60));
        }
        const QImage drawn = title::DrawTitle(sources);
        // Letters in the box, and far fewer than the name has: small text.
        const int ink = Dark(drawn, key, 110);
        EXPECT_GT(ink, 150) << ink;
        EXPECT_LT(ink, Dark(drawn, title::kNameBox, 110) / 4);
        // The strip beside the key stays light: the text ends within its box.
        EXPECT_LT(Dark(drawn, key.translated(key.width() + 10, 0), 110), 10);
    }
}

} // namespace
