#pragma once

#include "base/map_layer_view.h"
#include "map/station_points.h"

#include <optional>
#include <string>

class QImage;
class QPainter;

// The map window as a picture of width x height pixels: the map picture over all of it, and
// what a thematic layer puts on it, painted by the window's own routines in the window's
// order.
class MapPicture : public MapLayerView {
public:
    MapPicture(int width, int height);

    // Paints the map picture stretched over the whole area, then the title, the legend and
    // the station points, as the window's picture and overlay do.
    void paint(QPainter& painter, const QImage& picture) const;

    const std::optional<std::string>& title() const { return title_; }

    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    PixelRect picture() const override { return {0, 0, width_, height_}; }
    StationPoints& points() override { return points_; }
    void updatePoints() override {}
    TextSize measureLegendText(const std::string& text, int pointSize) const override;
    TextSize measureTitle(const std::string& text, int pointSize) const override;
    void showLegend(const LegendLayout& legend) override { legend_ = legend; }
    void hideLegend() override { legend_.reset(); }
    void showTitle(const std::string& text, const TitleLayout& layout) override;
    void hideTitle() override { title_.reset(); }

private:
    int width_;
    int height_;
    StationPoints points_;
    std::optional<LegendLayout> legend_;
    std::optional<std::string> title_;
    TitleLayout titleLayout_;
};
