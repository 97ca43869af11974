#include "map/calibration.h"
#include "overlay.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DrawStations, PutsEachStationOnThePixelTheProgramMarks) {
    QImage picture(720, 352, QImage::Format_RGB888);
    picture.fill(Qt::white);
    auto stations = std::make_unique<StationArray>();
    (*stations)[1].Szer = 45, (*stations)[1].Dlug = 10.25f;     // (381, 91)
    (*stations)[2].Szer = -33.9f, (*stations)[2].Dlug = 151.2f; // Sydney
    (*stations)[3].Szer = 1e30f, (*stations)[3].Dlug = 0;       // far off the picture
    (*stations)[4].Szer = 0, (*stations)[4].Dlug = 0;           // beyond the count

    EXPECT_EQ(maps::DrawStations(picture, *stations, 3), 2);
    ASSERT_EQ(picture.format(), QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255), yellow = qRgb(255, 240, 0);
    auto k = KalibrujMape(720, 352);
    for (int n : {1, 2}) {
        auto p = k.GeoNaEkran((*stations)[n].Szer, (*stations)[n].Dlug);
        EXPECT_EQ(picture.pixel(p.X, p.Y), yellow) << n;
        EXPECT_EQ(qRed(picture.pixel(p.X + 2, p.Y)), 225) << n; // the disc, radius 2
        EXPECT_EQ(qRed(picture.pixel(p.X, p.Y - 3)), 20) << n;  // its rim
        EXPECT_EQ(picture.pixel(p.X + 5, p.Y), white) << n;
    }
    EXPECT_EQ(picture.pixel(381, 91), yellow);
    EXPECT_EQ(picture.pixel(361, 181), white); // station 4 was not drawn
}

TEST(DrawStations, DotsAtThePictureEdgeAreCutOff) {
    QImage picture(360, 176, QImage::Format_RGB32);
    picture.fill(Qt::white);
    auto stations = std::make_unique<StationArray>();
    (*stations)[1].Szer = 0, (*stations)[1].Dlug = -181;   // a column left of the picture
    (*stations)[2].Szer = -40, (*stations)[2].Dlug = -180; // column 0
    EXPECT_EQ(maps::DrawStations(picture, *stations, 2), 1);
    // The part of the first dot that falls on the picture is drawn.
    EXPECT_EQ(qRed(picture.pixel(0, 91)), 225);
    EXPECT_EQ(qRed(picture.pixel(1, 91)), 225);
    EXPECT_EQ(picture.pixel(0, 131), qRgb(255, 240, 0));
    EXPECT_EQ(qRed(picture.pixel(2, 131)), 225);
}
