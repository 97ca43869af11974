#pragma once

#include "base/geometry.h"
#include "data/one_based.h"
#include "quiz/quiz_state.h"

#include <array>
#include <optional>
#include <string>

// Where the test board's pieces go in the main window's client area (clientWidth x
// clientHeight): four charts side by side, an answer slot under each.

// Where an answer slot's label goes; its height is the label's own, one line.
struct SlotPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    friend bool operator==(const SlotPlace&, const SlotPlace&) = default;
};

// One column of the board: the rectangle its chart is drawn into (RysujWykres's Left, Right,
// Top, Bottom) and its slot.
struct BoardColumn {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    SlotPlace slot;
    friend bool operator==(const BoardColumn&, const BoardColumn&) = default;
};

// The layout RysujPlansze draws: chart width w = Round((clientWidth - 200) / 4), the first
// chart at x = 23, each next one 50 pixels after the last, all from y = 5 to 40 above the
// bottom; each slot 22 above the bottom, 14 left of its chart and 30 wider.
OneBased<BoardColumn, 4> BoardLayout(int clientWidth, int clientHeight);

// The slot whose quarter of the client area holds x, 1..4; 0 exactly on a quarter line.
int KolumnaPlanszy(int x, int clientWidth);

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The closed outline ZaznaczPole draws around a slot's label, drawn with a pen this wide, in
// the highlight colour to frame the slot and in the button face colour to erase the frame.
// Only slots 1..4 have a frame.
std::array<PixelPoint, 5> HighlightFrame(const PixelRect& slotLabel);
inline constexpr int HighlightPenWidth = 2;

// The figures label ("Obliczenia") over column k shows the annual figures of Wybrane[k]
// (FiguresText), 3 pixels from the top. Its left edge: centred on the middle of quarter k,
// but not left of x = 1 over slots 1 and 2 and not past the right edge over slots 3 and 4.
// Over no slot (k = 0) it stays at currentLeft.
int FiguresLabelLeft(int k, int clientWidth, int labelWidth, int currentLeft);
inline constexpr int FiguresLabelTop = 3;

// Marker k's caption: the digit k and the Nazwa of Wybrane[k], cut to 29 characters (code
// page 1250). It is never seen; it is what a drop hands over. Nothing outside 1..5.
std::optional<std::string> MarkerCaption(int k, const PlaceArray& Wybrane);
