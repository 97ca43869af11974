#pragma once

#include "base/geometry.h"

#include <string>

// What every window of the program can be told. Texts are UTF-8: station texts are converted
// from code page 1250 before they reach a window.
class WindowView {
public:
    virtual ~WindowView() = default;

    virtual void setCaption(const std::string& text) = 0;
    // Moves and sizes the window so that its frame covers the rectangle of the screen.
    virtual void place(const PixelRect& frame) = 0;
    virtual void showWindow() = 0;
    // Out of the minimised or maximised state, and shown.
    virtual void showWindowNormal() = 0;
    // Shown and brought to the front.
    virtual void showInFront() = 0;
    virtual void hideWindow() = 0;
    virtual bool isShown() const = 0;
};
