#pragma once

#include "draw/mirrored_canvas.h"
#include "draw/raster_canvas.h"
#include "draw/scaled_canvas.h"

#include <QWidget>

// A client area that handlers draw on at any time, through the Canvas interface. What was
// drawn is kept in a raster; a paint only shows it. When the area grows, the new part is
// filled with the background colour and the old drawing stays.
//
// On a high-density screen the drawing is also kept at the screen's resolution, each logical
// pixel a block of whole device pixels, and that is what a paint shows. The logical raster
// stays as it is at every pixel ratio: it is what the drawing reads back as. At a ratio
// between whole ones the shown raster is stretched whole for a paint, so that a repaint of
// part of the area shows the pixels a paint of the whole shows there.
//
// The rasters are made when first drawn on or asked for. Until then a paint shows the
// background colour, and an area nothing is drawn on (the title screen's, under its picture)
// costs no memory.
class RasterSurface : public QWidget {
    Q_OBJECT

public:
    explicit RasterSurface(Colour background, QWidget* parent = nullptr);

    // What handlers draw on, in logical pixels.
    Canvas& drawing();
    // The drawing in logical pixels. Draw through drawing(): what is drawn here alone is not
    // shown on a high-density screen.
    RasterCanvas& canvas();
    // The drawing as a paint shows it: rasterScale() device pixels to a logical one.
    const RasterCanvas& shown();
    int rasterScale() const { return scale_; }
    Colour background() const { return background_; }
    // Makes the raster the widget's size and the screen's resolution now, without waiting for
    // a resize event (a hidden window gets its resize events only when shown).
    void syncSize();
    // The whole area in the background colour, as a rectangle from (0, 0) to the client size
    // drawn with pen and brush in that colour.
    void erase();

signals:
    // The size or the screen's resolution changed: the drawing is to be made again.
    void resized();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Catches up with a new pixel ratio and has the drawing made again at it.
    void followPixelRatio();
    // The rasters, made now if they were not yet.
    void make();

    Colour background_;
    bool made_ = false;
    RasterCanvas canvas_;
    int scale_ = 1;
    RasterCanvas device_;
    ScaledCanvas scaled_;
    MirroredCanvas both_;
};
