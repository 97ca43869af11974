/*
 * Each test writes station data or files into the fixture's folder and calls start(), which must
 * succeed before any action on logic->main is used. It then checks what that action left behind:
 * the shared station table in state, indexed from 1, the recorded errors, captions and sounds, and
 * the flags of the fake main, statistics and about windows. Monthly temperatures are whole numbers
 * in tenths of a degree, so 100 is 10.0.
 */
#include "controller_fixture.h"

#include "data/sea_level.h"

namespace {

class MainWindowLogic : public ControllerFixture {};

// A station at a given altitude with every month at 10.0 degrees and the mean at 10.0.
TStacja AtAltitude(int seed, int Wys) {
    // Only the altitude and temperatures are overwritten; every other field keeps the seed's
    // values, so two stations still differ.
    TStacja s = SampleStation(seed);
    s.Wys = Wys;
    s.SrT = 10.0f;
    for (int m = 1; m <= 12; ++m)
        s.T[m] = 100;
    return s;
}

} // namespace

// A start sound is present, yet a missing database stops start(): it returns false, reports one
// error naming the file, loads no stations and never rebuilds the table.
TEST_F(MainWindowLogic, AMissingDatabaseIsReportedAndStartsNoSound) {
    touch("start.wav");
    EXPECT_FALSE(start());
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_NE(messages.errors[0].find("Baza.txt"), std::string::npos);
    EXPECT_EQ(state->LiczbaStacji, 0);
    EXPECT_EQ(main.rebuilds, 0);
    // The hourglass goes all the same.
    EXPECT_FALSE(main.busy);
}

// start() leaves the sound unplayed; it plays once only when playStartSound is called.
TEST_F(MainWindowLogic, TheStartSoundIsTheCallersOnceTheWindowIsShown) {
    writeSampleStations(2);
    touch("start.wav");
    ASSERT_TRUE(start());
    EXPECT_TRUE(mainPlayer.played.empty());
    logic->main.playStartSound();
    EXPECT_EQ(mainPlayer.played, std::vector<std::string>{"start.wav"});
}

TEST_F(MainWindowLogic, TheTitlePictureIsFoundWhateverTheCaseOfItsName) {
    writeSampleStations(1);
    touch("Czolo.BMP");
    ASSERT_TRUE(start());
    EXPECT_EQ(main.titlePicture.filename(), "Czolo.BMP");
}

TEST_F(MainWindowLogic, SortingShowsItsCaptionAndRefillsTheTable) {
    writeSampleStations(4);
    ASSERT_TRUE(start());
    log.clear();
    // Column 3 sorts by latitude, highest first. The caption shows its progress text and then
    // returns to the window's title.
    logic->main.Sortuj(3);
    EXPECT_EQ(
        log.starting("main.caption"),
        (std::vector<std::string>{"main.caption Sortowanie...", "main.caption Aurivel - Wendrow"}));
    EXPECT_EQ(main.refills, 1);
    EXPECT_FALSE(main.tableBusy);
    for (int i = 1; i < 4; ++i)
        EXPECT_GE(state->Stacje[i].Szer, state->Stacje[i + 1].Szer);
}

TEST_F(MainWindowLogic, SeaLevelOnThenOffRestoresValuesAndOrder) {
    writeStations({AtAltitude(1, 1000), AtAltitude(2, 250)});
    ASSERT_TRUE(start());
    logic->main.toggleSeaLevel();
    EXPECT_TRUE(main.seaLevelMark);
    EXPECT_EQ(state->Stacje[1].T[1], 160);
    EXPECT_EQ(state->Stacje[2].SrT, 12.0f);
    // Sorting between the two switches proves that switching off restores the stations' original
    // order as well as their values.
    logic->main.Sortuj(1);
    logic->main.toggleSeaLevel();
    EXPECT_FALSE(main.seaLevelMark);
    EXPECT_EQ(state->Stacje[1], AtAltitude(1, 1000));
    EXPECT_EQ(state->Stacje[2], AtAltitude(2, 250));
}

TEST_F(MainWindowLogic, TheTableNeverShowsTemperaturesReducedTwice) {
    writeStations({AtAltitude(1, 3000)});
    ASSERT_TRUE(start());
    // The file's text is kept so that it can be written back later.
    std::string file = folder.read("Baza.txt");
    logic->main.toggleSeaLevel();
    EXPECT_EQ(state->Stacje[1].T[1], 280);

    // Off while the file cannot be read: the message, and the values stay reduced, so the
    // mark stays too.
    std::filesystem::remove(folder / "Baza.txt");
    logic->main.toggleSeaLevel();
    EXPECT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(state->Stacje[1].T[1], 280);
    EXPECT_TRUE(main.seaLevelMark);

    // With the file back, the next use switches off and reads the file's values.
    folder.write("Baza.txt", file);
    logic->main.toggleSeaLevel();
    EXPECT_FALSE(main.seaLevelMark);
    EXPECT_EQ(state->Stacje[1].T[1], 100);
    logic->main.toggleSeaLevel();
    EXPECT_EQ(state->Stacje[1].T[1], 280);
}

// A second click recounts rather than adding to the first count, so the cell stays 6.
TEST_F(MainWindowLogic, TheStatisticsCountOnEachUse) {
    writeSampleStations(6);
    ASSERT_TRUE(start());
    logic->main.Rozmieszczenieistatystykastacji2Click();
    EXPECT_TRUE(statistics.shown);
    EXPECT_EQ(statistics.counts.at(7, 1), 6);
    logic->main.Rozmieszczenieistatystykastacji2Click();
    EXPECT_EQ(statistics.counts.at(7, 1), 6);
}

TEST_F(MainWindowLogic, AboutShowsItsWindowAndPlaysTheStartSound) {
    writeSampleStations(1);
    touch("start.wav");
    ASSERT_TRUE(start());
    logic->main.showAbout();
    EXPECT_TRUE(about.shown);
    EXPECT_EQ(mainPlayer.played, std::vector<std::string>{"start.wav"});
}
