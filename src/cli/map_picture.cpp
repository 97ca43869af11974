/*
 * Implements MapPicture. Text measuring goes to the map painting routines, and the title and its
 * layout are kept until paint draws them in the window's order.
 */
#include "cli/map_picture.h"

#include "map/map_painting.h"

#include <QImage>
#include <QPainter>

MapPicture::MapPicture(int width, int height) : width_(width), height_(height) {}

TextSize MapPicture::measureLegendText(const std::string& text, int pointSize) const {
    return MeasureLegendText(text, pointSize);
}

TextSize MapPicture::measureTitle(const std::string& text, int pointSize) const {
    return MeasureMapTitle(text, pointSize);
}

void MapPicture::showTitle(const std::string& text, const TitleLayout& layout) {
    title_ = text;
    titleLayout_ = layout;
}

// The station points are painted last, so they stay above the title and the legend.
void MapPicture::paint(QPainter& painter, const QImage& picture) const {
    const QRect area(0, 0, width_, height_);
    PaintStretchedPicture(painter, picture, area);
    if (title_) PaintMapTitle(painter, *title_, titleLayout_);
    if (legend_) PaintLegend(painter, *legend_);
    PaintStationPoints(painter, points_, area);
}
