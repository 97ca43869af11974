#pragma once

#include "base/chart_view.h"
#include "widgets/window_adapter.h"

#include <QWidget>

#include <functional>

class Canvas;
class PictureCommands;
class QLabel;
class QMenu;
class RasterSurface;

// One of the four extra chart windows, where a pupil keeps charts side by side. A click shows
// or hides its annual figures; its pop-up menu copies or saves the chart as a picture.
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
    QMenu& popupMenu() { return *menu_; }

    // How the chart shown is drawn again, for a picture of it in SVG.
    void setPictureDrawing(std::function<void(Canvas&)> drawing) {
        pictureDrawing_ = std::move(drawing);
    }
    PictureCommands& pictures() { return *pictures_; }

signals:
    // A click or a double click of the left button.
    void clicked();
    void mouseMoved();
    // Painted or resized: the chart is to be drawn again.
    void repaintNeeded();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RasterSurface* surface_;
    QLabel* Obliczenia;
    bool showFigures_ = false;
    bool afterDoubleClick_ = false;
    QMenu* menu_;
    std::function<void(Canvas&)> pictureDrawing_;
    PictureCommands* pictures_;
};
