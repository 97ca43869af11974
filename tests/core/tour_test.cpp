/*
 * Drives the station tour through ControllerFixture: sample stations are written, browse mode is
 * entered, and timer ticks on the stations logic move the tour from one station to the next.
 * Przegld1Click starts and stops the tour, chooseTempo sets the timer interval (Fast 100, Moderate
 * 500, Slow 1000), and the map's tempo item and tick mark follow the controller's state. Events
 * are counted in the fixture's log.
 */
#include "controller_fixture.h"

namespace {

class Tour : public ControllerFixture {
protected:
    // Writes the given number of sample stations, creates Przeg.wav, starts the program and
    // switches it to browse mode, which every tour test needs before it can start the tour.
    void startBrowsing(int stations) {
        writeSampleStations(stations);
        touch("Przeg.wav");
        ASSERT_TRUE(start());
        logic->modes.Przegldanie2Click();
    }
};

} // namespace

TEST_F(Tour, StartsAtTheModerateTempoAndDoesNothingUntilStarted) {
    startBrowsing(3);
    EXPECT_EQ(touring.interval(), 500);
    EXPECT_EQ(map.tempoItem, TourController::Moderate);
    EXPECT_FALSE(map.tourChecked);
    // The log is cleared so that only what the tick does is seen; before the tour is started, a
    // tick must change nothing.
    log.clear();
    logic->stations.Timer2Timer();
    EXPECT_TRUE(log.events.empty());
}

TEST_F(Tour, EachTickShowsTheNextStationEverywhereAndChoosesItsRow) {
    startBrowsing(3);
    logic->tour.Przegld1Click();
    EXPECT_TRUE(map.tourChecked);
    // Right after start-up the first tick shows station 2.
    logic->stations.Timer2Timer();
    EXPECT_EQ(state->NrStacji, 2);
    // The shown station, the selected table row and the main label all follow NrStacji; Stacje is
    // indexed by station number, from 1.
    EXPECT_EQ(state->Wybrane[0], state->Stacje[2]);
    EXPECT_EQ(main.row, 2);
    EXPECT_EQ(main.label, "Stacja 2 - Kraj 2");
    logic->stations.Timer2Timer();
    EXPECT_EQ(state->NrStacji, 3);
    // After the last station the tour begins again.
    logic->stations.Timer2Timer();
    EXPECT_EQ(state->NrStacji, 1);
    EXPECT_EQ(state->Wybrane[0], state->Stacje[1]);
}

// Choosing row 10 in the table moves the tour's position, so the next tick shows station 11 and
// not the one after the tour's last tick.
TEST_F(Tour, ContinuesAfterTheStationChosenInTheTable) {
    startBrowsing(12);
    logic->tour.Przegld1Click();
    main.setCurrentRow(10);
    logic->stations.StringGrid1Click(10);
    logic->stations.Timer2Timer();
    EXPECT_EQ(state->Wybrane[0], state->Stacje[11]);
}

// A tick while the tour is stopped leaves NrStacji at 2, and resuming carries on to 3 instead of
// starting again from station 1.
TEST_F(Tour, TheSameCommandStopsAndResumesWhereItLeftOff) {
    startBrowsing(5);
    logic->tour.Przegld1Click();
    logic->stations.Timer2Timer();
    logic->tour.Przegld1Click();
    EXPECT_FALSE(logic->tour.running());
    logic->stations.Timer2Timer();
    EXPECT_EQ(state->NrStacji, 2);
    logic->tour.Przegld1Click();
    logic->stations.Timer2Timer();
    EXPECT_EQ(state->NrStacji, 3);
}

// The interval changes while the tour keeps running; an item number with no tempo leaves the
// interval as it was.
TEST_F(Tour, TheTempoChangesAtOnceAndTheTourGoesOn) {
    startBrowsing(2);
    logic->tour.Przegld1Click();
    logic->tour.chooseTempo(TourController::Fast);
    EXPECT_EQ(touring.interval(), 100);
    EXPECT_EQ(map.tempoItem, TourController::Fast);
    EXPECT_TRUE(logic->tour.running());
    logic->tour.chooseTempo(TourController::Slow);
    EXPECT_EQ(touring.interval(), 1000);
    logic->tour.chooseTempo(7); // no such item
    EXPECT_EQ(touring.interval(), 1000);
}

// With an empty database there are no stations, so even a started tour's tick produces no events.
TEST_F(Tour, AnEmptyDatabaseHasNothingToTour) {
    folder.write("Baza.txt", "");
    ASSERT_TRUE(start());
    logic->tour.Przegld1Click();
    log.clear();
    logic->stations.Timer2Timer();
    EXPECT_TRUE(log.events.empty());
}
