/*
 * Tests the normals reader: ParseTenths turns decimal text into whole tenths, ParseRow splits one
 * comma-separated line into identity, coordinates, elevation and twelve optional months, Match
 * pairs temperature and precipitation rows into stations, AttachExtremes adds maximum and minimum
 * rows to matched stations, and LoadFolder names the file it fails on. Lines are built by one
 * helper so each test changes only the field it is about. AttachExtremes works on the stations
 * that Match returns, so it is called after Match.
 */
#include "normals.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using normals::ParseRow;
using normals::ParseTenths;
using normals::Row;

namespace {

// A row in the files' layout, months given as text.
std::string line(const std::string& id, const std::string& lat, const std::string& lon,
                 const std::string& country, const std::string& station,
                 const std::string& months) {
    // Fields in order: element, region, ID, WIGOS ID, latitude, longitude, elevation 106.0,
    // country, station, months, annual 8.5; the padding copies the files' spacing, which ParseRow
    // has to trim.
    return "005,6," + id + ",0-20000-0-12375     ,  " + lat + ",  " + lon + ",  106.0," + country +
           "                   ," + station + "          ," + months + ",     8.5";
}

// January to December in degrees, so January -1.5 is -15 tenths.
const std::string warsawMonths =
    "    -1.5,    -0.4,     3.2,     9.2,    14.3,    17.7,    19.7,    19.1,    14.0,     8.7,"
    "     3.8,    -0.1";

} // namespace

TEST(Tenths, ReadsDecimalsExactly) {
    EXPECT_EQ(ParseTenths("  12.5"), 125);
    EXPECT_EQ(ParseTenths("-0.4"), -4);
    EXPECT_EQ(ParseTenths("-99.9"), -999);
    // A whole number is read as that many degrees: 7 gives 70.
    EXPECT_EQ(ParseTenths("7"), 70);
    EXPECT_EQ(ParseTenths(".5"), 5);
    EXPECT_EQ(ParseTenths("1234.0"), 12340);
    // More decimals round to the nearest tenth, halves to even.
    EXPECT_EQ(ParseTenths("0.25"), 2);
    // 0.35 is 3.5 tenths, which rounds to the even 4, while 0.25 (2.5 tenths) rounds to 2 and
    // -0.26 (-2.6) to -3.
    EXPECT_EQ(ParseTenths("0.35"), 4);
    EXPECT_EQ(ParseTenths("-0.26"), -3);
    // An empty or blank field, a bare sign, two points, trailing letters, a decimal comma or a
    // doubled sign all give no value.
    for (const char* bad : {"", "   ", "-", "1.2.3", "12a", "1,5", "--1"})
        EXPECT_FALSE(ParseTenths(bad)) << '"' << bad << '"';
}

TEST(Row, ReadsIdentityAndMonths) {
    std::optional<Row> r =
        ParseRow(line("00012375", "52.095", "20.574", "Poland", "WarszawaOkecie", warsawMonths));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, "00012375");
    EXPECT_EQ(r->country, "Poland");
    EXPECT_EQ(r->station, "WarszawaOkecie");
    // The latitude is also kept as the text written in the file.
    EXPECT_EQ(r->latitudeText, "52.095");
    EXPECT_DOUBLE_EQ(r->longitude, 20.574);
    EXPECT_DOUBLE_EQ(r->elevation, 106.0);
    EXPECT_EQ(r->tenths[0], -15);
    EXPECT_EQ(r->tenths[11], -1);
    EXPECT_TRUE(r->complete());
}

TEST(Row, MissingMonthsAreEmpty) {
    std::string months = warsawMonths;
    // -99.9 marks a missing month: July becomes empty, and with one month empty the row is not
    // complete.
    months.replace(months.find("19.7"), 4, "-99.9");
    std::optional<Row> r =
        ParseRow(line("00012375", "52.095", "20.574", "Poland", "Warszawa", months));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->tenths[6]);
    EXPECT_FALSE(r->complete());
}

TEST(Row, ACommaInsideTheCountryStaysInTheCountry) {
    std::optional<Row> r = ParseRow(line("00045005", "22.302", "114.174", "Hong_Kong,_China",
                                         "HongKongObservatory", warsawMonths));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->country, "Hong_Kong,_China");
    EXPECT_EQ(r->station, "HongKongObservatory");
    EXPECT_EQ(r->tenths[0], -15);
}

TEST(Row, HeadingAndBrokenLinesAreNotRows) {
    EXPECT_FALSE(ParseRow("Elem,Rgn,ID,      WIGOS_ID        ,Latitude,Longitude,Elevation,"
                          "   Country,                 Station                        , Jan  ,"
                          " Feb   , Mar   , Apr   , May   , Jun   , Jul   , Aug   , Sep   , Oct "
                          "  , Nov   , Dec   , Annual"));
    EXPECT_FALSE(ParseRow(""));
    // A line with only two months is not a row.
    EXPECT_FALSE(ParseRow("005,6,00012375,x,52.1,20.5,106.0,Poland,Warszawa,1.0,2.0"));
    std::string months = warsawMonths;
    // A decimal comma splits May into two fields, and the line is refused rather than read with
    // its months shifted.
    months.replace(months.find("14.3"), 4, "14,3");
    EXPECT_FALSE(ParseRow(line("1", "52", "20", "Poland", "Warszawa", months)));
}

TEST(Match, NeedsTheSameIdNameAndCoordinatesAndEveryMonthOfBoth) {
    auto row = [](const std::string& id, const std::string& lat, const std::string& station,
                  bool complete = true) {
        std::string months = warsawMonths;
        // Replaces March, the first "3.2" in the months, with the missing mark.
        if (!complete) months.replace(months.find("3.2"), 3, "-99.9");
        return *ParseRow(line(id, lat, "20.000", "Poland", station, months));
    };
    // The expected result is Alfa and Beta only, in temperature order: Gamma's latitudes differ,
    // Delta lacks a temperature month and Epsilon lacks a precipitation month.
    std::vector<Row> temperature = {
        row("99999999", "50.000", "Alfa"),         // shares the placeholder ID
        row("99999999", "51.000", "Beta"),         // ... with this one
        row("00000001", "52.000", "Gamma"),        // precipitation elsewhere
        row("00000002", "53.000", "Delta", false), // a month missing
        row("00000003", "54.000", "Epsilon"),      // precipitation month missing
    };
    std::vector<Row> precipitation = {
        row("99999999", "51.000", "Beta"),           row("99999999", "50.000", "Alfa"),
        row("00000001", "52.500", "Gamma"),          row("00000002", "53.000", "Delta"),
        row("00000003", "54.000", "Epsilon", false),
    };
    std::vector<normals::Station> matched = normals::Match(temperature, precipitation);
    ASSERT_EQ(matched.size(), 2u);
    EXPECT_EQ(matched[0].temperature.station, "Alfa");
    EXPECT_EQ(matched[0].precipitation.station, "Alfa");
    // Alfa is paired with the precipitation row at its own latitude, although both precipitation
    // rows share its ID and Beta's comes first.
    EXPECT_EQ(matched[0].precipitation.latitudeText, "50.000");
    EXPECT_EQ(matched[1].temperature.station, "Beta");
}

TEST(AttachExtremes, GivesEachStationTheRowsOfItsOwnKey) {
    auto row = [](const std::string& id, const std::string& lat, const std::string& station) {
        return *ParseRow(line(id, lat, "20.000", "Poland", station, warsawMonths));
    };
    std::vector<normals::Station> stations =
        normals::Match({row("99999999", "50.000", "Alfa"), row("99999999", "51.000", "Beta")},
                       {row("99999999", "50.000", "Alfa"), row("99999999", "51.000", "Beta")});
    ASSERT_EQ(stations.size(), 2u);
    // Beta's maximum is filed at other coordinates: it is another station's.
    normals::AttachExtremes(stations,
                            {row("99999999", "50.000", "Alfa"), row("99999999", "51.500", "Beta")},
                            {row("99999999", "51.000", "Beta")});
    EXPECT_TRUE(stations[0].maximum);
    EXPECT_FALSE(stations[0].minimum);
    EXPECT_FALSE(stations[1].maximum);
    ASSERT_TRUE(stations[1].minimum);
    EXPECT_EQ(stations[1].minimum->station, "Beta");
}

TEST(LoadFolder, NamesTheFileItCannotRead) {
    TempFolder folder;
    const std::filesystem::path& empty = folder.path();
    try {
        normals::LoadFolder(empty);
        // Reached only if LoadFolder returns without throwing.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // In an empty folder the error names the temperature file.
        EXPECT_NE(std::string(e.what()).find(normals::TemperatureFile), std::string::npos);
    }
    // The maximum and minimum are not optional: the checks of the rows need them.
    for (const char* file : {normals::TemperatureFile, normals::PrecipitationFile})
        std::ofstream(empty / file)
            << line("1", "52.5", "20.5", "Poland", "Hel", warsawMonths) << '\n';
    try {
        normals::LoadFolder(empty);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(normals::MaximumFile), std::string::npos) << e.what();
    }
}
