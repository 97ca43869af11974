#pragma once

class MapLayerView;

namespace cli {

struct MapRequest;

// Draws the request's layer on the view through the map window's own thematic controller,
// with the program's state as the window has it after a resize to the view's client size
// while browsing, once its point timer has put every station's point on it. No tour runs. So the
// layer's points, legend and title are the window's, whatever draws them.
void DrawMapLayer(const MapRequest& request, MapLayerView& view);

} // namespace cli
