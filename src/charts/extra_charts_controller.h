#pragma once

#include <array>

class Canvas;
class ExtraChartView;
class MapController;
struct Platform;
struct ProgramState;

// The four extra chart windows, where a pupil keeps charts side by side: window k (1..4)
// shows WykresyDodatkowe[k]; the map's command fills them in turn.
class ExtraChartsController {
public:
    ExtraChartsController(ProgramState& state, const Platform& platform,
                          std::array<ExtraChartView*, 4> views, MapController& map);

    // Side by side along the top of the screen; placed, not shown.
    void UstawOknaDodatkowe();
    // "Narysuj wykres w nowym oknie": the station in view into the next window, in browse mode.
    void OtworzWykresDodatkowy();
    // Window k's paint and resize: cleared and its chart drawn.
    void FormPaint(int k);
    // Window k's chart drawn again as FormPaint draws it, on another canvas of the window's
    // size, for a picture of the window; the caption stays as it is.
    void drawPicture(int k, Canvas& canvas) const;
    // A click on window k: the next chart replaces this one; its figures show or hide.
    void FormClick(int k);
    // The pointer over window k: its figures as the hint, its station marked on the map.
    void FormMouseMove(int k);
    // The windows on screen drawn again, after the chart options changed.
    void redrawShown();
    void hideAll();

private:
    ExtraChartView* view(int k) const;

    ProgramState& state_;
    const Platform& platform_;
    std::array<ExtraChartView*, 4> views_;
    MapController& map_;
};
