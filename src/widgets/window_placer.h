#pragma once

#include "base/geometry.h"

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

// Places the program's top-level windows so that their frames cover given rectangles of the
// screen. A window manager adds a frame round each window and reports its size only some time
// after the window is on screen; all of the program's windows get the same frame, so what one
// window showed is used for the others; a window is placed again until its frame stands where
// it is to stand.
class WindowPlacer : public QObject {
    Q_OBJECT

public:
    explicit WindowPlacer(QObject* parent = nullptr);

    void place(QWidget& window, const PixelRect& frame);

    // Whether it has done with every window on screen: each stands where it was to stand, or
    // was given up on, and nothing it does will move one any more. A hidden window it placed
    // does not count: it is looked at for a while yet, to be placed again if it is shown.
    bool isSettled() const;

private:
    // Learns the frame from a window that has one; false while it has none.
    bool learnFrame(const QWidget& window);
    void apply(QWidget& window, const PixelRect& frame);
    // Looks whether the waiting windows have got their frames.
    void checkWaiting();

    // The frame round a window's client area, as far as it is known.
    QMargins frame_;
    // The frame each window was last asked to take, and the client area given it for that.
    struct Target {
        PixelRect frame;
        QSize given;
        int checks = 0;
        int framedChecks = 0;
    };
    QHash<QObject*, Target> waiting_;
    QTimer poll_;
};
