#pragma once

#include "map/legend_layout.h"

#include <QFont>
#include <QRect>

#include <string>

class QImage;
class QPainter;
class StationPoints;

// How a map is painted: the picture stretched over its rectangle and, over it, a thematic
// layer's title, legend and points. The map window and aurivel-cli both paint through these,
// so a map exported as a picture is the window's to the pixel.

// The legend's labels are set in Arial, the title in red bold Arial, at a size in points.
QFont LegendLabelFont(int pointSize);
QFont MapTitleFont(int pointSize);
TextSize MeasureLegendText(const std::string& text, int pointSize);
TextSize MeasureMapTitle(const std::string& text, int pointSize);

// A picture stretched over the rectangle whatever its aspect ratio: a map, a photograph.
void PaintStretchedPicture(QPainter& painter, const QImage& picture, const QRect& target);
void PaintMapTitle(QPainter& painter, const std::string& text, const TitleLayout& layout);
void PaintLegend(QPainter& painter, const LegendLayout& legend);
// The points that are on the window and shown, those in area at least.
void PaintStationPoints(QPainter& painter, const StationPoints& points, const QRect& area);
