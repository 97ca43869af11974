#include "app/window_placer.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// How long a window may take to get its frame once it is placed; a window that gets none
// (there is no window manager) is let go after it.
constexpr int FrameWaitMs = 3000;

bool decorated(const QWidget& window) {
    return window.isVisible() && window.frameGeometry() != window.geometry();
}

} // namespace

WindowPlacer::WindowPlacer(QObject* parent) : QObject(parent) {}

QSize WindowPlacer::decorationOf(const QWidget& window) {
    if (decorated(window))
        lastDecoration_ = window.frameGeometry().size() - window.geometry().size();
    return lastDecoration_;
}

void WindowPlacer::apply(QWidget& window, const PixelRect& frame) {
    QSize decoration = decorationOf(window);
    window.move(frame.left, frame.top);
    window.resize(std::max(1, frame.width - decoration.width()),
                  std::max(1, frame.height - decoration.height()));
}

void WindowPlacer::place(QWidget& window, const PixelRect& frame) {
    if (!targets_.contains(&window))
        connect(&window, &QObject::destroyed, this, [this](QObject* gone) {
            targets_.remove(gone);
            waiting_.remove(gone);
        });
    apply(window, frame);
    targets_.insert(&window, {frame, window.size()});
    if (decorated(window) || waiting_.contains(&window)) return;
    waiting_.insert(&window, true);
    window.installEventFilter(this);
    QTimer::singleShot(FrameWaitMs, this, [this, target = QPointer<QWidget>(&window)] {
        if (target && waiting_.remove(target.data())) target->removeEventFilter(this);
    });
}

bool WindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    auto type = event->type();
    bool maybeFramed = type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize;
    if (maybeFramed && waiting_.contains(watched)) {
        auto& window = static_cast<QWidget&>(*watched);
        if (decorated(window)) {
            waiting_.remove(watched);
            window.removeEventFilter(this);
            // Not inside the event that brought the news: the window manager may still be
            // settling the window. A window sized by someone else meanwhile stays as it is.
            QTimer::singleShot(0, &window, [this, &window] {
                auto target = targets_.find(&window);
                if (target == targets_.end() || window.size() != target->given) return;
                apply(window, target->frame);
                target->given = window.size();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
