#include "charts/extra_chart_window.h"

#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/raster_surface.h"
#include "app/text.h"
#include "charts/chart_renderer.h"
#include "charts/chart_window.h"
#include "charts/system_colours.h"
#include "data/numbers.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

TWykresDodatkowy::TWykresDodatkowy(ProgramState& state, ProgramWindows& windows, int number)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), state_(state), windows_(windows),
      number_(number), surface_(new RasterSurface(system_colours::ButtonFace, this)),
      Obliczenia(new QLabel(QStringLiteral("Obliczenia..."), this)) {
    setWindowTitle(QStringLiteral("Wykres%1").arg(number));
    Obliczenia->move(4, 4);
    Obliczenia->setAutoFillBackground(true);
    QPalette palette = Obliczenia->palette();
    const Colour highlight = system_colours::ButtonHighlight;
    palette.setColor(QPalette::Window, QColor(highlight.r, highlight.g, highlight.b));
    Obliczenia->setPalette(palette);
    Obliczenia->hide();

    surface_->setMouseTracking(true);
    surface_->installEventFilter(this);
    connect(surface_, &RasterSurface::resized, this, &TWykresDodatkowy::FormPaint);
}

void TWykresDodatkowy::FormPaint() {
    surface_->setGeometry(rect());
    surface_->syncSize();
    surface_->erase();
    ChartWindow window{surface_->canvas(), [this](std::string_view caption) {
                           setWindowTitle(FromCodePage(std::string(caption)));
                       }};
    // The extra charts follow the chart window's scale and colours.
    RysujWykresWOknie(state_.WykresyDodatkowe[number_], window, windows_.Wykres().options());
    surface_->update();
}

void TWykresDodatkowy::FormClick() {
    state_.NastepneOkno = static_cast<std::uint8_t>(number_);
    Obliczenia->move(Obliczenia->x(), 1);
    Obliczenia->setText(FromCodePage(FiguresText(state_.WykresyDodatkowe[number_])));
    Obliczenia->adjustSize();
    int left =
        static_cast<int>(numbers::Round(width() * 0.5) - numbers::Round(Obliczenia->width() * 0.5));
    Obliczenia->move(std::max(1, left), 1);
    showFigures_ = !showFigures_;
    Obliczenia->setVisible(showFigures_);
}

bool TWykresDodatkowy::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_) {
        bool left = (event->type() == QEvent::MouseButtonRelease ||
                     event->type() == QEvent::MouseButtonDblClick) &&
                    static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        switch (event->type()) {
        // A double click arrives as press, release, press, double click, release: the first
        // release is the click, the double click counts as another, the last release as none.
        case QEvent::MouseButtonRelease:
            if (left && !afterDoubleClick_) FormClick();
            if (left) afterDoubleClick_ = false;
            break;
        case QEvent::MouseButtonDblClick:
            if (!left) break;
            FormClick();
            afterDoubleClick_ = true;
            break;
        case QEvent::MouseMove:
            setToolTip(FromCodePage(FiguresText(state_.WykresyDodatkowe[number_])));
            windows_.MarkOnMap(state_.WykresyDodatkowe[number_]);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TWykresDodatkowy::resizeEvent(QResizeEvent*) {
    surface_->setGeometry(rect());
}
