// The help window: F1 from every mode and every window, the About window's button, and the
// handbook or, without it, what is wrong, in Polish.

#include "gui_fixture.h"
#include "shipped_handbook.h"

#include "app/help_window.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class HelpKey : public ProgramFixture {
protected:
    void SetUp() override { writeStations(SpreadStations()); }
    void startWithHandbook() {
        const std::string handbook = ShippedHandbook();
        ASSERT_FALSE(handbook.empty()) << "the shipped handbook was found";
        folder.write("Pomoc.html", handbook);
        start();
    }
    HelpWindow& help() { return program->help(); }
    QString shown() { return help().browser().toPlainText(); }

    // A key pressed while the window is the active one, as the user presses it.
    void press(QWidget& window, Qt::Key key) {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, key);
    }
    void pressF1On(QWidget& window) {
        press(window, Qt::Key_F1);
        ASSERT_TRUE(WaitUntil([this] { return help().isVisible(); }))
            << "F1 in " << window.windowTitle().toStdString() << " opened the help";
    }
};

TEST_F(HelpKey, F1OnTheTitleScreenShowsTheHandbook) {
    ASSERT_NO_FATAL_FAILURE(startWithHandbook());
    ASSERT_EQ(state->Tryb, 1);
    EXPECT_FALSE(help().isVisible());
    pressF1On(baza());
    EXPECT_EQ(help().windowTitle(), "Pomoc");
    // Its zone table and its keys, as the file has them.
    const QString text = shown();
    EXPECT_TRUE(text.contains("Umiarkowana chłodna")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ctrl+F8"));
    // The title screen stays as it was.
    EXPECT_EQ(state->Tryb, 1);
}

// After F2 the station table has the keyboard, after F3 the main window sees keys first: F1
// is the program's in both, and leaves the mode alone.
TEST_F(HelpKey, F1InBrowseAndTestModes) {
    ASSERT_NO_FATAL_FAILURE(startWithHandbook());
    const struct {
        Qt::Key key;
        int mode;
    } modes[] = {{Qt::Key_F2, 2}, {Qt::Key_F3, 3}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        help().close();
        press(baza(), m.key);
        waitUntilPlaced();
        ASSERT_EQ(state->Tryb, m.mode);
        QApplication::setActiveWindow(&baza());
        ASSERT_TRUE(WaitUntil([] { return QApplication::focusWidget() != nullptr; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_TRUE(WaitUntil([this] { return help().isVisible(); }));
        EXPECT_TRUE(shown().contains("Strefy klimatyczne"));
        EXPECT_EQ(state->Tryb, m.mode);
    }
}

TEST_F(HelpKey, F1InEveryOtherWindowOfTheProgram) {
    ASSERT_NO_FATAL_FAILURE(startWithHandbook());
    press(baza(), Qt::Key_F2);
    waitUntilPlaced();
    baza().menu().statistics->trigger();
    baza().menu().about->trigger();
    program->extraChart(1).show();
    QWidget* windows[] = {&mapa(),
                          &program->Wykres(),
                          &program->Fotografia(),
                          &program->Statystyka(),
                          &program->extraChart(1),
                          &program->Autor()};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        help().close();
        ASSERT_TRUE(window->isVisible());
        pressF1On(*window);
    }
    // Its own F1 keeps it open.
    pressF1On(help());
}

TEST_F(HelpKey, F1OnTheMapInTheTestLeavesTheTestAlone) {
    ASSERT_NO_FATAL_FAILURE(startWithHandbook());
    press(baza(), Qt::Key_F3);
    waitUntilPlaced();
    const std::string grade = baza().menu().grade->text().toStdString();
    pressF1On(mapa());
    EXPECT_EQ(state->Tryb, 3);
    EXPECT_EQ(baza().menu().grade->text().toStdString(), grade);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(baza().slotLabel(k).text(), "....................");
}

// Open, F1 only brings it forward: the page stays as it is, one window. Closed and opened
// again, it reads the file afresh.
TEST_F(HelpKey, F1AgainRaisesTheOpenWindowAndClosingLetsTheNextReadTheFile) {
    folder.write("Pomoc.html", "<h1>Pierwsza wersja</h1>");
    start();
    pressF1On(baza());
    folder.write("Pomoc.html", "<h1>Druga wersja</h1>");
    pressF1On(mapa());
    EXPECT_EQ(shown(), QString("Pierwsza wersja"));
    int helpWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        helpWindows += window->windowTitle() == "Pomoc";
    EXPECT_EQ(helpWindows, 1);

    press(help(), Qt::Key_Escape);
    ASSERT_TRUE(WaitUntil([this] { return !help().isVisible(); })) << "Esc closed the help";
    pressF1On(baza());
    EXPECT_EQ(shown(), QString("Druga wersja"));
}

TEST_F(HelpKey, TheAboutWindowsButtonOpensIt) {
    ASSERT_NO_FATAL_FAILURE(startWithHandbook());
    baza().menu().about->trigger();
    ASSERT_TRUE(program->Autor().isVisible());
    QPushButton& button = program->Autor().helpButton();
    EXPECT_EQ(button.text(), "Pomoc");
    EXPECT_TRUE(program->Autor().rect().contains(button.geometry())) << "within the fixed size";
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([this] { return help().isVisible(); }));
    EXPECT_TRUE(shown().contains("Umiarkowana ciepła"));
}

TEST_F(HelpKey, WithoutTheHandbookTheWindowSaysWhatIsWrong) {
    start();
    pressF1On(baza());
    const QString text = shown();
    EXPECT_TRUE(text.contains("Nie można pokazać podręcznika.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Nie ma pliku „Pomoc.html” w folderze programu"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(folder.path().string())));

    // A folder in its place, once the window has been closed: said just as plainly.
    help().close();
    std::filesystem::create_directory(folder / "Pomoc.html");
    pressF1On(baza());
    EXPECT_TRUE(shown().contains("„Pomoc.html” w folderze programu jest folderem"))
        << shown().toStdString();
}

// Every key that some window's command answers to is in the handbook's table of keys, spelt
// as the menus show it: a new shortcut without a word in the handbook fails here.
TEST_F(HelpKey, EveryShortcutOfTheProgramIsInTheHandbook) {
    ASSERT_NO_FATAL_FAILURE(startWithHandbook());
    pressF1On(baza());
    const QString text = shown();
    QStringList keys;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (const QAction* action : window->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::PortableText);
        for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
            keys << shortcut->key().toString(QKeySequence::PortableText);
    }
    keys.removeDuplicates();
    for (const char* key : {"F1", "F2", "F3", "F6", "Ctrl+F1", "Ctrl+C", "Ctrl+S", "Esc"})
        EXPECT_TRUE(keys.contains(QLatin1String(key))) << key << " was found among the windows";
    for (const QString& key : keys)
        EXPECT_TRUE(text.contains(key)) << key.toStdString();
}

} // namespace
