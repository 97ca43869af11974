/*
 * Implements the view interfaces the controllers talk to with plain fields, so a test can read
 * back every caption, position, flag and hint it gave. FakeWindow adds the common window calls to
 * any view type and records caption, placement and bring-to-front calls. FakeMainView, FakeMapView
 * and the chart, photo and statistics views build on it, each writing to the log under its own
 * name prefix. Every view keeps a reference to the log, so the log must outlive them. ManualTimer,
 * LoggingPlayer and RecordingMessages cover the timer, sound and message interfaces in the same
 * way.
 */
#pragma once

// Stand-ins for the program's windows, for testing the controllers without a window system.
// Each notes what it was told in one shared log, so a test can check the order of a chain.

#include "base/board_view.h"
#include "base/chart_view.h"
#include "base/main_view.h"
#include "base/map_view.h"
#include "base/photo_view.h"
#include "base/platform.h"
#include "base/statistics_view.h"
#include "draw/raster_canvas.h"
#include "draw/system_colours.h"
#include "map/station_points.h"
#include "quiz/grades.h"
#include "side/statistics.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Events are strings such as "main.row 3": a window name, a dot, the action and an argument. This
// lets starting("main.") pick out one window's events.
struct EventLog {
    std::vector<std::string> events;
    void add(const std::string& event) { events.push_back(event); }
    // The events that start with a prefix, in order.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) found.push_back(e);
        return found;
    }
    void clear() { events.clear(); }
};

// Derives from the view it implements, so each fake can be passed wherever that interface is
// expected; name is its log prefix.
template <typename View> class FakeWindow : public View {
public:
    FakeWindow(EventLog& eventLog, std::string windowName)
        : log(eventLog), name(std::move(windowName)) {}

    void setCaption(const std::string& text) override {
        caption = text;
        log.add(name + ".caption " + text);
    }
    // The log notes only that placement happened, and frame keeps the rectangle.
    void place(const PixelRect& where) override {
        frame = where;
        log.add(name + ".place");
    }
    // Showing and hiding only change flags and are not logged, so order checks see only captions,
    // placements and front calls. Once set, normal stays true; hideWindow leaves it.
    void showWindow() override { shown = true; }
    void showWindowNormal() override {
        shown = true;
        normal = true;
    }
    void showInFront() override {
        shown = true;
        log.add(name + ".front");
    }
    void hideWindow() override { shown = false; }
    bool isShown() const override { return shown; }

    EventLog& log;
    std::string name;
    std::string caption;
    PixelRect frame;
    bool shown = false;
    bool normal = false;
};

// Implements MainView through FakeWindow and BoardView directly. board() and client() both hand
// out the one canvas.
class FakeMainView : public FakeWindow<MainView>, public BoardView {
public:
    struct Slot {
        // Slots start zero wide and 15 high, and placeSlot keeps that height.
        PixelRect rect{0, 0, 0, 15};
        std::string caption;
        std::string hint;
    };

    explicit FakeMainView(EventLog& eventLog) : FakeWindow(eventLog, "main") {}

    // BoardView
    Canvas& board() override { return canvas; }
    void updateBoard() override {}
    // at throws std::out_of_range for k outside 0..4, so a controller addressing a slot past the
    // array fails the test loudly.
    PixelRect slot(int k) const override { return slots.at(k).rect; }
    void placeSlot(int k, int left, int top, int width) override {
        slots.at(k).rect = {left, top, width, 15};
    }
    void setSlotCaption(int k, const std::string& text) override {
        slots.at(k).caption = text;
        log.add("main.slot" + std::to_string(k) + " " + text);
    }
    void setSlotHint(int k, const std::string& text) override { slots.at(k).hint = text; }
    void setGradeCaption(const std::string& text) override {
        grade = text;
        log.add("main.grade " + text);
    }
    // Seven pixels a character, 15 high.
    void setFiguresText(const std::string& text) override {
        figuresText = text;
        // A 10-byte text gets 70 pixels. size counts bytes, so each byte of a multi-byte UTF-8
        // letter adds 7.
        figuresRect.width = static_cast<int>(text.size()) * 7;
        figuresRect.height = 15;
    }
    PixelRect figures() const override { return figuresRect; }
    // Moving keeps the size set by setFiguresText.
    void moveFigures(int left, int top) override {
        figuresRect.left = left;
        figuresRect.top = top;
    }
    void showFigures(bool on) override { figuresShown = on; }
    void setResultText(const std::string& text) override { resultText = text; }
    void setResultColour(Colour colour) override { resultColour = colour; }
    void showResultButton(const ButtonGeometry& geometry) override {
        resultGeometry = geometry;
        resultShown = true;
        // Logs resultText as it stands, so setResultText must come first for the log to show the
        // new text.
        log.add("main.result " + resultText);
    }
    void hideResultButton() override { resultShown = false; }
    void takeFocus() override { focused = true; }

    std::array<Slot, 5> slots{}; // 1..4
    std::string grade = "Ocena";
    std::string figuresText;
    PixelRect figuresRect;
    bool figuresShown = false;
    std::string resultText;
    Colour resultColour;
    ButtonGeometry resultGeometry;
    bool resultShown = false;
    bool focused = false;

    // Goes through setCaption, so the title also shows up in the log as a main.caption event.
    void showProgramTitle() override { setCaption("Aurivel - Wendrow"); }
    void setBusy(bool on) override { busy = on; }
    void setTableBusy(bool on) override { tableBusy = on; }
    void loadTitlePicture(const std::filesystem::path& file) override { titlePicture = file; }
    void showTitlePicture(bool on) override { titleShown = on; }
    // Counts rebuilds and selects row 1 if none is current yet, so a rebuilt table always has a
    // row chosen.
    void rebuildTable() override {
        ++rebuilds;
        if (row == 0) row = 1;
    }
    void refillTable() override { ++refills; }
    int currentRow() const override { return row; }
    void setCurrentRow(int r) override {
        row = r;
        log.add("main.row " + std::to_string(r));
    }
    void showTable(bool on) override { tableShown = on; }
    void setStationLabel(const std::string& text) override {
        label = text;
        log.add("main.label " + text);
    }
    void setStationHint(const std::string& text) override {
        labelHint = text;
        log.add("main.hint " + text);
    }
    void lowerStationLabel() override {}
    void showTestControls(bool on) override { testControls = on; }
    Canvas& client() override { return canvas; }
    void updateClient() override {}
    void setSoundMark(bool on) override { soundMark = on; }
    void setAutoPhotoMark(bool on) override { autoPhotoMark = on; }
    void setSeaLevelMark(bool on) override { seaLevelMark = on; }
    void checkDifficulty(int n) override { difficultyItem = n; }
    void checkMap(int n) override { mapItem = n; }

    // A 600 by 300 canvas filled with ButtonFace.
    RasterCanvas canvas{600, 300, system_colours::ButtonFace};
    // Starting state: title shown, table hidden, sound mark on, difficulty and map items 1, and no
    // row chosen.
    bool busy = false, tableBusy = false, titleShown = true, tableShown = false;
    bool testControls = false, soundMark = true, autoPhotoMark = false, seaLevelMark = false;
    int difficultyItem = 1, mapItem = 1, row = 0, rebuilds = 0, refills = 0;
    std::filesystem::path titlePicture;
    std::string label, labelHint;
};

class FakeMapView : public FakeWindow<MapView> {
public:
    struct Marker {
        // A marker starts as a shown 7 by 7 red square carrying the default hint.
        PixelRect rect{0, 0, 7, 7};
        Colour colour = colours::Red;
        bool shown = true;
        std::string hint = "Stąd możesz zabrać";
        std::string caption;
    };

    explicit FakeMapView(EventLog& eventLog) : FakeWindow(eventLog, "map") {}

    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }
    PixelRect picture() const override { return pictureRect; }
    // Makes the picture fill the client area, 720 by 352 unless a test changes width or height.
    void fitPicture() override { pictureRect = {0, 0, width, height}; }
    // Always succeeds and logs only the file name, so tests need no picture on disk.
    bool loadPicture(const std::filesystem::path& file) override {
        pictureFile = file;
        log.add("map.picture " + file.filename().string());
        return true;
    }
    void setPictureHint(const std::string& text) override {
        pictureHint = text;
        log.add("map.pictureHint " + text);
    }
    void enablePictureHints(bool on) override { pictureHints = on; }
    PixelRect marker(int k) const override { return markers.at(k).rect; }
    void moveMarker(int k, int left, int top) override {
        markers.at(k).rect.left = left;
        markers.at(k).rect.top = top;
        // Logged with the new corner, for example "map.marker2 10,20".
        log.add("map.marker" + std::to_string(k) + " " + std::to_string(left) + "," +
                std::to_string(top));
    }
    // Sets width and height together, so markers stay square.
    void sizeMarker(int k, int size) override {
        markers.at(k).rect.width = size;
        markers.at(k).rect.height = size;
    }
    void colourMarker(int k, Colour colour) override { markers.at(k).colour = colour; }
    Colour markerColour(int k) const override { return markers.at(k).colour; }
    void showMarker(int k, bool on) override { markers.at(k).shown = on; }
    void setMarkerHint(int k, const std::string& text) override {
        markers.at(k).hint = text;
        log.add("map.markerHint" + std::to_string(k) + " " + text);
    }
    void setMarkerCaption(int k, const std::string& text) override { markers.at(k).caption = text; }
    void showCrossCursors() override { crossCursors = true; }
    void startDrag(int k) override { log.add("map.drag " + std::to_string(k)); }
    void showPointingBlocked(bool on) override { pointingBlocked = on; }
    void showBrowseCommands(bool on) override { browseCommands = on; }
    void showDistributionMenu(bool on) override { distributionMenu = on; }
    void showTourMenu(bool on) override { tourMenu = on; }
    void checkTour(bool on) override { tourChecked = on; }
    void checkTempo(int item) override { tempoItem = item; }
    void checkMapItem(int n) override { mapItem = n; }
    void checkPointSize(int n) override { pointSizeItem = n; }
    StationPoints& points() override { return stationPoints; }
    void updatePoints() override {}
    // Every character 6 pixels wide and the text as high as its point size plus 4.
    TextSize measureLegendText(const std::string& text, int pointSize) const override {
        // A five-character text at 10 points measures 30 by 14.
        return {static_cast<int>(text.size()) * 6, pointSize + 4};
    }
    // The title's characters are 10 pixels wide, 1.5 times its point size high.
    TextSize measureTitle(const std::string& text, int pointSize) const override {
        // Integer arithmetic: a ten-character title at 12 points measures 100 by 18, and at 9
        // points its height is 13, not 13.5.
        return {static_cast<int>(text.size()) * 10, pointSize * 3 / 2};
    }
    void showLegend(const LegendLayout& layout) override {
        legend = layout;
        legendShown = true;
        log.add("map.legend");
    }
    void hideLegend() override { legendShown = false; }
    void showTitle(const std::string& text, const TitleLayout& layout) override {
        title = text;
        titleLayout = layout;
        titleShown = true;
        log.add("map.title " + text);
    }
    void hideTitle() override { titleShown = false; }

    int width = 720, height = 352;
    PixelRect pictureRect{0, 0, 720, 352};
    // Six elements so that indexes 1 to 5 are valid.
    std::array<Marker, 6> markers{}; // 1..5
    StationPoints stationPoints;
    std::filesystem::path pictureFile;
    std::string pictureHint;
    bool pictureHints = false, pointingBlocked = false, browseCommands = true;
    bool crossCursors = false;
    bool distributionMenu = true, tourMenu = true, tourChecked = false;
    int mapItem = 0, pointSizeItem = 0, tempoItem = 0;
    LegendLayout legend;
    bool legendShown = false;
    std::string title;
    TitleLayout titleLayout;
    bool titleShown = false;
};

// Adds a canvas, a draw counter and a logged hint to any chart view.
template <typename View> class FakeChartWindow : public FakeWindow<View> {
public:
    FakeChartWindow(EventLog& eventLog, std::string windowName)
        : FakeWindow<View>(eventLog, std::move(windowName)) {}

    Canvas& canvas() override { return surface; }
    void updateChart() override {
        ++draws;
        // log and name belong to the dependent base FakeWindow<View>, so inside this template they
        // must be reached through this-> to be found.
        this->log.add(this->name + ".draw");
    }
    void setHint(const std::string& text) override {
        hint = text;
        this->log.add(this->name + ".hint " + text);
    }

    // A 260 by 200 surface filled with ButtonFace.
    RasterCanvas surface{260, 200, system_colours::ButtonFace};
    int draws = 0;
    std::string hint;
};

class FakeChartView : public FakeChartWindow<MainChartView> {
public:
    explicit FakeChartView(EventLog& eventLog) : FakeChartWindow(eventLog, "chart") {}
    void checkScale(bool linear) override { linearChecked = linear; }
    void checkColourSet(int set) override { colourSetItem = set; }
    bool linearChecked = false;
    int colourSetItem = 0;
};

class FakeExtraChartView : public FakeChartWindow<ExtraChartView> {
public:
    // Named "extra" plus k, so events read like "extra2.draw".
    FakeExtraChartView(EventLog& eventLog, int k)
        : FakeChartWindow(eventLog, "extra" + std::to_string(k)) {}
    // Each call flips figuresShown, and the latest text is kept even on the call that hides.
    void toggleFigures(const std::string& text) override {
        figuresShown = !figuresShown;
        figures = text;
    }
    bool figuresShown = false;
    std::string figures;
};

class FakePhotoView : public FakeWindow<PhotoView> {
public:
    explicit FakePhotoView(EventLog& eventLog) : FakeWindow(eventLog, "photo") {}
    bool loadPicture(const std::filesystem::path& file) override {
        // Succeeds only if the file opens for reading, so a test must create the file for the load
        // to be logged. On failure picture keeps its old value.
        if (!std::ifstream(file)) return false;
        picture = file.filename().string();
        log.add("photo.load " + picture);
        return true;
    }
    std::string picture;
};

class FakeStatisticsView : public FakeWindow<StatisticsView> {
public:
    explicit FakeStatisticsView(EventLog& eventLog) : FakeWindow(eventLog, "statistics") {}
    void showCounts(const StationCounts& given) override { counts = given; }
    StationCounts counts;
};

// A timer that only remembers its interval; a test ticks by calling the handler.
class ManualTimer : public Timer {
public:
    // Zero and negative intervals are stored as 0, so setInterval(-5) reads back 0.
    void setInterval(int milliseconds) override { ms = milliseconds > 0 ? milliseconds : 0; }
    int interval() const override { return ms; }
    int ms = 0;
};

// A media player that notes each file it was asked to play, in the log too.
class LoggingPlayer : public SoundPlayer {
public:
    LoggingPlayer(EventLog& eventLog, std::string playerName)
        : log(eventLog), name(std::move(playerName)) {}
    void play(const std::filesystem::path& file) override {
        // Only the file name is kept, both in played and in the log.
        played.push_back(file.filename().string());
        log.add(name + ".sound " + file.filename().string());
    }
    EventLog& log;
    std::string name;
    std::vector<std::string> played;
};

class RecordingMessages : public MessageSink {
public:
    // Errors are collected but not logged, so they do not show in event order checks.
    void showError(const std::string& text) override { errors.push_back(text); }
    std::vector<std::string> errors;
};
