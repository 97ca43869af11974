#pragma once

#include "base/geometry.h"
#include "base/legend.h"

#include <string>

class StationPoints;

// What a thematic layer draws on: a client area with the map picture, the station points, and
// the legend and title along the bottom. The map window is one; aurivel-cli's map picture is
// another.
class MapLayerView {
public:
    virtual ~MapLayerView() = default;

    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    // The picture's place in the client area.
    virtual PixelRect picture() const = 0;

    // The station points, drawn over everything; shown anew by updatePoints.
    virtual StationPoints& points() = 0;
    virtual void updatePoints() = 0;

    // A thematic layer's legend and title, drawn over the markers and under the points, and
    // how large their texts are in the fonts they are set in.
    virtual TextSize measureLegendText(const std::string& text, int pointSize) const = 0;
    virtual TextSize measureTitle(const std::string& text, int pointSize) const = 0;
    virtual void showLegend(const LegendLayout& legend) = 0;
    virtual void hideLegend() = 0;
    virtual void showTitle(const std::string& text, const TitleLayout& layout) = 0;
    virtual void hideTitle() = 0;
};
