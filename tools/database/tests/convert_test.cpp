/*
 * Tests the converter from the normals and the tables to the station database. convert::Record is
 * checked for one station's figures, convert::Location for the place text, along with
 * convert::FromDegreesMinutes, and above all convert::Build, fed with stations made in memory and
 * judged by the names, coordinates and lists of its Result. The helpers build stations whose
 * temperature and precipitation rows share one identity, table entries, and lookups by the UTF-8
 * form of a code-page-1250 name. The ShippedFile tests run Build on the committed normals and
 * tables, are skipped when the normals folder is absent, and compare the result with
 * data/Baza.txt.
 */
#include "convert.h"

#include "data/climate_class.h"
#include "warsaw_normals.h"

#include "data/cp1250.h"
#include "data/database_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// A station of the normals with months given in tenths; coordinates written as the
// shortest decimals.
normals::Station station(const std::string& country, const std::string& name, double lat,
                         double lon, double elevation, const std::array<int, 12>& t,
                         const std::array<int, 12>& p) {
    // Both rows share ID, country, name and coordinates, as a matched station of the normals does;
    // the ID is the shared 99999999.
    normals::Station s;
    for (normals::Row* r : {&s.temperature, &s.precipitation}) {
        r->id = "99999999";
        r->country = country;
        r->station = name;
        r->latitude = lat;
        r->longitude = lon;
        r->elevation = elevation;
        // The default stream format writes 52.095 as "52.095" and 54.4 as "54.4", the forms the
        // tests below look for after "@".
        std::ostringstream latText, lonText;
        latText << lat;
        lonText << lon;
        r->latitudeText = latText.str();
        r->longitudeText = lonText.str();
    }
    // The station has no maximum or minimum rows; withExtremes below adds them.
    for (int m = 0; m < 12; ++m) {
        s.temperature.tenths[m] = t[m];
        s.precipitation.tenths[m] = p[m];
    }
    return s;
}

normals::Station sample(const std::string& country, const std::string& name, double lat,
                        double lon) {
    // Every sample lies at 100 m with Warsaw's months, so samples differ only in country, name and
    // place.
    return station(country, name, lat, lon, 100, warsawT, warsawP);
}

// No entry for "Atlantis", which the Location test relies on.
const tables::Countries countries = {{"Poland", {"Polska", {"Poland", "PL"}}},
                                     {"Germany", {"Niemcy", {"Germany"}}},
                                     {"Egypt", {"Egipt", {"Egypt", "EG"}}},
                                     {"Guatemala", {"Gwatemala", {"Guatemala"}}},
                                     {"Bulgaria", {"Bułgaria", {"Bulgaria"}}},
                                     {"Russian_Federation_(In_Asia)", {"Rosja", {"Russia"}}},
                                     {"United_States", {"Stany Zjednoczone", {"United States"}}}};

// A table entry: country, station, name, marks ("+", "-") and coordinates as in stacje.txt.
tables::StationEntry entry(const std::string& country, const std::string& name,
                           const std::string& nazwa = "", const std::string& marks = "",
                           tables::Coordinates coordinates = {}) {
    tables::StationEntry e;
    e.line = 7;
    e.country = country;
    e.station = name;
    e.name = nazwa;
    e.include = marks.find('+') != std::string::npos;
    e.leaveOut = marks.find('-') != std::string::npos;
    e.coordinates = coordinates;
    return e;
}

tables::Coordinates given(double lat, double lon) {
    return {tables::Coordinates::Given, lat, lon};
}

// The first station whose name, turned from code page 1250 to UTF-8, equals name exactly; nullptr
// when none does.
const TStacja* named(const convert::Result& r, const std::string& name) {
    for (const TStacja& s : r.stations)
        if (cp1250::ToUtf8(s.Nazwa.view()) == name) return &s;
    return nullptr;
}

// True when any line contains text anywhere, so a station name inside a longer message counts.
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Two overloads, one per ShortString length, each decoding code page 1250 to UTF-8.
std::string text(const ShortString<MaxNameLength>& s) {
    return cp1250::ToUtf8(s.view());
}
std::string text(const ShortString<MaxLocationLength>& s) {
    return cp1250::ToUtf8(s.view());
}

} // namespace

TEST(Record, MonthsAndAnnualFiguresAgree) {
    // 31.4 mm rounds to 31, 30.5 to 30 (half to even), 28.5 to 28, 34.6 to 35 ...
    TStacja s = convert::Record(
        station("Poland", "WarszawaOkecie", 52.095, 20.574, 106.5, warsawT, warsawP));
    EXPECT_FLOAT_EQ(s.Szer, 52.095f);
    EXPECT_FLOAT_EQ(s.Dlug, 20.574f);
    EXPECT_EQ(s.Wys, 106); // 106.5 rounds half to even
    // T and O are read from index 1 to 12, and T holds tenths: -15 is -1.5 degrees.
    EXPECT_EQ(s.T[1], -15);
    EXPECT_EQ(s.T[12], -1);
    int expectedO[] = {31, 30, 28, 35, 56, 64, 82, 61, 50, 40, 36, 36};
    int sum = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(s.O[m], expectedO[m - 1]) << m;
        sum += s.O[m];
    }
    // SumaOpadow must equal the sum of the rounded months, so the months and the year add up.
    EXPECT_EQ(s.SumaOpadow, sum);
    // Sum of the months 1077 tenths: the mean 89.75 tenths rounds to 9.0 degrees.
    EXPECT_FLOAT_EQ(s.SrT, 9.0f);
    EXPECT_FLOAT_EQ(s.AmpT, 21.2f);
    EXPECT_EQ(s.Strefa, 4);
    EXPECT_EQ(s.Typ, climate::Przejsciowy);
}

TEST(Location, AddsTheRegionsOfRussiaAndTheUnitedStates) {
    struct Case {
        const char* country;
        double lat, lon;
        const char* expected;
    };
    // Longitude -169.8 lies across the 180th meridian and still counts as the Far East. Alaska and
    // Hawaii get a region after the country, while New York gets none.
    for (const Case& c : {
             Case{"Russian_Federation_(In_Asia)", 56.8, 53.4, "Rosja"}, // Izhevsk, west of Ural
             Case{"Russian_Federation_(In_Asia)", 62.0, 129.7, "Rosja, Syberia"}, // Yakutsk
             Case{"Russian_Federation_(In_Asia)", 43.1, 131.9, "Rosja, Daleki Wschód"},
             Case{"Russian_Federation_(In_Asia)", 59.6, 151.3, "Rosja, Daleki Wschód"},
             Case{"Russian_Federation_(In_Asia)", 66.2, -169.8, "Rosja, Daleki Wschód"},
             Case{"United_States", 64.8, -147.9, "Stany Zjednoczone, Alaska"},
             Case{"United_States", 21.3, -157.9, "Stany Zjednoczone, Hawaje"},
             Case{"United_States", 40.8, -74.0, "Stany Zjednoczone"},
             Case{"Germany", 52.5, 13.3, "Niemcy"},
         }) {
        normals::Row r;
        r.country = c.country;
        r.latitude = c.lat;
        r.longitude = c.lon;
        EXPECT_EQ(convert::Location(r, countries), c.expected) << c.lat << ' ' << c.lon;
    }
    normals::Row unknown;
    unknown.country = "Atlantis";
    // A country missing from the table is an error, not an empty location.
    EXPECT_THROW(convert::Location(unknown, countries), std::runtime_error);
}

TEST(Build, NamesPlacesAndSortsInPolishOrder) {
    std::vector<normals::Station> stations = {
        sample("Poland", "LodzLublinek", 51.4, 19.2),
        sample("Poland", "Zakopane", 49.2, 19.6),
        sample("Germany", "Berlin-Dahlem-FU", 52.5, 13.3),
        sample("Poland", "LublinRadawiec", 51.1, 22.2),
    };
    std::vector<tables::StationEntry> entries = {entry("Poland", "LodzLublinek", "Łódź"),
                                                 entry("Poland", "Zakopane"),
                                                 entry("Germany", "Berlin-Dahlem-FU", "Berlin")};
    // A location from the table replaces the country's Polish name.
    entries[1].location = "Polska, Podhale";
    convert::Result r = convert::Build(stations, countries, entries);
    // Berlin has a table name, Zakopane an empty one, and LublinRadawiec no entry at all.
    ASSERT_EQ(r.stations.size(), 4u);
    std::vector<std::string> names;
    for (const TStacja& s : r.stations)
        names.push_back(text(s.Nazwa));
    // Automatic "Lublin Radawiec" sorts before "Łódź"; Ł after L.
    EXPECT_EQ(names, (std::vector<std::string>{"Berlin", "Lublin Radawiec", "Łódź", "Zakopane"}));
    // Lp numbers the stations from 1 in the sorted order.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.stations[i].Lp, i + 1);
    EXPECT_EQ(text(r.stations[3].Polozenie), "Polska, Podhale");
    EXPECT_EQ(text(r.stations[0].Polozenie), "Niemcy");
    // "Łódź" is four bytes of code page 1250.
    EXPECT_EQ(r.stations[2].Nazwa.size(), 4u);
}

TEST(Build, RequiredStationsComeFirstAndTheRestSpreadOut) {
    std::vector<normals::Station> stations;
    // Names of letters only: "Xa", "Xb", ... "Xba", ...
    auto nameOf = [](int i) {
        std::string letters;
        // Digits are prepended, so the most significant ends up first: 1199 = 1*676 + 20*26 + 3
        // gives "Xbud".
        do {
            letters.insert(letters.begin(), static_cast<char>('a' + i % 26));
            i /= 26;
        } while (i > 0);
        return "X" + letters;
    };
    // A grid of 40 latitudes, -59.5 to 57.5 in steps of 3, by 30 longitudes, -169.5 to 149.5 in
    // steps of 11: 1200 stations with equal months.
    for (int i = 0; i < 1200; ++i)
        stations.push_back(
            sample("Poland", nameOf(i), -59.5 + (i % 40) * 3.0, -169.5 + (i / 40) * 11.0));
    std::vector<tables::StationEntry> entries = {
        entry("Poland", nameOf(1199), "Wymagana", "+"),
        entry("Poland", nameOf(0), "", "-"),
    };
    // The last station is named "Wymagana" and required, and the first is marked "-". The test
    // expects exactly convert::Capacity stations, with the required one among them and the "-" one
    // absent.
    convert::Result r = convert::Build(stations, countries, entries);
    EXPECT_EQ(r.stations.size(), convert::Capacity);
    bool required = false, leftOut = false;
    for (const TStacja& s : r.stations) {
        required |= text(s.Nazwa) == "Wymagana";
        leftOut |= text(s.Nazwa) == nameOf(0);
    }
    EXPECT_TRUE(required);
    EXPECT_FALSE(leftOut);
}

TEST(Build, ClashingNamesTakeTheirCountriesOrNeedTheTable) {
    std::vector<normals::Station> stations = {sample("Poland", "Springfield", 50.1, 20.1),
                                              sample("Germany", "SPRINGFIELD", 52.1, 13.1)};
    // Springfield and SPRINGFIELD clash without a table. Each takes its country's Polish name in
    // brackets, and the results sort by those names.
    convert::Result r = convert::Build(stations, countries, {});
    ASSERT_EQ(r.stations.size(), 2u);
    EXPECT_EQ(text(r.stations[0].Nazwa), "Springfield (Niemcy)");
    EXPECT_EQ(text(r.stations[1].Nazwa), "Springfield (Polska)");
    // "Springfield (Stany Zjednoczone)" would not fit 28 bytes: the table must name it.
    stations[1] = sample("United_States", "SPRINGFIELD", 39.1, -89.1);
    EXPECT_THROW(convert::Build(stations, countries, {}), std::runtime_error);

    // In one country the table must tell them apart; the message names both rows.
    stations = {sample("Poland", "Mikhaylovka", 53.8, 20),
                sample("Poland", "Mikhaylovka", 54.4, 21)};
    // The message itself is inspected, so the throw is caught by hand.
    try {
        convert::Build(stations, countries, {});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // "@53.8" and "@54.4" are the latitude texts written by station(), the form a stacje.txt
        // entry uses to pick one row.
        EXPECT_NE(std::string(e.what()).find("@53.8"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("@54.4"), std::string::npos) << e.what();
    }
    std::vector<tables::StationEntry> entries = {
        entry("Poland", "Mikhaylovka", "Michajłowka Północna")};
    entries[0].latitude = "54.4";
    // Naming one of the two is enough: the other keeps its automatic name and no clash remains.
    EXPECT_EQ(convert::Build(stations, countries, entries).stations.size(), 2u);
}

TEST(Build, TableEntriesMustMatchExactlyOneUsableStation) {
    std::vector<normals::Station> stations = {sample("Poland", "Hel", 54.6, 18.8),
                                              sample("Poland", "Twin", 50, 20),
                                              sample("Poland", "Twin", 51, 21)};
    stations.push_back(station("Poland", "Nowhere", 52.5, 21.5, -876.5, warsawT, warsawP));
    auto fails = [&](tables::StationEntry e, const std::string& why) {
        try {
            convert::Build(stations, countries, {e});
            ADD_FAILURE() << "no error for " << e.station;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("line 7"), std::string::npos);
        }
    };
    fails(entry("Poland", "Hell"), "matches no station");
    fails(entry("Germany", "Hel"), "matches no station");
    // A "*" entry for a country with no stations is an error too.
    fails(entry("Germany", "*", "", "-"), "matches no station");
    fails(entry("Poland", "Twin"), "several");
    fails(entry("Poland", "Nowhere", "", "+"), "unusable");
    // A missing altitude is not a station to take: it is dropped without an entry.
    stations.erase(stations.begin() + 1, stations.begin() + 3);
    convert::Result r = convert::Build(stations, countries, {});
    EXPECT_EQ(r.stations.size(), 1u);
    for (const TStacja& s : r.stations)
        EXPECT_NE(text(s.Nazwa), "Nowhere");
}

TEST(Build, RefusesLettersTheCodePageCannotHold) {
    // Cyrillic letters have no place in code page 1250, so Build refuses the name.
    std::vector<tables::StationEntry> entries = {entry("Poland", "Hel", "Хель")};
    EXPECT_THROW(convert::Build({sample("Poland", "Hel", 54.6, 18.8)}, countries, entries),
                 std::runtime_error);
}

TEST(Coordinates, DegreesAndMinutesBecomeDecimalDegrees) {
    struct Case {
        double published;
        double expected;
    };
    // The decimals after the point are minutes: 52.095 is 52 degrees 9.5 minutes, or 52.1583. The
    // sign belongs to the whole value, so -0.5 is -50 minutes.
    for (Case c : {Case{52.095, 52 + 9.5 / 60}, Case{20.574, 20 + 57.4 / 60},
                   Case{-33.301, -(33 + 30.1 / 60)}, Case{12.59, 12 + 59.0 / 60}, Case{7.0, 7.0},
                   Case{-0.5, -50.0 / 60}}) {
        std::optional<double> d = convert::FromDegreesMinutes(c.published);
        ASSERT_TRUE(d) << c.published;
        EXPECT_NEAR(*d, c.expected, 1e-9) << c.published;
    }
    // 60 minutes or more are not minutes: 12.6 reads as 60 and -49.75 as 75, so both give nullopt.
    EXPECT_FALSE(convert::FromDegreesMinutes(12.6));
    EXPECT_FALSE(convert::FromDegreesMinutes(-49.75));
}

TEST(Build, ReadsACountrysCoordinatesAsTheTableSays) {
    std::vector<normals::Station> stations = {
        station("Poland", "WarszawaOkecie", 52.095, 20.574, 106, warsawT, warsawP),
        sample("Germany", "Berlin-Dahlem-FU", 52.453, 13.301)};
    std::vector<tables::StationEntry> entries = {
        entry("Poland", "*", "", "", {tables::Coordinates::DegreesMinutes}),
        entry("Poland", "WarszawaOkecie", "Warszawa")};
    // The "*" row turns every Polish station's coordinates from degrees and minutes: 52.095
    // becomes 52.1583 and 20.574 becomes 20.9567. moved is expected to list that station and only
    // it.
    convert::Result r = convert::Build(stations, countries, entries);
    const TStacja* warszawa = named(r, "Warszawa");
    ASSERT_TRUE(warszawa);
    EXPECT_NEAR(warszawa->Szer, 52.1583, 1e-4);
    EXPECT_NEAR(warszawa->Dlug, 20.9567, 1e-4);
    EXPECT_TRUE(mentions(r.moved, "WarszawaOkecie"));
    // The other country keeps its decimals.
    const TStacja* berlin = named(r, "Berlin-Dahlem-FU");
    ASSERT_TRUE(berlin);
    EXPECT_FLOAT_EQ(berlin->Szer, 52.453f);
    EXPECT_EQ(r.moved.size(), 1u);
    // A fraction of .60 or more is no minute: the rule does not fit the country.
    stations.push_back(sample("Poland", "Hel", 54.604, 18.812));
    // Hel's 54.604 reads as 60.4 minutes, so Build throws, naming the station and the rule.
    try {
        convert::Build(stations, countries, entries);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Hel"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("minutes"), std::string::npos) << e.what();
    }
}

TEST(Build, LeavesOutWholeDegreeCoordinatesUnlessTheTableGivesThem) {
    // Hurghada published at 27 N 33 E lies 80 km inland; the gazetteer has the airport.
    std::vector<normals::Station> stations = {
        sample("Egypt", "HurghadaAP", 27, 33), sample("Egypt", "Minya", 28, 30),
        sample("Egypt", "Asswan", 23, 32), sample("Egypt", "Alexandria", 31.2, 29)};
    // The table gives Hurghada and Aswan their coordinates. Minya, at whole degrees in both and
    // without an entry, is expected in leftOut.
    std::vector<tables::StationEntry> entries = {
        entry("Egypt", "HurghadaAP", "Hurghada", "", given(27.150, 33.717)),
        entry("Egypt", "Asswan", "Asuan", "+", given(23.967, 32.783))};
    convert::Result r = convert::Build(stations, countries, entries);
    // Hurghada, Asuan and Alexandria remain.
    ASSERT_EQ(r.stations.size(), 3u);
    const TStacja* hurghada = named(r, "Hurghada");
    ASSERT_TRUE(hurghada);
    EXPECT_FLOAT_EQ(hurghada->Szer, 27.150f);
    EXPECT_FLOAT_EQ(hurghada->Dlug, 33.717f);
    // North of the Tropic of Cancer, east of the Nile, as Aswan lies.
    ASSERT_TRUE(named(r, "Asuan"));
    EXPECT_GT(named(r, "Asuan")->Szer, 23.44f);
    EXPECT_FALSE(named(r, "Minya"));
    EXPECT_TRUE(mentions(r.leftOut, "Minya"));
    EXPECT_TRUE(named(r, "Alexandria")) << "one whole coordinate is not a cut row";
    // A station a lesson needs cannot be left out that way: the table must place it.
    entries[1].coordinates = {};
    EXPECT_THROW(convert::Build(stations, countries, entries), std::runtime_error);
}

TEST(Build, LeavesOutACountryTheTableLeavesOut) {
    std::vector<normals::Station> stations = {sample("Guatemala", "Insivumeh_NA", 14.587, -90.533),
                                              sample("Guatemala", "La_Aurora", 14.586, -90.528),
                                              sample("Poland", "Hel", 54.604, 18.812)};
    // The "*" row with "-" drops both Guatemalan rows, so only Hel remains.
    convert::Result r = convert::Build(stations, countries, {entry("Guatemala", "*", "", "-")});
    ASSERT_EQ(r.stations.size(), 1u);
    EXPECT_EQ(text(r.stations[0].Nazwa), "Hel");
}

namespace {

// Rows of the normals with their maximum and minimum, in tenths.
normals::Station withExtremes(normals::Station s, const std::array<int, 12>& high,
                              const std::array<int, 12>& low) {
    // The extreme rows copy the temperature row, so they share its identity, and then take the
    // given months.
    s.maximum = s.temperature;
    s.minimum = s.temperature;
    for (int m = 0; m < 12; ++m) {
        s.maximum->tenths[m] = high[m];
        s.minimum->tenths[m] = low[m];
    }
    return s;
}

} // namespace

TEST(Build, RepairsARequiredStationAndLeavesOutTheRestThatContradictThemselves) {
    // July written as 26.7 where its own maximum and minimum say 19.8.
    std::array<int, 12> brokenJuly = warsawT;
    brokenJuly[6] = 267;
    std::vector<normals::Station> stations = {
        withExtremes(station("Poland", "Kalisz", 51.78, 18.08, 138, brokenJuly, warsawP), warsawX,
                     warsawN),
        withExtremes(station("Poland", "Koło", 52.2, 18.66, 116, brokenJuly, warsawP), warsawX,
                     warsawN),
        withExtremes(sample("Poland", "Hel", 54.6, 18.81), warsawX, warsawN)};
    // Kalisz is required, so its July is repaired to the middle of its extremes, 198 tenths. Koło,
    // with the same fault and no entry, is left out, and Hel has no fault.
    convert::Result r =
        convert::Build(stations, countries, {entry("Poland", "Kalisz", "Kalisz", "+")});
    ASSERT_TRUE(named(r, "Kalisz"));
    EXPECT_EQ(named(r, "Kalisz")->T[7], 198);
    ASSERT_EQ(r.repaired.size(), 1u);
    // The repaired list gives the month and the old and new values in degrees.
    EXPECT_NE(r.repaired[0].find("month 7 26.7 -> 19.8"), std::string::npos) << r.repaired[0];
    EXPECT_FALSE(named(r, "Koło"));
    EXPECT_TRUE(mentions(r.leftOut, "Koło"));
    EXPECT_TRUE(named(r, "Hel"));

    // Guatemala City's year lies 2.9 degrees off its own maxima and minima: no month to mend.
    stations.push_back(
        withExtremes(station("Guatemala", "Insivumeh_NA", 14.587, -90.533, 1502,
                             {119, 129, 143, 154, 151, 149, 146, 146, 143, 136, 125, 122}, warsawP),
                     {170, 182, 197, 205, 195, 188, 189, 189, 182, 176, 169, 170},
                     {3, 6, 20, 41, 54, 59, 52, 53, 56, 47, 25, 11}));
    // The months sum to 1663 tenths, the maxima to 2212 and the minima to 427. (2*1663 - 2212 -
    // 427) / 20 = 34.35, and / 12 = 2.86, above MidpointOffset of 2.5. Without an entry the row is
    // left out; when it is required, Build throws.
    EXPECT_TRUE(mentions(convert::Build(stations, countries, {}).leftOut, "Insivumeh_NA"));
    try {
        convert::Build(stations, countries, {entry("Guatemala", "Insivumeh_NA", "Gwatemala", "+")});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("contradicts itself"), std::string::npos) << e.what();
    }
}

namespace {

// Musała (2925 m) and the lowland below it; reduced to sea level alone it would be
// subtropical.
normals::Station musala(double lat, double lon) {
    // The twelve months sum to -269 tenths, a yearly mean of about -2.2 degrees at 2925 m.
    return station("Bulgaria", "MusalaPeak", lat, lon, 2925,
                   {-97, -100, -82, -48, -2, 37, 60, 64, 26, -3, -43, -81},
                   {750, 740, 950, 980, 880, 800, 720, 550, 480, 400, 400, 680});
}

} // namespace

TEST(Build, AMountainStationIsNoWarmerThanTheLowlandAroundIt) {
    std::vector<normals::Station> stations = {musala(42.179, 23.585),
                                              sample("Bulgaria", "Lowland", 42.6, 23.9),
                                              sample("Bulgaria", "FarLowland", 44.6, 23.9)};
    convert::Result r =
        convert::Build(stations, countries, {entry("Bulgaria", "MusalaPeak", "Musała")});
    ASSERT_TRUE(named(r, "Musała"));
    // With Lowland about 53 km away, Musała takes the lowland's Strefa 4 and the mountain type.
    EXPECT_EQ(named(r, "Musała")->Strefa, named(r, "Lowland")->Strefa);
    EXPECT_EQ(named(r, "Musała")->Strefa, 4);
    EXPECT_EQ(named(r, "Musała")->Typ, climate::Gorski);
    // A plateau: no lowland within 150 km, and its own temperatures say tundra.
    stations.erase(stations.begin() + 1);
    // FarLowland lies about 2.4 degrees of latitude, some 270 km, to the north.
    r = convert::Build(stations, countries, {entry("Bulgaria", "MusalaPeak", "Musała")});
    ASSERT_TRUE(named(r, "Musała"));
    EXPECT_EQ(named(r, "Musała")->Strefa, 6);
}

TEST(Build, ChecksTheCoordinatesAgainstTheGazetteer) {
    std::vector<gazetteer::Entry> places = {
        {"helx", "Egypt", {"luxor"}, 25.667, 32.700},
        {"hesn", "Egypt", {"asswan"}, 23.967, 32.783},
        {"heca", "Egypt", {"cairo"}, 30.133, 31.400},
        {"heax", "Egypt", {"alexandria", "nouzha"}, 31.200, 29.950},
    };
    tables::Coordinates checked{tables::Coordinates::Checked};
    std::vector<normals::Station> stations = {
        sample("Egypt", "Luxor", 25.001, 32.001),         // 100 km off: reported
        sample("Egypt", "Asswan", 23.001, 32.001),        // placed by the table
        sample("Egypt", "CairoAP", 30.001, 31.001),       // 41 km off, looked at
        sample("Egypt", "AlexandriaNouzha", 31.2, 29.95), // near, but marked
        sample("Egypt", "Minya", 28.1, 30.7)};            // no namesake
    std::vector<tables::StationEntry> entries = {
        entry("Egypt", "Asswan", "Asuan", "", given(23.967, 32.783)),
        entry("Egypt", "CairoAP", "Kair", "", checked),
        entry("Egypt", "AlexandriaNouzha", "Aleksandria", "", checked)};
    // Expected: two findings, Luxor for its distance and AlexandriaNouzha for a "checked" mark
    // while near. CairoAP, marked and far, appears only in checkedFar.
    convert::Result r = convert::Build(stations, countries, entries, &places);
    EXPECT_TRUE(r.gazetteerChecked);
    ASSERT_EQ(r.coordinateFindings.size(), 2u);
    EXPECT_TRUE(mentions(r.coordinateFindings, "Luxor"));
    EXPECT_TRUE(mentions(r.coordinateFindings, "AlexandriaNouzha"));
    ASSERT_EQ(r.checkedFar.size(), 1u);
    EXPECT_TRUE(mentions(r.checkedFar, "CairoAP"));
    // Without a gazetteer nothing is checked, and the stations are the same.
    convert::Result unchecked = convert::Build(stations, countries, entries);
    EXPECT_FALSE(unchecked.gazetteerChecked);
    EXPECT_TRUE(unchecked.coordinateFindings.empty());
    // The check only reports: the formatted stations are identical with and without it.
    EXPECT_EQ(database::FormatStations(unchecked.stations), database::FormatStations(r.stations));
}

namespace {

std::filesystem::path sourceRoot() {
    return AURIVEL_SOURCE_DIR;
}

std::filesystem::path normalsFolder() {
    return sourceRoot().parent_path() / "shared/data/wmo-normals-1991-2020";
}

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, so the comparison with Baza.txt is byte for byte.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The committed normals, kraje.txt and stacje.txt, with an optional gazetteer.
convert::Result buildShipped(const std::vector<gazetteer::Entry>* places = nullptr) {
    std::filesystem::path tables = sourceRoot() / "tools/database";
    return convert::Build(normals::LoadFolder(normalsFolder()),
                          tables::ParseCountries(readFile(tables / "kraje.txt")),
                          tables::ParseStations(readFile(tables / "stacje.txt")), places);
}

} // namespace

// The committed data/Baza.txt is what the converter makes from the normals and the tables
// now: a change of either without a new file shows here.
TEST(ShippedFile, IsUpToDateWithTheNormalsAndTheTables) {
    // The normals are looked for in a shared folder beside the source root; without them the test
    // is skipped, not failed.
    if (!std::filesystem::exists(normalsFolder() / normals::TemperatureFile))
        GTEST_SKIP() << "the normals are not at " << normalsFolder();
    convert::Result r = buildShipped();
    // The streamed message is evaluated only when the expectation fails, so front() is read only
    // when a warning exists.
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    std::string made = database::FormatStations(r.stations);
    std::string shipped = readFile(sourceRoot() / "data/Baza.txt");
    // The files agree only when both iterators reach their ends. The line number counts the
    // newlines before the first difference.
    auto [a, b] = std::mismatch(made.begin(), made.end(), shipped.begin(), shipped.end());
    EXPECT_TRUE(a == made.end() && b == shipped.end())
        << "data/Baza.txt differs from line " << std::count(made.begin(), a, '\n') + 1
        << "; run aurivel-database-convert and commit it";
}

// Faulty rows of the normals stay out: Fahud's broken May and June, Kamarang's means
// below their own minima, La Cabrera's altitude; Guatemala's rows by the table.
TEST(ShippedFile, LeavesOutTheRowsThatContradictThemselves) {
    if (!std::filesystem::exists(normalsFolder() / normals::TemperatureFile))
        GTEST_SKIP() << "the normals are not at " << normalsFolder();
    convert::Result r = buildShipped();
    for (const char* row : {"Fahud_Airport", "Kamarang", "La_Cabrera_", "Minya", "AbuSimbel"})
        EXPECT_TRUE(mentions(r.leftOut, row)) << row;
    // Guatemala's rows are left out by the table, so no source may start with that country.
    for (const std::string& source : r.sources)
        EXPECT_FALSE(source.starts_with("Guatemala")) << source;
}

// Every station lies within 25 km of its namesake in the gazetteer, or the table says why not.
// The gazetteer is Debian's weather-util-data, which scripts/install-deps installs.
TEST(ShippedFile, StationsLieNearTheirGazetteerNamesakes) {
    if (!std::filesystem::exists(normalsFolder() / normals::TemperatureFile))
        GTEST_SKIP() << "the normals are not at " << normalsFolder();
    // Once the normals are present, a missing gazetteer fails the test instead of skipping it.
    ASSERT_TRUE(std::filesystem::exists(gazetteer::DefaultFile))
        << gazetteer::DefaultFile << " is missing: run scripts/install-deps";
    std::vector<gazetteer::Entry> places = gazetteer::Load(gazetteer::DefaultFile);
    convert::Result r = buildShipped(&places);
    // Each coordinate finding is a failure of its own.
    for (const std::string& finding : r.coordinateFindings)
        ADD_FAILURE() << finding;
    // The Polish and Egyptian stations, which the table moves, lie by their namesakes now.
    for (const char* moved : {"WarszawaOkecie", "KrakowBalice", "CairoAP", "Asswan", "Luxor"})
        EXPECT_FALSE(mentions(r.checkedFar, moved)) << moved;
}
