/*
 * Builds the program's windows, its four timers and the controllers, then wires each window's
 * signals and menu actions to the controller methods that handle them. Windows and timers come
 * first, because Controllers takes references to them. The timer lambdas reach the controllers
 * through logic_, which is set only afterwards, so no tick may fire before construction ends.
 * start creates the logic's data, shows the main window and plays the start sound once the first
 * picture is up. Destruction removes the controllers before the windows, and closing the main
 * window closes the others and quits.
 */
#include "app/program.h"

#include "app/about_window.h"
#include "app/controllers.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/window_arrangements.h"
#include "charts/chart_window.h"
#include "charts/extra_chart_window.h"
#include "map/map_window.h"
#include "side/photo_window.h"
#include "side/statistics_window.h"
#include "widgets/picture_export.h"
#include "widgets/program_style.h"
#include "widgets/qt_platform.h"
#include "widgets/window_placer.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>

Program::Program(ProgramState& state, Platform& platform)
    : state_(state), platform_(platform),
      placer_(std::make_unique<WindowPlacer>(AvailableArea(platform.screen))) {
    // The program style is set before any window is built.
    UseProgramStyle();

    baza_ = std::make_unique<TBaza>(state_, *placer_);
    statystyka_ = std::make_unique<TStatystyka>(*placer_);
    fotografia_ = std::make_unique<TFotografia>(*placer_);
    wykres_ = std::make_unique<TWykres>(*placer_);
    mapa_ = std::make_unique<TMapa>(*placer_);
    for (int k = 1; k <= 4; ++k)
        extras_[static_cast<std::size_t>(k - 1)] = std::make_unique<ExtraChartWindow>(k, *placer_);
    autor_ = std::make_unique<TAutor>(*placer_);

    // Each timer calls through logic_, which is still empty here; the lambdas read it only when a
    // tick comes.
    blinkTimer_ = std::make_unique<QtTimer>(platform_, [this] { logic_->map.Timer1Timer(); });
    pointsTimer_ = std::make_unique<QtTimer>(platform_, [this] { logic_->map.Timer3Timer(); });
    tourTimer_ = std::make_unique<QtTimer>(platform_, [this] { logic_->stations.Timer2Timer(); });
    resultTimer_ = std::make_unique<QtTimer>(platform_, [this] { logic_->score.Timer1Timer(); });

    // The extra charts are passed as plain view pointers, while extras_ keeps ownership of them.
    std::array<ExtraChartView*, 4> extraViews{};
    for (std::size_t i = 0; i < extraViews.size(); ++i)
        extraViews[i] = extras_[i].get();
    // *baza_ is passed twice: once as the main view and once as the board view.
    logic_ = std::make_unique<Controllers>(
        state_, platform_,
        Controllers::Views{*baza_, *baza_, *statystyka_, *fotografia_, *wykres_, *mapa_, extraViews,
                           *autor_},
        Controllers::Timers{*blinkTimer_, *pointsTimer_, *tourTimer_, *resultTimer_});

    // The wiring needs logic_ in place, because some of it takes references to controllers inside
    // logic_ at connect time.
    connectMainWindow();
    connectBoard();
    connectMap();
    connectMapMenus();
    connectCharts();
    connectHelp();
}

// The logic goes first: a window that goes may still report to it on its way.
Program::~Program() {
    // Every connection from the main window is cut first, so nothing it emits while it goes
    // reaches controllers being destroyed.
    QObject::disconnect(baza_.get(), nullptr, nullptr, nullptr);
    // The controllers go before the timers and windows they hold references to.
    logic_.reset();
    blinkTimer_.reset();
    pointsTimer_.reset();
    tourTimer_.reset();
    resultTimer_.reset();
    help_.reset();
    autor_.reset();
    // The extra charts are destroyed in the reverse of the order they were made.
    for (auto it = extras_.rbegin(); it != extras_.rend(); ++it)
        it->reset();
    mapa_.reset();
    wykres_.reset();
    fotografia_.reset();
    statystyka_.reset();
    baza_.reset();
}

void Program::start(std::function<void()> titleShown) {
    // create runs before the window shows, and its result decides only whether the start sound
    // plays.
    bool loaded = logic_->create();
    // The title screen is on screen before the start sound, which may take the sound system a
    // while to begin, so the pupil sees the program at once; a database that could not be
    // read plays none.
    QObject::connect(baza_.get(), &TBaza::firstShown, baza_.get(), [this, loaded, titleShown] {
        // titleShown may be empty; then only the sound follows.
        if (titleShown) titleShown();
        if (loaded) logic_->main.playStartSound();
    });
    baza_->show();
}

void Program::connectMainWindow() {
    TBaza& baza = *baza_;
    const MainMenu& menu = baza.menu();
    // The row chosen, counted from 1, goes straight to the station controller.
    QObject::connect(&baza, &TBaza::rowChosen, &baza,
                     [this](int r) { logic_->stations.StringGrid1Click(r); });
    QObject::connect(&baza, &TBaza::activated, &baza, [this] { logic_->modes.FormActivate(); });
    // Closing the main window, by menu or by title bar, closes every other window first and then
    // quits the application.
    QObject::connect(&baza, &TBaza::closed, &baza, [this] {
        closeOthers();
        QApplication::quit();
    });

    // Each action is connected with the main window as context, so its connection ends when that
    // window is destroyed.
    auto on = [&baza](QAction* action, auto handler) {
        QObject::connect(action, &QAction::triggered, &baza, handler);
    };
    // Sort keys 1..32 index the menus' arrays directly, so entry 0 is never connected. The main
    // menu and the table's pop-up share one handler for each key.
    for (int key = 1; key <= 32; ++key) {
        auto sortBy = [this, key] { logic_->main.Sortuj(key); };
        on(menu.sortKeys[static_cast<std::size_t>(key)], sortBy);
        on(baza.tablePopup().sortKeys[static_cast<std::size_t>(key)], sortBy);
    }
    // Difficulty and map items 1..3 likewise index their arrays from 1; each lambda keeps its own
    // n.
    for (int n = 1; n <= 3; ++n) {
        on(menu.difficulty[static_cast<std::size_t>(n)],
           [this, n] { logic_->options.chooseDifficulty(n); });
        on(menu.maps[static_cast<std::size_t>(n)], [this, n] { logic_->options.chooseMap(n); });
    }
    on(menu.browse, [this] { logic_->modes.Przegldanie2Click(); });
    on(menu.test, [this] { logic_->quizSetup.TestF31Click(); });
    on(menu.grade, [this] { logic_->score.ZagrajOcene(); });
    on(menu.statistics, [this] { logic_->main.Rozmieszczenieistatystykastacji2Click(); });
    on(menu.restoreWindows, [this] { logic_->modes.restoreArrangement(); });
    on(menu.sound, [this] { logic_->options.toggleSound(); });
    on(menu.autoPhoto, [this] { logic_->options.toggleAutoPhoto(); });
    on(menu.seaLevel, [this] { logic_->main.toggleSeaLevel(); });
    on(menu.about, [this] { logic_->main.showAbout(); });
    // Quit goes through closeProgram, and closing the main window there sets off closeOthers and
    // the quit.
    on(menu.quit, [this] { closeProgram(); });
}

void Program::connectBoard() {
    TBaza& baza = *baza_;
    // answers is looked up once, and the lambdas keep the reference, so they rely on the
    // controllers outliving these connections; the destructor's disconnect comes before logic_ is
    // reset.
    AnswerController& answers = logic_->answers;
    // A resize of the main window repaints the whole board through the board controller.
    QObject::connect(&baza, &TBaza::resized, &baza, [this] { logic_->board.FormPaint(); });
    QObject::connect(&baza, &TBaza::keyDown, &baza,
                     [&answers](int key) { answers.FormKeyDown(key); });
    QObject::connect(&baza, &TBaza::keyPressed, &baza,
                     [&answers](int character) { answers.FormKeyPress(character); });
    QObject::connect(&baza, &TBaza::droppedOnSlot, &baza,
                     [&answers](int k, int marker) { answers.dropOnSlot(k, marker); });
    QObject::connect(&baza, &TBaza::droppedOnBoard, &baza,
                     [&answers](int x, int y, int marker) { answers.FormDragDrop(x, y, marker); });
    QObject::connect(&baza, &TBaza::slotHovered, &baza,
                     [&answers](int k) { answers.restOnSlot(k); });
    QObject::connect(&baza, &TBaza::boardMouseMoved, &baza,
                     [&answers](int x, int y) { answers.FormMouseMove(x, y); });
    QObject::connect(&baza, &TBaza::boardMouseReleased, &baza,
                     [&answers] { answers.FormMouseUp(); });
}

void Program::connectMap() {
    TMapa& mapa = *mapa_;
    QObject::connect(&mapa, &TMapa::pointerMoved, &mapa,
                     [this](int x, int y) { logic_->stations.Image1MouseMove(x, y); });
    QObject::connect(&mapa, &TMapa::picturePressed, &mapa,
                     [this] { logic_->stations.Image1MouseDown(); });
    QObject::connect(&mapa, &TMapa::pictureClicked, &mapa,
                     [this] { logic_->stations.Image1Click(); });
    QObject::connect(&mapa, &TMapa::markerHovered, &mapa,
                     [this](int k) { logic_->stations.restOnMarker(k); });
    QObject::connect(&mapa, &TMapa::markerPressed, &mapa,
                     [this](int k) { logic_->stations.pressOnMarker(k); });
    // Only marker 1 reacts to a click; clicks on the other markers are dropped.
    QObject::connect(&mapa, &TMapa::markerClicked, &mapa, [this](int k) {
        if (k == 1) logic_->stations.Label1Click();
    });
    QObject::connect(&mapa, &TMapa::resized, &mapa, [this] { logic_->map.FormResize(); });
    // The map's keys reach the main window's handlers first, as the test uses them.
    QObject::connect(&mapa, &TMapa::keyDown, &mapa, [this](int key) {
        logic_->answers.FormKeyDown(key);
        // After the answer controller, each key also goes to the thematic controller's month
        // handling.
        logic_->thematic.monthKey(key);
    });
    QObject::connect(&mapa, &TMapa::keyPressed, &mapa,
                     [this](int character) { logic_->answers.FormKeyPress(character); });

    // The map's pictures get the platform's message output.
    mapa.pictures().setMessages(platform_.messages);
    QObject::connect(&mapa.blockPointing(), &QAction::triggered, &mapa,
                     [this] { logic_->map.PrzelaczWskazywanie(); });
    QObject::connect(&mapa.chartInNewWindow(), &QAction::triggered, &mapa,
                     [this] { logic_->extraCharts.OtworzWykresDodatkowy(); });
    // Map items 1..3 go through the options controller, as the main menu's do, so a choice made on
    // the map is saved too; size items go to the map controller.
    for (int n = 1; n <= 3; ++n) {
        QObject::connect(&mapa.mapItem(n), &QAction::triggered, &mapa,
                         [this, n] { logic_->options.chooseMap(n); });
        QObject::connect(&mapa.sizeItem(n), &QAction::triggered, &mapa,
                         [this, n] { logic_->map.choosePointSize(n); });
    }
}

void Program::connectMapMenus() {
    TMapa& mapa = *mapa_;
    ThematicController& thematic = logic_->thematic;
    using Layer = ThematicController::Layer;
    // Layer item n takes layers[n - 2]: item 2 gets Stations, item 3 AnnualPrecipitation, and so
    // on. Item 1 is handled on its own by Bezstacji1Click.
    const Layer layers[] = {Layer::Stations,          Layer::AnnualPrecipitation,
                            Layer::AnnualTemperature, Layer::AnnualRange,
                            Layer::WarmestMonth,      Layer::ColdestMonth,
                            Layer::WettestMonth,      Layer::DriestMonth};
    QObject::connect(&mapa.layerItem(1), &QAction::triggered, &mapa,
                     [&thematic] { thematic.Bezstacji1Click(); });
    for (int n = 2; n <= TMapa::LayerItems; ++n)
        QObject::connect(&mapa.layerItem(n), &QAction::triggered, &mapa,
                         [&thematic, layer = layers[n - 2]] { thematic.choose(layer); });
    // Months 1..12 each get one temperature item and one precipitation item, and each lambda keeps
    // its month.
    for (int m = 1; m <= 12; ++m) {
        QObject::connect(&mapa.monthlyTemperatureItem(m), &QAction::triggered, &mapa,
                         [&thematic, m] { thematic.chooseMonthlyTemperature(m); });
        QObject::connect(&mapa.monthlyPrecipitationItem(m), &QAction::triggered, &mapa,
                         [&thematic, m] { thematic.chooseMonthlyPrecipitation(m); });
    }
    TourController& tour = logic_->tour;
    QObject::connect(&mapa.tourItem(), &QAction::triggered, &mapa,
                     [&tour] { tour.Przegld1Click(); });
    // Tempo items 1..3 pass their number to the tour controller.
    for (int n = 1; n <= 3; ++n)
        QObject::connect(&mapa.tempoItem(n), &QAction::triggered, &mapa,
                         [&tour, n] { tour.chooseTempo(n); });
}

void Program::connectCharts() {
    TWykres& wykres = *wykres_;
    QObject::connect(&wykres, &TWykres::mouseMoved, &wykres,
                     [this] { logic_->charts.FormMouseMove(); });
    QObject::connect(&wykres, &TWykres::resized, &wykres, [this] { logic_->charts.FormResize(); });
    // The scale items pass true for linear and false for logarithmic.
    QObject::connect(&wykres.linearScale(), &QAction::triggered, &wykres,
                     [this] { logic_->charts.chooseScale(true); });
    QObject::connect(&wykres.logarithmicScale(), &QAction::triggered, &wykres,
                     [this] { logic_->charts.chooseScale(false); });
    QObject::connect(&wykres.firstColours(), &QAction::triggered, &wykres,
                     [this] { logic_->charts.chooseColourSet(1); });
    QObject::connect(&wykres.secondColours(), &QAction::triggered, &wykres,
                     [this] { logic_->charts.chooseColourSet(2); });
    // The chart window draws its picture by handing its canvas to the chart controller.
    wykres.setPictureDrawing([this](Canvas& canvas) { logic_->charts.drawPicture(canvas); });
    wykres.pictures().setMessages(platform_.messages);

    // Each extra chart window k, numbered 1..4, reports with its own k kept in the lambdas.
    for (int k = 1; k <= 4; ++k) {
        ExtraChartWindow& extra = extraChart(k);
        QObject::connect(&extra, &ExtraChartWindow::clicked, &extra,
                         [this, k] { logic_->extraCharts.FormClick(k); });
        QObject::connect(&extra, &ExtraChartWindow::mouseMoved, &extra,
                         [this, k] { logic_->extraCharts.FormMouseMove(k); });
        QObject::connect(&extra, &ExtraChartWindow::repaintNeeded, &extra,
                         [this, k] { logic_->extraCharts.FormPaint(k); });
        extra.setPictureDrawing(
            [this, k](Canvas& canvas) { logic_->extraCharts.drawPicture(k, canvas); });
        extra.pictures().setMessages(platform_.messages);
    }
}

// F1 belongs to the main window, which is on screen in every mode, and works while any of the
// program's windows is active, the help window's own included: there it only raises it.
HelpWindow& Program::help() {
    // The help window is made on first use and kept; every later call returns that same one.
    if (!help_) help_ = std::make_unique<HelpWindow>(state_);
    return *help_;
}

void Program::connectHelp() {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), baza_.get());
    f1->setContext(Qt::ApplicationShortcut);
    QObject::connect(f1, &QShortcut::activated, baza_.get(), [this] { help().open(); });
    // The about window's help request opens that same help window.
    QObject::connect(autor_.get(), &TAutor::helpRequested, autor_.get(), [this] { help().open(); });
}

// Closing the main window third sets off its closed signal, which closes the other windows and
// quits; the map is closed after that.
void Program::closeProgram() {
    fotografia_->close();
    wykres_->close();
    baza_->close();
    mapa_->close();
}

// The main window itself is not closed here, since this runs from its closed signal. help_ is
// closed only if it was ever made.
void Program::closeOthers() {
    fotografia_->close();
    wykres_->close();
    mapa_->close();
    statystyka_->close();
    for (auto& extra : extras_)
        extra->close();
    autor_->close();
    if (help_) help_->close();
}
