// Every window the program places or shows stands on the screen's available area: on a
// 1366 x 768 screen under a taskbar taller than the arrangements leave free, and on smaller
// screens, wherever the window system first put the statistics window.
#include "base/window_arrangements.h"

#include "gui_fixture.h"

#include <QTableWidget>

namespace {

struct Screen {
    const char* name;
    ScreenSize size;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class ScreenArea : public ProgramFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        platform.screen = GetParam().size;
        writeStations(SpreadStations());
        start();
    }
    QRect area() const { return ToQRect(AvailableArea(platform.screen)); }
    void expectOnArea(std::initializer_list<QWidget*> windows) {
        for (QWidget* window : windows)
            EXPECT_TRUE(area().contains(window->frameGeometry()))
                << window->windowTitle().toStdString() << ": "
                << ::testing::PrintToString(window->frameGeometry()) << " off "
                << ::testing::PrintToString(area());
    }
};

TEST_P(ScreenArea, EveryWindowStandsOnTheAvailableArea) {
    expectOnArea({&baza()});

    // A window system may put a new window where its frame runs past the bottom.
    TStatystyka& statistics = program->Statystyka();
    const QSize statisticsSize = statistics.size();
    statistics.move(area().left() + 20, area().bottom() - 40);
    baza().menu().statistics->trigger();
    waitUntilPlaced();
    expectOnArea({&statistics});
    EXPECT_EQ(statistics.size(), statisticsSize) << "the grid keeps its room";

    baza().menu().browse->trigger();
    waitUntilPlaced();
    expectOnArea({&baza(), &program->Fotografia(), &mapa(), &program->Wykres()});
    for (int k = 1; k <= 4; ++k) {
        ExtraChartWindow& extra = program->extraChart(k);
        extra.show();
        logic().extraCharts.UstawOknaDodatkowe();
        waitUntilPlaced();
        expectOnArea({&extra});
    }

    baza().menu().test->trigger();
    waitUntilPlaced();
    ASSERT_EQ(state->Tryb, 3);
    expectOnArea({&baza(), &mapa(), &program->Fotografia(), &statistics});
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenArea,
    ::testing::Values(Screen{"Laptop1366x768UnderA40PixelTaskbar", {1366, 768, {0, 0, 1366, 728}}},
                      Screen{"Xga1024x768", {1024, 768}},
                      Screen{"Svga800x600UnderATopPanel", {800, 600, {0, 24, 800, 576}}},
                      Screen{"Vga640x480", {640, 480, {0, 0, 640, 452}}}),
    [](const ::testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });

} // namespace
