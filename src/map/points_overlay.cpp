/*
 * A transparent widget that paints each placed, visible station point as a filled circle in its
 * stored colour, reading the shared StationPoints on every paint.
 */
#include "map/points_overlay.h"

#include "map/station_points.h"

#include <QPaintEvent>
#include <QPainter>

PointsOverlay::PointsOverlay(const StationPoints& points, QWidget* parent)
    : QWidget(parent), points_(points) {
    // Without this, the overlay covering the map would swallow the pointer events the window
    // reports.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PointsOverlay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    QRect area = event->rect();
    for (const MapPoint& p : points_) {
        // A point is drawn only after RozmiescPunkty has placed it and a layer has made it
        // visible.
        if (!p.placed || !p.visible) continue;
        QRect r(p.rect.left, p.rect.top, p.rect.width, p.rect.height);
        // Only points touching the damaged area are redrawn.
        if (!r.intersects(area)) continue;
        painter.setBrush(QColor(p.fill.r, p.fill.g, p.fill.b));
        // An ellipse covering the columns and rows of its square, as the shapes are drawn.
        painter.drawEllipse(r.adjusted(0, 0, -1, -1));
    }
}
