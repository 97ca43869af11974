#pragma once

#include "draw/canvas.h"

// A canvas drawn onto another at a whole multiple of its size, as the backing image of a
// window on a high-density screen is: every logical pixel becomes a scale x scale block of
// target pixels, and the drawing keeps its logical coordinates and pixel rules.
//
// - A rectangle covers exactly the blocks of the logical rectangle's pixels; its outline is one
//   block thick.
// - A one-pixel line becomes scale one-pixel lines side by side across its minor axis, one
//   block thick. It covers its start block in full and leaves its end block out, so chained
//   lines join as the logical ones do; a horizontal or vertical line covers exactly the blocks
//   of the logical line's pixels. A slanting line steps by target pixels, not by blocks, so it
//   comes out smoother than an enlarged picture of the logical line would.
// - A wider pen of odd width w strokes w x scale target pixels around the centres of the
//   end blocks, exactly the blocks of the logical stroke where it runs straight. An even width
//   draws w x scale wide (the logical one covers as much as w + 1).
//
// Target coordinates beyond the range of int are held at its ends. The target's pen, brush and
// current position belong to this canvas: they are set afresh for every operation.
class ScaledCanvas final : public Canvas {
public:
    // A scale below 1 counts as 1.
    ScaledCanvas(Canvas& target, int scale);

    int scale() const { return scale_; }
    void setScale(int scale);

    int clientWidth() const override;
    int clientHeight() const override;
    void setPenColour(Colour colour) override { pen_ = colour; }
    void setPenWidth(int width) override { penWidth_ = width < 1 ? 1 : width; }
    void setBrushColour(Colour colour) override { brush_ = colour; }
    void moveTo(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;

private:
    void thinLine(int x1, int y1, int x2, int y2);
    void wideLine(int x1, int y1, int x2, int y2);
    // A block-aligned rectangle in one colour, corners in target pixels.
    void block(long long x1, long long y1, long long x2, long long y2, Colour colour);

    Canvas& target_;
    int scale_;
    Colour pen_ = colours::Black;
    Colour brush_ = colours::White;
    int penWidth_ = 1;
    int x_ = 0;
    int y_ = 0;
};
