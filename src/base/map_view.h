#pragma once

#include "base/colour.h"
#include "base/legend.h"
#include "base/window_view.h"

#include <filesystem>
#include <string>

class StationPoints;

// The map window as the controllers see it: the map picture over the client area, the five
// markers (1 the station in view; 1..5 the test's stations), the station points and the menus.
// Markers are numbered 1..5; other numbers are ignored.
class MapView : public WindowView {
public:
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;

    // The picture's place in the client area.
    virtual PixelRect picture() const = 0;
    // The picture over the whole client area again.
    virtual void fitPicture() = 0;
    // Loads a picture file, at the latest when the window shows it; a file that cannot be
    // read as a picture leaves the picture as it was.
    virtual bool loadPicture(const std::filesystem::path& file) = 0;
    virtual void setPictureHint(const std::string& text) = 0;
    // Whether the picture shows its hint at all.
    virtual void enablePictureHints(bool on) = 0;

    virtual PixelRect marker(int k) const = 0;
    virtual void moveMarker(int k, int left, int top) = 0;
    virtual void sizeMarker(int k, int size) = 0;
    // Background and text together, so that the caption never shows.
    virtual void colourMarker(int k, Colour colour) = 0;
    virtual Colour markerColour(int k) const = 0;
    virtual void showMarker(int k, bool shown) = 0;
    virtual void setMarkerHint(int k, const std::string& text) = 0;
    // The caption a marker hands over when it is dropped; it is never seen.
    virtual void setMarkerCaption(int k, const std::string& text) = 0;
    // Drags marker k towards the main window; returns when it was dropped or let go.
    virtual void startDrag(int k) = 0;

    // The no-drop cursor over the picture and the markers while pointing is blocked, and the
    // check mark of "Blokuj wskazywanie stacji".
    virtual void showPointingBlocked(bool blocked) = 0;
    // The crosshair over the picture and the markers, as the test has it.
    virtual void showCrossCursors() = 0;

    // The pop-up commands that only browsing has.
    virtual void showBrowseCommands(bool shown) = 0;
    virtual void showDistributionMenu(bool shown) = 0;
    virtual void showTourMenu(bool shown) = 0;
    // The check mark of "Start prezentacji", and the tempo item checked (1..3).
    virtual void checkTour(bool running) = 0;
    virtual void checkTempo(int item) = 0;
    // Marks of the pop-up menu's map items and of the point sizes; 0 checks none.
    virtual void checkMapItem(int n) = 0;
    virtual void checkPointSize(int n) = 0;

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
