#pragma once

#include "data/one_based.h"

#include <cstdint>

// A 24-bit RGB colour. The program writes colours as RGB(r, g, b) or as the value $00BBGGRR;
// both forms convert here, and argb() gives the 0xFFRRGGBB word a raster pixel holds.
struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    // From the value $00BBGGRR; the top byte is ignored.
    static constexpr Colour fromBgr(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value & 0xFF),
                static_cast<std::uint8_t>((value >> 8) & 0xFF),
                static_cast<std::uint8_t>((value >> 16) & 0xFF)};
    }
    // From a pixel word 0xAARRGGBB; alpha is ignored.
    static constexpr Colour fromArgb(std::uint32_t value) {
        return {static_cast<std::uint8_t>((value >> 16) & 0xFF),
                static_cast<std::uint8_t>((value >> 8) & 0xFF),
                static_cast<std::uint8_t>(value & 0xFF)};
    }

    constexpr std::uint32_t bgr() const {
        return std::uint32_t{r} | std::uint32_t{g} << 8 | std::uint32_t{b} << 16;
    }
    constexpr std::uint32_t argb() const {
        return 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | std::uint32_t{b};
    }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// RGB(r, g, b) as the program writes it.
constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b};
}

namespace colours {
inline constexpr Colour Black = Rgb(0, 0, 0);
inline constexpr Colour White = Rgb(255, 255, 255);
inline constexpr Colour Red = Rgb(255, 0, 0);
inline constexpr Colour Yellow = Rgb(255, 255, 0);
inline constexpr Colour Green = Rgb(0, 128, 0);
inline constexpr Colour Lime = Rgb(0, 255, 0);
inline constexpr Colour Blue = Rgb(0, 0, 255);
} // namespace colours

// The chart's bar colours, index 1..3: 1 fills the precipitation bars, 2 and 3 the first two
// overflow tiers of the linear scale. Black until the chart window sets them.
using BarColours = OneBased<Colour, 3>;
