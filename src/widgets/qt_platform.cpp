/*
 * Qt versions of the platform services: an error box over the active window, the primary screen's
 * size and free area, and a precise timer that passes each timeout to its tick callback.
 */
#include "widgets/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

void MessageBoxSink::showError(const std::string& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Aurivel"),
                          QString::fromStdString(text));
}

ScreenSize PrimaryScreenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without any screen, 1024x768 is returned with the available area left at its default.
    if (!screen) return {1024, 768};
    const QSize size = screen->size();
    const QRect available = screen->availableGeometry();
    return {size.width(),
            size.height(),
            {available.x(), available.y(), available.width(), available.height()}};
}

QtTimer::QtTimer(const Platform& platform, std::function<void()> tick, QObject* parent)
    : QObject(parent), platform_(platform), tick_(std::move(tick)) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &QtTimer::onTimeout);
}

void QtTimer::setInterval(int milliseconds) {
    // Negative intervals count as 0, and 0 stops the timer.
    interval_ = milliseconds > 0 ? milliseconds : 0;
    // Once the timer is stepped by hand, the interval is only recorded and the Qt timer stays
    // stopped.
    if (interval_ == 0 || byHand_)
        timer_.stop();
    else
        timer_.start(interval_);
}

void QtTimer::stepByHand() {
    byHand_ = true;
    timer_.stop();
}

void QtTimer::onTimeout() {
    // A timeout while a sound plays is dropped, not delayed.
    if (platform_.soundPlaying()) return;
    tick_();
}
