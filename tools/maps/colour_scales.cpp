/*
 * Maps values to map colours. Sea temperatures are blended between neighbouring stops of an
 * eleven-colour scale stretched from ColdestSea to WarmestSea. Land heights and sea depths get the
 * flat colour of the layer they fall into. The stop and layer tables are also returned as spans,
 * so callers read the same colours.
 */
#include "colour_scales.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace maps {

namespace {

// The diverging red-yellow-blue scale of ColorBrewer, which stays readable in print and to most
// colour-blind eyes.
constexpr std::array<Rgb, 11> TemperatureColours = {{
    {49, 54, 149},
    {69, 117, 180},
    {116, 173, 209},
    {171, 217, 233},
    {224, 243, 248},
    {255, 255, 191},
    {254, 224, 144},
    {253, 174, 97},
    {244, 109, 67},
    {215, 48, 39},
    {165, 0, 38},
}};

// Each layer's colour covers values below its upTo, checked in ascending order; 1e300 catches
// every larger height.
constexpr Layer LandTints[] = {
    {0, {92, 158, 96}},       // depressions
    {200, {134, 191, 112}},   // lowlands
    {500, {196, 220, 136}},   //
    {1000, {243, 231, 153}},  // uplands
    {2000, {232, 190, 120}},  //
    {3000, {204, 146, 92}},   // mountains
    {5000, {164, 106, 74}},   //
    {1e300, {246, 240, 240}}, // the highest
};
constexpr Layer WaterTints[] = {
    {200, {206, 233, 250}}, // shelf
    {2000, {164, 209, 241}}, {4000, {121, 176, 226}},
    {6000, {82, 140, 206}},  {1e300, {52, 102, 178}}, // trenches
};

// The first layer with value below upTo wins, so 750 m falls in the 1000 layer. NaN compares false
// everywhere and gets the last layer.
Rgb LayerColour(std::span<const Layer> layers, double value) {
    for (const Layer& layer : layers)
        if (value < layer.upTo) return layer.colour;
    return layers.back().colour;
}

} // namespace

std::span<const Rgb> SeaTemperatureStops() {
    return TemperatureColours;
}

// NaN counts as the coldest sea. The position runs from 0 to 10; below is capped at 9, so position
// 10 mixes stops 9 and 10 with weight 1, and 3.4 mixes stops 3 and 4 with 0.4.
Rgb SeaTemperatureColour(double celsius) {
    if (std::isnan(celsius)) celsius = ColdestSea;
    const double last = static_cast<double>(TemperatureColours.size() - 1);
    double position =
        std::clamp((celsius - ColdestSea) / (WarmestSea - ColdestSea) * last, 0.0, last);
    std::size_t below = std::min(static_cast<std::size_t>(position), TemperatureColours.size() - 2);
    return Mix(TemperatureColours[below], TemperatureColours[below + 1],
               position - static_cast<double>(below));
}

std::span<const Layer> LandLayers() {
    return LandTints;
}

std::span<const Layer> WaterLayers() {
    return WaterTints;
}

Rgb LandHeightColour(double metres) {
    return LayerColour(LandTints, metres);
}

// Heights below the sea are negative, so -3000 m becomes a 3000 m depth and falls in the 4000
// layer.
Rgb SeaDepthColour(double metres) {
    return LayerColour(WaterTints, -metres);
}

} // namespace maps
