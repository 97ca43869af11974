#pragma once

#include "base/chart_view.h"
#include "widgets/window_adapter.h"

#include <QWidget>

class QLabel;
class RasterSurface;

// One of the four extra chart windows, where a pupil keeps charts side by side. A click shows
// or hides its annual figures.
class ExtraChartWindow : public QWidget, public WindowAdapter<ExtraChartView> {
    Q_OBJECT

public:
    ExtraChartWindow(int number, WindowPlacer& placer);

    // ExtraChartView
    Canvas& canvas() override;
    void updateChart() override;
    void setHint(const std::string& text) override;
    void toggleFigures(const std::string& text) override;

    bool figuresShown() const { return showFigures_; }
    QLabel& figures() { return *Obliczenia; }
    RasterSurface& surface() { return *surface_; }

signals:
    // A click or a double click of the left button.
    void clicked();
    void mouseMoved();
    // Painted or resized: the chart is to be drawn again.
    void repaintNeeded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RasterSurface* surface_;
    QLabel* Obliczenia;
    bool showFigures_ = false;
    bool afterDoubleClick_ = false;
};
