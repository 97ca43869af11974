// Every way of choosing a station runs one chain, in one order: the marker (with the main
// window's label), the chart, the map's caption, the photograph; then what that way adds.
#include "controller_fixture.h"

#include "data/cp1250.h"
#include "data/station_text.h"

namespace {

// The steps of the chain as the stand-in windows note them.
const std::vector<std::string> ChainSteps = {"map.marker1", "chart.draw", "map.caption",
                                             "photo.load", "main.row"};

class StationChain : public ControllerFixture {
protected:
    void SetUp() override {
        writeSampleStations(5);
        for (int k = 1; k <= 5; ++k)
            touch("Stacja " + std::to_string(k) + ".bmp");
        // The photograph follows the station in view.
        folder.write("Konf.bin", OptionsBytesWith(2, 1));
        ASSERT_TRUE(start());
        browse();
    }

    // The chain's steps among everything noted, in order.
    std::vector<std::string> steps() const {
        std::vector<std::string> found;
        for (const auto& event : log.events)
            for (const auto& step : ChainSteps)
                if (event.rfind(step, 0) == 0) found.push_back(step);
        return found;
    }

    // Where the map shows a station, as a pointer position on the picture.
    ScreenPoint placeOf(int n) const {
        const TStacja& s = state->Stacje[n];
        return state->calibration.GeoNaEkran(s.Szer, s.Dlug);
    }
};

} // namespace

TEST_F(StationChain, ATableRowShowsItsStationOnceEverywhere) {
    logic->stations.StringGrid1Click(3);
    EXPECT_EQ(steps(),
              (std::vector<std::string>{"map.marker1", "chart.draw", "map.caption", "photo.load"}));
    EXPECT_EQ(state->Wybrane[0], state->Stacje[3]);
    EXPECT_EQ(state->Wybrane[1], state->Stacje[3]);
    EXPECT_EQ(state->NrStacji, 3);
    EXPECT_EQ(main.label, "Stacja 3 - Kraj 3");
    EXPECT_EQ(photo.picture, "Stacja 3.bmp");
    // The figures go over the chart, the map picture and the table's label.
    std::string hint = cp1250::ToUtf8(FiguresText(state->Stacje[3], true));
    EXPECT_EQ(chart.hint, hint);
    EXPECT_EQ(map.pictureHint, hint);
    EXPECT_EQ(main.labelHint, hint);
}

TEST_F(StationChain, RowsOutsideTheDatabaseChooseNothing) {
    for (int row : {0, -1, 6, 1000, 1001}) {
        logic->stations.StringGrid1Click(row);
        EXPECT_TRUE(log.events.empty()) << row;
    }
}

TEST_F(StationChain, PointingShowsTheNearestStationOnlyWhenItChanges) {
    ScreenPoint p = placeOf(2);
    logic->stations.Image1MouseMove(p.X, p.Y);
    EXPECT_EQ(steps(),
              (std::vector<std::string>{"map.marker1", "chart.draw", "map.caption", "photo.load"}));
    EXPECT_EQ(state->WskazanaStacja, 2);
    EXPECT_EQ(state->Wybrane[0], state->Stacje[2]);
    // The figures go on marker 1, not on the table's label.
    EXPECT_EQ(map.markers[1].hint, cp1250::ToUtf8(FiguresText(state->Stacje[2], true)));
    EXPECT_TRUE(log.starting("main.hint").empty());

    log.clear();
    logic->stations.Image1MouseMove(p.X + 1, p.Y);
    EXPECT_TRUE(log.events.empty());

    // A station chosen in the table meanwhile does not make the same pointing count anew.
    logic->stations.StringGrid1Click(4);
    log.clear();
    logic->stations.Image1MouseMove(p.X, p.Y);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(StationChain, BlockedPointingChangesNothing) {
    logic->map.PrzelaczWskazywanie();
    ScreenPoint p = placeOf(4);
    logic->stations.Image1MouseMove(p.X, p.Y);
    EXPECT_TRUE(steps().empty());
    EXPECT_TRUE(map.pointingBlocked);
}

TEST_F(StationChain, AClickShowsThePhotographThenChoosesTheRow) {
    ScreenPoint p = placeOf(5);
    logic->stations.Image1MouseMove(p.X, p.Y);
    state->Konfiguracja[TKonfiguracja::AutoPhoto] = 0;
    state->OstatniaFotografia.clear();
    log.clear();

    logic->stations.Image1MouseDown();
    logic->stations.Image1Click();
    EXPECT_EQ(steps(), (std::vector<std::string>{"photo.load", "main.row", "map.marker1",
                                                 "chart.draw", "map.caption"}));
    EXPECT_EQ(log.starting("photo.front").size(), 1u);
    EXPECT_EQ(main.row, 5);
    EXPECT_EQ(state->NrStacji, 5);
    // The click shows a photograph with the option off, and leaves the option off.
    EXPECT_EQ(state->Konfiguracja[TKonfiguracja::AutoPhoto], 0);

    // The row is current already: a second click chooses nothing.
    log.clear();
    logic->stations.Image1Click();
    EXPECT_TRUE(steps().empty());
}

TEST_F(StationChain, MovingOverAChartMarksItsStationOnly) {
    logic->stations.StringGrid1Click(2);
    map.moveMarker(1, 0, 0);
    log.clear();
    logic->charts.FormMouseMove();
    EXPECT_EQ(steps(), std::vector<std::string>{"map.marker1"});
    EXPECT_EQ(main.label, "Stacja 2 - Kraj 2");

    // An extra chart window marks its own station.
    logic->extraCharts.OtworzWykresDodatkowy();
    logic->stations.StringGrid1Click(4);
    log.clear();
    logic->extraCharts.FormMouseMove(1);
    EXPECT_EQ(steps(), std::vector<std::string>{"map.marker1"});
    EXPECT_EQ(main.label, "Stacja 2 - Kraj 2");
    EXPECT_EQ(extra1.hint, cp1250::ToUtf8(FiguresText(state->Stacje[2])));
}

TEST_F(StationChain, MarkersTakeHoverAndPress) {
    state->Tryb = 3;
    for (int k = 1; k <= 5; ++k)
        state->Wybrane[k] = state->Stacje[k];
    logic->stations.restOnMarker(4);
    EXPECT_EQ(state->BiezacaStacja, 4);
    EXPECT_EQ(map.caption, cp1250::ToUtf8(StationCaption(state->Stacje[4])));

    touch("wskaz.wav");
    log.clear();
    logic->stations.pressOnMarker(2);
    // The sound plays before the drag starts.
    EXPECT_EQ(log.starting("mapPlayer.sound").size(), 1u);
    auto drag = std::find(log.events.begin(), log.events.end(), "map.drag 2");
    auto sound = std::find(log.events.begin(), log.events.end(), "mapPlayer.sound wskaz.wav");
    ASSERT_NE(drag, log.events.end());
    EXPECT_LT(sound, drag);

    // Numbers outside 1..5 are ignored.
    log.clear();
    logic->stations.restOnMarker(6);
    logic->stations.pressOnMarker(0);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(state->BiezacaStacja, 4);
}

TEST_F(StationChain, WhileBrowsingMarkerOneDoesNotDrag) {
    logic->stations.pressOnMarker(1);
    EXPECT_TRUE(log.starting("map.drag").empty());
    logic->stations.pressOnMarker(3);
    EXPECT_EQ(log.starting("map.drag"), std::vector<std::string>{"map.drag 3"});
    EXPECT_TRUE(log.starting("mapPlayer.sound").empty());
}
