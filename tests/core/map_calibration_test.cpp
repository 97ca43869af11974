#include "base/calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr float FloatMax = std::numeric_limits<float>::max();

} // namespace

TEST(KalibrujMape, PictureOf720By352) {
    auto k = KalibrujMape(720, 352);
    EXPECT_EQ(k.SkalaX, 2.0);
    EXPECT_EQ(k.SkalaY, 2.0);
    EXPECT_EQ(k.PrzesuniecieX, 361); // Round(360.72)
    EXPECT_EQ(k.PrzesuniecieY, 181); // Round(181.28)
}

TEST(KalibrujMape, OriginRoundsHalvesToEven) {
    // 500 x 0.501 = 250.5 and 100 x 0.515 = 51.5, both exact in doubles.
    EXPECT_EQ(KalibrujMape(500, 100).PrzesuniecieX, 250);
    EXPECT_EQ(KalibrujMape(500, 100).PrzesuniecieY, 52);
    EXPECT_EQ(KalibrujMape(1800, 880).PrzesuniecieX, 902);
    EXPECT_EQ(KalibrujMape(1800, 880).PrzesuniecieY, 453);
}

TEST(KalibrujMape, ScalesAreProductsWithTheReciprocalOfTheSpan) {
    // For these sizes W x (1/360) lies one bit above W / 360, and that bit turns an exact half
    // into a value just beyond it: -175.5 x 120/360 = -58.5 would round to the even -58, the
    // product rounds to -59. Likewise -49.5 x 80/176 = -22.5.
    auto wide = KalibrujMape(120, 59);
    EXPECT_GT(wide.SkalaX, 120.0 / 360.0);
    EXPECT_EQ(wide.PrzesuniecieX, 60);
    EXPECT_EQ(wide.GeoNaEkran(0, -175.5f).X, 60 - 59);

    auto tall = KalibrujMape(40, 80);
    EXPECT_GT(tall.SkalaY, 80.0 / 176.0);
    EXPECT_EQ(tall.PrzesuniecieY, 41);
    EXPECT_EQ(tall.GeoNaEkran(-49.5f, 0).Y, 41 + 23);
}

TEST(KalibrujMape, PictureShowsTheCalibratedExtentAtAnySize) {
    // Whatever the size, the left and right edges lie near longitudes -180.4 and 179.6 and the
    // top and bottom edges near latitudes 90.6 and -85.4, up to a pixel's worth of rounding.
    for (std::int32_t W : {360, 720, 800, 1382, 1800, 1920, 2160}) {
        for (std::int32_t H : {176, 352, 500, 620, 880, 1056}) {
            auto k = KalibrujMape(W, H);
            double pixelX = 1 / k.SkalaX, pixelY = 1 / k.SkalaY;
            auto topLeft = k.EkranNaGeo(0, 0);
            auto bottomRight = k.EkranNaGeo(W, H);
            EXPECT_NEAR(topLeft.Dlug, -180.36, pixelX) << W << "x" << H;
            EXPECT_NEAR(bottomRight.Dlug, 179.64, pixelX) << W << "x" << H;
            EXPECT_NEAR(topLeft.Szer, 90.64, pixelY) << W << "x" << H;
            EXPECT_NEAR(bottomRight.Szer, -85.36, pixelY) << W << "x" << H;
        }
    }
}

TEST(GeoNaEkran, RoundsEachProductHalvesToEven) {
    auto k = KalibrujMape(720, 352); // 2 pixels a degree, origin (361, 181)
    struct Case {
        float szer, dlug;
        ScreenPoint expected;
    } cases[] = {
        {45, 10.25f, {381, 91}},        // 20.5 -> 20
        {45, 10.75f, {383, 91}},        // 21.5 -> 22
        {0, 0, {361, 181}},             //
        {10.25f, -10.25f, {341, 161}},  // -20.5 -> -20 and 20.5 -> 20
        {-10.75f, -10.75f, {339, 203}}, // -21.5 -> -22
        {10.26f, 10.24f, {381, 160}},   // just past and just short of a half
        {90, -180, {1, 1}},             // inside the picture near its top-left corner
        {-85, 179, {719, 351}},         // and near its bottom-right corner
    };
    for (auto c : cases) {
        EXPECT_EQ(k.GeoNaEkran(c.szer, c.dlug), c.expected) << c.szer << " " << c.dlug;
    }
}

TEST(GeoNaEkran, HasNoWrapAroundAtTheDateLine) {
    auto k = KalibrujMape(720, 352);
    auto east = k.GeoNaEkran(0, 179);
    auto west = k.GeoNaEkran(0, -179);
    EXPECT_EQ(east.X - west.X, 716);
    EXPECT_EQ(west.X, 3);
    EXPECT_EQ(east.X, 719);
    // Beyond the extent a place lands outside the picture, not on the other side.
    EXPECT_EQ(k.GeoNaEkran(0, 181).X, 723);
    EXPECT_EQ(k.GeoNaEkran(0, -185).X, -9);
    EXPECT_EQ(k.GeoNaEkran(-89, 0).Y, 359);
}

TEST(GeoNaEkran, PictureOffsetMovesEveryPosition) {
    auto k = KalibrujMape(720, 352);
    EXPECT_EQ(k.GeoNaEkran(45, 10.25f, 7, -3), (ScreenPoint{388, 88}));
    auto back = k.EkranNaGeo(388, 88, 7, -3);
    EXPECT_FLOAT_EQ(back.Szer, 45.0f); // 181 - 3 - 88 = 90 pixels north of the origin
    EXPECT_FLOAT_EQ(back.Dlug, 10.0f);
}

TEST(EkranNaGeo, InvertsTheLinearMapWithoutRounding) {
    auto k = KalibrujMape(720, 352);
    auto origin = k.EkranNaGeo(361, 181);
    EXPECT_EQ(origin.Szer, 0);
    EXPECT_EQ(origin.Dlug, 0);
    auto corner = k.EkranNaGeo(0, 0);
    EXPECT_FLOAT_EQ(corner.Szer, 90.5f);
    EXPECT_FLOAT_EQ(corner.Dlug, -180.5f);
    auto odd = k.EkranNaGeo(362, 180);
    EXPECT_FLOAT_EQ(odd.Szer, 0.5f);
    EXPECT_FLOAT_EQ(odd.Dlug, 0.5f);
    // A scale that is not a whole number: 1382 / 360 pixels a degree.
    auto window = KalibrujMape(1382, 620);
    EXPECT_NEAR(window.EkranNaGeo(window.PrzesuniecieX + 1382, 0).Dlug, 360.0, 1e-4);
}

TEST(EkranNaGeo, ReturnsEveryPlaceWithinHalfAPixel) {
    for (auto [W, H] : {std::pair{720, 352}, {800, 500}, {1382, 620}, {1800, 880}, {333, 77}}) {
        auto k = KalibrujMape(W, H);
        double halfX = 0.5 / k.SkalaX, halfY = 0.5 / k.SkalaY;
        for (float szer = -85.25f; szer <= 90; szer += 3.7f) {
            for (float dlug = -180.3f; dlug <= 179.6f; dlug += 2.9f) {
                auto p = k.GeoNaEkran(szer, dlug);
                auto back = k.EkranNaGeo(p.X, p.Y);
                EXPECT_NEAR(back.Szer, szer, halfY * (1 + 1e-5)) << W << "x" << H;
                EXPECT_NEAR(back.Dlug, dlug, halfX * (1 + 1e-5)) << W << "x" << H;
            }
        }
    }
}

TEST(MapCalibration, AbsurdCoordinatesStayWithinTheFarOffRange) {
    auto k = KalibrujMape(720, 352);
    constexpr std::int32_t Far = FarOffMap;
    struct Case {
        float szer, dlug;
        ScreenPoint expected;
    } cases[] = {
        {FloatMax, FloatMax, {Far, -Far}},
        {-FloatMax, -FloatMax, {-Far, Far}},
        {3.4e38f, -3.4e38f, {-Far, -Far}},
        {1e6f, 1e6f, {Far, -Far}},
        {1e4f, -1e4f, {-20000 + 361, -20000 + 181}}, // far off, yet as computed
        {1e30f, 0, {361, -Far}},
        {std::numeric_limits<float>::infinity(),
         -std::numeric_limits<float>::infinity(),
         {-Far, -Far}},
        {std::nanf(""), std::nanf(""), {361, 181}},
    };
    for (auto c : cases) {
        EXPECT_EQ(k.GeoNaEkran(c.szer, c.dlug), c.expected) << c.szer << " " << c.dlug;
    }
    // The offsets join the sum before it is held in range: neither they nor an absurd
    // coordinate wrap around, and a huge offset does not bring an absurd place back into view.
    EXPECT_EQ(k.GeoNaEkran(0, 0, Int32Max, Int32Max), (ScreenPoint{Far, Far}));
    EXPECT_EQ(k.GeoNaEkran(0, 0, Int32Min, Int32Min), (ScreenPoint{-Far, -Far}));
    EXPECT_EQ(k.GeoNaEkran(0, -FloatMax, Int32Max, 0).X, -Far);
    EXPECT_EQ(k.GeoNaEkran(FloatMax, 0, 0, Int32Max).Y, -Far);
}

TEST(MapCalibration, ExtremePixelsAndSizesGiveFiniteDegrees) {
    auto k = KalibrujMape(720, 352);
    auto far = k.EkranNaGeo(Int32Max, Int32Min, Int32Min, Int32Max);
    EXPECT_FLOAT_EQ(far.Dlug, (4294967295.0 - 361) / 2);
    EXPECT_FLOAT_EQ(far.Szer, (181 + 4294967295.0) / 2);

    auto huge = KalibrujMape(Int32Max, Int32Max);
    EXPECT_EQ(huge.PrzesuniecieX, 1075889307); // Round(1075889307.147)
    EXPECT_EQ(huge.PrzesuniecieY, 1105954078); // Round(1105954078.205)
    // 180 x 2147483647 / 360 = 1073741823.5 rounds to the even ...824: far off either way.
    EXPECT_EQ(huge.GeoNaEkran(0, 180).X, FarOffMap);
    EXPECT_EQ(huge.GeoNaEkran(0, -180).X, FarOffMap); // 1075889307 - 1073741824

    // A picture without size: every place lands on the offset, every pixel on latitude and
    // longitude 0.
    auto none = KalibrujMape(0, 0);
    EXPECT_EQ(none.GeoNaEkran(45, 10, 3, 4), (ScreenPoint{3, 4}));
    auto nowhere = none.EkranNaGeo(100, -100);
    EXPECT_EQ(nowhere.Szer, 0);
    EXPECT_EQ(nowhere.Dlug, 0);
}
