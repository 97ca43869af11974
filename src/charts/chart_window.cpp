#include "charts/chart_window.h"

#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/radio_items.h"
#include "app/raster_surface.h"
#include "app/text.h"
#include "app/ui_platform.h"
#include "app/window_arrangements.h"
#include "charts/system_colours.h"
#include "data/options.h"
#include "side/photo_window.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>

TWykres::TWykres(ProgramState& state, const UiPlatform& platform, ProgramWindows& windows)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), state_(state), platform_(platform),
      windows_(windows), surface_(new RasterSurface(system_colours::ButtonFace, this)),
      menu_(new QMenu(this)) {
    setWindowTitle(QStringLiteral("Wykres"));

    QMenu* colours = menu_->addMenu(QStringLiteral("Kolory słupków opadowych"));
    auto* colourGroup = new QActionGroup(this);
    kolory1_ = AddRadioItem(*colours, *colourGroup, QStringLiteral("Pierwszy zestaw kolorów"));
    kolory2_ = AddRadioItem(*colours, *colourGroup, QStringLiteral("Drugi zestaw kolorów"));
    QMenu* scale = menu_->addMenu(QStringLiteral("Skala opadów"));
    auto* scaleGroup = new QActionGroup(this);
    liniowa_ = AddRadioItem(*scale, *scaleGroup, QStringLiteral("Liniowa"));
    logarytmiczna_ = AddRadioItem(*scale, *scaleGroup, QStringLiteral("Logarytmiczna"));

    connect(kolory1_, &QAction::triggered, this, [this] { setColourSet(1); });
    connect(kolory2_, &QAction::triggered, this, [this] { setColourSet(2); });
    connect(liniowa_, &QAction::triggered, this, [this] { setScale(true); });
    connect(logarytmiczna_, &QAction::triggered, this, [this] { setScale(false); });
    connect(surface_, &RasterSurface::resized, this, &TWykres::FormResize);
    surface_->setMouseTracking(true);
    setMouseTracking(true);

    FormCreate();
}

void TWykres::FormCreate() {
    UstawOknoWykresu();
    std::uint8_t set = state_.Konfiguracja[TKonfiguracja::BarColours];
    if (auto colours = BarColourSet(set, system_colours::ButtonShadow)) {
        state_.KolorySlupkow = *colours;
        CheckRadioItem({kolory1_, kolory2_}, set == 1 || set == 2 ? set : 0);
    }
    bool linear = state_.Konfiguracja[TKonfiguracja::PrecipScale] != 0;
    CheckRadioItem({liniowa_, logarytmiczna_}, linear ? 1 : 2);
}

void TWykres::UstawOknoWykresu() {
    PlaceWindow(*this, ::UstawOknoWykresu(platform_.screen));
}

ChartOptions TWykres::options() const {
    return {state_.KolorySlupkow, state_.Konfiguracja[TKonfiguracja::PrecipScale], state_.Tryb};
}

ChartWindow TWykres::target() {
    surface_->setGeometry(rect());
    surface_->syncSize();
    return {surface_->canvas(), [this](std::string_view caption) {
                setWindowTitle(FromCodePage(std::string(caption)));
            }};
}

void TWykres::PokazWykres(const TStacja& S) {
    state_.Wybrane[0] = S;
    RysujWykresWOknie(S, target(), options());
    surface_->update();
    windows_.Fotografia().PokazFotografie(S);
}

void TWykres::FormPaint() {
    RysujWykresWOknie(state_.Wybrane[0], target(), options());
    surface_->update();
}

void TWykres::FormResize() {
    surface_->erase();
    FormPaint();
}

void TWykres::setScale(bool linear) {
    CheckRadioItem({liniowa_, logarytmiczna_}, linear ? 1 : 2);
    state_.Konfiguracja[TKonfiguracja::PrecipScale] = linear ? 1 : 0;
    surface_->erase();
    PokazWykres(state_.Wybrane[0]);
    ZapiszKonfiguracje(state_);
    windows_.RedrawExtraCharts();
}

void TWykres::setColourSet(int set) {
    if (auto colours = BarColourSet(set, system_colours::ButtonShadow))
        state_.KolorySlupkow = *colours;
    CheckRadioItem({kolory1_, kolory2_}, set == 1 || set == 2 ? set : 0);
    PokazWykres(state_.Wybrane[0]);
    state_.Konfiguracja[TKonfiguracja::BarColours] = static_cast<std::uint8_t>(set);
    ZapiszKonfiguracje(state_);
    windows_.RedrawExtraCharts();
}

void TWykres::mouseMoveEvent(QMouseEvent*) {
    windows_.MarkOnMap(state_.Wybrane[0]);
}

void TWykres::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

void TWykres::resizeEvent(QResizeEvent*) {
    surface_->setGeometry(rect());
}
