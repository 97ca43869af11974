#include "base/calibration.h"

#include "data/numbers.h"

namespace {

// Round(value), held to +-2^40: far beyond any 32-bit position, yet small enough that adding
// two 32-bit offsets in 64 bits cannot overflow. The sum then saturates to 32 bits as a whole.
std::int64_t RoundedPixels(double value) {
    constexpr std::int64_t limit = std::int64_t{1} << 40;
    std::int64_t pixels = numbers::Round(value);
    return pixels > limit ? limit : pixels < -limit ? -limit : pixels;
}

std::int32_t FarOffMapAtMost(std::int64_t pixels) {
    return static_cast<std::int32_t>(pixels > FarOffMap    ? FarOffMap
                                     : pixels < -FarOffMap ? -FarOffMap
                                                           : pixels);
}

float Degrees(std::int64_t pixels, double scale) {
    if (scale == 0) return 0;
    // |pixels| < 2^33 and |scale| >= 1/360 for any picture of at least one pixel, so the
    // quotient stays far inside the range of a float.
    return static_cast<float>(static_cast<double>(pixels) / scale);
}

} // namespace

MapCalibration KalibrujMape(std::int32_t W, std::int32_t H) {
    MapCalibration k;
    // Products of the size and the reciprocal of the span, not quotients: the two can differ
    // in the last bit, which decides exact halves in GeoNaEkran.
    k.SkalaX = static_cast<double>(W) * (1.0 / 360.0);
    k.SkalaY = static_cast<double>(H) * (1.0 / 176.0);
    k.PrzesuniecieX = numbers::SaturateToInt32(numbers::Round(static_cast<double>(W) * 0.501));
    k.PrzesuniecieY = numbers::SaturateToInt32(numbers::Round(static_cast<double>(H) * 0.515));
    return k;
}

ScreenPoint MapCalibration::GeoNaEkran(float Szer, float Dlug, std::int32_t Left,
                                       std::int32_t Top) const {
    std::int64_t x = RoundedPixels(static_cast<double>(Dlug) * SkalaX) + PrzesuniecieX + Left;
    std::int64_t y =
        std::int64_t{PrzesuniecieY} + Top - RoundedPixels(static_cast<double>(Szer) * SkalaY);
    return {FarOffMapAtMost(x), FarOffMapAtMost(y)};
}

GeoPoint MapCalibration::EkranNaGeo(std::int32_t X, std::int32_t Y, std::int32_t Left,
                                    std::int32_t Top) const {
    std::int64_t fromOriginX = std::int64_t{X} - PrzesuniecieX - Left;
    std::int64_t fromOriginY = std::int64_t{PrzesuniecieY} + Top - Y;
    return {Degrees(fromOriginY, SkalaY), Degrees(fromOriginX, SkalaX)};
}
