/*
 * Checks the table window's menus and the options file they write. It covers captions in order and
 * exactly as spelled, with their shortcuts and check marks, the sorting popup, and which byte of
 * Konf.bin each command stores. Each test writes sample stations and starts the program. It then
 * triggers actions or keys and reads back the state, the check marks and the file. Captions are
 * compared without separators, and submenus are found by their exact caption.
 */
#include "gui_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <sys/stat.h>

namespace {

// Texts of the actions in order, with separators skipped, so that a list compares only captions.
QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* action : actions)
        if (!action->isSeparator()) out << action->text();
    return out;
}

// Gives the submenu of the first action with exactly this caption, or null when none matches or
// that action has no menu.
QMenu* submenu(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* action : actions)
        if (action->text() == caption) return action->menu();
    return nullptr;
}

ino_t inodeOf(const std::filesystem::path& file) {
    // Zeroed first, so a file that stat cannot read gives inode 0.
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

const QStringList months = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                            "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                            "Wrzesień", "Październik", "Listopad", "Grudzień"};

// month counts from 1: monthsWith(10, x) puts x in place of Październik, the tenth name.
QStringList monthsWith(int month, const QString& caption) {
    QStringList spelled = months;
    spelled[month - 1] = caption;
    return spelled;
}

} // namespace

using Menu = ProgramFixture;

TEST_F(Menu, BarItemsInOrderWithShortcuts) {
    writeSampleStations(1);
    start();
    QList<QAction*> bar = baza().menuBar()->actions();
    EXPECT_EQ(captions(bar),
              (QStringList{"&Przeglądanie F2", "&Test F3", "&Opcje", "Ocena", "&Koniec"}));
    EXPECT_EQ(bar[0]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(bar[1]->shortcut(), QKeySequence(Qt::Key_F3));
    // The Ocena item is in the bar but hidden.
    EXPECT_FALSE(baza().menu().grade->isVisible());
}

TEST_F(Menu, OptionsItemsInOrderWithTheirMarks) {
    writeSampleStations(1);
    start();
    QMenu* options = baza().menu().options;
    EXPECT_EQ(captions(options->actions()),
              (QStringList{"Sortuj bazę według", "&Statystyka rozmieszczenia stacji",
                           "Przywróć &domyślne położenie okien", "&Trudność testu...",
                           "Włączone &efekty dźwiękowe", "&Automatyczna aktualizacja fotografii",
                           "&Mapa...", "Temperatury zredukowane do poziomu morza", "&O autorze"}));
    QMenu* difficulty = submenu(options->actions(), "&Trudność testu...");
    ASSERT_TRUE(difficulty);
    EXPECT_EQ(captions(difficulty->actions()),
              (QStringList{"Ł&atwy - dydaktyczny", "&Losowy", "&Trudny"}));
    // The three difficulties form one exclusive group.
    EXPECT_TRUE(difficulty->actions()[0]->actionGroup()->isExclusive());

    QMenu* maps = submenu(options->actions(), "&Mapa...");
    ASSERT_TRUE(maps);
    EXPECT_EQ(captions(maps->actions()), (QStringList{"&Rozkład temperatur na powierzchni oceanów",
                                                      "&Ogólnofizyczna", "Mapa użytkownika"}));
    // The map items take F6, F7 and F8 in order.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(maps->actions()[n]->shortcut(), QKeySequence(Qt::Key(Qt::Key_F6 + n)));
    EXPECT_TRUE(baza().menu().seaLevel->isCheckable());
    EXPECT_FALSE(baza().menu().seaLevel->isChecked());
}

TEST_F(Menu, SortMenusSpellTheirItemsAsTheyStand) {
    writeSampleStations(1);
    start();
    QMenu* sort = baza().menu().sort;
    QStringList top = captions(sort->actions());
    // Captions are compared exactly as the program spells them.
    EXPECT_EQ(
        top, (QStringList{"Nazw", "Położenia", "Szerokości geograficznej", "Długości geograficznej",
                          "Wyspkości w m.n.p.m.", "Średniej temperaury rocznej",
                          "Rocznej amplitudy temperatury", "Sumy rocznej opadów",
                          "Średniej temperatury miesięcznej", "Miesięcznej sumy opadów"}));
    // The first eight sort items take Ctrl+F1 to Ctrl+F8; the last two, which hold month submenus,
    // are not checked for one.
    for (int key = 1; key <= 8; ++key)
        EXPECT_EQ(sort->actions()[key - 1]->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_F1 + key - 1)));
    EXPECT_EQ(captions(submenu(sort->actions(), "Średniej temperatury miesięcznej")->actions()),
              months);
    EXPECT_EQ(captions(submenu(sort->actions(), "Miesięcznej sumy opadów")->actions()),
              monthsWith(10, "Pażdziernik"));

    QMenu* popup = baza().tablePopup().menu;
    EXPECT_EQ(
        captions(popup->actions()),
        (QStringList{"Sortuj wg nazw", "Sortuj wg położenia", "Sortuj wg szerokości geograficznej",
                     "Sortuj wg długości geograficznej", "Sortuj wg wysokości w m.n.p.m.",
                     "Sortuj wg średniej temperatury rocznej",
                     "Sortuj wg rocznej amplitudy temperatury", "Sortuj wg rocznej sumy opadów",
                     "Sortuj wg średniej temperatury miesięcznej",
                     "Sortuj wg miesięcznej sumy opadów"}));
    // Each month submenu of the menu and of the popup either spells one month its own way or
    // spells none differently.
    EXPECT_EQ(
        captions(
            submenu(popup->actions(), "Sortuj wg średniej temperatury miesięcznej")->actions()),
        monthsWith(4, "Kwieicień"));
    EXPECT_EQ(captions(submenu(popup->actions(), "Sortuj wg miesięcznej sumy opadów")->actions()),
              months);
}

TEST_F(Menu, TogglingSoundTwiceRewritesTheFileTwice) {
    writeSampleStations(1);
    start();
    // Inodes are compared because a file replaced by a new one gets a new inode, while one
    // rewritten in place keeps its inode.
    ino_t first = inodeOf(folder.path() / "Konf.bin");
    baza().menu().sound->trigger();
    EXPECT_FALSE(baza().menu().sound->isChecked());
    // Byte 0 holds the sound switch.
    EXPECT_EQ(folder.read("Konf.bin")[0], 0);
    ino_t second = inodeOf(folder.path() / "Konf.bin");
    baza().menu().sound->trigger();
    EXPECT_TRUE(baza().menu().sound->isChecked());
    EXPECT_EQ(folder.read("Konf.bin")[0], 1);
    EXPECT_EQ(state->Dzwieki, 1);
    // Each toggle left a different file behind, so both writes replaced the file.
    EXPECT_NE(first, second);
    EXPECT_NE(second, inodeOf(folder.path() / "Konf.bin"));
}

TEST_F(Menu, SoundsOffMeansNoSoundAtAll) {
    writeSampleStations(1);
    folder.write("start.wav", "RIFF");
    // Options with sounds off are written before start, so the program begins silent.
    folder.write("Konf.bin", OptionsBytesWith(0, 0));
    start();
    baza().menu().about->trigger();
    // With sounds off, the about command played nothing.
    EXPECT_TRUE(mainPlayer.played.empty());
    baza().menu().sound->trigger();
    baza().menu().about->trigger();
    // Once sounds are on, the same command plays start.wav and opens the author window.
    EXPECT_EQ(mainPlayer.played, std::vector<std::string>{"start.wav"});
    EXPECT_TRUE(program->Autor().isVisible());
}

TEST_F(Menu, DifficultyAndPhotographCommandsStoreTheirByte) {
    writeSampleStations(1);
    start();
    const MainMenu& menu = baza().menu();
    menu.difficulty[3]->trigger();
    EXPECT_TRUE(menu.difficulty[3]->isChecked());
    EXPECT_FALSE(menu.difficulty[1]->isChecked());
    EXPECT_EQ(state->Trudnosc, 3);
    // Byte 1 holds the difficulty, and byte 2 the automatic photograph switch.
    EXPECT_EQ(folder.read("Konf.bin")[1], 3);
    menu.difficulty[3]->trigger(); // choosing it again keeps it
    EXPECT_TRUE(menu.difficulty[3]->isChecked());

    menu.autoPhoto->trigger();
    EXPECT_TRUE(menu.autoPhoto->isChecked());
    EXPECT_EQ(folder.read("Konf.bin")[2], 1);
}

TEST_F(Menu, AMapCommandStoresTheChoiceEvenWithoutThePicture) {
    writeSampleStations(1);
    QImage picture(36, 18, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Only mapa1.bmp exists, 36 by 18 and green.
    picture.save(QString::fromStdString((folder.path() / "mapa1.bmp").string()), "BMP");
    start();
    baza().menu().maps[3]->trigger();
    EXPECT_TRUE(baza().menu().maps[3]->isChecked());
    EXPECT_FALSE(baza().menu().maps[1]->isChecked());
    // Map 3 stands for mapa3.bmp, and byte 4 stores 3 even though that file is absent.
    EXPECT_EQ(state->PlikMapy, "mapa3.bmp");
    EXPECT_EQ(folder.read("Konf.bin")[4], 3);
    EXPECT_EQ(mapa().pictureWidget().image().size(), QSize(36, 18)); // the old picture stays
}

TEST_F(Menu, ShortcutsReachTheirCommands) {
    writeSampleStations(3);
    start();
    baza().show();
    // The table window has to be active for its shortcuts to fire.
    QApplication::setActiveWindow(&baza());
    QTest::keyClick(&baza(), Qt::Key_F7);
    // F7 chooses the second map.
    EXPECT_EQ(state->PlikMapy, "mapa2.bmp");
    QTest::keyClick(&baza(), Qt::Key_F5, Qt::ControlModifier); // sort by altitude, highest first
    // With three sample stations, station 3's altitude comes first after the sort.
    EXPECT_EQ(state->Stacje[1].Wys, SampleStation(3).Wys);
}
