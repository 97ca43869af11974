#pragma once

#include "draw/raster_canvas.h"

#include <string>
#include <vector>

// The three colours canvas tests draw with, and a canvas shown as text in them.
inline constexpr Colour Paper = Rgb(250, 250, 250);
inline constexpr Colour Ink = Rgb(10, 20, 30);
inline constexpr Colour Fill = Rgb(200, 40, 40);

// The canvas as text: '#' pen, 'o' brush, '.' paper, '?' anything else.
inline std::vector<std::string> Art(const RasterCanvas& canvas) {
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x) {
            Colour c = canvas.colourAt(x, y);
            row += c == Ink ? '#' : c == Fill ? 'o' : c == Paper ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The same as one text, each row ended by a newline.
inline std::string ArtText(const RasterCanvas& canvas) {
    std::string text;
    for (const std::string& row : Art(canvas))
        text += row + '\n';
    return text;
}
