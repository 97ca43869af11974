#include "app/window_placer.h"

#include <QWidget>
#include <algorithm>

namespace {

// How often, and how many times, a window placed before its frame was known is looked at.
// After that there is no window manager to wait for.
constexpr int CheckEveryMs = 20;
constexpr int MostChecks = 500;

QMargins frameOf(const QWidget& window) {
    QRect outer = window.frameGeometry();
    QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

WindowPlacer::WindowPlacer(QObject* parent) : QObject(parent) {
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
    if (window.testAttribute(Qt::WA_WState_Created) && frameOf(window).isNull()) {
        // On screen, but the window system has not told the frame yet: Qt would take the
        // position for the client area's, so the client area is placed inside the frame.
        window.setGeometry(
            QRect(QPoint(frame.left + frame_.left(), frame.top + frame_.top()), client));
    } else {
        window.move(frame.left, frame.top);
        window.resize(client);
    }
}

void WindowPlacer::place(QWidget& window, const PixelRect& frame) {
    bool framed = learnFrame(window);
    apply(window, frame);
    if (framed) {
        waiting_.remove(&window);
        return;
    }
    if (!waiting_.contains(&window))
        connect(&window, &QObject::destroyed, this,
                [this](QObject* gone) { waiting_.remove(gone); });
    waiting_.insert(&window, {frame, window.size(), 0});
    poll_.start();
}

void WindowPlacer::checkWaiting() {
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        auto& window = static_cast<QWidget&>(*it.key());
        Target& target = *it;
        if (window.isVisible() && learnFrame(window)) {
            // Placed again unless someone has sized it meanwhile. Its position says nothing:
            // the window system moves the client area into the frame.
            if (window.size() == target.given) apply(window, target.frame);
            it = waiting_.erase(it);
        } else if (++target.checks >= MostChecks) {
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    if (waiting_.isEmpty()) poll_.stop();
}
