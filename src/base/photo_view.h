#pragma once

#include "base/window_view.h"

#include <filesystem>

// The photograph window: one picture stretched over the client area.
class PhotoView : public WindowView {
public:
    // Loads a picture file; false, and the picture as it was, when it cannot be read.
    virtual bool loadPicture(const std::filesystem::path& file) = 0;
};
