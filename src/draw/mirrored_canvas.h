#pragma once

#include "draw/canvas.h"

// Draws everything on two canvases at once: a window's drawing in logical pixels, which is
// read back, and the same drawing at the screen's resolution, which is shown. The client size
// is the first one's.
class MirroredCanvas final : public Canvas {
public:
    MirroredCanvas(Canvas& first, Canvas& second) : first_(first), second_(second) {}

    int clientWidth() const override { return first_.clientWidth(); }
    int clientHeight() const override { return first_.clientHeight(); }
    void setPenColour(Colour colour) override {
        first_.setPenColour(colour);
        second_.setPenColour(colour);
    }
    void setPenWidth(int width) override {
        first_.setPenWidth(width);
        second_.setPenWidth(width);
    }
    void setBrushColour(Colour colour) override {
        first_.setBrushColour(colour);
        second_.setBrushColour(colour);
    }
    void moveTo(int x, int y) override {
        first_.moveTo(x, y);
        second_.moveTo(x, y);
    }
    void lineTo(int x, int y) override {
        first_.lineTo(x, y);
        second_.lineTo(x, y);
    }
    void rectangle(int x1, int y1, int x2, int y2) override {
        first_.rectangle(x1, y1, x2, y2);
        second_.rectangle(x1, y1, x2, y2);
    }

private:
    Canvas& first_;
    Canvas& second_;
};
