#include "samples.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace maps {

namespace {

// Edges closer to a pole than this count as on it, so that a row ending exactly at the pole
// still counts as between the poles despite rounding.
constexpr double PoleTolerance = 1e-9;

} // namespace

SampleGrid::SampleGrid(int pictureWidth, int pictureHeight, PixelWindow window, int factor)
    : pictureWidth_(pictureWidth), factor_(factor), window_(window),
      calibration_(KalibrujMape(pictureWidth, pictureHeight)) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || factor <= 0 || window.Width <= 0 ||
        window.Height <= 0)
        throw std::invalid_argument("a picture and its window must have pixels");
    columns_ = window.Width * factor;
    rows_ = window.Height * factor;
    dLon_ = 1 / (calibration_.SkalaX * factor);
    dLat_ = 1 / (calibration_.SkalaY * factor);
    // Pixel x covers x - 0.5 .. x + 0.5 of the calibration's pixel units.
    west_ = (window.Left - 0.5 - calibration_.PrzesuniecieX) / calibration_.SkalaX;
    top_ = (calibration_.PrzesuniecieY - (window.Top - 0.5)) / calibration_.SkalaY;

    firstInner_ = 0;
    while (firstInner_ < rows_ && top_ - firstInner_ * dLat_ > 90 + PoleTolerance)
        ++firstInner_;
    endInner_ = rows_;
    while (endInner_ > firstInner_ && top_ - endInner_ * dLat_ < -90 - PoleTolerance)
        --endInner_;
}

bool SampleGrid::Find(double lat, double lon, int& column, int& row) const {
    double x = (lon - west_) / dLon_;
    double period = PeriodColumns();
    x -= std::floor(x / period) * period;
    double y = (top_ - lat) / dLat_;
    if (!std::isfinite(x) || !std::isfinite(y) || x >= columns_ || y < 0 || y >= rows_)
        return false;
    column = std::min(static_cast<int>(x), columns_ - 1);
    row = std::min(static_cast<int>(y), rows_ - 1);
    return true;
}

} // namespace maps
