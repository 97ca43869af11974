#pragma once

class MapView;

namespace cli {

struct MapRequest;

// Draws the request's layer on the view through the map window's own thematic controller,
// with the program's state as the window has it after a resize to the view's client size
// while browsing, once its point timer has put every station's point on it. So the layer's
// points, legend and title are the window's, whatever draws them.
void DrawMapLayer(const MapRequest& request, MapView& view);

} // namespace cli
