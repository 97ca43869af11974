#include "app/main_window.h"

#include "app/main_window_layout.h"
#include "app/mode_switch.h"
#include "app/program_state.h"
#include "app/program_windows.h"
#include "app/radio_items.h"
#include "app/raster_surface.h"
#include "app/station_table.h"
#include "app/station_table_model.h"
#include "app/station_table_view.h"
#include "app/stretched_picture.h"
#include "app/text.h"
#include "app/ui_platform.h"
#include "charts/station_text.h"
#include "charts/system_colours.h"
#include "data/baza_load.h"
#include "data/file_lookup.h"
#include "data/options.h"
#include "data/sea_level.h"
#include "data/sort.h"
#include "map/map_window.h"
#include "side/sounds.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>
#include <chrono>

namespace {

// Hints appear after 100 ms, as pupils move quickly over the table and the map.
class QuickHintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 100;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void setQuickHints() {
    if (!dynamic_cast<QuickHintStyle*>(QApplication::style()))
        QApplication::setStyle(new QuickHintStyle);
}

QFont arial(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TBaza::TBaza(ProgramState& state, UiPlatform& platform, ProgramWindows& windows)
    : state_(state), platform_(platform), windows_(windows),
      client_(new RasterSurface(system_colours::ButtonFace, this)),
      Image1(new StretchedPicture(client_)), Label1(new QLabel(client_)),
      model_(new StationTableModel(state, this)),
      StringGrid1(new StationTableView(*model_, client_)) {
    setWindowTitle(QStringLiteral("Inicjacja..."));
    setFont(arial(13));
    setCentralWidget(client_);
    setMinimumSize(MainWindowMinWidth, MainWindowMinHeight);

    QFont labelFont = arial(13);
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();
    StringGrid1->hide();

    menu_ = BuildMainMenu(*this);
    popup_ = BuildTablePopupMenu(*StringGrid1);
    connectMenu();
    connect(client_, &RasterSurface::resized, this, &TBaza::FormResize);
    connect(StringGrid1, &StationTableView::stationChosen, this, [this] { StringGrid1Click(); });
    connect(StringGrid1, &StationTableView::popupRequested, this,
            [this](const QPoint& at) { popup_.menu->popup(at); });

    FormCreate();
}

void TBaza::FormCreate() {
    setCursor(Qt::WaitCursor);
    platform_.random->seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    setQuickHints();

    PixelRect place = MainWindowPlacement(platform_.screen);
    move(place.left, place.top);
    resize(place.width, place.height);

    if (auto title = FindFileIgnoringCase(state_.Folder, "czolo.bmp")) Image1->load(*title);

    state_.WskazanaStacja = 0;
    state_.Tryb = 1;
    state_.Trudnosc = 1;
    state_.Dzwieki = 1;
    state_.Wskazywanie = 1;
    applyOptionMarks(WczytajKonfiguracje(state_));

    bool loaded = WczytajBaze();
    // The hourglass goes whatever happened: a missing database must not leave it forever.
    setCursor(Qt::ArrowCursor);
    if (!loaded) return;
    state_.NrStacji = 1;
    GrajDzwiek(state_, "start.wav", *platform_.mainPlayer);
}

void TBaza::FormResize() {
    int w = client_->width();
    int h = client_->height();
    MainWindowLayout layout = LayoutMainWindow(w, h);
    StringGrid1->setGeometry(layout.table.left, layout.table.top, layout.table.width,
                             layout.table.height);
    Image1->setGeometry(0, 0, w, h);
    Label1->setGeometry(layout.label.left, layout.label.top, w - 2 * layout.label.left,
                        layout.label.height);
    QFont font = Label1->font();
    font.setPointSize(std::max(1, layout.labelFontPoints));
    Label1->setFont(font);
}

void TBaza::applyOptionMarks(const OptionMarks& marks) {
    menu_.sound->setChecked(marks.sound);
    if (marks.difficulty)
        CheckRadioItem({menu_.difficulty[1], menu_.difficulty[2], menu_.difficulty[3]},
                       *marks.difficulty);
    menu_.autoPhoto->setChecked(marks.autoPhoto);
    if (marks.map) CheckRadioItem({menu_.maps[1], menu_.maps[2], menu_.maps[3]}, *marks.map);
}

void TBaza::connectMenu() {
    for (int key = 1; key <= 32; ++key) {
        auto sortBy = [this, key] { Sortuj(key); };
        connect(menu_.sortKeys[static_cast<std::size_t>(key)], &QAction::triggered, this, sortBy);
        connect(popup_.sortKeys[static_cast<std::size_t>(key)], &QAction::triggered, this, sortBy);
    }
    for (int n = 1; n <= 3; ++n) {
        connect(menu_.difficulty[static_cast<std::size_t>(n)], &QAction::triggered, this,
                [this, n] { SetDifficulty(n); });
        connect(menu_.maps[static_cast<std::size_t>(n)], &QAction::triggered, this,
                [this, n] { ChooseMap(n); });
    }
    connect(menu_.sound, &QAction::triggered, this, &TBaza::ToggleSound);
    connect(menu_.autoPhoto, &QAction::triggered, this, &TBaza::ToggleAutoPhoto);
    connect(menu_.seaLevel, &QAction::triggered, this, &TBaza::ToggleSeaLevel);
    connect(menu_.statistics, &QAction::triggered, this, &TBaza::ShowStatistics);
    connect(menu_.about, &QAction::triggered, this, &TBaza::ShowAbout);
    connect(menu_.quit, &QAction::triggered, this, &TBaza::Quit);
    connect(menu_.browse, &QAction::triggered, this, [this] { windows_.Modes().Przegladanie(); });
    connect(menu_.restoreWindows, &QAction::triggered, this,
            [this] { windows_.Modes().PrzywrocUklad(); });
}

bool TBaza::WczytajBaze() {
    LoadError error;
    if (!::WczytajBaze(state_, &error)) {
        platform_.messages->showError(QString::fromStdString(error.message));
        return false;
    }
    model_->rebuild();
    StringGrid1->placeInitialCell();
    return true;
}

void TBaza::WypelnijTabele() {
    model_->refill();
}

void TBaza::Sortuj(int KluczSortowania) {
    StringGrid1->setCursor(Qt::WaitCursor);
    setWindowTitle(QStringLiteral("Sortowanie..."));
    ::Sortuj(state_, KluczSortowania);
    WypelnijTabele();
    setWindowTitle(QString::fromLatin1(ProgramTitle));
    StringGrid1->setCursor(Qt::ArrowCursor);
}

void TBaza::StringGrid1Click() {
    int r = StringGrid1->currentRow();
    if (r < 1 || r > state_.LiczbaStacji) return;
    state_.Wybrane[0] = state_.Stacje[r];
    state_.Wybrane[1] = state_.Wybrane[0];
    windows_.ShowStationEverywhere(state_.Wybrane[0]);
    Label1->setToolTip(windows_.SetFiguresHint(state_.Wybrane[0]));
    state_.NrStacji = r;
}

void TBaza::SetStationLabel(const QString& text) {
    Label1->setText(text);
}

void TBaza::SetDifficulty(int difficulty) {
    CheckRadioItem({menu_.difficulty[1], menu_.difficulty[2], menu_.difficulty[3]}, difficulty);
    UstawTrudnosc(state_, difficulty);
}

void TBaza::ToggleSound() {
    PrzelaczDzwieki(state_);
    menu_.sound->setChecked(state_.Dzwieki != 0);
}

void TBaza::ToggleAutoPhoto() {
    PrzelaczAutomatycznaFotografie(state_);
    menu_.autoPhoto->setChecked(state_.Konfiguracja[TKonfiguracja::AutoPhoto] != 0);
}

void TBaza::ChooseMap(int n) {
    CheckRadioItem({menu_.maps[1], menu_.maps[2], menu_.maps[3]}, n);
    windows_.Mapa().CheckMapItem(n);
    state_.PlikMapy = MapFileName(n);
    windows_.LoadMapPicture();
    state_.Konfiguracja[TKonfiguracja::Map] = static_cast<std::uint8_t>(n);
    ZapiszKonfiguracje(state_);
}

void TBaza::ToggleSeaLevel() {
    // The item has already taken its new mark.
    if (menu_.seaLevel->isChecked()) {
        RedukujTemperatury(state_);
        WypelnijTabele();
    } else {
        WczytajBaze();
    }
}

void TBaza::ShowStatistics() {
    windows_.ShowStatistics();
}

void TBaza::ShowAbout() {
    windows_.ShowAbout();
    GrajDzwiek(state_, "start.wav", *platform_.mainPlayer);
}

void TBaza::Quit() {
    windows_.CloseAll();
}

void TBaza::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        windows_.Modes().MainWindowActivated();
}

void TBaza::closeEvent(QCloseEvent* event) {
    // The program ends with its main window, whichever way it was closed.
    QMainWindow::closeEvent(event);
    windows_.CloseOthers();
    QApplication::quit();
}
