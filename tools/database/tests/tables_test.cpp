/*
 * Tests the two text parsers of tables.h. ParseCountries reads "|"-separated lines of key, Polish
 * name and "/"-separated gazetteer names. ParseStations reads lines of country, station, name,
 * place, marks and optional coordinates into StationEntry values. The first test checks the parsed
 * fields: comment and blank lines are skipped, blanks and CR are trimmed, and missing fields get
 * defaults. The second test checks that each rejected line raises std::runtime_error, and that its
 * message names the line or the rule broken.
 */
#include "tables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(Tables, ReadsCountriesAndStations) {
    tables::Countries c = tables::ParseCountries("# comment\n\n"
                                                 "Poland | Polska | Poland / PL\r\n"
                                                 "  Hong_Kong,_China|Hongkong (Chiny)  \n"
                                                 "Rep._Korea | Korea Południowa | South/KR/\n");
    EXPECT_EQ(c.size(), 3u);
    EXPECT_EQ(c.at("Poland").polish, "Polska");
    EXPECT_EQ(c.at("Poland").gazetteer, (std::vector<std::string>{"Poland", "PL"}));
    EXPECT_EQ(c.at("Hong_Kong,_China").polish, "Hongkong (Chiny)");
    // Without the gazetteer's names, the country's own with blanks.
    EXPECT_EQ(c.at("Hong_Kong,_China").gazetteer, (std::vector<std::string>{"Hong Kong, China"}));
    EXPECT_EQ(c.at("Rep._Korea").gazetteer, (std::vector<std::string>{"South", "KR"}));

    std::vector<tables::StationEntry> s = tables::ParseStations(
        "# country | station | name | place | marks\n"
        "Poland | KrakowBalice | Kraków | | +\n"
        "Kazakhstan | Mikhaylovka @ 54.389 | Michajłowka | Kazachstan, północ |\n"
        "Sudan | Atbara | | | -\n"
        "Egypt | Luxor | Luksor | | + | 25.667, 32.700\n"
        "Poland | * | | | | minutes\n"
        "Mexico | Manzanillo | | | | checked\n");
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[0].name, "Kraków");
    EXPECT_TRUE(s[0].location.empty());
    EXPECT_TRUE(s[0].include);
    EXPECT_FALSE(s[0].latitude);
    EXPECT_EQ(s[1].station, "Mikhaylovka");
    EXPECT_EQ(s[1].latitude, "54.389");
    EXPECT_EQ(s[1].location, "Kazachstan, północ");
    // An empty marks field sets neither flag: the station is neither forced in ("+") nor left out
    // ("-").
    EXPECT_FALSE(s[1].include || s[1].leaveOut);
    EXPECT_TRUE(s[2].leaveOut);
    // With no sixth field the kind is AsPublished; a degree pair gives Given, and the words
    // "minutes" and "checked" give the two other kinds.
    EXPECT_EQ(s[2].coordinates.kind, tables::Coordinates::AsPublished);
    EXPECT_EQ(s[3].coordinates.kind, tables::Coordinates::Given);
    EXPECT_DOUBLE_EQ(s[3].coordinates.latitude, 25.667);
    EXPECT_DOUBLE_EQ(s[3].coordinates.longitude, 32.7);
    EXPECT_TRUE(s[4].everyStation());
    EXPECT_EQ(s[4].coordinates.kind, tables::Coordinates::DegreesMinutes);
    EXPECT_FALSE(s[5].everyStation());
    EXPECT_EQ(s[5].coordinates.kind, tables::Coordinates::Checked);
}

TEST(Tables, MalformedLinesAreReportedWithTheirNumber) {
    // Returns the exception's text, or "no error" when parsing succeeded, so an accepted line
    // fails the find below instead of passing by accident.
    auto message = [](auto parse, const char* text) {
        try {
            parse(text);
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    auto parseCountries = [](const char* t) { tables::ParseCountries(t); };
    auto parseStations = [](const char* t) { tables::ParseStations(t); };
    EXPECT_NE(message(parseCountries, "Poland | Polska\nPoland | Polen\n").find("line 2"),
              std::string::npos);
    EXPECT_NE(message(parseCountries, "\nPoland\n").find("line 2"), std::string::npos);
    EXPECT_NE(message(parseStations, "Poland | Hel | Hel | Polska\n").find("line 1"),
              std::string::npos);
    EXPECT_NE(message(parseStations, "#\nPoland | Hel | Hel | | *\n").find("line 2"),
              std::string::npos);
    EXPECT_NE(message(parseStations, "Poland | Hel | Hel | | +-\n").find("both"),
              std::string::npos);
    EXPECT_NE(message(parseStations, " | Hel | Hel | | +\n").find("required"), std::string::npos);
    EXPECT_NE(message(parseCountries, "Poland | Polska | PL | x\n").find("line 1"),
              std::string::npos);
    // Coordinates: a pair of degrees in range, or one of the two words.
    for (const char* bad : {"Egypt | Luxor | | | | 25.667\n", "Egypt | Luxor | | | | 95, 32\n",
                            "Egypt | Luxor | | | | 25, 190\n", "Egypt | Luxor | | | | 25; 32\n",
                            "Egypt | Luxor | | | | minute\n"})
        EXPECT_NE(message(parseStations, bad).find("coordinates"), std::string::npos) << bad;
    // "*" stands for a whole country: no name, place, "+" or coordinates of one station.
    for (const char* bad : {"Poland | * | Polska | | -\n", "Poland | * | | | +\n",
                            "Poland | * | | | | 52.1, 20.9\n", "Poland | * @52.1 | | | -\n"})
        EXPECT_NE(message(parseStations, bad).find("\"*\""), std::string::npos) << bad;
}
