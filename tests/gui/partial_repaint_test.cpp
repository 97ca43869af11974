// A repaint of part of a window (what a window system asks for when a dialog, a menu or a hint
// over it goes away) shows exactly what a paint of the whole window shows there. Run at the
// ratios of the gui test programs: 1, 2, and one between whole ratios.
#include "map/map_overlay.h"

#include "gui_fixture.h"

#include <QPixmap>
#include <QScreen>

namespace {

// What the window system has of the window: the pixels of its last paints, at the screen's
// resolution.
QImage OnScreen(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Parts of a window at places and of sizes that fall between device pixels at a ratio
// between whole ones.
const QRect Parts[] = {QRect(10, 10, 100, 80), QRect(33, 57, 17, 13), QRect(123, 45, 77, 31),
                       QRect(151, 97, 61, 41), QRect(201, 3, 7, 150)};

// Where a repaint of each part leaves the window otherwise than the whole was painted.
std::vector<std::string> PartsShownOtherwise(QWidget& window, QWidget& painted) {
    const QImage whole = OnScreen(window);
    std::vector<std::string> wrong;
    for (const QRect& part : Parts) {
        painted.repaint(part);
        if (OnScreen(window) != whole) wrong.push_back(::testing::PrintToString(part));
    }
    return wrong;
}

// A picture with detail in both directions, so that a row or column out of place shows.
QImage Detailed(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (y * 53) % 256, (x * y) % 256));
    return picture;
}

} // namespace

TEST(PartialRepaint, ASurfaceShowsItsDrawingAsAWholePaintDoes) {
    QWidget window;
    window.resize(300, 200);
    auto* surface = new RasterSurface(Colour{212, 208, 200}, &window);
    surface->setGeometry(window.rect());
    Canvas& canvas = surface->drawing();
    // One-pixel outlines round fills of another colour, rows and columns apart.
    for (int i = 0; i < 30; ++i) {
        canvas.setPenColour(Colour{static_cast<std::uint8_t>(40 + i * 7), 0, 0});
        canvas.setBrushColour(Colour{0, static_cast<std::uint8_t>(40 + i * 7), 0});
        canvas.rectangle(i * 10, i * 6, i * 10 + 9, i * 6 + 5);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(PartsShownOtherwise(window, *surface), std::vector<std::string>{});
}

class PartialRepaintOfTheMap : public ProgramFixture {};

// The map behind a save dialog: its picture, a thematic layer's title, legend and points, and
// the marker, each part repainted alone.
TEST_F(PartialRepaintOfTheMap, TheMapShowsWhatAWholePaintShows) {
    writeStations(SpreadStations());
    ASSERT_TRUE(Detailed(720, 360).save(QString::fromStdString((folder / "mapa1.bmp").string())));
    start();
    baza().menu().browse->trigger();
    waitUntilPlaced();
    for (int tick = 0; tick < 3; ++tick)
        program->pointsTimer().tickNow();
    mapa().layerItem(3).trigger(); // "Roczna suma opadów"
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mapa()));
    QApplication::processEvents();
    ASSERT_FALSE(mapa().pictureWidget().isEmpty());
    const std::vector<std::string> none;
    EXPECT_EQ(PartsShownOtherwise(mapa(), mapa().clientArea()), none) << "the client area";
    EXPECT_EQ(PartsShownOtherwise(mapa(), mapa().pictureWidget()), none) << "the picture";
    EXPECT_EQ(PartsShownOtherwise(mapa(), mapa().overlay()), none) << "the layer";
}
