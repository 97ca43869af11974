/*
 * Implements the main chart window, which stays on top of other windows. A RasterSurface fills its
 * whole client area and the chart is drawn into it. Its pop-up menu holds two radio groups, one
 * for the bar colour set and one for the precipitation scale, followed by the picture commands.
 * Callers fetch canvas() to draw, call updateChart() to show the result, and call checkScale and
 * checkColourSet so the menu matches the options. Mouse moves reaching the window become the
 * mouseMoved signal, and the surface's resizes become resized.
 */
#include "charts/chart_window.h"

#include "draw/system_colours.h"
#include "widgets/picture_export.h"
#include "widgets/radio_items.h"
#include "widgets/raster_surface.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>

TWykres::TWykres(WindowPlacer& placer)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), WindowAdapter<MainChartView>(*this,
                                                                                            placer),
      surface_(new RasterSurface(system_colours::ButtonFace, this)), menu_(new QMenu(this)) {
    setWindowTitle(QStringLiteral("Wykres"));
    // The station's figures show as a hint whichever window is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    QMenu* colours = menu_->addMenu(QStringLiteral("Kolory słupków opadowych"));
    // Because the items share one QActionGroup, which is exclusive by default, checking one item
    // unchecks the other.
    auto* colourGroup = new QActionGroup(this);
    firstColours_ = AddRadioItem(*colours, *colourGroup, QStringLiteral("Pierwszy zestaw kolorów"));
    secondColours_ = AddRadioItem(*colours, *colourGroup, QStringLiteral("Drugi zestaw kolorów"));
    QMenu* scale = menu_->addMenu(QStringLiteral("Skala opadów"));
    auto* scaleGroup = new QActionGroup(this);
    linearScale_ = AddRadioItem(*scale, *scaleGroup, QStringLiteral("Liniowa"));
    logarithmicScale_ = AddRadioItem(*scale, *scaleGroup, QStringLiteral("Logarytmiczna"));
    pictures_ = new PictureCommands(*this, SurfaceWindowPicture(*this, *surface_, pictureDrawing_));
    pictures_->addTo(*menu_);

    // Passes the surface's resize on, so listeners can draw the chart again at the new size.
    connect(surface_, &RasterSurface::resized, this, &TWykres::resized);
    // Tracking on both widgets delivers move events with no button held, so mouseMoved fires on
    // every pointer move, not only while dragging.
    surface_->setMouseTracking(true);
    setMouseTracking(true);
}

Canvas& TWykres::canvas() {
    // Fits the surface to the window and syncs its size before the drawing is handed out, so a
    // chart drawn right after a resize gets the new dimensions.
    surface_->setGeometry(rect());
    surface_->syncSize();
    return surface_->drawing();
}

void TWykres::updateChart() {
    surface_->update();
}

void TWykres::setHint(const std::string& text) {
    setToolTip(QString::fromStdString(text));
}

void TWykres::checkScale(bool linear) {
    // The list's order sets the numbering: linear is 1 and logarithmic is 2.
    CheckRadioItem({linearScale_, logarithmicScale_}, linear ? 1 : 2);
}

void TWykres::checkColourSet(int set) {
    // A set other than 1 or 2 is passed as 0, which matches neither position in the list.
    CheckRadioItem({firstColours_, secondColours_}, set == 1 || set == 2 ? set : 0);
}

void TWykres::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

void TWykres::contextMenuEvent(QContextMenuEvent* event) {
    // popup() opens the menu at the pointer's screen position without blocking, unlike exec().
    menu_->popup(event->globalPos());
}

void TWykres::resizeEvent(QResizeEvent*) {
    // Keeps the surface covering the whole client area after every resize.
    surface_->setGeometry(rect());
}
