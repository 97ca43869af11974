#include "base/calibration.h"
#include "gui_application.h"
#include "overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using maps::AreaAround;
using maps::CloseView;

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

TEST(AreaAround, TakesThePixelsWithinDegreesOfAPlaceCutAtTheEdges) {
    QSize shipped(1800, 880);
    // 5 pixels a degree: Warsaw (52.23 N 21.01 E) at (1007, 192).
    EXPECT_EQ(AreaAround(shipped, 52.23, 21.01, 2), QRect(QPoint(997, 182), QPoint(1017, 202)));
    EXPECT_EQ(AreaAround(shipped, 88, -179, 5), QRect(QPoint(0, 0), QPoint(32, 38)));
    EXPECT_TRUE(AreaAround(shipped, -89.9, 0, 1).isEmpty()); // below the picture
}

TEST(CloseView, MagnifiesEachPixelIntoABlockAndRingsTheStationsInIt) {
    QImage picture(720, 352, QImage::Format_RGB32);
    picture.fill(qRgb(200, 220, 240));
    auto stations = std::make_unique<StationArray>();
    (*stations)[1].Szer = 45, (*stations)[1].Dlug = 10.25f; // (381, 91)
    (*stations)[1].Nazwa = std::string("Abc");
    (*stations)[2].Szer = -33.9f, (*stations)[2].Dlug = 151.2f; // outside the area
    const QRgb land = qRgb(240, 230, 200);
    picture.setPixel(381, 91, land);

    const QRect area(QPoint(371, 81), QPoint(391, 101));
    int inside = -1;
    QImage view = CloseView(picture, area, 8, *stations, 2, &inside);
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(view.size(), QSize(21 * 8, 21 * 8));
    // The station's pixel keeps its colour over its whole block, the ring around it.
    const QPoint block((381 - 371) * 8, (91 - 81) * 8);
    for (QPoint corner : {QPoint(1, 1), QPoint(6, 1), QPoint(1, 6), QPoint(6, 6), QPoint(4, 4)})
        EXPECT_EQ(view.pixel(block + corner), land) << corner.x() << "," << corner.y();
    EXPECT_NE(view.pixel(block + QPoint(4, 4 - 12)), qRgb(200, 220, 240)); // on the ring
    EXPECT_EQ(view.pixel(0, 0), qRgb(200, 220, 240));
}
