#pragma once

#include "charts/chart_renderer.h"

#include <QWidget>

struct ProgramState;
struct TStacja;
struct UiPlatform;
class ProgramWindows;
class QAction;
class QMenu;
class RasterSurface;

// The chart window: the climate chart of the station in view. It stays above the other
// windows; its pop-up menu chooses the bars' colours and the precipitation scale.
class TWykres : public QWidget {
    Q_OBJECT

public:
    TWykres(ProgramState& state, const UiPlatform& platform, ProgramWindows& windows);

    // Makes S the station in view, draws its chart over what is there and updates the
    // photograph.
    void PokazWykres(const TStacja& S);
    void UstawOknoWykresu();

    // The chart options of the program now.
    ChartOptions options() const;

    RasterSurface& surface() { return *surface_; }
    QMenu& popupMenu() { return *menu_; }
    QAction& firstColours() { return *kolory1_; }
    QAction& secondColours() { return *kolory2_; }
    QAction& linearScale() { return *liniowa_; }
    QAction& logarithmicScale() { return *logarytmiczna_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Moving over the chart shows on the map where its station lies.
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormPaint();
    void FormResize();
    void setScale(bool linear);
    void setColourSet(int set);
    ChartWindow target();

    ProgramState& state_;
    const UiPlatform& platform_;
    ProgramWindows& windows_;
    RasterSurface* surface_;
    QMenu* menu_;
    QAction* kolory1_;
    QAction* kolory2_;
    QAction* liniowa_;
    QAction* logarytmiczna_;
};
