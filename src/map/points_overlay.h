#pragma once

#include "app/geometry.h"

#include <QColor>
#include <QWidget>

#include <vector>

// One station's point on the map: a small circle with a black outline.
struct MapPoint {
    PixelRect rect;
    QColor fill = Qt::white;
    bool placed = false;  // put on the window yet
    bool visible = false; // shown by a thematic map
};

// The station points over the map picture and its markers. It never takes the mouse: moves
// and clicks reach the picture and the markers beneath.
class PointsOverlay : public QWidget {
    Q_OBJECT

public:
    explicit PointsOverlay(QWidget* parent = nullptr);

    // Point k (1-based) of the station k.
    MapPoint& point(int k) { return points_.at(static_cast<std::size_t>(k - 1)); }
    int count() const { return static_cast<int>(points_.size()); }
    void resizePoints(int count) { points_.assign(static_cast<std::size_t>(count), MapPoint{}); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<MapPoint> points_;
};
