/*
 * Tests the gazetteer: parsing a stations file whose coordinates are in radians into entries of
 * code, country, name words and degrees, reducing names to plain words, telling namesakes apart,
 * and picking the nearest namesake station among entries whose country is one of several accepted
 * spellings. Entries produced by Parse feed NearestNamesake directly, so these tests also check
 * that the two agree on words and coordinates. The last test writes the excerpt through zlib and
 * checks that Load reads the gzip file and throws once the file is gone.
 */
#include "gazetteer.h"
#include "temp_folder.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// An excerpt of the gazetteer's stations file, in its own layout: coordinates in radians.
const char* const excerpt = R"([epwa]
description = Warszawa-Okecie, Poland
location = (0.9104801, 0.3659374)
metar = https://tgftp.nws.noaa.gov/data/observations/metar/decoded/EPWA.TXT

[aggg]
description = unknown station in Solomon Islands
location = None

[eplb]
description = Lublin Airport, Lublin, LU, PL
location = (0.8943232, 0.3965214)

[kord]
description = Chicago O'Hare International, IL, United States
location = (0.7313405, -1.5309932)

[vtcc]
description = Chiang Mai, Thailand
location = (0.3277815, 1.7275052)

[hegn]
description = Hurguada, Egypt
location = (0.4738569, 0.5884668)
)";

// Converts radians to degrees so expected values can be written from the excerpt's own numbers,
// e.g. 0.9104801 gives about 52.1665.
double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

TEST(Gazetteer, ReadsTheStationsFile) {
    std::vector<gazetteer::Entry> entries = gazetteer::Parse(excerpt);
    // The excerpt has six sections and aggg has location None, so five entries remain in file
    // order: epwa, eplb, kord, vtcc, hegn.
    ASSERT_EQ(entries.size(), 5u) << "the entry without a location is skipped";
    EXPECT_EQ(entries[0].code, "epwa");
    EXPECT_EQ(entries[0].country, "Poland");
    // Only the part before the comma gives the words; the hyphen splits them and both are
    // lowercased.
    EXPECT_EQ(entries[0].words, (std::vector<std::string>{"warszawa", "okecie"}));
    EXPECT_NEAR(entries[0].latitude, degrees(0.9104801), 1e-9);
    // 0.3659374 radians is about 20.967 degrees.
    EXPECT_NEAR(entries[0].longitude, 20.967, 0.001);
    // The ISO code ends the newer entries; the region's code is not part of the place.
    EXPECT_EQ(entries[1].country, "PL");
    // Both words come from "Lublin Airport, Lublin": "Airport" is dropped, while the repeated town
    // stays.
    EXPECT_EQ(entries[1].words, (std::vector<std::string>{"lublin", "lublin"}));
    // The apostrophe of O'Hare is removed rather than splitting the word, and "International" is
    // dropped.
    EXPECT_EQ(entries[2].words, (std::vector<std::string>{"chicago", "ohare"}));
    // -1.5309932 radians is about -87.72 degrees, west of -87.
    EXPECT_LT(entries[2].longitude, -87);
}

TEST(Gazetteer, WordsArePlainAndLeaveOutWhatKindOfStationItIs) {
    using W = std::vector<std::string>;
    EXPECT_EQ(gazetteer::Words("Þórshöfn Airport"), (W{"torshofn"}));
    EXPECT_EQ(gazetteer::Words("Alexandria / Nouzha"), (W{"alexandria", "nouzha"}));
    // The short joining word "dos" is dropped along with the accents.
    EXPECT_EQ(gazetteer::Words("São José dos Campos"), (W{"sao", "jose", "campos"}));
    EXPECT_EQ(gazetteer::Words("Kraków-Balice International Airport"), (W{"krakow", "balice"}));
    EXPECT_TRUE(gazetteer::Words(" / - ").empty());
}

// A one-word name agrees with a longer one on its single word (Lublin), and a name that reduces to
// no words matches nothing (Airport).
TEST(Gazetteer, NamesakesAgreeInTheirFirstTwoWords) {
    struct Case {
        const char* a;
        const char* b;
        bool namesakes;
    };
    for (const Case& c : {
             Case{"Warszawa Okecie", "Warszawa-Okecie", true},
             Case{"Kiruna", "Kiruna Airport, Kiruna", true},
             Case{"Lublin Radawiec", "Lublin", true},
             Case{"Chiang Rai", "Chiang Mai", false},
             Case{"Barra do Corda", "Barra Do Garcas", false},
             Case{"John Day", "John Dunn Helistop", false},
             Case{"Springfield Capital", "Springfield-Branson National", false},
             Case{"Airport", "Warszawa", false},
         })
        EXPECT_EQ(gazetteer::Namesakes(gazetteer::Words(c.a), gazetteer::Words(c.b)), c.namesakes)
            << c.a << " / " << c.b;
}

TEST(Gazetteer, FindsTheNearestNamesakeInTheCountry) {
    std::vector<gazetteer::Entry> entries = gazetteer::Parse(excerpt);
    entries.push_back({"xxxx", "Poland", {"warszawa", "babice"}, 52.27, 20.91});
    // Both spellings are accepted because older entries end in the country's name and newer ones
    // in its ISO code.
    const std::vector<std::string> poland = {"Poland", "PL"};
    // Warszawa's published coordinates are degrees and minutes: 28 km off as decimals.
    auto m = gazetteer::NearestNamesake("WarszawaOkecie", 52.095, 20.574, poland, entries);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->entry->code, "epwa");
    EXPECT_NEAR(m->km, 28, 1);
    m = gazetteer::NearestNamesake("WarszawaOkecie", 52.158, 20.957, poland, entries);
    ASSERT_TRUE(m);
    EXPECT_LT(m->km, 2);
    // Of two namesakes the nearer.
    m = gazetteer::NearestNamesake("Warszawa", 52.26, 20.90, poland, entries);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->entry->code, "xxxx");
    // Only within the country; and a station placed away from the town has no namesake.
    EXPECT_FALSE(gazetteer::NearestNamesake("WarszawaOkecie", 52.1, 20.9, {"Germany"}, entries));
    EXPECT_FALSE(
        gazetteer::NearestNamesake("CHICAGO_22_ENE", 41.9, -87.6, {"United States"}, entries));
    // A name that reduces to chicago and ohare agrees with kord's words.
    EXPECT_TRUE(gazetteer::NearestNamesake("CHICAGO_OHARE_INTL_AP", 41.9, -87.6, {"United States"},
                                           entries));
    // "Hurguada" is spelt otherwise than Hurghada: no namesake, not a wrong one.
    EXPECT_FALSE(gazetteer::NearestNamesake("HurghadaAP", 27.0, 33.0, {"Egypt"}, entries));
}

TEST(Gazetteer, LoadsTheCompressedFile) {
    TempFolder folder;
    const std::filesystem::path file = folder / "aurivel-stations.gz";
    gzFile out = gzopen(file.string().c_str(), "wb");
    ASSERT_TRUE(out);
    std::string text = excerpt;
    // gzwrite takes an unsigned length, hence the cast.
    gzwrite(out, text.data(), static_cast<unsigned>(text.size()));
    // gzclose finishes the gzip stream, so the file is complete before Load reads it.
    gzclose(out);
    EXPECT_EQ(gazetteer::Load(file).size(), 5u);
    std::filesystem::remove(file);
    EXPECT_THROW(gazetteer::Load(file), std::runtime_error);
}
