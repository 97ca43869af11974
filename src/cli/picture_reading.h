#pragma once

#include <QImage>

#include <filesystem>
#include <string>

// A map picture read for a map or a worksheet, as large as the program itself shows (Qt's
// reader alone stops at 128 MB, a 6000 x 5600 bitmap). A null image when it cannot be read,
// and the true reason in problem (Polish, UTF-8): no permission, not a picture, damaged, or
// too large to hold.
QImage ReadMapPicture(const std::filesystem::path& path, std::string& problem);
