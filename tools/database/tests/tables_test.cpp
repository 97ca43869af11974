#include "tables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(Tables, ReadsCountriesAndStations) {
    tables::Countries c = tables::ParseCountries("# comment\n\n"
                                                 "Poland | Polska\r\n"
                                                 "  Hong_Kong,_China|Hongkong (Chiny)  \n");
    EXPECT_EQ(c.size(), 2u);
    EXPECT_EQ(c.at("Poland"), "Polska");
    EXPECT_EQ(c.at("Hong_Kong,_China"), "Hongkong (Chiny)");

    std::vector<tables::StationEntry> s = tables::ParseStations(
        "# country | station | name | place | marks\n"
        "Poland | KrakowBalice | Kraków | | +\n"
        "Kazakhstan | Mikhaylovka @ 54.389 | Michajłowka | Kazachstan, północ |\n"
        "Sudan | Atbara | | | -\n");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[0].name, "Kraków");
    EXPECT_TRUE(s[0].location.empty());
    EXPECT_TRUE(s[0].include);
    EXPECT_FALSE(s[0].latitude);
    EXPECT_EQ(s[1].station, "Mikhaylovka");
    EXPECT_EQ(s[1].latitude, "54.389");
    EXPECT_EQ(s[1].location, "Kazachstan, północ");
    EXPECT_FALSE(s[1].include || s[1].leaveOut);
    EXPECT_TRUE(s[2].leaveOut);
}

TEST(Tables, MalformedLinesAreReportedWithTheirNumber) {
    auto message = [](auto parse, const char* text) {
        try {
            parse(text);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    auto countries = [](const char* t) { tables::ParseCountries(t); };
    auto stations = [](const char* t) { tables::ParseStations(t); };
    EXPECT_NE(message(countries, "Poland | Polska\nPoland | Polen\n").find("line 2"),
              std::string::npos);
    EXPECT_NE(message(countries, "\nPoland\n").find("line 2"), std::string::npos);
    EXPECT_NE(message(stations, "Poland | Hel | Hel | Polska\n").find("line 1"), std::string::npos);
    EXPECT_NE(message(stations, "#\nPoland | Hel | Hel | | *\n").find("line 2"), std::string::npos);
    EXPECT_NE(message(stations, "Poland | Hel | Hel | | +-\n").find("both"), std::string::npos);
    EXPECT_NE(message(stations, " | Hel | Hel | | +\n").find("required"), std::string::npos);
}
