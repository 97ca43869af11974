#pragma once

#include "app/window_adapter.h"
#include "side/statistics_view.h"

#include <QWidget>

class QTableWidget;

// How many stations lie in each climatic zone, in both hemispheres and in each one.
class TStatystyka : public QWidget, public WindowAdapter<StatisticsView> {
    Q_OBJECT

public:
    explicit TStatystyka(WindowPlacer& placer);

    void showInFront() override;
    void showCounts(const StationCounts& counts) override;

    QTableWidget& grid() { return *StringGrid1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidget* StringGrid1;
};
