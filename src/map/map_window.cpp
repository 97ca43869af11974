#include "map/map_window.h"

#include "app/main_window.h"
#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/raster_surface.h"
#include "app/stretched_picture.h"
#include "app/text.h"
#include "app/ui_platform.h"
#include "app/window_arrangements.h"
#include "charts/station_text.h"
#include "data/numbers.h"
#include "map/markers.h"

#include <QLabel>
#include <system_error>

namespace {

QLabel* makeMarker(QWidget* parent, int k) {
    auto* marker = new QLabel(k == 1 ? QString() : QStringLiteral("Label%1").arg(k), parent);
    marker->setAutoFillBackground(true);
    QPalette palette = marker->palette();
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::red);
    marker->setPalette(palette);
    marker->setCursor(Qt::CrossCursor);
    marker->setToolTip(QStringLiteral("Stąd możesz zabrać"));
    marker->resize(7, 7);
    return marker;
}

} // namespace

TMapa::TMapa(ProgramState& state, const UiPlatform& platform, ProgramWindows& windows)
    : QWidget(nullptr, Qt::Window), state_(state), platform_(platform), windows_(windows),
      Image1(new StretchedPicture(this)) {
    setWindowTitle(QStringLiteral("Mapa"));
    for (int k = 1; k <= 5; ++k)
        markers_[static_cast<std::size_t>(k - 1)] = makeMarker(this, k);
    UstawOknoMapy();
    LoadPicture();
    windows_.Baza().setWindowTitle(QString::fromLatin1(TBaza::ProgramTitle));
}

void TMapa::UstawOknoMapy() {
    PlaceWindow(*this, ::UstawOknoMapy(platform_.screen));
}

void TMapa::LoadPicture() {
    if (state_.PlikMapy.empty()) return;
    std::error_code ignored;
    std::filesystem::path file = state_.file(state_.PlikMapy);
    if (std::filesystem::is_regular_file(file, ignored)) Image1->load(file);
}

void TMapa::FormPaint() {
    Image1->setGeometry(rect());
    kalibracja_ = mapa::KalibrujMape(width(), height());
}

void TMapa::OznaczNaMapie(const TStacja& S) {
    mapa::PunktEkranu p = kalibracja_.GeoNaEkran(S.Szer, S.Dlug, Image1->x(), Image1->y());
    QLabel& label = marker(1);
    int h = MarkerHalf(label.width());
    label.move(SaturatedSum(p.X, -h + 1), SaturatedSum(p.Y, -h + 1));
    windows_.Baza().SetStationLabel(FromCodePage(StationLabelText(S)));
}

void TMapa::SetCaptionTo(const TStacja& S) {
    PodpisStacji(S, [this](std::string_view caption) {
        setWindowTitle(FromCodePage(std::string(caption)));
    });
}

void TMapa::RozmiescZnaczniki() {
    int h = MarkerHalf(marker(1).width());
    for (int k = 1; k <= 5; ++k) {
        const TStacja& s = state_.Wybrane[static_cast<std::size_t>(k)];
        mapa::PunktEkranu p = kalibracja_.GeoNaEkran(s.Szer, s.Dlug, Image1->x(), Image1->y());
        marker(k).move(SaturatedSum(p.X, -h), SaturatedSum(p.Y, -h));
    }
}

void TMapa::FormResize() {
    FormPaint();
    if (state_.Tryb == 2) OznaczNaMapie(state_.Wybrane[0]);
    if (state_.Tryb == 3) RozmiescZnaczniki();
    state_.RozmiarBazowy = RozmiarBazowy(width(), height());
    int size = MarkerSize(state_.RozmiarBazowy);
    for (QLabel* m : markers_)
        m->resize(size, size);
}

void TMapa::resizeEvent(QResizeEvent*) {
    FormResize();
}
