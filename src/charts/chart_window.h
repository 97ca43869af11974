#pragma once

#include "base/chart_view.h"
#include "widgets/window_adapter.h"

#include <QWidget>

#include <functional>

class Canvas;
class PictureCommands;
class QAction;
class QMenu;
class RasterSurface;

// The chart window: the climate chart of the station in view. It stays above the other
// windows; its pop-up menu chooses the bars' colours and the precipitation scale, and copies
// or saves the chart as a picture.
class TWykres : public QWidget, public WindowAdapter<MainChartView> {
    Q_OBJECT

public:
    explicit TWykres(WindowPlacer& placer);

    // MainChartView
    Canvas& canvas() override;
    void updateChart() override;
    void setHint(const std::string& text) override;
    void checkScale(bool linear) override;
    void checkColourSet(int set) override;

    RasterSurface& surface() { return *surface_; }
    QMenu& popupMenu() { return *menu_; }
    QAction& firstColours() { return *firstColours_; }
    QAction& secondColours() { return *secondColours_; }
    QAction& linearScale() { return *linearScale_; }
    QAction& logarithmicScale() { return *logarithmicScale_; }

    // How the chart shown is drawn again, for a picture of it in SVG.
    void setPictureDrawing(std::function<void(Canvas&)> drawing) {
        pictureDrawing_ = std::move(drawing);
    }
    PictureCommands& pictures() { return *pictures_; }

signals:
    void mouseMoved();
    void resized();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RasterSurface* surface_;
    QMenu* menu_;
    QAction* firstColours_;
    QAction* secondColours_;
    QAction* linearScale_;
    QAction* logarithmicScale_;
    std::function<void(Canvas&)> pictureDrawing_;
    PictureCommands* pictures_;
};
