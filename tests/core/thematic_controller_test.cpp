/*
 * Tests the thematic map layers on a map controller started over four stations whose annual
 * precipitation falls into known classes. Each test reads the map's point fills, visibility,
 * legend and title, the layer number in state->Warstwa, the map month in MiesiacMapy and the
 * fixture's log of map calls. The setup must finish before any layer is chosen: it writes the
 * stations, creates Przeg.wav, starts the program, switches to browsing and runs Timer3Timer 21
 * times.
 */
#include "controller_fixture.h"

#include "map/thematic_layers.h"

namespace {

using Layer = ThematicController::Layer;

// Stations whose measures fall into known classes: annual precipitation 50, 100, 1500 mm and
// one at 100000 mm, above every class.
TStacja WithRain(int seed, int SumaOpadow) {
    // Every other field comes from the seed, as SampleStation fills it.
    TStacja s = SampleStation(seed);
    s.SumaOpadow = SumaOpadow;
    return s;
}

class ThematicMaps : public ControllerFixture {
protected:
    void SetUp() override {
        writeStations({WithRain(1, 50), WithRain(2, 100), WithRain(3, 1500), WithRain(4, 100000)});
        touch("Przeg.wav");
        ASSERT_TRUE(start());
        logic->modes.Przegldanie2Click();
        for (int i = 0; i < 21; ++i)
            logic->map.Timer3Timer();
    }
    // Points are indexed by station number, from 1.
    Colour fill(int k) { return map.stationPoints[k].fill; }
    bool shown(int k) { return map.stationPoints[k].visible; }
};

} // namespace

TEST_F(ThematicMaps, ALayerColoursEveryPointByItsClassAndShowsLegendAndTitle) {
    logic->thematic.choose(Layer::AnnualPrecipitation);
    EXPECT_EQ(state->Warstwa, 1);
    // Class lower bounds are inclusive: 50 falls below 100, and 100 itself takes the next class.
    EXPECT_EQ(fill(1), Rgb(255, 0, 0));   // below 100
    EXPECT_EQ(fill(2), Rgb(255, 128, 0)); // exactly 100: the next class
    EXPECT_EQ(fill(3), Rgb(0, 64, 0));
    // A value outside every class leaves the point's fill unchanged; after the setup that fill is
    // White.
    EXPECT_EQ(fill(4), colours::White); // above every class: the colour it had
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(shown(k)) << k;
    EXPECT_TRUE(map.legendShown);
    EXPECT_EQ(map.legend.swatches.size(), 6u);
    EXPECT_TRUE(map.titleShown);
    EXPECT_EQ(map.title, "Roczna suma opadów");
    // The points lie on their stations, sized from the base size.
    const TStacja& s = state->Stacje[2];
    // The point is a square of the same width centred on the station's screen position, so left
    // and top equal the centre minus half the width.
    ScreenPoint p = state->calibration.GeoNaEkran(s.Szer, s.Dlug);
    int r = map.stationPoints[2].rect.width / 2;
    EXPECT_EQ(map.stationPoints[2].rect.left, p.X - r);
    EXPECT_EQ(map.stationPoints[2].rect.top, p.Y - r);
}

TEST_F(ThematicMaps, APointOutsideEveryClassKeepsTheColourOfAnEarlierLayer) {
    logic->thematic.choose(Layer::WarmestMonth);
    Colour monthly = fill(4);
    // Before switching, point 4 takes its colour from its warmest month.
    EXPECT_EQ(monthly, KolorMiesiaca(ChosenMonth(MonthSearch::Warmest, state->Stacje[4])));
    logic->thematic.choose(Layer::AnnualPrecipitation);
    // 100000 mm fits no precipitation class, so the precipitation layer keeps the warmest-month
    // colour rather than resetting it.
    EXPECT_EQ(fill(4), monthly);
    EXPECT_EQ(map.title, "Roczna suma opadów");
    logic->thematic.choose(Layer::DriestMonth);
    EXPECT_EQ(map.title, "Miesiąc najmniejeszych opadów");
    EXPECT_EQ(state->Warstwa, 4);
    // The driest-month layer is layer 4, and its legend has one swatch per month.
    EXPECT_EQ(map.legend.swatches.size(), 12u);
}

TEST_F(ThematicMaps, StationsMakesEveryPointWhiteAndNoDataHidesEverything) {
    logic->thematic.choose(Layer::AnnualTemperature);
    // The Stations layer is layer 0: every point is White and shown, with no legend and no title.
    logic->thematic.choose(Layer::Stations);
    EXPECT_EQ(state->Warstwa, 0);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(fill(k), colours::White) << k;
        EXPECT_TRUE(shown(k)) << k;
    }
    EXPECT_FALSE(map.legendShown);
    EXPECT_FALSE(map.titleShown);

    logic->thematic.choose(Layer::AnnualRange);
    // Bezstacji1Click also sets layer 0, but hides every point instead of showing it.
    logic->thematic.Bezstacji1Click();
    EXPECT_EQ(state->Warstwa, 0);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(shown(k)) << k;
    EXPECT_FALSE(map.legendShown);
    EXPECT_FALSE(map.titleShown);
}

TEST_F(ThematicMaps, MonthKeysStepTheMonthlyMapWhileBrowsing) {
    logic->thematic.chooseMonthlyTemperature(1);
    EXPECT_EQ(state->Warstwa, 5);
    EXPECT_EQ(map.title, "Temperatura Styczeń");
    log.clear();
    // Right steps the month forward, from January to February.
    logic->thematic.monthKey(KeyRight);
    EXPECT_EQ(state->MiesiacMapy, 2);
    EXPECT_EQ(map.title, "Temperatura Luty");
    EXPECT_TRUE(log.starting("map.legend").empty()) << "the legend is already that one";
    logic->thematic.monthKey(KeyLeft);
    // Left takes the month back to 1, and Down wraps it from 1 to 12.
    logic->thematic.monthKey(KeyDown);
    EXPECT_EQ(state->MiesiacMapy, 12);
    // Up wraps from 12 back to 1.
    logic->thematic.monthKey(KeyUp);
    EXPECT_EQ(state->MiesiacMapy, 1);
    logic->thematic.monthKey(65); // 'A' is no month key
    EXPECT_EQ(state->MiesiacMapy, 1);

    logic->thematic.chooseMonthlyPrecipitation(7);
    EXPECT_EQ(state->Warstwa, 6);
    EXPECT_EQ(map.title, "Opady Lipiec");
    // A station with no monthly class stays White.
    EXPECT_EQ(fill(1), MonthlyPrecipitationColour(state->Stacje[1], 7).value_or(colours::White));

    // In the test the month stays; the same map is drawn again.
    state->Tryb = 3;
    log.clear();
    logic->thematic.monthKey(KeyRight);
    EXPECT_EQ(state->MiesiacMapy, 7);
    // In mode 3 the key leaves MiesiacMapy at 7, yet the title is drawn again, exactly once.
    EXPECT_EQ(log.starting("map.title"), std::vector<std::string>{"map.title Opady Lipiec"});
}

TEST_F(ThematicMaps, MonthKeysLeaveAnAnnualMapAlone) {
    logic->thematic.choose(Layer::AnnualPrecipitation);
    log.clear();
    logic->thematic.monthKey(KeyRight);
    // On an annual layer a month key logs no map call at all and leaves the month at 1.
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(state->MiesiacMapy, 1);
}

TEST_F(ThematicMaps, AResizeMovesPointsLegendAndTitleWithoutClassifyingAgain) {
    logic->thematic.choose(Layer::WarmestMonth);
    // After a resize this fill must survive, which shows that the points were not classified
    // again.
    map.stationPoints[1].fill = Rgb(1, 2, 3); // a colour no class gives
    map.width = 960;
    map.height = 600;
    logic->map.FormResize();
    EXPECT_EQ(map.title, "Najcieplejszy miesiąc");
    ASSERT_EQ(map.legend.swatches.size(), 12u);
    // The 12 swatches share the width: 960 / 24 - 1 = 39 pixels each.
    EXPECT_EQ(map.legend.swatches[0].rect.width, 960 / 24 - 1);
    EXPECT_EQ(map.legend.swatches[0].rect.top, 600 - 31); // 24 high: Round(31.2)
    EXPECT_EQ(fill(1), Rgb(1, 2, 3));
    EXPECT_EQ(map.titleLayout.pointSize, 24);
}

TEST_F(ThematicMaps, EveryLayerButNoDataStopsTheTour) {
    // Starts the tour; hiding marker 1 lets the test see whether stopping the tour shows it again.
    logic->tour.Przegld1Click();
    map.showMarker(1, false);
    logic->thematic.Bezstacji1Click();
    // Choosing no data leaves the tour running.
    EXPECT_TRUE(logic->tour.running());
    logic->thematic.choose(Layer::AnnualPrecipitation);
    EXPECT_FALSE(logic->tour.running());
    // Choosing a layer stops the tour, unchecks its menu item and shows marker 1 again.
    EXPECT_FALSE(map.tourChecked);
    EXPECT_TRUE(map.markers[1].shown);
    logic->tour.Przegld1Click();
    logic->thematic.chooseMonthlyPrecipitation(3);
    // A monthly layer stops the tour as well.
    EXPECT_FALSE(logic->tour.running());
}
