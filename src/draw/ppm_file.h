#pragma once

#include <filesystem>
#include <string>

class RasterCanvas;

// A raster canvas as a binary PPM picture (P6, 8 bits a channel), for looking at drawings
// outside the program.
std::string EncodePpm(const RasterCanvas& canvas);

// Writes EncodePpm to the file; false when it could not be written whole.
bool WritePpm(const RasterCanvas& canvas, const std::filesystem::path& file);
