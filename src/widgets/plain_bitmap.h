#pragma once

#include <QImage>

#include <filesystem>

// A plain 24-bit bitmap (the program's own pictures: the title picture, the maps) read with
// ordinary reads straight into a picture of its stored blue-green-red rows, which are then
// turned upright in place: no decoder and no image plugins to load, and no memory but the
// picture's own. A null picture for any other file, which QImage's decoders read instead.
QImage ReadPlainBitmap(const std::filesystem::path& file);
