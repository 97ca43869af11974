#include "data/climate_class.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using climate::Class;
using climate::Station;

namespace {

// Classic stations of Polish geography lessons, with their 1991-2020 normals (degrees C, mm);
// a mountain station with the zone of the lowland around it, or none on a plateau.
struct ClassicCase {
    std::string name;
    std::array<double, 12> temperature;
    std::array<double, 12> precipitation;
    double latitude;
    double altitude;
    Class expected;
    std::optional<int> lowland = std::nullopt;
};

void PrintTo(const ClassicCase& c, std::ostream* os) {
    *os << c.name;
}

Station stationOf(const ClassicCase& c) {
    return Station{c.temperature, c.precipitation, c.latitude, c.altitude, c.lowland};
}

class ClassicStation : public ::testing::TestWithParam<ClassicCase> {};

using namespace climate;

const ClassicCase classics[] = {
    // Zone 1: rain in every month; a short dry season; a mountain station of the zone whose
    // dry months do not matter.
    {"Singapur",
     {26.8, 27.3, 27.8, 28.2, 28.6, 28.5, 28.2, 28.1, 28, 27.9, 27.2, 26.8},
     {222, 105, 151, 164, 164, 137, 145, 149, 125, 166, 254, 332},
     1.368,
     14,
     {1, StaleWilgotny}},
    {"Manaus",
     {26.6, 26.6, 26.6, 26.7, 27, 27.3, 27.5, 28.2, 28.6, 28.5, 28, 27.2},
     {306, 297, 321, 331, 233, 117, 67, 56, 79, 114, 188, 254},
     -3.103,
     61,
     {1, ZPoraSucha}},
    {"Lagos",
     {28.3, 29.4, 29.5, 29, 28.1, 26.8, 26, 25.9, 26.3, 27, 28.1, 28.3},
     {24, 44, 71, 142, 205, 291, 195, 72, 206, 183, 94, 23},
     6.58,
     59,
     {1, ZPoraSucha}},
    {"Bogota",
     {13.6, 14, 14.1, 14.3, 14.3, 14.2, 13.8, 13.8, 13.8, 13.8, 13.8, 13.7},
     {33, 51, 83, 117, 109, 57, 49, 44, 57, 108, 107, 61},
     4.706,
     2547,
     {1, Gorski},
     1},
    // Zone 2: monsoon, savanna, desert, steppe; a range over 5 degrees keeps Darwin out of
    // zone 1 although it lies at 12 S.
    {"Dhaka",
     {18.4, 22.1, 26.4, 28.6, 28.9, 29.1, 28.9, 29, 28.7, 27.5, 24, 19.9},
     {7, 21, 48, 128, 272, 317, 391, 315, 285, 174, 21, 11},
     23.767,
     8,
     {2, Monsunowy}},
    {"Darwin",
     {28.5, 28.3, 28.5, 28.6, 27.3, 25.6, 25.2, 25.9, 28, 29.3, 29.6, 29.3},
     {471, 412, 314, 105, 21, 2, 1, 1, 14, 69, 144, 279},
     -12.424,
     30,
     {2, Monsunowy}},
    {"Bamako",
     {24.9, 27.9, 30.6, 32.3, 31.6, 29.1, 26.8, 26.1, 26.7, 27.8, 26.7, 25.1},
     {2, 1, 4, 18, 71, 130, 227, 264, 176, 53, 2, 0},
     12.5,
     380,
     {2, ZPoraSucha}},
    {"Kair",
     {14.4, 15.6, 18.3, 21.8, 25.6, 28.2, 29.1, 29.2, 27.6, 24.6, 20, 15.9},
     {5, 4, 6, 1, 0, 0, 0, 0, 0, 1, 4, 3},
     30,
     64,
     {2, Pustynny}},
    {"Niamey",
     {24.6, 27.8, 31.9, 34.7, 34.5, 32.2, 29.5, 28.1, 29.6, 31.5, 29, 25.5},
     {0, 0, 0, 10, 25, 79, 146, 193, 85, 17, 0, 0},
     13.483,
     222,
     {2, Polpustynny}},
    // Zone 3: Jerusalem reduced to sea level is as warm as Cairo, but it is not dry, so it
    // stays Mediterranean; San Francisco is cooler than 15 degrees but has a dry summer.
    {"Rzym",
     {8.5, 9, 11.2, 13.8, 17.8, 21.8, 24.4, 24.7, 21.2, 17.4, 13.1, 9.4},
     {54, 58, 52, 47, 37, 19, 12, 23, 60, 90, 99, 73},
     41.81,
     5,
     {3, Srodziemnomorski}},
    {"Jerozolima",
     {9.8, 10.7, 13.4, 17.3, 21.2, 23.5, 25, 25.3, 24, 21.6, 16.4, 11.9},
     {137, 118, 67, 22, 7, 0, 0, 0, 1, 10, 51, 112},
     31.781,
     810,
     {3, Srodziemnomorski}},
    {"San Francisco",
     {10.7, 11.9, 13, 14.1, 15.5, 17, 17.8, 18.3, 18.5, 17.1, 13.6, 10.8},
     {99, 100, 69, 35, 12, 4, 0, 1, 2, 20, 52, 105},
     37.62,
     2,
     {3, Srodziemnomorski}},
    {"Buenos Aires",
     {24.9, 23.8, 22, 18.2, 14.8, 12, 11, 13, 14.9, 17.9, 20.9, 23.6},
     {134, 129, 120, 130, 94, 62, 74, 70, 81, 123, 118, 123},
     -34.59,
     25,
     {3, StaleWilgotny}},
    {"Hongkong",
     {16.5, 17.1, 19.5, 23, 26.3, 28.3, 28.9, 28.7, 27.9, 25.7, 22.2, 18.2},
     {33, 39, 75, 153, 291, 492, 386, 453, 321, 120, 39, 29},
     22.302,
     32,
     {3, Monsunowy}},
    // Zone 4: maritime, transitional, continental by Gorczyński's index; monsoon; a mountain
    // station; a dry steppe.
    {"Londyn",
     {6, 6.3, 8.5, 11, 14, 17, 19.2, 18.9, 16.2, 12.7, 8.8, 6.4},
     {58, 44, 37, 42, 45, 50, 43, 55, 50, 67, 66, 59},
     51.505,
     5,
     {4, Morski}},
    {"Warszawa",
     {-1.5, -0.4, 3.2, 9.2, 14.3, 17.7, 19.7, 19.1, 14, 8.7, 3.8, -0.1},
     {31, 30, 29, 35, 56, 64, 82, 61, 50, 40, 36, 36},
     52.095,
     106,
     {4, Przejsciowy}},
    {"Moskwa",
     {-6.2, -5.9, -0.7, 6.9, 13.6, 17.3, 19.7, 17.6, 11.9, 5.8, -0.5, -4.4},
     {53, 44, 39, 37, 61, 77, 84, 78, 66, 70, 52, 51},
     55.833,
     147,
     {4, Kontynentalny}},
    {"Pekin",
     {-2.7, 0.6, 7.5, 15.1, 21.3, 25.3, 27.2, 26.1, 21.2, 13.8, 5.2, -1},
     {2, 6, 9, 22, 36, 72, 170, 113, 54, 29, 14, 2},
     39.93,
     32,
     {4, Monsunowy}},
    {"Kasprowy Wierch",
     {-7.4, -7.8, -6.1, -1.6, 3, 6.7, 8.6, 8.9, 4.6, 1.2, -2.6, -6.1},
     {105, 98, 113, 127, 186, 208, 248, 172, 158, 123, 118, 108},
     49.227,
     1991,
     {4, Gorski},
     4},
    {"Astrachań",
     {-3.6, -3, 3.2, 11.3, 18.5, 23.8, 26.1, 24.6, 18, 10.9, 3.1, -1.8},
     {14, 12, 17, 25, 28, 25, 22, 16, 16, 19, 17, 18},
     46.283,
     -22,
     {4, Polpustynny}},
    // Zone 5: fewer than four months of 10 degrees; a cool summer; a year below freezing
    // (Fairbanks has four months of 10 degrees once reduced to sea level).
    {"Jakuck",
     {-36.9, -32.9, -19.1, -3.7, 8, 17, 19.9, 15.6, 6.4, -6.9, -25.9, -37},
     {10, 8, 6, 8, 20, 30, 40, 37, 30, 19, 17, 8},
     62.017,
     98,
     {5, Kontynentalny}},
    {"Reykjavik",
     {0.7, 0.5, 1.2, 3.7, 6.7, 9.8, 11.6, 11, 8.5, 4.9, 2.2, 0.8},
     {87, 91, 81, 59, 53, 43, 50, 64, 87, 80, 86, 95},
     64.128,
     52,
     {5, Morski}},
    {"Fairbanks",
     {-22.4, -17.7, -11.8, 0.9, 10.2, 16.1, 17.2, 13.9, 7.6, -3.2, -15.5, -20.2},
     {15, 13, 10, 9, 14, 38, 58, 53, 34, 19, 19, 14},
     64.804,
     132,
     {5, Kontynentalny}},
    // Mountains never in a warmer zone than the lowland around them, which the reduction to
    // sea level alone would give them: Musała (reduced: 3) as Sofia below it, Izaña (2) as
    // the coldest of the Canaries, Lanzarote; Mauna Loa in the tropical zone of Hawaii. A
    // plateau with no lowland near takes its own temperatures: Lhasa (reduced: 2), Tuotuohe
    // (3, a tundra climate), Denver (3).
    {"Musała",
     {-9.7, -10, -8.2, -4.8, -0.2, 3.7, 6, 6.4, 2.6, -0.3, -4.3, -8.1},
     {75, 74, 95, 98, 88, 80, 72, 55, 48, 40, 40, 68},
     42.179,
     2925,
     {4, Gorski},
     4},
    {"Izaña",
     {4.9, 4.8, 6.5, 8.2, 10.7, 14.4, 18.2, 18, 14.5, 10.9, 7.7, 6.1},
     {56, 50, 33, 19, 4, 0, 0, 10, 6, 33, 51, 60},
     28.309,
     2371,
     {3, Gorski},
     3},
    {"Mauna Loa",
     {6.2, 5.7, 5.9, 7.1, 8.6, 9.6, 9.5, 9.4, 9.2, 8.7, 7.1, 6.4},
     {28, 26, 49, 22, 15, 11, 32, 60, 17, 37, 31, 33},
     19.535,
     3407,
     {2, Gorski},
     2},
    {"Lhasa",
     {-0.3, 2.7, 6.1, 9.2, 13.2, 16.7, 16.5, 15.8, 14.2, 9.8, 4.1, 0.3},
     {1, 2, 4, 8, 31, 84, 140, 130, 65, 6, 1, 1},
     29.67,
     3650,
     {4, Gorski}},
    {"Tuotuohe",
     {-15.3, -12.2, -7.9, -3.1, 1.7, 5.7, 8.4, 8.1, 4.5, -2.8, -10.2, -14.4},
     {2, 2, 2, 7, 24, 66, 80, 73, 47, 8, 2, 1},
     34.22,
     4535,
     {6, Gorski}},
    {"Denver",
     {-0.2, 0.4, 5.3, 8.8, 14.1, 20.1, 23.9, 22.7, 18.2, 10.6, 4.1, -0.5},
     {10, 10, 22, 43, 55, 49, 54, 40, 34, 25, 16, 9},
     39.833,
     1650,
     {4, Gorski}},
    // Zone 6: tundra by the sea and inland.
    {"Nuuk",
     {-7.7, -8.3, -7.8, -3.2, 1.1, 4.7, 7, 6.7, 3.9, 0.1, -3.3, -5.3},
     {73, 55, 59, 53, 60, 62, 76, 93, 106, 80, 83, 75},
     64.183,
     80,
     {6, Morski}},
    {"Barrow",
     {-24.2, -24.4, -23.6, -15.5, -5.2, 2.2, 5.4, 4.3, 0.9, -6, -14.6, -21.3},
     {4, 5, 4, 4, 7, 11, 25, 28, 20, 14, 9, 6},
     71.283,
     9,
     {6, Kontynentalny}},
};

} // namespace

TEST_P(ClassicStation, FallsInItsSchoolZoneAndType) {
    EXPECT_EQ(Classify(stationOf(GetParam())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ClassicStation, ::testing::ValuesIn(classics),
                         [](const auto& test) {
                             std::string name;
                             for (char c : test.param.name)
                                 if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name += c;
                             return name;
                         });

namespace {

Station flat(double temperature, double precipitation, double latitude, double altitude = 0) {
    Station s;
    s.temperature.fill(temperature);
    s.precipitation.fill(precipitation);
    s.latitude = latitude;
    s.altitude = altitude;
    return s;
}

// A northern year with the given coldest (January) and warmest (July) month.
Station seasonal(double january, double july, double precipitation, double latitude) {
    Station s;
    for (int m = 0; m < 12; ++m) {
        double phase = (m <= 6 ? m : 12 - m) / 6.0; // 0 in January, 1 in July
        s.temperature[m] = january + (july - january) * phase;
    }
    s.precipitation.fill(precipitation);
    s.latitude = latitude;
    return s;
}

} // namespace

TEST(ZoneLimits, WarmestMonthOfTenDegreesEndsThePolarZone) {
    EXPECT_EQ(Classify(seasonal(-20, 9.9, 30, 70)).strefa, 6);
    EXPECT_NE(Classify(seasonal(-20, 10, 30, 70)).strefa, 6);
}

TEST(ZoneLimits, AltitudeIsReducedToSeaLevelBeforeTheZoneIsChosen) {
    // 9 degrees at 100 m is polar; just below the highland, at 449 m, it is 11.7 degrees at
    // sea level.
    Station high = seasonal(-20, 9, 60, 70);
    EXPECT_EQ(Classify(high).strefa, 6);
    high.altitude = HighlandAltitude - 1;
    EXPECT_NE(Classify(high).strefa, 6);
    EXPECT_NE(Classify(high).typ, Gorski);
    // On a plateau with no lowland near its own 9 degrees count again.
    high.altitude = HighlandAltitude;
    EXPECT_EQ(Classify(high).strefa, 6);
    EXPECT_NE(Classify(high).typ, Gorski);
    high.altitude = MountainAltitude;
    EXPECT_EQ(Classify(high).typ, Gorski);
}

TEST(MountainZone, NeverWarmerThanTheLowlandAround) {
    // 8 to 14 degrees at 2000 m: reduced to sea level 20 to 26, tropical at 25 degrees.
    Station peak = seasonal(8, 14, 80, 25);
    peak.altitude = 2000;
    struct Case {
        int lowland;
        int expected;
    };
    // A colder lowland sets the zone; an equally warm or warmer one leaves the reduced zone:
    // zones 1 and 2 are equally warm.
    for (Case c : {Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{1, 2}, Case{2, 2}}) {
        peak.lowlandZone = c.lowland;
        EXPECT_EQ(Classify(peak), (Class{c.expected, Gorski})) << "lowland " << c.lowland;
    }
    // A reduced zone colder than the lowland's stays: -12 to 6 degrees at 2500 m, 47 N.
    Station cold = seasonal(-12, 6, 80, 47);
    cold.altitude = 2500;
    cold.lowlandZone = 3;
    EXPECT_EQ(Classify(cold).strefa, 4);
}

TEST(MountainZone, APlateauWithoutLowlandTakesItsOwnTemperatures) {
    // The same temperatures at 2000 m with no lowland near: their own zone, not the reduced.
    Station plateau = seasonal(8, 14, 80, 25);
    plateau.altitude = 2000;
    EXPECT_EQ(Classify(plateau), (Class{5, Gorski}));
    // From the highland altitude up, below the mountain's, the same rule, without the
    // mountain type; below it the lowland is not asked: the reduced zone.
    // 10 to 16 degrees at 1499 m: its own year is warm temperate; over a subtropical lowland,
    // subtropical.
    Station hill = seasonal(10, 16, 80, 25);
    hill.altitude = 1499;
    EXPECT_EQ(Classify(hill).strefa, 4);
    EXPECT_NE(Classify(hill).typ, Gorski);
    hill.lowlandZone = 3;
    EXPECT_EQ(Classify(hill).strefa, 3);
    Station low = seasonal(19, 25, 80, 25);
    low.altitude = HighlandAltitude - 1;
    low.lowlandZone = 5;
    EXPECT_EQ(Classify(low).strefa, 2);
}

TEST(MountainZone, ZonesOneAndTwoAreEquallyWarm) {
    EXPECT_FALSE(Colder(2, 1));
    EXPECT_FALSE(Colder(1, 2));
    EXPECT_TRUE(Colder(3, 2));
    EXPECT_TRUE(Colder(3, 1));
    EXPECT_TRUE(Colder(6, 5));
    EXPECT_FALSE(Colder(4, 4));
    EXPECT_FALSE(Colder(4, 5));
}

TEST(ZoneLimits, EquatorialNeedsASmallRangeALowLatitudeAndRain) {
    EXPECT_EQ(Classify(flat(27, 200, 5)).strefa, 1);
    // The same climate at 16 degrees of latitude is tropical.
    EXPECT_EQ(Classify(flat(27, 200, -16)).strefa, 2);
    // A range of just over 5 degrees.
    Station s = flat(27, 200, 5);
    s.temperature[6] = 32.1;
    EXPECT_EQ(Classify(s).strefa, 2);
    // Four months below 60 mm: a dry season, the tropical zone (Manila); three are a short
    // one.
    Station dry = flat(27, 250, 5);
    for (int m = 0; m < 4; ++m)
        dry.precipitation[m] = 59;
    EXPECT_EQ(Classify(dry).strefa, 2);
    dry.precipitation[3] = 60;
    EXPECT_EQ(Classify(dry).strefa, 1);
}

TEST(ZoneLimits, AHighlandMonthIsDryBelowTwiceItsTemperature) {
    // 14 degrees and 40 mm a month at 2500 m over an equatorial lowland: no month is dry
    // there (Bogota), while in the hot lowland 40 mm would be.
    Station andes = flat(14, 40, 4.7, 2500);
    andes.lowlandZone = 1;
    EXPECT_EQ(DryMonths(andes), 0);
    EXPECT_EQ(Classify(andes).strefa, 1);
    // Five months of 10 mm at 20 degrees: a dry season, savanna (Mbala).
    Station savanna = flat(20, 150, -8.9, 1673);
    for (int m = 4; m < 9; ++m)
        savanna.precipitation[m] = 10;
    EXPECT_EQ(DryMonths(savanna), 5);
    EXPECT_EQ(Classify(savanna).strefa, 2);
    // Below the highland the lowland's 60 mm.
    EXPECT_EQ(DryMonths(flat(14, 40, 4.7, 100)), 12);
}

TEST(ZoneLimits, ContinentalityNamesTheTypeOfTheTemperateZones) {
    // Gorczyński's index of Warsaw's range at its latitude.
    EXPECT_NEAR(Continentality(21.2, 52.095), 25.2, 0.1);
    // Near the equator the sine is held at that of 10 degrees, on both sides.
    EXPECT_DOUBLE_EQ(Continentality(10, 0), Continentality(10, 10));
    EXPECT_DOUBLE_EQ(Continentality(10, -3), Continentality(10, 10));
    EXPECT_LT(Continentality(10, 11), Continentality(10, 10));
    // Ranges of 20, 12 and 35 degrees at 50 N: K 24, 6 and 57.
    EXPECT_EQ(Classify(seasonal(-2, 18, 50, 50)).typ, Przejsciowy);
    EXPECT_EQ(Classify(seasonal(4, 16, 70, 50)).typ, Morski);
    EXPECT_EQ(Classify(seasonal(-15, 20, 50, 50)).typ, Kontynentalny);
}

TEST(ZoneLimits, AYearBelowFreezingEverywhereIsIce) {
    EXPECT_EQ(Classify(seasonal(-40, -5, 10, 75)), (Class{6, Lodowy}));
}

TEST(Dryness, ThresholdDependsOnWhenTheRainFalls) {
    // 20 degrees: the threshold is 400 mm, 540 mm with summer rain, 680 mm with winter rain.
    auto withRain = [](double summerMonth, double winterMonth, double latitude) {
        Station s = flat(20, 0, latitude);
        for (int m = 0; m < 12; ++m) {
            bool northernSummer = m >= 3 && m <= 8;
            bool summer = latitude >= 0 ? northernSummer : !northernSummer;
            s.precipitation[m] = summer ? summerMonth : winterMonth;
        }
        return s;
    };
    EXPECT_EQ(Dryness(withRain(45, 45, 30)), 0); // 540 mm, even: limit 540
    EXPECT_EQ(Dryness(withRain(44, 44, 30)), 1); // 528 mm
    EXPECT_EQ(Dryness(withRain(22, 22, 30)), 2); // 264 mm, below half of 540
    EXPECT_EQ(Dryness(withRain(60, 10, 30)), 1); // 420 mm, 86 % in summer: limit 680
    EXPECT_EQ(Dryness(withRain(10, 60, 30)), 0); // 420 mm, 86 % in winter: limit 400
    // The southern summer is October to March.
    EXPECT_EQ(Dryness(withRain(60, 10, -30)), 1);
    EXPECT_EQ(Dryness(withRain(10, 60, -30)), 0);
}
