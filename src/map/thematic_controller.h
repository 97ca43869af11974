#pragma once

#include "map/legend_layout.h"

#include <functional>
#include <string>

class MapLayerView;
struct ProgramState;

// The map's thematic layers: the station points coloured by a climate measure, with the
// legend and the title along the bottom of the map, and the arrow keys stepping the month of
// a monthly layer.
class ThematicController {
public:
    // The layers of the menu "&Pokaż rozkład" that take no month.
    enum class Layer {
        Stations,            // "Rozmieszczenie stacji": every point white
        AnnualPrecipitation, // "Roczna suma opadów"
        AnnualTemperature,   // "Średnia temperatura roczna"
        AnnualRange,         // "Roczna amplitudy temperatury"
        WarmestMonth,        // "Najcieplejszy miesiąc"
        ColdestMonth,        // "Najchłodniejszy miesiąc"
        WettestMonth,        // "Miesiąc największych opadów"
        DriestMonth,         // "Miesiąc najmniejszych opadów"
    };

    // stopTour stops the station tour, which a layer command does first.
    ThematicController(ProgramState& state, MapLayerView& view, std::function<void()> stopTour);

    // "Bez danych": no layer; the points, the legend and the title go. The tour goes on.
    void Bezstacji1Click();
    // A layer command of the menu: the tour stops, the layer is drawn.
    void choose(Layer layer);
    // A month m (1..12) of "Średnia temperatura miesięczna..." or "Miesięczna suma opadów".
    void chooseMonthlyTemperature(int m);
    void chooseMonthlyPrecipitation(int m);

    void MapaRozmieszczenia();
    void MapaTemperaturMiesiecznych(int m);
    void MapaOpadowMiesiecznych(int m);

    // Every point's place and size, from the station's place and the base size.
    void RozmiescPunkty();
    // After a resize: the legend of the layer shown and the title, for the new size; the
    // points keep their colours.
    void redrawLegend();
    // The map window's arrow keys (virtual key codes): with a monthly layer shown, the month
    // steps while browsing and the layer is drawn again.
    void monthKey(int virtualKey);

    const std::string& title() const { return title_; }

private:
    // Layers 1 to 4: the legend, then every point in its class's colour.
    void drawLayer(Layer layer);
    void showLegend(const LegendLayout& legend);
    void UstawTytul(const LegendLayout& legend);
    void hideAll();

    ProgramState& state_;
    MapLayerView& view_;
    std::function<void()> stopTour_;
    // The title label's text (what a layer set last) and the legend drawn last, whose first
    // swatch and label the title stands over.
    std::string title_ = "Tytuł mapy";
    LegendLayout legend_;
};
