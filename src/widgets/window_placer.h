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
// it is to stand. Every frame it places, or is asked to watch, is kept on the screen's
// available area.
class WindowPlacer : public QObject {
    Q_OBJECT

public:
    // The area windows are kept on; an empty one keeps them nowhere in particular.
    explicit WindowPlacer(PixelRect area = {}, QObject* parent = nullptr);

    // Moves and sizes the window so that its frame covers the rectangle, cut to the area
    // where it runs over it (CutToArea).
    void place(QWidget& window, const PixelRect& frame);
    // For a window just shown where the window system put it: once its frame is known, a frame
    // that runs off the area is moved onto it whole, and then placed there as by place().
    void keepOnScreen(QWidget& window);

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
    PixelRect area_;
    // The frame each window was last asked to take, and the client area given it for that;
    // or, for a window only kept on the area, none yet.
    struct Target {
        PixelRect frame;
        QSize given;
        int checks = 0;
        int framedChecks = 0;
        bool onlyKept = false;
    };
    void watch(QWidget& window, const Target& target);
    // Whether a window only kept on the area is done with; it is given a frame to take when it
    // runs off the area.
    bool checkKept(QWidget& window, Target& target, bool framed);
    QHash<QObject*, Target> waiting_;
    QTimer poll_;
};
