#include "gui_fixture.h"

#include "app/station_table_model.h"
#include "app/station_table_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace {

TStacja station(const char* name, float szer, float dlug, int wys) {
    TStacja s = SampleStation(1, name);
    s.Szer = szer;
    s.Dlug = dlug;
    s.Wys = wys;
    return s;
}

} // namespace

class StationTable : public ProgramFixture {
protected:
    // Three stations: 52.2 N 21.0 W at 100 m, on the equator at 150.5 E, and one at 0 longitude.
    void startWithThree() {
        TStacja a = station("Krak\xF3w", 52.2f, -21.0f, 100);
        a.T[1] = -125;
        a.T[2] = 5;
        a.SumaOpadow = 678;
        a.SrT = 8.1f;
        a.AmpT = 21.2f;
        TStacja b = station("Quito", 0.0f, 150.5f, 2850);
        TStacja c = station("Accra", 5.6f, 0.0f, -3);
        a.Lp = 1;
        b.Lp = 2;
        c.Lp = 3;
        writeStations({a, b, c});
        start();
        baza().show();
        baza().table().show();
        QApplication::processEvents();
    }

    QString cell(int row, int column) {
        StationTableModel& model = baza().tableModel();
        return model.data(model.index(row - 1, column), Qt::DisplayRole).toString();
    }

    QRect cellRect(int row, int column) {
        StationTableView& table = baza().table();
        return table.visualRect(baza().tableModel().index(row - 1, column));
    }
};

TEST_F(StationTable, CellsShowTheValuesInTheirFields) {
    startWithThree();
    EXPECT_EQ(cell(1, 0), "  1");
    EXPECT_EQ(cell(1, 1), "Kraków");
    EXPECT_EQ(cell(1, 3), "52.2 N");
    EXPECT_EQ(cell(1, 4), "21.0 W");
    EXPECT_EQ(cell(1, 5), " 100");
    EXPECT_EQ(cell(1, 9), " -12.5");
    EXPECT_EQ(cell(1, 10), "   0.5");
    EXPECT_EQ(cell(2, 3), " 0.0");
    EXPECT_EQ(cell(2, 4), "150.5 E");
    EXPECT_EQ(cell(3, 4), " 0.0");
    EXPECT_EQ(cell(3, 5), "  -3");
}

TEST_F(StationTable, HeadingsWidthsAndRows) {
    startWithThree();
    StationTableModel& model = baza().tableModel();
    StationTableView& table = baza().table();
    EXPECT_EQ(model.columnCount(), 35);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "L.p.");
    EXPECT_EQ(model.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), " Śr.t.");
    EXPECT_EQ(model.headerData(20, Qt::Horizontal, Qt::DisplayRole).toString(), "  T12");
    EXPECT_EQ(model.headerData(21, Qt::Horizontal, Qt::DisplayRole).toString(), "   O1");
    const int widths[] = {30, 144, 128, 58, 58, 48, 48, 48, 48};
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(table.columnWidth(column), widths[column]);
    EXPECT_EQ(table.columnWidth(9), 40);
    EXPECT_EQ(table.columnWidth(34), 36);
    EXPECT_EQ(table.rowHeight(0), 18);
    // The headings are a row of the grid like the others.
    baza().show();
    baza().showTable(true);
    QApplication::processEvents();
    EXPECT_EQ(table.horizontalHeader()->height(), 18);
    EXPECT_EQ(table.font().pixelSize(), 13);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
}

TEST_F(StationTable, ClickingACellChoosesItsStation) {
    startWithThree();
    StationTableView& table = baza().table();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellRect(2, 4).center());
    EXPECT_EQ(state->NrStacji, 2);
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Quito");
    EXPECT_EQ(state->Wybrane[1], state->Wybrane[0]);

    // Clicking the same cell again chooses it again, even after the database moved under it.
    state->Wybrane[0] = TStacja{};
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellRect(2, 4).center());
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Quito");
}

TEST_F(StationTable, ArrowKeysChooseEveryStationPassed) {
    startWithThree();
    StationTableView& table = baza().table();
    table.setFocus();
    table.selectStationRow(1);
    std::vector<std::string> chosen;
    QObject::connect(&table, &StationTableView::stationChosen,
                     [&] { chosen.push_back(state->Wybrane[0].Nazwa.str()); });
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Up);
    // The handler runs before the recorder; the recorder sees each station once chosen.
    EXPECT_EQ(chosen, (std::vector<std::string>{"Quito", "Accra", "Quito"}));
    EXPECT_EQ(state->NrStacji, 2);
    EXPECT_EQ(baza().bottomLabel().toolTip(), "Quito: SO=3 ŚT=-9.5 AT=1.3");
}

TEST_F(StationTable, TheHintCarriesTheChosenFigures) {
    startWithThree();
    baza().table().selectStationRow(1);
    EXPECT_EQ(baza().bottomLabel().toolTip(), "Kraków: SO=678 ŚT=8.1 AT=21.2");
}

TEST_F(StationTable, SortingFromTheMenuAndThePopupRefillsTheTable) {
    startWithThree();
    baza().table().selectStationRow(1);
    baza().menu().sortKeys[1]->trigger(); // by name: Accra, Kraków, Quito
    EXPECT_EQ(cell(1, 1), "Accra");
    EXPECT_EQ(cell(3, 1), "Quito");
    EXPECT_EQ(cell(1, 0), "  1");
    EXPECT_EQ(baza().windowTitle(), "Aurivel - Wendrow");
    // The current cell stays; the station shown stays until the row is chosen again.
    EXPECT_EQ(baza().table().currentRow(), 1);
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Krak\xF3w");

    baza().tablePopup().sortKeys[5]->trigger(); // by altitude: Quito first
    EXPECT_EQ(cell(1, 1), "Quito");
    EXPECT_EQ(state->Stacje[1].Lp, 1);
}

TEST_F(StationTable, SeaLevelOnThenOffRestoresValuesAndOrder) {
    startWithThree();
    auto original = std::make_unique<StationArray>(state->Stacje);
    QString before = cell(2, 9);
    baza().menu().seaLevel->trigger();
    EXPECT_TRUE(baza().menu().seaLevel->isChecked());
    EXPECT_NE(cell(2, 9), before); // Quito at 2850 m gains 17.1 degrees
    baza().menu().sortKeys[1]->trigger();
    baza().menu().seaLevel->trigger();
    EXPECT_FALSE(baza().menu().seaLevel->isChecked());
    EXPECT_EQ(state->Stacje, *original);
    EXPECT_EQ(cell(2, 9), before);
}

TEST_F(StationTable, SeaLevelOffWithTheFileGoneKeepsTheReducedValues) {
    startWithThree();
    baza().menu().seaLevel->trigger();
    auto reduced = std::make_unique<StationArray>(state->Stacje);
    std::filesystem::remove(folder.path() / "Baza.txt");
    baza().menu().seaLevel->trigger();
    EXPECT_EQ(messages.errors.size(), 1u);
    EXPECT_EQ(state->Stacje, *reduced);
    EXPECT_EQ(state->LiczbaStacji, 3);
    // The mark says what the table shows: reduced values.
    EXPECT_TRUE(baza().menu().seaLevel->isChecked());
}

TEST_F(StationTable, TheStatisticsCountOnEachUse) {
    startWithThree(); // zones of SampleStation(1): 2; Accra north, Quito on the equator
    baza().menu().statistics->trigger();
    QTableWidget& grid = program->Statystyka().grid();
    EXPECT_TRUE(program->Statystyka().isVisible());
    EXPECT_EQ(grid.item(0, 0)->text(), "Strefa klimatyczna");
    EXPECT_EQ(grid.item(0, 2)->text(), "Płk.płn.");
    EXPECT_EQ(grid.item(7, 0)->text(), "RAZEM");
    EXPECT_EQ(grid.item(2, 1)->text(), "3");
    EXPECT_EQ(grid.item(2, 2)->text(), "2");
    EXPECT_EQ(grid.item(2, 3)->text(), "1");
    EXPECT_EQ(grid.item(7, 1)->text(), "3");
    EXPECT_EQ(grid.item(1, 1)->text(), "0");
    baza().menu().statistics->trigger();
    EXPECT_EQ(grid.item(7, 1)->text(), "3");
    EXPECT_EQ(grid.columnWidth(0), 160);
    EXPECT_EQ(grid.columnWidth(3), 80);
}

// The heading cells look alike, the corner one too: none of them is ever the current cell.
TEST_F(StationTable, TheStatisticsHeadingsAllHaveTheHeadingColour) {
    startWithThree();
    baza().menu().statistics->trigger();
    QTableWidget& grid = program->Statystyka().grid();
    // With the keyboard in the grid, as when the pupil has clicked into the window.
    QApplication::setActiveWindow(&program->Statystyka());
    grid.setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(WaitUntil([&] { return grid.hasFocus(); }));
    const QImage shown = grid.viewport()->grab().toImage();
    // The right end of each heading cell, clear of its text.
    auto headingColour = [&](int row, int column) {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        return shown.pixelColor(cell.right() - 3, cell.center().y());
    };
    const QColor heading = grid.item(0, 1)->background().color();
    EXPECT_EQ(headingColour(0, 1), heading);
    EXPECT_EQ(headingColour(0, 0), heading);
    EXPECT_EQ(headingColour(1, 0), heading);
    EXPECT_NE(grid.currentRow(), 0);
    EXPECT_NE(grid.currentColumn(), 0);
}

TEST_F(StationTable, OnlyTheLeftButtonOnACellChoosesAndTheRightOneOpensThePopup) {
    startWithThree();
    StationTableView& table = baza().table();
    table.selectStationRow(1);
    int popups = 0;
    QObject::connect(&table, &StationTableView::popupRequested, [&] { ++popups; });

    // A heading is a fixed cell.
    QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(table.currentRow(), 1);

    // The right button leaves the current row alone, on the scrolling and on the fixed cells.
    QTest::mouseClick(table.viewport(), Qt::RightButton, {}, cellRect(3, 4).center());
    QContextMenuEvent onValues(QContextMenuEvent::Mouse, cellRect(3, 4).center(),
                               table.viewport()->mapToGlobal(cellRect(3, 4).center()));
    QApplication::sendEvent(table.viewport(), &onValues);
    QWidget* fixedCells = table.childAt(cellRect(3, 1).center() + table.viewport()->pos());
    ASSERT_NE(fixedCells, nullptr);
    ASSERT_NE(fixedCells, table.viewport()); // the fixed columns lie over the scrolling ones
    QTest::mouseClick(fixedCells, Qt::RightButton, {}, QPoint(40, 50));
    QContextMenuEvent onName(QContextMenuEvent::Mouse, QPoint(40, 50),
                             fixedCells->mapToGlobal(QPoint(40, 50)));
    QApplication::sendEvent(fixedCells, &onName);
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(state->Wybrane[0].Nazwa.view(), "Krak\xF3w");
    EXPECT_EQ(popups, 2);
}

namespace {

// The columns of a cell's box that hold dark (text) pixels, as [first, last]; (-1, -1) if none.
std::pair<int, int> InkColumns(const QImage& picture, const QRect& box) {
    int first = -1, last = -1;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (qGray(picture.pixel(x, y)) < 100) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

// Cells are painted from shaped texts kept between paints: each where its alignment puts it,
// a place too long for its column cut at the column's edge, and a new text after a sort.
TEST_F(StationTable, CellsPaintTheirTextsAlignedAndCut) {
    TStacja a = station("Krak\xF3w", 52.2f, -21.0f, 100);
    TStacja b = station("Quito", 0.0f, 150.5f, 2850);
    b.Polozenie.assign("Wyspy Zielonego Przyl\xB9"
                       "dka i dalej");
    a.Lp = 1;
    b.Lp = 2;
    writeStations({a, b});
    start();
    baza().show();
    baza().table().show();
    QApplication::processEvents();
    StationTableView& table = baza().table();
    // The whole table, the fixed columns' view over the left edge included; cells in its terms.
    auto picture = [&table] { return table.grab().toImage(); };
    auto cellBox = [&](int row, int column) {
        return cellRect(row, column).translated(table.viewport()->pos());
    };
    QImage before = picture();

    QRect name = cellBox(1, 1);
    const int nameFirst = InkColumns(before, name).first;
    ASSERT_GE(nameFirst, 0) << "the name is painted";
    EXPECT_LE(nameFirst, name.left() + 4) << "a name starts at the left of its cell";

    QRect height = cellBox(1, 5);
    auto [heightFirst, heightLast] = InkColumns(before, height);
    ASSERT_GE(heightFirst, 0) << "the height is painted";
    EXPECT_GE(heightLast, height.right() - 4) << "a number ends at the right of its cell";
    EXPECT_GT(heightFirst, height.left() + height.width() / 3);

    // The next cell's own text starts past its padding, so ink at its left edge could only
    // be the long place running over.
    QRect place = cellBox(2, 2);
    ASSERT_GT(table.fontMetrics().horizontalAdvance(cell(2, 2)), place.width());
    EXPECT_GE(InkColumns(before, place).second, place.right() - 4) << "filled to the edge";
    QRect next = cellBox(2, 3);
    EXPECT_EQ(InkColumns(before, QRect(next.left(), next.top(), 2, next.height())).first, -1)
        << "the next column shows none of the long place";

    // Sorted by height, the highest first: the rows swap, and so do their painted heights.
    baza().menu().sortKeys[5]->trigger();
    QApplication::processEvents();
    QImage after = picture();
    EXPECT_NE(after.copy(height), before.copy(height));
    EXPECT_EQ(after.copy(cellBox(2, 5)), before.copy(height));
}
