#pragma once

#include "image.h"
#include "render.h"
#include "samples.h"

#include <filesystem>
#include <optional>

namespace maps {

// Where the legend of a map lies on its picture, width x height pixels; none for the outline
// map, which has no legend. Both legends lie near the bottom-left corner, over the South Pacific
// and the coast of Antarctica, where no station lies: from 179 W to 109 W south of about 57 S
// (the sea-temperature one) and from 170 W to 109 W south of about 35 S (the physical one),
// clear of the Chatham Islands, Rapa and Easter Island. Their right edges stay left of a fifth of
// the width: the program's thematic title is centred at three fifths of the window's width, so
// whenever it fits in the window it starts right of a fifth, and its legend starts at a quarter
// (src/map/legend_layout.h).
std::optional<PixelWindow> LegendBox(MapKind kind, int width, int height);

// Draws the legend of a map for its picture, width pixels wide: the sea-surface temperature's
// colour bar, or the physical map's layer tints of height and depth and its ice, with their
// texts, set by GMT in Helvetica (see legend_sheet.h); an empty image for the outline map. GMT
// works in a folder of its own under folder, so that the legends may be drawn at the same time.
// Throws std::runtime_error when GMT fails.
Image DrawLegend(MapKind kind, int width, const std::filesystem::path& folder);

// Puts a legend drawn for the picture in its place on it.
void PlaceLegend(Image& picture, MapKind kind, const Image& legend);

} // namespace maps
