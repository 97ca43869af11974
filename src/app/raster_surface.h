#pragma once

#include "charts/raster_canvas.h"

#include <QWidget>

// A client area that handlers draw on at any time, through the Canvas interface. What was
// drawn is kept in a raster; a paint only shows it. When the area grows, the new part is
// filled with the background colour and the old drawing stays.
class RasterSurface : public QWidget {
    Q_OBJECT

public:
    explicit RasterSurface(Colour background, QWidget* parent = nullptr);

    RasterCanvas& canvas() { return canvas_; }
    Colour background() const { return background_; }
    // Makes the raster the widget's size now, without waiting for a resize event (a hidden
    // window gets its resize events only when shown).
    void syncSize();
    // The whole area in the background colour, as a rectangle from (0, 0) to the client size
    // drawn with pen and brush in that colour.
    void erase();

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Colour background_;
    RasterCanvas canvas_;
};
