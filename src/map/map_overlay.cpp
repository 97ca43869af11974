/*
 * A widget over the map that paints the title, then the legend, then the station points. Each
 * setter stores its value, with nullopt meaning none, and schedules a repaint.
 */
#include "map/map_overlay.h"

#include "map/map_painting.h"

#include <QPaintEvent>
#include <QPainter>

MapOverlay::MapOverlay(const StationPoints& points, QWidget* parent)
    : QWidget(parent), points_(points) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void MapOverlay::setLegend(std::optional<LegendLayout> legend) {
    legend_ = std::move(legend);
    update();
}

void MapOverlay::setTitle(std::optional<std::string> text, const TitleLayout& layout) {
    title_ = std::move(text);
    titleLayout_ = layout;
    update();
}

void MapOverlay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (title_) PaintMapTitle(painter, *title_, titleLayout_);
    if (legend_) PaintLegend(painter, *legend_);
    // Points are drawn last, on top, and only those inside the area being repainted.
    PaintStationPoints(painter, points_, event->rect());
}
