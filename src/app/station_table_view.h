#pragma once

#include "data/table_texts.h"

#include <QTableView>

class StationTableModel;

// The station table: heading row and the first two columns (number and name) stay in view
// while the rest scrolls; cells are read-only; Tab moves between cells; a range of cells may
// be selected, but only the current cell's row counts. stationChosen fires whenever the user
// clicks a cell or moves the current cell with the keyboard, also when the row stays the same.
class StationTableView : public QTableView {
    Q_OBJECT

public:
    static constexpr int FrozenColumns = 2;
    static constexpr int RowHeight = TableRowHeight;

    explicit StationTableView(StationTableModel& model, QWidget* parent = nullptr);

    // The 1-based row of the current cell (a database number), 0 when there is none.
    int currentRow() const;
    // Makes row r (1-based) current, keeping the column, and chooses it, as a click on it
    // would (also when it was current already).
    void selectStationRow(int row);
    // Makes row r (1-based) current, keeping the column, without choosing it.
    void setCurrentRowQuietly(int row);
    // Where the current cell starts, as a grid starts: the first row after the fixed columns,
    // without choosing its station.
    void placeInitialCell();
    // How many shaped cell texts its views keep for their next paints: no more than twice
    // the cells they show, however many rows have scrolled past.
    int keptCellTexts() const;

signals:
    void stationChosen(int row);
    // The pop-up menu is asked for at a point of the screen.
    void popupRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void applyColumnWidths();
    void placeFrozenView();
    int frozenWidth() const;

    StationTableModel& model_;
    QTableView* frozen_;
    QPersistentModelIndex currentBeforePress_;
    bool quiet_ = false;
};
