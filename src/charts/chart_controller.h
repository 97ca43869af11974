#pragma once

#include "charts/chart_renderer.h"

class ExtraChartsController;
class MainChartView;
class MapController;
class PhotoController;
struct Platform;
struct ProgramState;
struct TStacja;

// The chart window: the climate chart of the station in view, and the pop-up commands that
// choose the bars' colours and the precipitation scale.
class ChartController {
public:
    ChartController(ProgramState& state, const Platform& platform, MainChartView& view,
                    PhotoController& photos, MapController& map, ExtraChartsController& extras);

    // The window is created after the main window has read the options.
    void FormCreate();
    void UstawOknoWykresu();

    // Makes S the station in view, draws its chart over what is there and updates the
    // photograph.
    void PokazWykres(const TStacja& S);
    // The same without the photograph: the chain of a chosen station asks for it once.
    void drawStation(const TStacja& S);

    void FormPaint();
    void FormResize();
    // The window's chart drawn again over its background on another canvas of its size, for a
    // picture of the window; the caption stays as it is.
    void drawPicture(Canvas& canvas) const;
    // Moving over the chart shows on the map where its station lies.
    void FormMouseMove();
    // The station's figures as the window's hint.
    void setHint(const std::string& text);

    // "Liniowa" and "Logarytmiczna": the precipitation scale, stored in the options.
    void chooseScale(bool linear);
    // "Pierwszy zestaw kolorów" and "Drugi zestaw kolorów" (set 1 or 2), stored likewise.
    void chooseColourSet(int set);

private:
    ChartWindow window();

    ProgramState& state_;
    const Platform& platform_;
    MainChartView& view_;
    PhotoController& photos_;
    MapController& map_;
    ExtraChartsController& extras_;
};
