#pragma once

#include "base/platform.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Errors in the platform's standard message box.
class MessageBoxSink : public MessageSink {
public:
    void showError(const std::string& text) override;
};

// The primary screen's size in pixels, and its area not taken by a taskbar or panels.
ScreenSize PrimaryScreenSize();

// A window's timer over Qt's. While a sound plays the program waits for it, yet Qt goes on
// delivering timer events; a tick that falls due then is dropped, and the timer ticks again
// at its next interval, as a blocked window's timer does.
class QtTimer : public QObject, public Timer {
    Q_OBJECT

public:
    QtTimer(const Platform& platform, std::function<void()> tick, QObject* parent = nullptr);

    void setInterval(int milliseconds) override;
    int interval() const override { return interval_; }
    bool isActive() const { return interval_ > 0; }
    // A tick now, as the timer gives one: dropped while a sound plays.
    void tickNow() { onTimeout(); }
    // From now on it ticks only through tickNow(), never by itself: a test steps it through
    // its states in order, however fast the machine runs.
    void stepByHand();

private:
    void onTimeout();

    const Platform& platform_;
    std::function<void()> tick_;
    QTimer timer_;
    int interval_ = 0;
    bool byHand_ = false;
};
