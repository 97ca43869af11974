#pragma once

#include "base/geometry.h"

#include <QHash>
#include <QObject>
#include <QSize>

class QWidget;

// Places the program's top-level windows so that their frames cover given rectangles of the
// screen. A window manager adds a frame round each window and reports its size only once the
// window is on screen; all of the program's windows get the same frame, so what one showed is
// used for the others, and a window placed before its frame was known is placed again as
// soon as it is.
class WindowPlacer : public QObject {
    Q_OBJECT

public:
    explicit WindowPlacer(QObject* parent = nullptr);

    void place(QWidget& window, const PixelRect& frame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame's extra size round the client area: the window's own when it has been
    // decorated, else the last one seen, else none.
    QSize decorationOf(const QWidget& window);
    void apply(QWidget& window, const PixelRect& frame);

    QSize lastDecoration_{0, 0};
    // The frame each window was last asked to take, and the size it was given for it.
    struct Target {
        PixelRect frame;
        QSize given;
    };
    QHash<QObject*, Target> targets_;
    // Windows placed before their frame was known.
    QHash<QObject*, bool> waiting_;
};
