/*
 * Tests the quiz board's pixel geometry and marker text: BoardLayout sets four chart columns with
 * their slots from the client size, and KolumnaPlanszy maps a pointer's x to a quarter.
 * HighlightFrame outlines a slot, FiguresLabelLeft places a label over a quarter, and
 * MarkerCaption joins a marker's digit and name.
 */
#include "quiz/board.h"

#include "data/cp1250.h"

#include <gtest/gtest.h>

#include <vector>

TEST(QuizBoard, LaysFourChartsAndSlotsAcrossTheWindow) {
    // For width 1000 the chart width is 200 and the columns step by 250 from 23; each slot starts
    // 14 left of its chart and is 30 wider.
    OneBased<BoardColumn, 4> board = BoardLayout(1000, 400);
    const int lefts[] = {23, 273, 523, 773};
    for (int i = 1; i <= 4; ++i) {
        const int left = lefts[i - 1];
        EXPECT_EQ(board[i], (BoardColumn{left, left + 200, 5, 360, {left - 14, 378, 230}}))
            << "column " << i;
    }
}

TEST(QuizBoard, ChartWidthRoundsHalvesToEven) {
    struct Case {
        int clientWidth;
        int w;
    } cases[] = {{402, 50}, {406, 52}, {404, 51}, {1000, 200}, {1002, 200}, {1006, 202}};
    for (Case c : cases) {
        OneBased<BoardColumn, 4> board = BoardLayout(c.clientWidth, 300);
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(board[i].Right - board[i].Left, c.w) << c.clientWidth << " column " << i;
            EXPECT_EQ(board[i].slot.width, c.w + 30) << c.clientWidth;
        }
        EXPECT_EQ(board[4].Left, 23 + 3 * (c.w + 50)) << c.clientWidth;
    }
}

TEST(QuizBoard, ColumnUnderThePointerHasNoneOnTheQuarterLines) {
    struct Case {
        int clientWidth, x, slot;
    } cases[] = {
        {1000, 0, 1},
        {1000, 249, 1},
        {1000, 250, 0},
        {1000, 251, 2},
        {1000, 499, 2},
        {1000, 500, 0},
        {1000, 501, 3},
        {1000, 750, 0},
        {1000, 751, 4},
        {1000, 1200, 4},
        {1000, -5, 1},
        // 250.5 and 751.5 round to even: the lines are at 250, 501 and 752.
        {1002, 250, 0},
        {1002, 251, 2},
        {1002, 501, 0},
        {1002, 751, 3},
        {1002, 752, 0},
        {1002, 753, 4},
    };
    // A pointer exactly on a quarter line belongs to no column; one left of the window falls in
    // column 1 and one past its right edge in column 4.
    for (Case c : cases)
        EXPECT_EQ(KolumnaPlanszy(c.x, c.clientWidth), c.slot) << c.clientWidth << " x=" << c.x;
}

TEST(QuizBoard, HighlightFrameClosesAroundTheSlotWithRoomForAThickPen) {
    // The rectangle is left, top, width, height; the frame starts one pixel above and left of it
    // and reaches left + width + 2 = 241 and top + height + 2 = 397, and its fifth point returns
    // to the first to close the line.
    std::array<PixelPoint, 5> frame = HighlightFrame({9, 378, 230, 17});
    std::vector<PixelPoint> points(frame.begin(), frame.end());
    EXPECT_EQ(points,
              (std::vector<PixelPoint>{{8, 377}, {241, 377}, {241, 397}, {8, 397}, {8, 377}}));
}

TEST(QuizBoard, FiguresLabelIsCentredOverItsQuarterAndKeptInside) {
    struct Case {
        int k, clientWidth, labelWidth, left;
        const char* what;
    } cases[] = {
        {1, 1000, 200, 25, "centred"},
        {2, 1000, 200, 275, "centred"},
        {3, 1000, 200, 525, "centred"},
        {4, 1000, 200, 775, "centred"},
        {2, 1000, 201, 275, "half a width of 100.5 rounds to 100"},
        {1, 300, 200, 1, "pulled right to x = 1"},
        {2, 300, 200, 12, "Round(112.5) = 112, minus 100"},
        {2, 100, 200, 1, "pulled right over slot 2 as well"},
        {3, 300, 200, 88, "Round(187.5) = 188, and it fits"},
        {4, 300, 200, 100, "pulled left so its right edge is at the window's"},
        {3, 250, 200, 50, "pulled left over slot 3 as well"},
        {4, 1000, 260, 740, "ends at 1000: at the edge is pulled too, to the same place"},
        {0, 1000, 200, 333, "no slot: stays"},
    };
    // The left is the quarter's centre, Round((2k - 1) * clientWidth / 8), minus half the label
    // width rounded, then kept at 1 or more and pulled left so the right edge is at most
    // clientWidth; a label wider than the window, as at width 100, still starts at 1, and k = 0
    // returns the last argument, 333.
    for (const Case& c : cases)
        EXPECT_EQ(FiguresLabelLeft(c.k, c.clientWidth, c.labelWidth, 333), c.left)
            << "k=" << c.k << " " << c.what;
}

TEST(QuizBoard, MarkerCaptionIsTheDigitAndTheName) {
    PlaceArray places{};
    places[3].Nazwa = "Kair";
    places[5].Nazwa = std::string(28, 'x');
    places[1].Nazwa = cp1250::FromUtf8("Łódź");
    places[0].Nazwa = "Zero";

    // The name follows the digit unshortened and byte for byte, an empty name leaves the digit
    // alone, and any index outside 1 to 5 gives no caption even though place 0 has a name.
    EXPECT_EQ(MarkerCaption(3, places), "3Kair");
    EXPECT_EQ(MarkerCaption(5, places), "5" + std::string(28, 'x'));
    EXPECT_EQ(MarkerCaption(1, places), "1\xA3\xF3\x64\x9F");
    EXPECT_EQ(MarkerCaption(2, places), "2");
    for (int k : {0, 6, -1})
        EXPECT_FALSE(MarkerCaption(k, places)) << k;
}
