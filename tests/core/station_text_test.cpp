/*
 * Tests two texts built from a station record. StationCaption is the one-line title with name,
 * place, altitude, coordinates with hemisphere letters, zone and type, which PodpisStacji hands to
 * a window's title hook. FiguresText gives the annual precipitation total, mean temperature and
 * temperature range. Expected strings are code page 1250 bytes, as the station fields hold them,
 * and the last test converts one to UTF-8 to check the Polish letters.
 */
#include "data/cp1250.h"
#include "data/station_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills only the fields the caption reads; zone 5 and type 2 are the defaults that end most
// expected captions as \5\2.
TStacja Station(const char* name, const char* location, int altitude, float latitude,
                float longitude, int zone = 5, int type = 2) {
    TStacja s;
    s.Nazwa = name;
    s.Polozenie = location;
    s.Wys = altitude;
    s.Szer = latitude;
    s.Dlug = longitude;
    s.Strefa = zone;
    s.Typ = type;
    return s;
}

// Fills only the fields FiguresText reads: precipitation total, mean temperature and temperature
// range.
TStacja Figures(const char* name, int total, float mean, float range) {
    TStacja s;
    s.Nazwa = name;
    s.SumaOpadow = total;
    s.SrT = mean;
    s.AmpT = range;
    return s;
}

} // namespace

TEST(StationCaption, NamesTheStationItsPlaceAndItsClimate) {
    // Coordinates print as absolute values to one decimal with S or W for negatives, so -52.2 and
    // -21.0 become 52.2 S and 21.0 W, and -28 m prints with its sign.
    struct Case {
        TStacja station;
        std::string caption;
    } cases[] = {
        {Station("Stacja", "Kraj", 107, -52.2f, -21.0f),
         "Stacja - Kraj, 107 m.n.p.m, 52.2 S, 21.0 W \\5\\2"},
        {Station("Krak\xF3w", "Polska", 237, 50.08f, 19.8f, 3, 11),
         "Krak\xF3w - Polska, 237 m.n.p.m, 50.1 N, 19.8 E \\3\\11"},
        // On the equator and on the prime meridian there is no hemisphere letter.
        {Station("Quito", "Ekwador", 2850, 0.0f, 0.0f, 1, 4),
         "Quito - Ekwador, 2850 m.n.p.m, 0.0, 0.0 \\1\\4"},
        {Station("S", "L", 1, -0.0f, -0.0f), "S - L, 1 m.n.p.m, 0.0, 0.0 \\5\\2"},
        // The letter follows the value, not its rounded text.
        {Station("S", "L", 1, 0.04f, -0.04f), "S - L, 1 m.n.p.m, 0.0 N, 0.0 W \\5\\2"},
        {Station("Baku",
                 "Azerbejd\x9C"
                 "an",
                 -28, 40.4f, 49.9f),
         "Baku - Azerbejd\x9C"
         "an, -28 m.n.p.m, 40.4 N, 49.9 E \\5\\2"},
        {Station("Fidzi", "Ocean Spokojny", 3, -18.0f, 179.5f),
         "Fidzi - Ocean Spokojny, 3 m.n.p.m, 18.0 S, 179.5 E \\5\\2"},
        {Station("", "", 0, 90.0f, -180.0f, -1, 0), " - , 0 m.n.p.m, 90.0 N, 180.0 W \\-1\\0"},
    };
    // Both 0.0 and -0.0 compare equal to zero and get no letter, while 0.04 and -0.04 print as 0.0
    // yet keep N and W.
    for (const Case& c : cases)
        EXPECT_EQ(StationCaption(c.station), c.caption);
}

TEST(StationCaption, LongestFieldsAreKeptWhole) {
    // A 28-character name and a 30-character place come through without being cut.
    const std::string name(28, 'N'), location(30, 'L');
    const std::string caption = StationCaption(Station(name.c_str(), location.c_str(), 5, 1, 1));
    EXPECT_EQ(caption, name + " - " + location + ", 5 m.n.p.m, 1.0 N, 1.0 E \\5\\2");
}

TEST(StationCaption, ExtremeNumbersStillPrint) {
    // A float near its maximum prints as full fixed-point digits starting 3399999952, and the int
    // extremes print unchanged in altitude, zone and type.
    const std::string caption =
        StationCaption(Station("S", "L", INT32_MIN, 3.4e38f, -3.4e38f, INT32_MAX, INT32_MIN));
    // rfind from position 0 matches only at the start, so this checks the caption's prefix.
    EXPECT_EQ(caption.rfind("S - L, -2147483648 m.n.p.m, 3399999952", 0), 0u) << caption;
    EXPECT_NE(caption.find(" N, 3399999952"), std::string::npos) << caption;
    EXPECT_NE(caption.find(".0 W \\2147483647\\-2147483648"), std::string::npos) << caption;
}

TEST(PodpisStacji, SetsTheWindowTitleToTheCaption) {
    const TStacja s = Station("Stacja", "Kraj", 107, -52.2f, -21.0f);
    std::string title = "Wykres";
    int calls = 0;
    // The hook receives the caption once, and the test stores it as the window title.
    PodpisStacji(s, [&](std::string_view text) {
        title = text;
        ++calls;
    });
    EXPECT_EQ(title, "Stacja - Kraj, 107 m.n.p.m, 52.2 S, 21.0 W \\5\\2");
    EXPECT_EQ(calls, 1);
    // A default-constructed CaptionHook is empty, and the call must return without invoking it.
    PodpisStacji(s, CaptionHook()); // a window without a title bar to set
}

TEST(FiguresText, GivesTheAnnualFiguresWithAndWithoutTheName) {
    // Each value prints with one decimal after SO, ŚT (byte 0x8C) and AT, except the total, which
    // is an integer; withName puts the station name and a colon first.
    struct Case {
        TStacja station;
        bool withName;
        std::string text;
    } cases[] = {
        {Figures("Stacja", 550, 7.8f, 21.3f), false, "SO=550 \x8CT=7.8 AT=21.3"},
        {Figures("Stacja", 550, 7.8f, 21.3f), true, "Stacja: SO=550 \x8CT=7.8 AT=21.3"},
        {Figures("Krak\xF3w", 678, 8.1f, 21.2f), true, "Krak\xF3w: SO=678 \x8CT=8.1 AT=21.2"},
        {Figures("Singapur", 1250, 25.3f, 2.1f), false, "SO=1250 \x8CT=25.3 AT=2.1"},
        {Figures("Jakuck", 265, -10.5f, 58.1f), false, "SO=265 \x8CT=-10.5 AT=58.1"},
        // Small values take no padding, whatever field the hint asks for.
        {Figures("Kair", 0, 0.0f, 0.04f), true, "Kair: SO=0 \x8CT=0.0 AT=0.0"},
        {Figures("X", -5, -0.04f, 9.96f), false, "SO=-5 \x8CT=0.0 AT=10.0"},
    };
    // Rounding to one decimal prints -0.04 as 0.0 with no minus sign and 9.96 as 10.0, while the
    // total prints as given, including 0 and -5.
    for (const Case& c : cases)
        EXPECT_EQ(FiguresText(c.station, c.withName), c.text);
}

TEST(FiguresText, IsCodePage1250ThatReadsAsPolishOnScreen) {
    // Byte 0xF3 in the name and 0x8C in the label convert to ó and Ś.
    EXPECT_EQ(cp1250::ToUtf8(FiguresText(Figures("Krak\xF3w", 678, 8.1f, 21.2f), true)),
              "Kraków: SO=678 ŚT=8.1 AT=21.2");
    const std::string longest(28, 'N');
    // A 28-character name still comes through whole before the figures.
    EXPECT_EQ(FiguresText(Figures(longest.c_str(), 1, 2, 3), true),
              longest + ": SO=1 \x8CT=2.0 AT=3.0");
}
