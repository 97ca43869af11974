#pragma once

#include <QWidget>

class StationPoints;

// The station points over the map picture and its markers. It never takes the mouse: moves
// and clicks reach the picture and the markers beneath.
class PointsOverlay : public QWidget {
    Q_OBJECT

public:
    PointsOverlay(const StationPoints& points, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StationPoints& points_;
};
