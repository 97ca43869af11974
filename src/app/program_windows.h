#pragma once

#include <QString>

#include <array>
#include <memory>

struct ProgramState;
struct TStacja;
struct UiPlatform;
class ModeSwitch;
class TAutor;
class TBaza;
class TFotografia;
class TMapa;
class TStatystyka;
class TWykres;
class TWykresDodatkowy;

// The program's ten windows, created once in their order and living until the end: the
// main window first (it reads the options and the database the others rely on), then the
// statistics, photograph, chart and map windows, the four extra chart windows and About.
// Windows reach each other through it.
class ProgramWindows {
public:
    ProgramWindows(ProgramState& state, UiPlatform& platform);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TBaza& Baza() { return *baza_; }
    TStatystyka& Statystyka() { return *statystyka_; }
    TFotografia& Fotografia() { return *fotografia_; }
    TWykres& Wykres() { return *wykres_; }
    TMapa& Mapa() { return *mapa_; }
    TWykresDodatkowy& WykresDodatkowy(int k) {
        return *wykresy_.at(static_cast<std::size_t>(k - 1));
    }
    TAutor& Autor() { return *autor_; }
    ModeSwitch& Modes() { return *modes_; }

    // The chain every choice of a station runs: the marker on the map and the foot line of
    // the main window, the chart, the map's caption and the photograph.
    void ShowStationEverywhere(const TStacja& S);
    // Marks a station on the map and names it at the foot of the main window.
    void MarkOnMap(const TStacja& S);
    // Puts the station in view into the next extra chart window, in browse mode only.
    void OtworzWykresDodatkowy();

    // The hint with a station's name and figures over the chart and the map picture; given
    // back for the caller's own control (the table's foot line, the map's marker).
    QString SetFiguresHint(const TStacja& S);
    // Loads the map picture named by PlikMapy when the file exists.
    void LoadMapPicture();
    // The visible extra chart windows drawn again, after the chart options changed.
    void RedrawExtraCharts();
    void ShowStatistics();
    void ShowAbout();
    // "&Koniec": the photograph, chart, main and map windows close, in that order.
    void CloseAll();
    // Every window but the main one, when the main window closes.
    void CloseOthers();

private:
    ProgramState& state_;
    UiPlatform& platform_;
    std::unique_ptr<TBaza> baza_;
    std::unique_ptr<TStatystyka> statystyka_;
    std::unique_ptr<TFotografia> fotografia_;
    std::unique_ptr<TWykres> wykres_;
    std::unique_ptr<TMapa> mapa_;
    std::array<std::unique_ptr<TWykresDodatkowy>, 4> wykresy_;
    std::unique_ptr<TAutor> autor_;
    std::unique_ptr<ModeSwitch> modes_;
};
