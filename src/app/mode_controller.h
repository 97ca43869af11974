#pragma once

#include <cstdint>

class BoardView;
class ChartController;
class ExtraChartsController;
class MainChartView;
class MainView;
class MapController;
class MapView;
class PhotoController;
class PhotoView;
class StationController;
struct Platform;
struct ProgramState;

// The program's modes (title screen, browse, test) and the window arrangements that go with
// them.
class ModeController {
public:
    struct Windows {
        MainView& main;
        BoardView& board;
        MapView& map;
        MainChartView& chart;
        PhotoView& photo;
    };
    struct Logic {
        StationController& stations;
        MapController& map;
        ChartController& charts;
        ExtraChartsController& extras;
        PhotoController& photos;
    };

    ModeController(ProgramState& state, const Platform& platform, Windows windows, Logic logic);

    // "&Przeglądanie F2": the table, the map, the chart and the photograph around it, with
    // the table's current station shown everywhere.
    void Przegldanie2Click();
    // Shows and hides the windows and controls of the mode shown, mode::Browse or
    // mode::Test; other values do nothing.
    void UstawTryb(int shown);
    // The table and the main window's station label; the map's first marker always shows.
    void PokazTabele(bool visible);
    // The map's five markers, the test's slots and "Ocena" item, and the key preview.
    void PokazElementyTestu(bool visible);

    void UkladPrzegladania();
    void UkladTestu();
    void UstawOknoGlowne();
    // "Przywróć &domyślne położenie okien": the arrangement of the mode now.
    void restoreArrangement();
    // The main window became active.
    void FormActivate();

private:
    ProgramState& state_;
    const Platform& platform_;
    Windows windows_;
    Logic logic_;
};
