#pragma once

#include <array>
#include <functional>
#include <memory>

class Controllers;
class ExtraChartWindow;
class HelpWindow;
class QtTimer;
class TAutor;
class TBaza;
class TFotografia;
class TMapa;
class TStatystyka;
class TWykres;
class WindowPlacer;
struct Platform;
struct ProgramState;

// The program: its ten windows, the controllers that hold its logic, and the connections
// between them. The only place that knows every window. Windows are created once, in their
// order, and live until the end: the main window, the statistics, photograph, chart and map
// windows, the four extra chart windows and About. The help window, which F1 opens from any
// of them, is made at the first F1.
class Program {
public:
    Program(ProgramState& state, Platform& platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The windows' creation in their order (the main window's reads the options and the
    // database the others rely on), then the title screen; once it is on screen, the start
    // sound and then the given function.
    void start(std::function<void()> titleShown = {});

    TBaza& Baza() { return *baza_; }
    TStatystyka& Statystyka() { return *statystyka_; }
    TFotografia& Fotografia() { return *fotografia_; }
    TWykres& Wykres() { return *wykres_; }
    TMapa& Mapa() { return *mapa_; }
    ExtraChartWindow& extraChart(int k) { return *extras_.at(static_cast<std::size_t>(k - 1)); }
    TAutor& Autor() { return *autor_; }
    // Made at the first F1: a window and a text browser the start-up need not wait for.
    HelpWindow& help();

    Controllers& logic() { return *logic_; }
    QtTimer& blinkTimer() { return *blinkTimer_; }
    QtTimer& pointsTimer() { return *pointsTimer_; }
    QtTimer& tourTimer() { return *tourTimer_; }
    QtTimer& resultTimer() { return *resultTimer_; }
    const WindowPlacer& placer() const { return *placer_; }

    // "&Koniec": the photograph, chart, main and map windows close, in that order; closing
    // the main window ends the program.
    void closeProgram();

private:
    void connectMainWindow();
    void connectBoard();
    void connectMap();
    void connectMapMenus();
    void connectCharts();
    void connectHelp();
    // Every window but the main one, when the main window closes.
    void closeOthers();

    ProgramState& state_;
    Platform& platform_;
    std::unique_ptr<WindowPlacer> placer_;

    std::unique_ptr<TBaza> baza_;
    std::unique_ptr<TStatystyka> statystyka_;
    std::unique_ptr<TFotografia> fotografia_;
    std::unique_ptr<TWykres> wykres_;
    std::unique_ptr<TMapa> mapa_;
    std::array<std::unique_ptr<ExtraChartWindow>, 4> extras_;
    std::unique_ptr<TAutor> autor_;
    std::unique_ptr<HelpWindow> help_;

    std::unique_ptr<QtTimer> blinkTimer_;
    std::unique_ptr<QtTimer> pointsTimer_;
    std::unique_ptr<QtTimer> tourTimer_;
    std::unique_ptr<QtTimer> resultTimer_;

    std::unique_ptr<Controllers> logic_;
};
