#pragma once

#include "base/colour.h"

// What the charts and maps draw on: a window's client area, in client pixels with y growing
// downwards. The operations and their pixel rules are those of the Windows GDI, which the
// drawings were designed against:
//
// - lineTo draws from the current position to (x, y) with the pen and leaves the current
//   position at (x, y). A one-pixel pen draws every pixel of the line but the end one, chosen
//   as GDI's Bresenham lines choose them (see RasterCanvas); a chain of lineTo calls is a
//   polyline whose joints are drawn once. A line of no length draws nothing.
// - rectangle fills its inside with the brush and outlines it with the pen: it covers columns
//   x1 .. x2 - 1 and rows y1 .. y2 - 1, after the corners have been put in order. A rectangle
//   without width or height draws nothing.
// - Nothing is ever drawn outside the client area, whatever the coordinates.
//
// There is no text: the charts draw their numbers as line glyphs (draw/glyphs.h).
class Canvas {
public:
    virtual ~Canvas() = default;

    // The client area's size in pixels.
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;

    virtual void setPenColour(Colour colour) = 0;
    // Width in pixels; 0 and less draw as 1.
    virtual void setPenWidth(int width) = 0;
    virtual void setBrushColour(Colour colour) = 0;

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;

    // moveTo then lineTo.
    void line(int x1, int y1, int x2, int y2) {
        moveTo(x1, y1);
        lineTo(x2, y2);
    }
};

// The whole client area in one colour: a rectangle from (0, 0) to the client size drawn with
// pen and brush in that colour, as the windows wipe themselves.
inline void EraseClientArea(Canvas& canvas, Colour colour) {
    canvas.setPenColour(colour);
    canvas.setBrushColour(colour);
    canvas.rectangle(0, 0, canvas.clientWidth(), canvas.clientHeight());
}
