#include "widgets/window_placer.h"

#include "base/window_arrangements.h"

#include <QWidget>
#include <algorithm>

namespace {

// How often a placed window is looked at, how long it may take to get its frame (after that
// there is no window manager to wait for), and how long its frame is then checked: a window
// manager settles a new window in several steps.
constexpr int CheckEveryMs = 20;
constexpr int MostChecksUnframed = 500;
constexpr int MostChecksFramed = 50;

QMargins frameOf(const QWidget& window) {
    QRect outer = window.frameGeometry();
    QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect rectOf(const PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

PixelRect pixelRectOf(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

WindowPlacer::WindowPlacer(PixelRect area, QObject* parent) : QObject(parent), area_(area) {
    poll_.setInterval(CheckEveryMs);
    connect(&poll_, &QTimer::timeout, this, &WindowPlacer::checkWaiting);
}

bool WindowPlacer::learnFrame(const QWidget& window) {
    if (!window.isVisible()) return false;
    QMargins margins = frameOf(window);
    if (margins.isNull()) return false;
    frame_ = margins;
    return true;
}

void WindowPlacer::apply(QWidget& window, const PixelRect& frame) {
    QSize client(std::max(1, frame.width - frame_.left() - frame_.right()),
                 std::max(1, frame.height - frame_.top() - frame_.bottom()));
    if (window.testAttribute(Qt::WA_WState_Created)) {
        // The client area goes inside the frame as the frame is known: Qt's own idea of the
        // frame of a window on screen may lag behind the window manager's.
        window.setGeometry(
            QRect(QPoint(frame.left + frame_.left(), frame.top + frame_.top()), client));
    } else {
        // Not yet on screen: the window system places its frame at the position.
        window.move(frame.left, frame.top);
        window.resize(client);
    }
}

void WindowPlacer::place(QWidget& window, const PixelRect& frame) {
    const PixelRect kept = CutToArea(frame, area_);
    learnFrame(window);
    apply(window, kept);
    watch(window, {kept, window.size()});
}

void WindowPlacer::keepOnScreen(QWidget& window) {
    // A window being placed is kept on the area already.
    if (waiting_.contains(&window)) return;
    Target target;
    target.onlyKept = true;
    watch(window, target);
}

void WindowPlacer::watch(QWidget& window, const Target& target) {
    if (!waiting_.contains(&window))
        connect(&window, &QObject::destroyed, this,
                [this](QObject* gone) { waiting_.remove(gone); });
    waiting_.insert(&window, target);
    poll_.start();
}

bool WindowPlacer::checkKept(QWidget& window, Target& target, bool framed) {
    if (!window.isVisible()) return false;
    const PixelRect now = pixelRectOf(window.frameGeometry());
    const PixelRect onArea = MovedOntoArea(now, area_);
    // Where a window manager is, it has the last word on a new window's place once it has
    // framed it; the frame then stands, on the area or not.
    if (onArea == now) return framed;
    target = {onArea, QSize(), 0, 0, false};
    apply(window, onArea);
    target.given = window.size();
    return false;
}

bool WindowPlacer::isSettled() const {
    for (auto it = waiting_.cbegin(); it != waiting_.cend(); ++it)
        if (static_cast<const QWidget*>(it.key())->isVisible()) return false;
    return true;
}

void WindowPlacer::checkWaiting() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        auto& window = static_cast<QWidget&>(*it.key());
        Target& target = *it;
        bool framed = window.isVisible() && learnFrame(window);
        bool done = false;
        if (target.onlyKept) {
            done = checkKept(window, target, framed);
        } else if (!window.testAttribute(Qt::WA_WState_Created) && !frame_.isNull()) {
            // Not yet on screen, and placed before any window had shown the frame: its client
            // area is made to fit that frame now, so that it comes on screen at its final size
            // rather than being resized under its first contents.
            apply(window, target.frame);
            target.given = window.size();
        } else if (window.size() != target.given) {
            // Someone has sized it meanwhile: it stays as it is.
            done = true;
        } else if (framed) {
            if (window.frameGeometry() == rectOf(target.frame)) {
                done = true;
            } else {
                apply(window, target.frame);
                target.given = window.size();
            }
            done = done || ++target.framedChecks >= MostChecksFramed;
        }
        done = done || ++target.checks >= MostChecksUnframed;
        it = done ? waiting_.erase(it) : std::next(it);
    }
    if (waiting_.isEmpty()) poll_.stop();
}
