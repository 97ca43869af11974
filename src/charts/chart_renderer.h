#pragma once

#include "base/colour.h"
#include "charts/chart_look.h"
#include "data/station.h"
#include "data/station_text.h"
#include "draw/canvas.h"

#include <cstdint>

struct ProgramState;

// The climate chart of one station: precipitation bars, a red temperature curve over coloured
// 10-degree bands, the temperature scale on the left and the precipitation scale on the right,
// Roman month numerals, and a strip of month colours below. It draws into any rectangle of any
// window and clears nothing first.

// The window a chart goes into: its client area and its title bar.
struct ChartWindow {
    Canvas& canvas;
    CaptionHook setCaption; // may be empty: the chart then names no station
};

// What the chart takes from the program's state.
struct ChartOptions {
    BarColours KolorySlupkow{};
    // black until the chart window sets them
    std::uint8_t PrecipScale = 0;    // byte 3 of Konfiguracja: 0 logarithmic, else linear
    std::uint8_t Tryb = 0;           // mode::Test: the chart leaves the caption alone
    const ChartLook* look = nullptr; // none: the chart windows' look
};

// What the charts take from the program's state: the bar colours, the precipitation scale
// of the options, and the mode (the test's charts name no station).
ChartOptions ChartOptionsOf(const ProgramState& state);

struct ChartArea {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    friend bool operator==(const ChartArea&, const ChartArea&) = default;
};

// The measures one draw works with, all from the rectangle's coordinates.
struct ChartLayout {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Base = 0;   // Round(Bottom * 0.96): the -50 degree line and the bars' foot
    std::int64_t W = 0;      // Right - Left
    std::int64_t H = 0;      // Base - Top
    std::int64_t M = 0;      // month width, W div 12
    std::int64_t Offset = 0; // (W mod 12) div 2, centring the twelve columns
    float PS = 0;            // pixels per millimetre, H * 0.002
    float TS = 0;            // pixels per degree, H / 90

    // Where column m (1..12) begins.
    std::int64_t x0(int m) const { return Left + Offset + (m - 1) * M; }
    // The y of a whole number of degrees.
    std::int64_t y(std::int64_t degrees) const;
};

ChartLayout LayoutChart(int Left, int Right, int Top, int Bottom);

// The rectangle for a window whose whole client area holds one chart: 19 pixels on the left
// for the temperature labels, 24 on the right for the precipitation labels, 14 below for the
// numerals and the month strip.
ChartArea ObszarWykresu(const Canvas& window);

// Draws the chart of S into the rectangle, given in the window's client coordinates. The
// labels go up to 18 pixels left of Left and 23 right of Right, the numerals and the month
// strip below the base line, which lies above Bottom. Unless the test is running, the window's
// caption is first set to the station caption.
void RysujWykres(const TStacja& S, const ChartWindow& window, int Left, int Right, int Top,
                 int Bottom, const ChartOptions& options);

// ObszarWykresu of the window, then RysujWykres into it.
void RysujWykresWOknie(const TStacja& S, const ChartWindow& window, const ChartOptions& options);

// The fill of band k (-5..3), from 10k to 10k + 10 degrees.
Colour TemperatureBandColour(int k);

// The month strip's colour for a month of t tenths of a degree and P millimetres: from
// temperature and wetness above 5.0 degrees, shades of blue from the temperature below. A
// negative P counts as none.
Colour MonthStripColour(std::int32_t t, std::int32_t P);
