#pragma once

#include "base/geometry.h"
#include "widgets/window_placer.h"

#include <QString>
#include <QWidget>

#include <string>

// What every window of the program can be told, for a view interface derived from WindowView,
// over the QWidget that is the window.
template <typename View> class WindowAdapter : public View {
public:
    WindowAdapter(QWidget& window, WindowPlacer& placer) : window_(window), placer_(placer) {}

    void setCaption(const std::string& text) override {
        window_.setWindowTitle(QString::fromStdString(text));
    }
    void place(const PixelRect& frame) override { placer_.place(window_, frame); }
    void showWindow() override { window_.show(); }
    void showWindowNormal() override {
        window_.setWindowState(window_.windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized));
        window_.show();
    }
    void showInFront() override {
        window_.show();
        window_.raise();
    }
    void hideWindow() override { window_.hide(); }
    bool isShown() const override { return window_.isVisible(); }

protected:
    WindowPlacer& placer() { return placer_; }

private:
    QWidget& window_;
    WindowPlacer& placer_;
};
