#include "convert.h"

#include "climate_class.h"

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

// A station of the normals with months given in tenths.
normals::Station station(const std::string& country, const std::string& name, double lat,
                         double lon, double elevation, const std::array<int, 12>& t,
                         const std::array<int, 12>& p) {
    normals::Station s;
    for (normals::Row* r : {&s.temperature, &s.precipitation}) {
        r->id = "99999999";
        r->country = country;
        r->station = name;
        r->latitude = lat;
        r->longitude = lon;
        r->elevation = elevation;
        std::ostringstream text;
        text << lat;
        r->latitudeText = text.str();
    }
    for (int m = 0; m < 12; ++m) {
        s.temperature.tenths[m] = t[m];
        s.precipitation.tenths[m] = p[m];
    }
    return s;
}

const std::array<int, 12> warsawT = {-15, -4, 32, 92, 143, 177, 197, 191, 140, 87, 38, -1};
const std::array<int, 12> warsawP = {314, 305, 285, 346, 563, 638, 821, 612, 502, 398, 364, 356};

normals::Station sample(const std::string& country, const std::string& name, double lat,
                        double lon) {
    return station(country, name, lat, lon, 100, warsawT, warsawP);
}

const tables::Countries countries = {{"Poland", "Polska"},
                                     {"Germany", "Niemcy"},
                                     {"Russian_Federation_(In_Asia)", "Rosja"},
                                     {"United_States", "Stany Zjednoczone"}};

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
    EXPECT_EQ(s.T[1], -15);
    EXPECT_EQ(s.T[12], -1);
    int expectedO[] = {31, 30, 28, 35, 56, 64, 82, 61, 50, 40, 36, 36};
    int sum = 0;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(s.O[m], expectedO[m - 1]) << m;
        sum += s.O[m];
    }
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
    EXPECT_THROW(convert::Location(unknown, countries), std::runtime_error);
}

TEST(Build, NamesPlacesAndSortsInPolishOrder) {
    std::vector<normals::Station> stations = {
        sample("Poland", "LodzLublinek", 51.4, 19.2),
        sample("Poland", "Zakopane", 49.2, 19.6),
        sample("Germany", "Berlin-Dahlem-FU", 52.5, 13.3),
        sample("Poland", "LublinRadawiec", 51.1, 22.2),
    };
    std::vector<tables::StationEntry> entries = {
        {1, "Poland", "LodzLublinek", {}, "Łódź", "", false, false},
        {2, "Poland", "Zakopane", {}, "", "Polska, Podhale", false, false},
        {3, "Germany", "Berlin-Dahlem-FU", {}, "Berlin", "", false, false},
    };
    convert::Result r = convert::Build(stations, countries, entries);
    ASSERT_EQ(r.stations.size(), 4u);
    std::vector<std::string> names;
    for (const TStacja& s : r.stations)
        names.push_back(text(s.Nazwa));
    // Automatic "Lublin Radawiec" sorts before "Łódź"; Ł after L.
    EXPECT_EQ(names, (std::vector<std::string>{"Berlin", "Lublin Radawiec", "Łódź", "Zakopane"}));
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
        do {
            letters.insert(letters.begin(), static_cast<char>('a' + i % 26));
            i /= 26;
        } while (i > 0);
        return "X" + letters;
    };
    for (int i = 0; i < 1200; ++i)
        stations.push_back(
            sample("Poland", nameOf(i), -60 + (i % 40) * 3.0, -170 + (i / 40) * 11.0));
    std::vector<tables::StationEntry> entries = {
        {1, "Poland", nameOf(1199), {}, "Wymagana", "", true, false},
        {2, "Poland", nameOf(0), {}, "", "", false, true}, // left out
    };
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
    std::vector<normals::Station> stations = {sample("Poland", "Springfield", 50, 20),
                                              sample("Germany", "SPRINGFIELD", 52, 13)};
    convert::Result r = convert::Build(stations, countries, {});
    ASSERT_EQ(r.stations.size(), 2u);
    EXPECT_EQ(text(r.stations[0].Nazwa), "Springfield (Niemcy)");
    EXPECT_EQ(text(r.stations[1].Nazwa), "Springfield (Polska)");
    // "Springfield (Stany Zjednoczone)" would not fit 28 bytes: the table must name it.
    stations[1] = sample("United_States", "SPRINGFIELD", 39, -89);
    EXPECT_THROW(convert::Build(stations, countries, {}), std::runtime_error);

    // In one country the table must tell them apart; the message names both rows.
    stations = {sample("Poland", "Mikhaylovka", 53.8, 20),
                sample("Poland", "Mikhaylovka", 54.4, 21)};
    try {
        convert::Build(stations, countries, {});
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("@53.8"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("@54.4"), std::string::npos) << e.what();
    }
    std::vector<tables::StationEntry> entries = {{1, "Poland", "Mikhaylovka", std::string("54.4"),
                                                  "Michajłowka Północna", "", false, false}};
    EXPECT_EQ(convert::Build(stations, countries, entries).stations.size(), 2u);
}

TEST(Build, TableEntriesMustMatchExactlyOneUsableStation) {
    std::vector<normals::Station> stations = {sample("Poland", "Hel", 54.6, 18.8),
                                              sample("Poland", "Twin", 50, 20),
                                              sample("Poland", "Twin", 51, 21)};
    stations.push_back(station("Poland", "Nowhere", 52, 21, -876.5, warsawT, warsawP));
    auto fails = [&](tables::StationEntry e, const std::string& why) {
        try {
            convert::Build(stations, countries, {e});
            ADD_FAILURE() << "no error for " << e.station;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("line 7"), std::string::npos);
        }
    };
    fails({7, "Poland", "Hell", {}, "", "", false, false}, "matches no station");
    fails({7, "Germany", "Hel", {}, "", "", false, false}, "matches no station");
    fails({7, "Poland", "Twin", {}, "", "", false, false}, "several");
    fails({7, "Poland", "Nowhere", {}, "", "", true, false}, "unusable");
    // A missing altitude is not a station to take: it is dropped without an entry.
    stations.erase(stations.begin() + 1, stations.begin() + 3);
    convert::Result r = convert::Build(stations, countries, {});
    EXPECT_EQ(r.stations.size(), 1u);
    for (const TStacja& s : r.stations)
        EXPECT_NE(text(s.Nazwa), "Nowhere");
}

TEST(Build, RefusesLettersTheCodePageCannotHold) {
    std::vector<tables::StationEntry> entries = {
        {1, "Poland", "Hel", {}, "Хель", "", false, false}};
    EXPECT_THROW(convert::Build({sample("Poland", "Hel", 54.6, 18.8)}, countries, entries),
                 std::runtime_error);
}

// The committed data/Baza.txt is what the converter makes from the normals and the tables
// now: a change of either without a new file shows here.
TEST(ShippedFile, IsUpToDateWithTheNormalsAndTheTables) {
    std::filesystem::path root = AURIVEL_SOURCE_DIR;
    std::filesystem::path data = root.parent_path() / "shared/data/wmo-normals-1991-2020";
    if (!std::filesystem::exists(data / normals::TemperatureFile))
        GTEST_SKIP() << "the normals are not at " << data;
    auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    convert::Result r = convert::Build(
        normals::LoadFolder(data), tables::ParseCountries(read(root / "tools/database/kraje.txt")),
        tables::ParseStations(read(root / "tools/database/stacje.txt")));
    EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
    std::string made = database::FormatStations(r.stations);
    std::string shipped = read(root / "data/Baza.txt");
    auto [a, b] = std::mismatch(made.begin(), made.end(), shipped.begin(), shipped.end());
    EXPECT_TRUE(a == made.end() && b == shipped.end())
        << "data/Baza.txt differs from line " << std::count(made.begin(), a, '\n') + 1
        << "; run aurivel-database-convert and commit it";
}
