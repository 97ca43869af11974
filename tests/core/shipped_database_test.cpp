// The station database the program ships, data/Baza.txt, read as the program reads it.

#include "data/cp1250.h"
#include "data/database_file.h"
#include "data/database_format.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::filesystem::path dataFolder() {
    return std::filesystem::path(AURIVEL_SOURCE_DIR) / "data";
}

std::string shippedBytes() {
    std::ifstream in(dataFolder() / DatabaseFileName, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The lines of the file without their ends, and whether every end is CR LF.
struct Lines {
    std::vector<std::string> lines;
    bool allCrLf = true;
};

Lines splitCrLf(const std::string& bytes) {
    Lines out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) { // the last line has no end at all
            out.allCrLf = false;
            out.lines.push_back(bytes.substr(start));
            break;
        }
        out.lines.push_back(bytes.substr(start, end - start));
        bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        out.allCrLf = out.allCrLf && crLf;
        start = end + (crLf ? 2 : 1);
    }
    return out;
}

// Loaded once for all tests: the program's own loader on the shipped folder.
class ShippedDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        state = std::make_unique<HeldDatabase>();
        LoadError error;
        std::optional<int> count = LoadStations(dataFolder() / "Baza.txt", state->Stacje, &error);
        loaded = count.has_value();
        state->LiczbaStacji = count.value_or(0);
        loadMessage = error.message;
        bytes = shippedBytes();
        lines = splitCrLf(bytes);
    }
    static void TearDownTestSuite() { state.reset(); }

    static int count() { return state->LiczbaStacji; }
    static const TStacja& station(int i) { return state->Stacje[i]; }
    static std::string name(int i) { return cp1250::ToUtf8(station(i).Nazwa.view()); }

    static std::unique_ptr<HeldDatabase> state;
    static bool loaded;
    static std::string loadMessage;
    static std::string bytes;
    static Lines lines;
};

std::unique_ptr<HeldDatabase> ShippedDatabase::state;
bool ShippedDatabase::loaded = false;
std::string ShippedDatabase::loadMessage;
std::string ShippedDatabase::bytes;
Lines ShippedDatabase::lines;

} // namespace

TEST_F(ShippedDatabase, LoadsWithTheProgramsOwnReader) {
    ASSERT_TRUE(loaded) << loadMessage;
    EXPECT_GT(count(), 500);
    EXPECT_LE(count(), MaxStations);
}

TEST_F(ShippedDatabase, IsThirtyFiveCrLfLinesAStationAndNothingElse) {
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(lines.allCrLf);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(lines.lines.size(), static_cast<std::size_t>(count()) * database::LinesPerStation);
    EXPECT_EQ(bytes.find('\x1A'), std::string::npos) << "a Ctrl+Z would end the file early";
}

// Every number is on a good line: none of them took the value the reader gives a bad line.
TEST_F(ShippedDatabase, EveryNumericLineParses) {
    ASSERT_TRUE(loaded);
    ASSERT_EQ(lines.lines.size() % database::LinesPerStation, 0u);
    const std::set<int> realLines = {3, 4, 6, 7}; // Szer, Dlug, SrT, AmpT (0-based in a station)
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        int k = static_cast<int>(i % database::LinesPerStation);
        const std::string& line = lines.lines[i];
        if (k == 1 || k == 2) {
            EXPECT_FALSE(line.empty()) << "line " << i + 1;
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << i + 1;
        } else if (realLines.count(k)) {
            EXPECT_TRUE(database::ParseReal(line)) << "line " << i + 1 << ": " << line;
        } else {
            EXPECT_TRUE(database::ParseInteger(line)) << "line " << i + 1 << ": " << line;
        }
    }
}

TEST_F(ShippedDatabase, RecordsMatchTheirLines) {
    ASSERT_TRUE(loaded);
    ASSERT_EQ(lines.lines.size(), static_cast<std::size_t>(count()) * database::LinesPerStation);
    for (int i = 1; i <= count(); ++i) {
        const std::string* l =
            &lines.lines[static_cast<std::size_t>(i - 1) * database::LinesPerStation];
        const TStacja& s = station(i);
        EXPECT_EQ(s.Lp, i);
        // Nothing was cut by the reader: the lines fit the fields.
        EXPECT_EQ(s.Nazwa.view(), l[1]) << "station " << i;
        EXPECT_EQ(s.Polozenie.view(), l[2]) << "station " << i;
        EXPECT_EQ(s.T[1], *database::ParseInteger(l[11])) << "station " << i;
        EXPECT_EQ(s.O[12], *database::ParseInteger(l[34])) << "station " << i;
    }
}

TEST_F(ShippedDatabase, NamesAreUniqueShortAndUsableAsFileNames) {
    ASSERT_TRUE(loaded);
    std::set<std::string> seen;
    for (int i = 1; i <= count(); ++i) {
        const TStacja& s = station(i);
        EXPECT_LE(s.Nazwa.size(), MaxNameLength);
        EXPECT_LE(s.Polozenie.size(), MaxLocationLength);
        EXPECT_TRUE(seen.insert(std::string(s.Nazwa.view())).second) << name(i) << " twice";
        std::string_view n = s.Nazwa.view();
        // Photographs are looked up as the name with ".bmp".
        EXPECT_EQ(n.find_first_of("/\\:*?\"<>|"), std::string_view::npos) << name(i);
        EXPECT_NE(n.front(), ' ');
        EXPECT_NE(n.back(), ' ');
        EXPECT_NE(n.back(), '.');
        EXPECT_EQ(n.find("  "), std::string_view::npos) << name(i);
    }
}

TEST_F(ShippedDatabase, AnnualFiguresAgreeWithTheMonths) {
    ASSERT_TRUE(loaded);
    for (int i = 1; i <= count(); ++i) {
        const TStacja& s = station(i);
        int sum = 0, coldest = s.T[1], warmest = s.T[1];
        double meanTenths = 0;
        for (int m = 1; m <= 12; ++m) {
            sum += s.O[m];
            meanTenths += s.T[m];
            coldest = std::min(coldest, s.T[m]);
            warmest = std::max(warmest, s.T[m]);
            EXPECT_GE(s.O[m], 0) << name(i);
            EXPECT_GE(s.T[m], -600) << name(i);
            EXPECT_LE(s.T[m], 450) << name(i);
        }
        meanTenths /= 12;
        EXPECT_EQ(s.SumaOpadow, sum) << name(i);
        EXPECT_NEAR(s.SrT, meanTenths / 10, 0.1) << name(i);
        EXPECT_NEAR(s.AmpT, (warmest - coldest) / 10.0, 0.1) << name(i);
    }
}

TEST_F(ShippedDatabase, PlacesAndClassesAreInRange) {
    ASSERT_TRUE(loaded);
    for (int i = 1; i <= count(); ++i) {
        const TStacja& s = station(i);
        EXPECT_GE(s.Szer, -90) << name(i);
        EXPECT_LE(s.Szer, 90) << name(i);
        EXPECT_GE(s.Dlug, -180) << name(i);
        EXPECT_LE(s.Dlug, 180) << name(i);
        EXPECT_GE(s.Wys, -430) << name(i);
        EXPECT_LE(s.Wys, 5000) << name(i);
        EXPECT_GE(s.Strefa, 1) << name(i);
        EXPECT_LE(s.Strefa, 6) << name(i);
        EXPECT_GE(s.Typ, 1) << name(i);
        EXPECT_LE(s.Typ, 11) << name(i);
    }
}

// The easy test draws one station of each of zones 1 to 5, hemispheres alternating, and never
// accepts a station at latitude exactly 0: every such zone needs stations on both sides.
TEST_F(ShippedDatabase, ZonesOneToFiveHaveStationsInBothHemispheres) {
    ASSERT_TRUE(loaded);
    std::array<std::array<int, 2>, 7> perZone{};
    for (int i = 1; i <= count(); ++i) {
        const TStacja& s = station(i);
        EXPECT_NE(s.Szer, 0.0f) << name(i) << " lies on the equator";
        if (s.Strefa >= 1 && s.Strefa <= 6) ++perZone[s.Strefa][s.Szer > 0 ? 0 : 1];
    }
    for (int z = 1; z <= 5; ++z) {
        EXPECT_GE(perZone[z][0], 3) << "zone " << z << ", northern hemisphere";
        EXPECT_GE(perZone[z][1], 3) << "zone " << z << ", southern hemisphere";
    }
    EXPECT_GT(perZone[6][0] + perZone[6][1], 0);
}

TEST_F(ShippedDatabase, HoldsTheStationsOfPolishLessons) {
    ASSERT_TRUE(loaded);
    std::set<std::string> names;
    for (int i = 1; i <= count(); ++i)
        names.insert(name(i));
    for (const char* n : {"Warszawa",  "Kraków",       "Poznań",   "Wrocław",  "Łódź",
                          "Białystok", "Zielona Góra", "Suwałki",  "Zakopane", "Kasprowy Wierch",
                          "Śnieżka",   "Hel",          "Singapur", "Manaus",   "Kair",
                          "Asuan",     "Rijad",        "Rzym",     "Londyn",   "Bergen",
                          "Moskwa",    "Kijów",        "Jakuck",   "Ojmiakon", "Wierchojańsk"})
        EXPECT_TRUE(names.count(n)) << n;
}

namespace {

// Zones by warmth: zones 1 and 2 differ in the rhythm of the year, not in its warmth.
int warmth(int zone) {
    return zone <= 2 ? 0 : zone - 2;
}

double kmBetween(const TStacja& a, const TStacja& b) {
    constexpr double toRadians = 3.14159265358979323846 / 180;
    double phi1 = a.Szer * toRadians, phi2 = b.Szer * toRadians;
    double dPhi = phi2 - phi1, dLambda = (b.Dlug - a.Dlug) * toRadians;
    double h = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
               std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
    return 2 * 6371 * std::asin(std::sqrt(std::min(1.0, h)));
}

constexpr int MountainFrom = 1500; // m: the mountain type
constexpr int HighlandFrom = 450;  // m: the zone heeds the lowland around
constexpr int LowlandBelow = 450;  // m
constexpr double NearKm = 175;     // a lowland this near: a highland over a lowland
constexpr double AroundKm = 300;   // the lowland around it

} // namespace

// Stations and the zones and types a geography lesson accepts, each case the rule that gives
// it. Mountains lie in the zone of the lowland around them (Musała as the lowland of Bulgaria,
// Izaña as the Canaries' coldest lowland, Mauna Loa as Hawaii, Kasprowy Wierch as Kraków,
// Bogota and Monopamba as the Colombian lowland); plateaus, from 450 m, by their own
// temperatures (Lhasa, Tuotuohe, Denver, Hotan, the Mongolian and Siberian ones).
TEST_F(ShippedDatabase, StationsHaveTheZonesAndTypesALessonExpects) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        int zone;
        int type; // 0: any but the mountain type
    };
    const Case cases[] = {
        // Mountains over a lowland, and the lowland.
        {"Musała", 4, 10},
        {"Sofia", 4, 0},
        {"Izana", 3, 10},
        {"Lanzarote", 3, 0},
        {"Mauna Loa", 2, 10},
        {"Hilo", 2, 0},
        {"Bogota", 1, 10},
        {"Kasprowy Wierch", 4, 10},
        {"Kraków", 4, 0},
        {"Zakopane", 4, 0},
        // An equatorial mountain whose lowland lies 159 km off, in the Amazon's basin.
        {"Monopamba", 1, 10},
        // Plateaus by their own temperatures.
        {"Lhasa", 4, 10},
        {"Tuotuohe", 6, 10},
        {"Pagri", 6, 10},
        {"Qumarleb", 6, 10},
        {"Denver", 4, 10},
        // From 450 m the same rules: the reduction no longer warms a plateau a zone up.
        {"Ispir", 4, 0},
        {"Hotan", 4, 4},
        {"Kaszgar", 4, 4},
        {"Kuqa", 4, 4},
        {"Turfan", 4, 4},
        {"Calvinia", 3, 4},
        {"Kapsztad", 3, 6},
        {"Baruunturuun", 5, 0},
        {"Marrakesz", 3, 5},
        {"Kyra", 5, 0},
        {"Irkuck", 4, 0},
        // A dry season keeps a mountain out of the equatorial zone (Mbala); four dry months
        // keep the lowland out of it too (Manila).
        {"Mbala", 2, 10},
        {"Manila", 2, 3},
        // Savanna: summer rains in a year too dry for a monsoon, or autumn rains.
        {"Kano", 2, 2},
        {"Abudża", 2, 2},
        {"Bauchi", 2, 2},
        {"Chipata", 2, 2},
        {"Fortaleza", 2, 2},
        {"Acapulco", 2, 2},
        // Monsoon: a wet year with its rainy season in summer.
        {"Dhaka", 2, 3},
        {"Rangun", 2, 3},
        {"Chittagong", 2, 3},
        {"Bangkok", 2, 3},
        // The classic lowland stations.
        {"Singapur", 1, 1},
        {"Manaus", 1, 2},
        {"Kair", 2, 4},
        {"Rzym", 3, 6},
        {"Warszawa", 4, 8},
        {"Jakuck", 5, 0},
        {"Utqiagvik (Barrow)", 6, 0},
    };
    for (const Case& c : cases) {
        int found = 0;
        for (int i = 1; i <= count(); ++i)
            if (name(i) == c.name) found = i;
        ASSERT_NE(found, 0) << c.name;
        EXPECT_EQ(station(found).Strefa, c.zone) << c.name;
        if (c.type != 0)
            EXPECT_EQ(station(found).Typ, c.type) << c.name;
        else
            EXPECT_NE(station(found).Typ, 10) << c.name;
    }
}

// A station from 450 m never lands in a zone warmer than the lowland around it. The converter
// looks at every lowland station of the normals; this file holds some of them, and where one
// lies near a highland station the station may be no warmer than any lowland station around.
TEST_F(ShippedDatabase, NoHighlandStationIsWarmerThanTheLowlandAroundIt) {
    ASSERT_TRUE(loaded);
    std::set<std::string> judged;
    for (int i = 1; i <= count(); ++i) {
        const TStacja& m = station(i);
        EXPECT_EQ(m.Typ == 10, m.Wys >= MountainFrom) << name(i) << " at " << m.Wys << " m";
        if (m.Wys < HighlandFrom) continue;
        std::vector<int> around;
        bool near = false;
        for (int j = 1; j <= count(); ++j) {
            const TStacja& l = station(j);
            if (l.Wys >= LowlandBelow) continue;
            double km = kmBetween(m, l);
            if (km > AroundKm) continue;
            near = near || km <= NearKm;
            around.push_back(j);
        }
        if (!near) continue;
        judged.insert(name(i));
        for (int j : around)
            EXPECT_GE(warmth(m.Strefa), warmth(station(j).Strefa))
                << name(i) << " (zone " << m.Strefa << ") is warmer than the lowland station "
                << name(j) << " (zone " << station(j).Strefa << ")";
    }
    for (const char* mountain : {"Kasprowy Wierch", "Mauna Loa", "Izana", "Śnieżka"})
        EXPECT_TRUE(judged.count(mountain)) << mountain << " has no lowland station near it";
}

TEST_F(ShippedDatabase, NamesAndPlacesReadAsPolishAndNeutral) {
    ASSERT_TRUE(loaded);
    std::map<std::string, std::string> placeOf;
    for (int i = 1; i <= count(); ++i)
        placeOf[name(i)] = cp1250::ToUtf8(station(i).Polozenie.view());
    // Polish names and Polish transliterations, never the English ones beside them.
    for (const char* renamed : {"Ilirniej",        "Tierniej",
                                "Przylądek Grim",  "Przylądek Leeuwin",
                                "Przylądek Smoky", "Wyspa Horn",
                                "Michajłowka",     "Torbat-e Hejdarije",
                                "Kluczi",          "Kamiennaja Stiep",
                                "Wyspa Lord Howe", "Baruunturuun",
                                "Babanusa",        "Nosy Boraha",
                                "Atol Johnston",   "Pandżgur",
                                "Paraczinar",      "Darosz",
                                "Lahaur",          "Karaczi",
                                "Bagtyjarlyk",     "Dulan"})
        EXPECT_TRUE(placeOf.count(renamed)) << renamed;
    for (const char* old :
         {"Iliriej",    "Tiernej",          "Cape Grim",          "Cape Leeuwin",
          "Smoky Cape", "Horn Island",      "Mikhaylovka",        "Torbat Heydariyeh",
          "Klucze",     "Kamienna Step",    "Wyspa Lorda Howe'a", "Barunturuun",
          "Babnousa",   "Île Sainte-Marie", "Johnston",           "Panjgur",
          "Parachinar", "Darosh",           "Bagtyyarlyk",        "Doulan"})
        EXPECT_FALSE(placeOf.count(old)) << old;
    // The textbook stations the normals hold.
    for (const char* textbook : {"Hurghada", "Zurych", "Genewa", "Atlanta"})
        EXPECT_TRUE(placeOf.count(textbook)) << textbook;
    // South Africa has one name everywhere, its islands too.
    EXPECT_EQ(placeOf["Wyspa Marion"], "Republika Południowej Afryki");
    // Territories are written "territory (state)", as Grenlandia (Dania); Antarctica belongs to
    // no state.
    EXPECT_EQ(placeOf["Bermudy"], "Bermudy (Wielka Brytania)");
    EXPECT_EQ(placeOf["Curaçao"], "Curaçao (Holandia)");
    EXPECT_EQ(placeOf["Nuuk"], "Grenlandia (Dania)");
    EXPECT_EQ(placeOf["Wyspa Króla Jerzego"], "Antarktyka, Szetlandy Płd.");
    for (const auto& [station, place] : placeOf) {
        EXPECT_EQ(place.find("Antyle"), std::string::npos) << station;
        if (place.find('(') == std::string::npos) continue;
        EXPECT_EQ(place.back(), ')') << station << ": " << place;
        EXPECT_EQ(place.find(','), std::string::npos) << station << ": " << place;
    }
}

TEST_F(ShippedDatabase, HoldsTheCitiesTheEvenSpreadPassedOver) {
    ASSERT_TRUE(loaded);
    std::set<std::string> names;
    for (int i = 1; i <= count(); ++i)
        names.insert(name(i));
    for (const char* n : {"Monachium", "Hamburg", "Frankfurt nad Menem", "Mediolan", "Wenecja",
                          "Lyon", "Göteborg", "Port of Spain", "Utqiagvik (Barrow)"})
        EXPECT_TRUE(names.count(n)) << n;
}

// The Polish rows of the normals give degrees and minutes, the Egyptian ones whole degrees: the
// database has them where the stations are.
TEST_F(ShippedDatabase, StationsLieWhereTheyAre) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* name;
        double latitude, longitude;
    };
    const Case cases[] = {
        {"Warszawa", 52.163, 20.961},        {"Kraków", 50.078, 19.785},
        {"Kasprowy Wierch", 49.232, 19.982}, {"Hel", 54.603, 18.811},
        {"Suwałki", 54.131, 22.949},         {"Kair", 30.122, 31.406},
        {"Asuan", 23.964, 32.820},           {"Luksor", 25.671, 32.707},
        {"Aleksandria", 31.184, 29.949},
    };
    for (const Case& c : cases) {
        int found = 0;
        for (int i = 1; i <= count(); ++i)
            if (name(i) == c.name) found = i;
        ASSERT_NE(found, 0) << c.name;
        EXPECT_NEAR(station(found).Szer, c.latitude, 0.05) << c.name;
        EXPECT_NEAR(station(found).Dlug, c.longitude, 0.05) << c.name;
    }
    for (int i = 1; i <= count(); ++i) {
        const TStacja& s = station(i);
        EXPECT_FALSE(std::floor(s.Szer) == s.Szer && std::floor(s.Dlug) == s.Dlug)
            << name(i) << " is placed to the whole degree only";
    }
}
