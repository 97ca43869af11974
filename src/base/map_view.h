#pragma once

#include "base/colour.h"
#include "base/map_layer_view.h"
#include "base/window_view.h"

#include <filesystem>
#include <string>

// The map window as the controllers see it: the map picture over the client area with the
// layer view's points, legend and title, the five markers (1 the station in view; 1..5 the
// test's stations) and the menus. Markers are numbered 1..5; other numbers are ignored.
class MapView : public WindowView, public MapLayerView {
public:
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
};
