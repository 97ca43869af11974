#pragma once

#include "map/legend_layout.h"

#include <QWidget>

#include <optional>
#include <string>

class StationPoints;

// What lies over the map picture and its markers: a thematic layer's title and legend, and
// over them the station points. It never takes the mouse: moves and clicks reach the picture
// and the markers beneath.
class MapOverlay : public QWidget {
    Q_OBJECT

public:
    MapOverlay(const StationPoints& points, QWidget* parent = nullptr);

    void setLegend(std::optional<LegendLayout> legend);
    void setTitle(std::optional<std::string> text, const TitleLayout& layout);

    const std::optional<LegendLayout>& legend() const { return legend_; }
    const std::optional<std::string>& title() const { return title_; }
    const TitleLayout& titleLayout() const { return titleLayout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StationPoints& points_;
    std::optional<LegendLayout> legend_;
    std::optional<std::string> title_;
    TitleLayout titleLayout_;
};
