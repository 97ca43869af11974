/*
 * Checks what starting the program leaves behind: each test prepares files in the fixture's
 * folder, starts the program, then reads the program state, the windows, the menu marks and the
 * recorded sounds and error messages. Without Konf.bin the defaults are written out, and with one
 * its bytes set the menu marks; a missing Baza.txt gives one error and an empty table. Most tests
 * go through start(), but one builds the program with makeProgram() and calls program->start
 * itself, so that it can watch the title screen being painted before the start sound. The options
 * test makes a fresh state and program for each of its cases.
 */
#include "gui_fixture.h"

#include "app/station_table_model.h"
#include "app/station_table_view.h"
#include "charts/chart_window.h"
#include "charts/extra_chart_window.h"
#include "map/map_window.h"
#include "side/photo_window.h"
#include "widgets/stretched_picture.h"

#include <QLabel>
#include <QTest>
#include <sys/stat.h>

using Startup = ProgramFixture;

namespace {

// Notes that a widget has been painted.
class PaintWatch : public QObject {
public:
    // The flag is held by reference, so the caller's bool must outlive this filter; the parent
    // given here owns and deletes the filter.
    PaintWatch(QObject* parent, bool& painted) : QObject(parent), painted_(painted) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false passes every event, paints included, on to the watched widget, so the
        // filter only takes note.
        if (event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    bool& painted_;
};

} // namespace

TEST_F(Startup, WithoutOptionsFileWritesTheDefaultsAndPlaysTheStartSound) {
    writeSampleStations(3);
    folder.write("start.wav", "RIFF");
    start();
    EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes());
    EXPECT_EQ(mainPlayer.played, std::vector<std::string>{"start.wav"});
    EXPECT_TRUE(mapPlayer.played.empty());
    EXPECT_EQ(state->LiczbaStacji, 3);
    EXPECT_EQ(state->NrStacji, 1);
    EXPECT_EQ(state->Tryb, 1);
    EXPECT_EQ(baza().tableModel().rowCount(), 3);
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(Startup, EveryWindowHasItsCaptionAndTheMainOneTheProgramTitle) {
    writeSampleStations(1);
    start();
    EXPECT_EQ(baza().windowTitle(), "Aurivel - Wendrow");
    EXPECT_EQ(mapa().windowTitle(), "Mapa");
    EXPECT_EQ(program->Wykres().windowTitle(), "Wykres");
    EXPECT_EQ(program->Fotografia().windowTitle(), "Fotografia");
    EXPECT_EQ(program->Statystyka().windowTitle(), "Statystyka - ilość stacji");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(program->extraChart(k).windowTitle(), QStringLiteral("Wykres%1").arg(k));
        EXPECT_TRUE(program->extraChart(k).windowFlags() & Qt::WindowStaysOnTopHint);
    }
    EXPECT_TRUE(program->Wykres().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(program->Autor().windowTitle(), "O autorze");
    EXPECT_EQ(program->Autor().size(), QSize(369, 164));
    EXPECT_FALSE(mapa().isVisible());
    EXPECT_FALSE(program->Wykres().isVisible());
}

TEST_F(Startup, AMissingDatabaseIsReportedAndLeavesAnEmptyTable) {
    folder.write("start.wav", "RIFF");
    start();
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_TRUE(messages.errors[0].contains("Baza.txt"));
    // The message names both the file and the folder it was looked for in.
    EXPECT_TRUE(messages.errors[0].contains(QString::fromStdString(folder.path().string())));
    EXPECT_EQ(state->LiczbaStacji, 0);
    EXPECT_EQ(baza().table().currentRow(), 0);
    EXPECT_TRUE(mainPlayer.played.empty());
    EXPECT_EQ(baza().cursor().shape(), Qt::ArrowCursor);
    // The options were still read.
    EXPECT_EQ(folder.read("Konf.bin"), DefaultOptionsBytes());
}

// The window's frame, as the window system draws it round the client area, is what the screen
// size gives.
TEST_F(Startup, MainWindowIsPlacedFromTheScreenSize) {
    writeSampleStations(1);
    start();
    EXPECT_EQ(baza().frameGeometry(), QRect(256, 171, 512, 256));
}

TEST_F(Startup, MainWindowSpringsBackToItsSmallestSize) {
    writeSampleStations(1);
    start();
    baza().show();
    baza().resize(120, 80);
    EXPECT_EQ(baza().width(), 300);
    EXPECT_EQ(baza().height(), 200);
}

TEST_F(Startup, ControlsFollowTheClientArea) {
    writeSampleStations(1);
    start();
    baza().show();
    // The frame is what the window adds round its client surface, so adding it back asks for
    // exactly 600 x 300 of client area.
    QSize frame = baza().size() - baza().surface().size();
    baza().resize(QSize(600, 300) + frame);
    QApplication::processEvents();
    ASSERT_EQ(baza().surface().size(), QSize(600, 300));
    // The table keeps a one-pixel border, 1 + 598 + 1 = 600 across, and its rows 1 to 268 end
    // above the label, whose 28 rows run from 271 to 298.
    EXPECT_EQ(baza().table().geometry(), QRect(1, 1, 598, 268));
    EXPECT_EQ(baza().bottomLabel().geometry().left(), 12);
    EXPECT_EQ(baza().bottomLabel().geometry().top(), 271);
    EXPECT_EQ(baza().bottomLabel().geometry().height(), 28);
    EXPECT_EQ(baza().bottomLabel().font().pointSize(), 15);
    EXPECT_EQ(baza().titlePicture().geometry(), QRect(0, 0, 600, 300));
}

TEST_F(Startup, TitlePictureIsFoundWhateverTheCaseOfItsName) {
    writeSampleStations(1);
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(QString::fromStdString((folder.path() / "Czolo.BMP").string()), "BMP");
    start();
    EXPECT_EQ(baza().titlePicture().image().size(), QSize(8, 4));
}

TEST_F(Startup, OptionMarksFollowTheFile) {
    // Each case pairs the bytes of Konf.bin with the marks expected; map is the single entry out
    // of 1 to 3 that should be checked.
    struct Case {
        std::string bytes;
        // Entry 0 is never compared; entries 1 to 3 match difficulty[1] to difficulty[3].
        std::array<bool, 4> difficulty; // 1..3
        bool sound, autoPhoto;
        int map;
    } cases[] = {
        {DefaultOptionsBytes(), {false, true, false, false}, true, false, 1},
        {OptionsBytesWith(1, 3), {false, false, false, true}, true, false, 1},
        {OptionsBytesWith(1, 4), {false, false, false, false}, true, false, 1},
        {OptionsBytesWith(1, 7), {false, true, false, false}, true, false, 1},
        {OptionsBytesWith(0, 0), {false, true, false, false}, false, false, 1},
        {OptionsBytesWith(2, 5), {false, true, false, false}, true, true, 1},
        {OptionsBytesWith(4, 2), {false, true, false, false}, true, false, 2},
        {OptionsBytesWith(4, 0),
         {false, true, false, false},
         true,
         false,
         1}, // the design mark stays
    };
    writeSampleStations(1);
    for (const auto& c : cases) {
        folder.write("Konf.bin", c.bytes);
        // A new state pointing at the same folder, so nothing read in an earlier case carries
        // over.
        state = std::make_unique<ProgramState>();
        state->folder = folder.path();
        start();
        const MainMenu& menu = baza().menu();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(menu.difficulty[n]->isChecked(), c.difficulty[n]) << "difficulty " << n;
        EXPECT_EQ(menu.sound->isChecked(), c.sound);
        EXPECT_EQ(menu.autoPhoto->isChecked(), c.autoPhoto);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(menu.maps[n]->isChecked(), n == c.map) << "map " << n;
        // The program is destroyed before the next case starts a new one over the new state.
        program.reset();
    }
}

TEST_F(Startup, TheMapPictureIsLoadedWhenItsFileExists) {
    writeSampleStations(1);
    folder.write("Konf.bin", OptionsBytesWith(4, 2));
    QImage picture(36, 18, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.save(QString::fromStdString((folder.path() / "mapa2.bmp").string()), "BMP");
    start();
    EXPECT_EQ(state->PlikMapy, "mapa2.bmp");
    EXPECT_EQ(mapa().pictureWidget().image().size(), QSize(36, 18));
}

TEST_F(Startup, TheTitleScreenIsOnScreenBeforeTheStartSoundPlays) {
    // A player that notes whether the pupil could see the program when the sound began.
    class WatchingPlayer : public SoundPlayer {
    public:
        std::function<bool()> titleShown;
        std::vector<bool> shownAtPlay;
        // Instead of playing, it records whether the main window was visible and had been painted
        // at that moment.
        void play(const std::filesystem::path&) override { shownAtPlay.push_back(titleShown()); }
    } watching;
    platform.mainPlayer = &watching;
    writeSampleStations(2);
    folder.write("start.wav", "RIFF");
    // Built but not started, so the paint watch and the player's check can be put in place first.
    makeProgram();
    // Visible, and painted once.
    bool painted = false;
    baza().surface().installEventFilter(new PaintWatch(&baza(), painted));
    watching.titleShown = [&] { return baza().isVisible() && painted; };
    bool shown = false;
    program->start([&shown] { shown = true; });
    // Checked right after start returns: the sound must not have been played yet.
    EXPECT_TRUE(watching.shownAtPlay.empty()) << "no sound before the title screen is drawn";
    // Once the start callback has run, exactly one sound was played, and the title screen was
    // already visible and painted then.
    ASSERT_TRUE(WaitUntil([&shown] { return shown; }));
    EXPECT_EQ(watching.shownAtPlay, std::vector<bool>{true});
}

TEST_F(Startup, AFixedSeedSurvivesStartUp) {
    writeSampleStations(2);
    start();
    // Ten draws matching a fresh generator seeded with 7 show that, after start, the fixture's
    // generator stands where a new one seeded with 7 does.
    MersenneRandom fresh{7};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(random.below(1000), fresh.below(1000)) << i;
}

TEST_F(Startup, KoniecClosesTheWindowsAndClosingTheMainOneEndsTheProgram) {
    writeSampleStations(2);
    folder.write("Przeg.wav", "RIFF");
    start();
    // Browsing shows the map, as the next assertion checks, so quitting has more than one window
    // to close.
    baza().menu().browse->trigger();
    program->extraChart(1).show();
    ASSERT_TRUE(mapa().isVisible());
    baza().menu().quit->trigger();
    EXPECT_FALSE(baza().isVisible());
    EXPECT_FALSE(mapa().isVisible());
    EXPECT_FALSE(program->Wykres().isVisible());
    EXPECT_FALSE(program->Fotografia().isVisible());
    EXPECT_FALSE(program->extraChart(1).isVisible());

    // Closing the main window by its title bar does the same.
    baza().show();
    mapa().show();
    program->Statystyka().show();
    // Closing the main window hides the map and the statistics window that were shown just before.
    baza().close();
    EXPECT_FALSE(mapa().isVisible());
    EXPECT_FALSE(program->Statystyka().isVisible());
}
