#pragma once

#include "base/statistics_view.h"
#include "widgets/window_adapter.h"

#include <QWidget>

class QTableWidget;

// How many stations lie in each climatic zone, in both hemispheres and in each one.
class TStatystyka : public QWidget, public WindowAdapter<StatisticsView> {
    Q_OBJECT

public:
    explicit TStatystyka(WindowPlacer& placer);

    void showInFront() override;
    void showCounts(const StationCounts& counts) override;

    QTableWidget& grid();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeGrid();

    // The grid is made when first needed: measuring its cells in the window's font costs the
    // start of the program time though the window is hidden until asked for.
    QTableWidget* StringGrid1 = nullptr;
};
