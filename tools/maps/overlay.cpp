#include "overlay.h"

#include "map/calibration.h"

#include <algorithm>

namespace maps {

int DrawStations(QImage& picture, const StationArray& stations, int count) {
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width(), height = picture.height();
    MapCalibration k = KalibrujMape(width, height);
    const int radius = std::max(2, width / 450);
    auto put = [&](int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < width && y < height) picture.setPixel(x, y, colour);
    };

    int inside = 0;
    for (int n = 1; n <= std::min(count, MaxStations); ++n) {
        ScreenPoint p = k.GeoNaEkran(stations[n].Szer, stations[n].Dlug);
        if (p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height) ++inside;
        // Positions far outside the picture draw nothing; keep the loops short for them.
        if (p.X < -radius - 1 || p.Y < -radius - 1 || p.X > width + radius || p.Y > height + radius)
            continue;
        for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
            for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
                int d2 = dx * dx + dy * dy;
                if (d2 <= radius * radius)
                    put(p.X + dx, p.Y + dy, qRgb(225, 20, 20));
                else if (d2 <= (radius + 1) * (radius + 1))
                    put(p.X + dx, p.Y + dy, qRgb(20, 20, 20));
            }
        }
        put(p.X, p.Y, qRgb(255, 240, 0));
    }
    return inside;
}

} // namespace maps
