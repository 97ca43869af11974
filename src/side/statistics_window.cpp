#include "side/statistics_window.h"

#include "side/statistics.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

namespace {

constexpr int Rows = 8;
constexpr int Columns = 4;

// Heading cells look like the fixed cells of a grid and cannot be chosen.
QTableWidgetItem* headingCell(const std::string& text) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(QPalette().color(QPalette::Button));
    return item;
}

} // namespace

TStatystyka::TStatystyka(WindowPlacer& placer)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      WindowAdapter<StatisticsView>(*this, placer) {
    setWindowTitle(QStringLiteral("Statystyka - ilość stacji"));
    resize(160 + 3 * 80 + 8, Rows * 19 + 8);
}

QTableWidget& TStatystyka::grid() {
    if (StringGrid1) return *StringGrid1;
    StringGrid1 = new QTableWidget(Rows, Columns, this);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(19);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setColumnWidth(0, 160);
    for (int c = 1; c < Columns; ++c)
        StringGrid1->setColumnWidth(c, 80);
    for (int c = 0; c < Columns; ++c)
        StringGrid1->setItem(0, c, headingCell(StatisticsColumnHeading(c)));
    for (int r = 1; r < Rows; ++r)
        StringGrid1->setItem(r, 0, headingCell(StatisticsRowHeading(r)));
    // The current cell starts on the first count, as in any grid with fixed cells: left unset,
    // the view would make the corner heading current when the grid takes the keyboard and
    // draw it unlike the other headings.
    StringGrid1->selectionModel()->setCurrentIndex(StringGrid1->model()->index(1, 1),
                                                   QItemSelectionModel::NoUpdate);
    placeGrid();
    StringGrid1->show();
    return *StringGrid1;
}

void TStatystyka::showInFront() {
    show();
    raise();
    activateWindow();
    // The program does not place it; where the window system does, it may run off the screen.
    placer().keepOnScreen(*this);
}

void TStatystyka::showCounts(const StationCounts& counts) {
    for (int r = 1; r < Rows; ++r)
        for (int c = 1; c < Columns; ++c) {
            auto* item = new QTableWidgetItem(QString::number(counts.at(r, c)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid().setItem(r, c, item);
        }
}

void TStatystyka::showEvent(QShowEvent*) {
    grid();
}

void TStatystyka::resizeEvent(QResizeEvent*) {
    if (StringGrid1) placeGrid();
}

void TStatystyka::placeGrid() {
    StringGrid1->setGeometry(1, 1, width() - 2, height() - 2);
}
