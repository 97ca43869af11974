#pragma once

#include "base/map_view.h"
#include "map/station_points.h"

#include <optional>
#include <string>

class QImage;
class QPainter;

// The map window as a picture of width x height pixels: the map picture over all of it, and
// what a thematic layer puts on it, painted by the window's own routines in the window's
// order. Markers, menus and hints belong to the window on screen; here they are ignored.
class MapPicture : public MapView {
public:
    MapPicture(int width, int height);

    // Paints the map picture stretched over the whole area, then the title, the legend and
    // the station points, as the window's picture and overlay do.
    void paint(QPainter& painter, const QImage& picture) const;

    const std::optional<std::string>& title() const { return title_; }

    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    PixelRect picture() const override { return {0, 0, width_, height_}; }
    void fitPicture() override {}
    StationPoints& points() override { return points_; }
    void updatePoints() override {}
    TextSize measureLegendText(const std::string& text, int pointSize) const override;
    TextSize measureTitle(const std::string& text, int pointSize) const override;
    void showLegend(const LegendLayout& legend) override { legend_ = legend; }
    void hideLegend() override { legend_.reset(); }
    void showTitle(const std::string& text, const TitleLayout& layout) override;
    void hideTitle() override { title_.reset(); }

    // Nothing else of the window shows on the picture.
    void setCaption(const std::string&) override {}
    void place(const PixelRect&) override {}
    void showWindow() override {}
    void showWindowNormal() override {}
    void showInFront() override {}
    void hideWindow() override {}
    bool isShown() const override { return false; }
    bool loadPicture(const std::filesystem::path&) override { return false; }
    void setPictureHint(const std::string&) override {}
    void enablePictureHints(bool) override {}
    PixelRect marker(int) const override { return {}; }
    void moveMarker(int, int, int) override {}
    void sizeMarker(int, int) override {}
    void colourMarker(int, Colour) override {}
    Colour markerColour(int) const override { return colours::Red; }
    void showMarker(int, bool) override {}
    void setMarkerHint(int, const std::string&) override {}
    void setMarkerCaption(int, const std::string&) override {}
    void startDrag(int) override {}
    void showPointingBlocked(bool) override {}
    void showCrossCursors() override {}
    void showBrowseCommands(bool) override {}
    void showDistributionMenu(bool) override {}
    void showTourMenu(bool) override {}
    void checkTour(bool) override {}
    void checkTempo(int) override {}
    void checkMapItem(int) override {}
    void checkPointSize(int) override {}

private:
    int width_;
    int height_;
    StationPoints points_;
    std::optional<LegendLayout> legend_;
    std::optional<std::string> title_;
    TitleLayout titleLayout_;
};
