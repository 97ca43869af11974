/*
 * Implements one extra chart window. It stays on top, carries its number in the title, and is
 * covered by a RasterSurface. A hidden label can show the station's figures over the chart. An
 * event filter on the surface turns left-button clicks and double clicks into clicked, and pointer
 * moves into mouseMoved. The surface's resizes become repaintNeeded. The controller draws through
 * canvas() and updateChart(). toggleFigures flips the label's visibility on every call, so
 * successive calls alternate between showing and hiding.
 */
#include "charts/extra_chart_window.h"

#include "data/numbers.h"
#include "draw/system_colours.h"
#include "widgets/picture_export.h"
#include "widgets/raster_surface.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

ExtraChartWindow::ExtraChartWindow(int number, WindowPlacer& placer)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), WindowAdapter<ExtraChartView>(
                                                                   *this, placer),
      surface_(new RasterSurface(system_colours::ButtonFace, this)),
      Obliczenia(new QLabel(QStringLiteral("Obliczenia..."), this)), menu_(new QMenu(this)) {
    setWindowTitle(QStringLiteral("Wykres%1").arg(number));
    setAttribute(Qt::WA_AlwaysShowToolTips);
    Obliczenia->move(4, 4);
    // Auto-fill with the highlight colour in the window role gives the label an opaque background,
    // so the chart does not show through its text.
    Obliczenia->setAutoFillBackground(true);
    QPalette palette = Obliczenia->palette();
    const Colour highlight = system_colours::ButtonHighlight;
    palette.setColor(QPalette::Window, QColor(highlight.r, highlight.g, highlight.b));
    Obliczenia->setPalette(palette);
    // Starts hidden, in step with showFigures_ starting false.
    Obliczenia->hide();

    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    connect(surface_, &RasterSurface::resized, this, &ExtraChartWindow::repaintNeeded);

    pictures_ = new PictureCommands(*this, SurfaceWindowPicture(*this, *surface_, pictureDrawing_));
    pictures_->addTo(*menu_);
}

Canvas& ExtraChartWindow::canvas() {
    surface_->setGeometry(rect());
    surface_->syncSize();
    return surface_->drawing();
}

void ExtraChartWindow::updateChart() {
    surface_->update();
}

void ExtraChartWindow::setHint(const std::string& text) {
    setToolTip(QString::fromStdString(text));
}

void ExtraChartWindow::toggleFigures(const std::string& text) {
    // The label is moved to y 1 and resized to the new text first, because its final width is
    // needed to centre it.
    Obliczenia->move(Obliczenia->x(), 1);
    Obliczenia->setText(QString::fromStdString(text));
    Obliczenia->adjustSize();
    // Example: in a 300-wide window a 120-wide label gets left 150 - 60 = 90. A label wider than
    // the window gives a negative value, which is clamped to 1.
    int left =
        static_cast<int>(numbers::Round(width() * 0.5) - numbers::Round(Obliczenia->width() * 0.5));
    Obliczenia->move(std::max(1, left), 1);
    // The text is refreshed on every call, even a call that hides the label.
    showFigures_ = !showFigures_;
    Obliczenia->setVisible(showFigures_);
}

bool ExtraChartWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the surface's events are looked at. The base filter's result is returned, which is
    // false, so no event is consumed and the surface still receives it.
    if (watched == surface_) {
        // True only for a left-button release or double click; presses never count.
        bool left = (event->type() == QEvent::MouseButtonRelease ||
                     event->type() == QEvent::MouseButtonDblClick) &&
                    static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        switch (event->type()) {
        // A double click arrives as press, release, press, double click, release: the first
        // release is the click, the double click counts as another, the last release as none.
        case QEvent::MouseButtonRelease:
            if (left && !afterDoubleClick_) emit clicked();
            // Cleared on every left release, so the flag set by a double click suppresses just
            // that double click's own release.
            if (left) afterDoubleClick_ = false;
            break;
        case QEvent::MouseButtonDblClick:
            if (!left) break;
            emit clicked();
            // Marks the coming left release as belonging to this double click, to be ignored.
            afterDoubleClick_ = true;
            break;
        case QEvent::MouseMove:
            // Moves arrive with no button held because mouse tracking was turned on for the
            // surface.
            emit mouseMoved();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The right button opens the menu; it is no click (see the filter).
void ExtraChartWindow::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

void ExtraChartWindow::resizeEvent(QResizeEvent*) {
    // Keeps the surface filling the window; the chart itself is drawn again only through
    // repaintNeeded.
    surface_->setGeometry(rect());
}
