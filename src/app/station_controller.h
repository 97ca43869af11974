#pragma once

#include <string>

class ChartController;
class MainView;
class MapController;
class MapView;
class PhotoController;
class PhotoView;
class TourController;
struct Platform;
struct ProgramState;
struct TStacja;

// The station in view, and every way of choosing it: a row of the table, the nearest station
// on the map, a marker, a click on the map. Each choice runs one chain, in one order: the
// marker on the map with the main window's station label, the chart, the map's caption, the
// photograph, then what that way adds (the hint, the table row, the number chosen last).
class StationController {
public:
    StationController(ProgramState& state, const Platform& platform, MainView& main, MapView& map,
                      MapController& mapLogic, ChartController& charts, PhotoController& photos,
                      PhotoView& photoWindow, TourController& tour);

    // The table's current cell moved to row r, or was clicked.
    void StringGrid1Click(int r);
    // The pointer moved over the map picture, at (X, Y) of the picture.
    void Image1MouseMove(int X, int Y);
    // The pointer rests on marker k.
    void restOnMarker(int k);
    // The left button went down on marker k; the marker may start its drag.
    void pressOnMarker(int k);
    // The left button went down on the map picture.
    void Image1MouseDown();
    // A click on the map picture, and on marker 1 (the map window's Label1).
    void Image1Click();
    void Label1Click();
    // Makes the row numbered S.Lp the table's current row, if it is not already, and
    // chooses that row's station.
    void pokaz_dane(const TStacja& S);
    // The station in view drawn again while browsing: chart, station label, map caption.
    void OdswiezStacje();
    // A tick of the station tour: while it runs, the next station after the one chosen last
    // is shown everywhere and chosen in the table.
    void Timer2Timer();

private:
    // The chain of a chosen station: S becomes the station in view everywhere; the map's
    // caption shows the given station.
    void showEverywhere(const TStacja& S, const TStacja& mapCaption);
    // The station's name and annual figures over the chart window and the map picture; the
    // same text is returned for the one more control each way of choosing puts it on.
    std::string setFiguresHints(const TStacja& S);
    // The current marker's station: Wybrane[BiezacaStacja].
    const TStacja& currentStation() const;

    ProgramState& state_;
    const Platform& platform_;
    MainView& main_;
    MapView& map_;
    MapController& mapLogic_;
    ChartController& charts_;
    PhotoController& photos_;
    PhotoView& photoWindow_;
    TourController& tour_;
};
