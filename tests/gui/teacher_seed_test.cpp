// A teacher's seed on the program's command line: the first test the class draws on the
// projector is the one the printed worksheet of that seed holds.
#include "../cli/worksheet_fixture.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "base/program_arguments.h"
#include "cli/database.h"
#include "cli/worksheet.h"
#include "data/database_file.h"
#include "data/options_file.h"
#include "gui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TeacherSeed : public ProgramFixture {
protected:
    // As the program starts with these arguments: the generator seeded, the difficulty taken.
    void startWith(const std::vector<std::string>& args) {
        const ProgramArguments arguments = ReadProgramArguments(args);
        ASSERT_TRUE(arguments.seed);
        random.seed(*arguments.seed);
        start();
        if (arguments.difficulty) logic().options.takeDifficulty(*arguments.difficulty);
    }
    cli::Database sheetDatabase() {
        cli::Database database;
        database.LiczbaStacji = LoadStations(folder / "Baza.txt", database.Stacje).value_or(0);
        return database;
    }
};

} // namespace

TEST_F(TeacherSeed, TheFirstTestAfterBrowsingIsThePrintedSheetsTest) {
    writeStations(WorksheetStations());
    startWith({"--seed", "2024", "--difficulty=3"});
    EXPECT_TRUE(baza().menu().difficulty[3]->isChecked());
    if (const auto konf = ReadOptionsFile(folder / "Konf.bin")) {
        EXPECT_NE((*konf)[TKonfiguracja::Difficulty], 3) << "Konf.bin keeps its own difficulty";
    }

    // The pupils browse first: the table, the map; none of it draws from the generator.
    QApplication::setActiveWindow(&baza());
    QTest::keyClick(&baza(), Qt::Key_F2);
    waitUntilPlaced();
    QTest::keyClick(&baza(), Qt::Key_Down);
    QTest::mouseMove(&mapa(), QPoint(40, 40));
    QTest::keyClick(&baza(), Qt::Key_F3);
    waitUntilPlaced();
    ASSERT_TRUE(messages.errors.empty()) << messages.errors.front().toStdString();

    const cli::Database database = sheetDatabase();
    const cli::WorksheetDraw sheet = cli::DrawWorksheet(database, 3, 2024);
    ASSERT_EQ(sheet.problem, "");
    for (int place = 1; place <= 5; ++place)
        EXPECT_EQ(state->Wybrane[place], database.Stacje[sheet.stations[place]]) << place;
    EXPECT_EQ(logic().quiz.KolejnoscStacji, sheet.nameOrder) << "the list's order, A to E";
}
