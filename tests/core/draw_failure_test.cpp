/*
 * Tests DrawFailureReason, which takes a Trudnosc and a database and returns the message
 * explaining why a test could not be drawn. GivenDatabase copies a list of stations into a
 * StationArray from index 1 and keeps the count. Without removes one zone on one side of Szer 0
 * from SpreadStations, so each case can check that the message names what was taken away. Says is
 * a substring test on the message.
 */
#include "quiz/draw_failure.h"

#include "stations.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The database of the given stations.
struct GivenDatabase {
    std::unique_ptr<StationArray> Stacje = std::make_unique<StationArray>();
    int count = 0;
    // The count rises with each station, so station i ends up at index i and count equals the
    // list's size.
    explicit GivenDatabase(const std::vector<TStacja>& stations) {
        for (const TStacja& s : stations)
            (*Stacje)[++count] = s;
    }
    std::string reason(std::uint8_t Trudnosc) const {
        return DrawFailureReason(Trudnosc, *Stacje, count);
    }
};

// With south, drops the zone's stations with negative Szer; otherwise it drops those with positive
// Szer. Stations at exactly 0 stay either way.
std::vector<TStacja> Without(int zone, bool south) {
    std::vector<TStacja> stations = SpreadStations();
    std::erase_if(stations, [&](const TStacja& s) {
        return s.Strefa == zone && (south ? s.Szer < 0 : s.Szer > 0);
    });
    return stations;
}

bool Says(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(DrawFailureReason, NamesWhatTheEasyTestLacks) {
    struct Case {
        std::vector<TStacja> stations;
        const char* says;
    } cases[] = {
        {Without(3, false), "strefy podzwrotnikowej na półkuli północnej"},
        {Without(4, true), "strefy umiarkowanej ciepłej na półkuli południowej"},
        {Without(2, true), "strefy zwrotnikowej na półkuli południowej"},
    };
    for (const Case& c : cases) {
        // Trudnosc 1 is the easy test. Each case expects the message to name the zone and
        // hemisphere that were removed.
        std::string reason = GivenDatabase(c.stations).reason(1);
        EXPECT_TRUE(Says(reason, c.says)) << reason;
    }
}

TEST(DrawFailureReason, ZoneSixStandsInForTheFifthAfterASouthernStart) {
    // Without northern zone-1 stations the chain starts south and may end in zone 6 anywhere.
    std::vector<TStacja> stations = Without(1, false);
    // With zone 5 also gone everywhere, the message must not claim a one-sided zone gap. It must
    // give the advice text instead.
    std::erase_if(stations, [](const TStacja& s) { return s.Strefa == 5; });
    std::string reason = GivenDatabase(stations).reason(1);
    EXPECT_FALSE(Says(reason, "umiarkowanej chłodnej na")) << reason;
    EXPECT_TRUE(Says(reason, "Spróbuj")) << reason;
}

// No chain can start: one message for each cause, saying only what is true.
TEST(DrawFailureReason, NoZoneOneStationOffTheEquatorStartsNoChain) {
    std::vector<TStacja> onTheEquator = SpreadStations();
    // Zone 1 stations still exist, but all of them sit at Szer 0.
    for (TStacja& s : onTheEquator)
        if (s.Strefa == 1) s.Szer = 0;
    const std::string equator = GivenDatabase(onTheEquator).reason(1);
    EXPECT_TRUE(Says(equator, "leżą tylko na samym równiku")) << equator;

    std::vector<TStacja> none = SpreadStations();
    std::erase_if(none, [](const TStacja& s) { return s.Strefa == 1; });
    const std::string missing = GivenDatabase(none).reason(1);
    EXPECT_TRUE(Says(missing, "W bazie nie ma żadnej stacji strefy równikowej.")) << missing;
    // With no zone 1 stations at all, the message must say only that and must not mention the
    // equator.
    EXPECT_FALSE(Says(missing, "równiku")) << missing;
}

TEST(DrawFailureReason, OtherDifficultiesAndAnEmptyDatabase) {
    // Covers an empty database, Trudnosc 0 and 4 rejected as difficulties, and four stations too
    // few for Trudnosc 2. A full set gives the advice text for 2 and a message of its own for 3.
    EXPECT_TRUE(Says(GivenDatabase({}).reason(1), "pusta"));
    EXPECT_TRUE(Says(GivenDatabase(SpreadStations()).reason(4), "Trudność testu"));
    EXPECT_TRUE(Says(GivenDatabase(SpreadStations()).reason(0), "Trudność testu"));
    // Four stations only: no five far apart.
    std::vector<TStacja> four = SpreadStations();
    four.resize(4);
    EXPECT_TRUE(Says(GivenDatabase(four).reason(2), "w bazie ich nie ma"));
    EXPECT_TRUE(Says(GivenDatabase(SpreadStations()).reason(2), "Spróbuj"));
    EXPECT_TRUE(Says(GivenDatabase(SpreadStations()).reason(3), "Test trudny"));
}
