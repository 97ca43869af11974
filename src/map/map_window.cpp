#include "map/map_window.h"

#include "app/main_window.h"
#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/radio_items.h"
#include "app/raster_surface.h"
#include "app/station_table_view.h"
#include "app/stretched_picture.h"
#include "app/text.h"
#include "app/ui_platform.h"
#include "app/window_arrangements.h"
#include "charts/chart_window.h"
#include "charts/station_text.h"
#include "data/options.h"
#include "map/markers.h"
#include "map/pointing.h"
#include "map/points_overlay.h"
#include "side/photo_window.h"
#include "side/sounds.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDrag>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <system_error>

namespace {

constexpr float SmallPoints = 1.0f;
constexpr float MediumPoints = 1.5f;
constexpr float LargePoints = 2.0f;

void paintMarker(QLabel& marker, const QColor& colour) {
    QPalette palette = marker.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, colour);
    marker.setPalette(palette);
}

QColor markerColour(const QLabel& marker) {
    return marker.palette().color(QPalette::Window);
}

QLabel* makeMarker(QWidget* parent, int k) {
    auto* marker = new QLabel(k == 1 ? QString() : QStringLiteral("Label%1").arg(k), parent);
    marker->setAutoFillBackground(true);
    QFont bold = marker->font();
    bold.setBold(true);
    marker->setFont(bold);
    paintMarker(*marker, Qt::red);
    marker->setCursor(Qt::CrossCursor);
    marker->setToolTip(QStringLiteral("Stąd możesz zabrać"));
    marker->setMouseTracking(true);
    marker->resize(7, 7);
    return marker;
}

} // namespace

TMapa::TMapa(ProgramState& state, const UiPlatform& platform, ProgramWindows& windows)
    : QMainWindow(nullptr), state_(state), platform_(platform), windows_(windows),
      client_(new QWidget(this)), Image1(new StretchedPicture(client_)), overlay_(nullptr),
      Timer1(new QTimer(this)), Timer3(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Mapa"));
    setCentralWidget(client_);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    for (int k = 1; k <= 5; ++k) {
        QLabel* marker = makeMarker(client_, k);
        marker->installEventFilter(this);
        markers_[static_cast<std::size_t>(k - 1)] = marker;
    }
    overlay_ = new PointsOverlay(client_);
    client_->installEventFilter(this);
    buildMenus();

    connect(Timer1, &QTimer::timeout, this, &TMapa::Timer1Timer);
    connect(Timer3, &QTimer::timeout, this, &TMapa::Timer3Timer);
    FormCreate();
}

void TMapa::buildMenus() {
    PopupMenu1 = new QMenu(this);
    blokujwskazywanie = PopupMenu1->addAction(QStringLiteral("Blokuj wskazywanie stacji"));
    blokujwskazywanie->setCheckable(true);
    Narysujwykreswnowymoknie1 =
        PopupMenu1->addAction(QStringLiteral("Narysuj wykres w nowym oknie"));
    QMenu* maps = PopupMenu1->addMenu(QStringLiteral("Wybierz mapę..."));
    mapGroup_ = new QActionGroup(this);
    mapItems_[1] =
        AddRadioItem(*maps, *mapGroup_, QStringLiteral("Mapa temperatur powierzchni oceanów"));
    mapItems_[2] = AddRadioItem(*maps, *mapGroup_, QStringLiteral("Mapa ogólnogeograficzna"));
    mapItems_[3] = AddRadioItem(*maps, *mapGroup_, QStringLiteral("Mapa użytkownika"));

    distribution_ = menuBar()->addMenu(QStringLiteral("&Pokaż rozkład"));
    QMenu* sizes = distribution_->addMenu(QStringLiteral("Rozmiar wskaźnika stacji"));
    sizeGroup_ = new QActionGroup(this);
    sizeItems_[1] = AddRadioItem(*sizes, *sizeGroup_, QStringLiteral("Mały"));
    sizeItems_[2] = AddRadioItem(*sizes, *sizeGroup_, QStringLiteral("Średni"));
    sizeItems_[3] = AddRadioItem(*sizes, *sizeGroup_, QStringLiteral("Duży"));

    connect(blokujwskazywanie, &QAction::triggered, this, [this] { PrzelaczWskazywanie(); });
    connect(Narysujwykreswnowymoknie1, &QAction::triggered, this,
            [this] { windows_.OtworzWykresDodatkowy(); });
    for (int n = 1; n <= 3; ++n)
        connect(mapItems_[static_cast<std::size_t>(n)], &QAction::triggered, this,
                [this, n] { windows_.Baza().ChooseMap(n); });
    const float factors[] = {0, SmallPoints, MediumPoints, LargePoints};
    for (int n = 1; n <= 3; ++n)
        connect(sizeItems_[static_cast<std::size_t>(n)], &QAction::triggered, this,
                [this, n, f = factors[n]] { setPointSize(n, f); });
}

void TMapa::FormCreate() {
    state_.MiesiacMapy = 1;
    state_.RodzajMiesiecznej = 1;
    state_.LiczbaWstawionych = 0;
    overlay_->resizePoints(std::max(0, static_cast<int>(state_.LiczbaStacji)));
    UstawOknoMapy();
    LoadPicture();
    CheckMapItem(state_.Konfiguracja[TKonfiguracja::Map]);

    float factor = state_.Konfiguracja.pointSize();
    int size = factor == SmallPoints    ? 1
               : factor == MediumPoints ? 2
               : factor == LargePoints  ? 3
                                        : 0;
    CheckRadioItem({sizeItems_[1], sizeItems_[2], sizeItems_[3]}, size);

    windows_.Baza().setWindowTitle(QString::fromLatin1(TBaza::ProgramTitle));
    Timer1->start(100);
    Timer3->start(1);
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

void TMapa::CheckMapItem(int n) {
    CheckRadioItem({mapItems_[1], mapItems_[2], mapItems_[3]}, n);
}

void TMapa::FormPaint() {
    Image1->setGeometry(client_->rect());
    overlay_->setGeometry(client_->rect());
    kalibracja_ = mapa::KalibrujMape(client_->width(), client_->height());
}

void TMapa::FormResize() {
    FormPaint();
    if (state_.Tryb == 2) OznaczNaMapie(state_.Wybrane[0]);
    if (state_.Tryb == 3) RozmiescZnaczniki();
    state_.RozmiarBazowy = RozmiarBazowy(client_->width(), client_->height());
    if (state_.LiczbaStacji >= 1 && overlay_->count() >= 1 && overlay_->point(1).visible)
        RozmiescPunkty();
    int size = MarkerSize(state_.RozmiarBazowy);
    for (QLabel* m : markers_)
        m->resize(size, size);
}

void TMapa::OznaczNaMapie(const TStacja& S) {
    mapa::PunktEkranu p = kalibracja_.GeoNaEkran(S.Szer, S.Dlug, Image1->x(), Image1->y());
    QLabel& label = marker(1);
    int h = MarkerHalf(label.width());
    label.move(SaturatedSum(p.X, -h + 1), SaturatedSum(p.Y, -h + 1));
    windows_.Baza().SetStationLabel(FromCodePage(StationLabelText(S)));
}

void TMapa::RozmiescZnaczniki() {
    int h = MarkerHalf(marker(1).width());
    for (int k = 1; k <= 5; ++k) {
        const TStacja& s = state_.Wybrane[static_cast<std::size_t>(k)];
        mapa::PunktEkranu p = kalibracja_.GeoNaEkran(s.Szer, s.Dlug, Image1->x(), Image1->y());
        marker(k).move(SaturatedSum(p.X, -h), SaturatedSum(p.Y, -h));
    }
}

void TMapa::RozmiescPunkty() {
    int r = PointRadius(state_.RozmiarBazowy, state_.Konfiguracja.pointSize());
    int count = std::min(overlay_->count(), static_cast<int>(state_.LiczbaStacji));
    for (int k = 1; k <= count; ++k)
        overlay_->point(k).rect =
            PointRect(kalibracja_, state_.Stacje[k], r, Image1->x(), Image1->y());
    overlay_->update();
}

void TMapa::UstawZnaczniki(int size, const QColor& colour) {
    for (QLabel* m : markers_) {
        m->resize(size, size);
        paintMarker(*m, colour);
    }
}

void TMapa::SetCaptionTo(const TStacja& S) {
    PodpisStacji(S, [this](std::string_view caption) {
        setWindowTitle(FromCodePage(std::string(caption)));
    });
}

void TMapa::pokaz_dane(const TStacja& S) {
    StationTableView& table = windows_.Baza().table();
    if (S.Lp < 1 || S.Lp > state_.LiczbaStacji) return;
    if (table.currentRow() != S.Lp) table.selectRow1(S.Lp);
}

void TMapa::PrzelaczWskazywanie() {
    state_.Wskazywanie = state_.Wskazywanie == 1 ? 0 : 1;
    Qt::CursorShape shape = state_.Wskazywanie == 0 ? Qt::ForbiddenCursor : Qt::ArrowCursor;
    Image1->setCursor(shape);
    for (QLabel* m : markers_)
        m->setCursor(shape);
    blokujwskazywanie->setChecked(state_.Wskazywanie == 0);
}

void TMapa::SetPictureHints(bool on) {
    pictureHints_ = on;
}

void TMapa::SetBrowseCommandsVisible(bool visible) {
    blokujwskazywanie->setVisible(visible);
    Narysujwykreswnowymoknie1->setVisible(visible);
}

void TMapa::SetDistributionMenuVisible(bool visible) {
    distribution_->menuAction()->setVisible(visible);
}

void TMapa::setPointSize(int item, float factor) {
    state_.Konfiguracja.setPointSize(factor);
    CheckRadioItem({sizeItems_[1], sizeItems_[2], sizeItems_[3]}, item);
    ZapiszKonfiguracje(state_);
}

void TMapa::Image1MouseMove(int X, int Y) {
    if (state_.Tryb == 2 && state_.Wskazywanie == 1 && state_.LiczbaStacji >= 1) {
        mapa::PunktGeo place = kalibracja_.EkranNaGeo(X, Y, Image1->x(), Image1->y());
        int n = NajblizszaStacja(state_.Stacje, state_.LiczbaStacji, place.Szer, place.Dlug,
                                 platform_.screen.width);
        if (n == state_.WskazanaStacja) return;
        state_.Wybrane[0] = state_.Stacje[n];
        state_.Wybrane[1] = state_.Wybrane[0];
        OznaczNaMapie(state_.Wybrane[0]);
        windows_.Wykres().PokazWykres(state_.Wybrane[0]);
        SetCaptionTo(currentStation());
        windows_.Fotografia().PokazFotografie(state_.Wybrane[0]);
        state_.WskazanaStacja = n;
        marker(1).setToolTip(windows_.SetFiguresHint(state_.Wybrane[0]));
    } else if (state_.Tryb == 3) {
        SetCaptionTo(currentStation());
    }
}

const TStacja& TMapa::currentStation() const {
    return state_.Wybrane[state_.BiezacaStacja <= 5 ? state_.BiezacaStacja : 0];
}

void TMapa::showPhotographOnce(const TStacja& S) {
    std::uint8_t& automatic = state_.Konfiguracja[TKonfiguracja::AutoPhoto];
    std::uint8_t saved = automatic;
    automatic = 1;
    windows_.Fotografia().PokazFotografie(S);
    automatic = saved;
}

void TMapa::Image1MouseDown(Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    if (state_.Tryb == 2) showPhotographOnce(state_.Wybrane[0]);
    if (state_.Tryb == 3) showPhotographOnce(currentStation());
    windows_.Fotografia().show();
    windows_.Fotografia().raise();
}

void TMapa::Image1Click() {
    if (state_.Tryb != 3) pokaz_dane(state_.Wybrane[0]);
}

void TMapa::LabelMouseMove(int k) {
    state_.BiezacaStacja = static_cast<std::uint8_t>(k);
    SetCaptionTo(state_.Wybrane[static_cast<std::size_t>(k)]);
    windows_.Fotografia().PokazFotografie(state_.Wybrane[static_cast<std::size_t>(k)]);
}

void TMapa::LabelMouseDown(int k, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    if (state_.Konfiguracja[TKonfiguracja::AutoPhoto] == 0) {
        if (k == 1 && state_.Tryb == 2) showPhotographOnce(state_.Wybrane[0]);
        if (state_.Tryb == 3) showPhotographOnce(currentStation());
    }
    // The sound comes before the drag: a drag holds the program until the drop.
    if (state_.Tryb == 3) GrajDzwiek(state_, "wskaz.wav", *platform_.mapPlayer);
    if ((k == 1 && state_.Tryb == 3) || k >= 2) startDrag(k);
}

void TMapa::Label1Click() {
    if (state_.Tryb == 2) pokaz_dane(state_.Wybrane[0]);
}

void TMapa::Timer1Timer() {
    if (platform_.soundPlaying()) return;
    int previous = state_.PoprzedniZnacznik;
    int current = state_.BiezacaStacja;
    if (current != previous && previous >= 1 && previous <= 5)
        paintMarker(marker(previous), Qt::red);
    if (current >= 1 && current <= 5) {
        QLabel& m = marker(current);
        paintMarker(m, markerColour(m) == QColor(Qt::red) ? QColor(Qt::yellow) : QColor(Qt::red));
    }
    state_.PoprzedniZnacznik = static_cast<std::uint8_t>(current);
}

void TMapa::Timer3Timer() {
    if (platform_.soundPlaying()) return;
    for (int i = 0; i < 50; ++i) {
        if (state_.LiczbaWstawionych >= state_.LiczbaStacji ||
            state_.LiczbaWstawionych >= overlay_->count()) {
            Timer3->stop();
            return;
        }
        MapPoint& p = overlay_->point(++state_.LiczbaWstawionych);
        p.placed = true;
        p.visible = false;
    }
}

void TMapa::startDrag(int marker) {
    if (dragStarter_) {
        dragStarter_(marker);
        return;
    }
    auto* drag = new QDrag(markers_[static_cast<std::size_t>(marker - 1)]);
    auto* data = new QMimeData;
    data->setText(QString::number(marker));
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

int TMapa::markerOf(QObject* object) const {
    for (int k = 1; k <= 5; ++k)
        if (markers_[static_cast<std::size_t>(k - 1)] == object) return k;
    return 0;
}

bool TMapa::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        FormResize();
        return false;
    }
    int k = markerOf(watched);
    if (watched != Image1 && k == 0) return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (k == 0)
            Image1MouseMove(move->position().toPoint().x(), move->position().toPoint().y());
        else
            LabelMouseMove(k);
        break;
    }
    // The second press of a double click comes as a double click; it is a press all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* press = static_cast<QMouseEvent*>(event);
        pressedOn_ = watched;
        if (k == 0)
            Image1MouseDown(press->button());
        else
            LabelMouseDown(k, press->button());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* release = static_cast<QMouseEvent*>(event);
        bool click = pressedOn_ == watched && release->button() == Qt::LeftButton;
        pressedOn_ = nullptr;
        if (click && k == 0) Image1Click();
        if (click && k == 1) Label1Click();
        return true;
    }
    case QEvent::ContextMenu:
        PopupMenu1->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::ToolTip:
        if (k == 0 && !pictureHints_) return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
