/*
 * Computes the test board's geometry from the client size: the column and slot rectangles, the
 * quarter a pointer x falls in, the frame round a slot label, the figures label's left edge and
 * the markers' captions.
 */
#include "quiz/board.h"

#include "data/numbers.h"

namespace {

constexpr std::size_t MarkerCaptionLength = 29;

} // namespace

OneBased<BoardColumn, 4> BoardLayout(int clientWidth, int clientHeight) {
    // With clientWidth 1000, w = Round(800 * 0.25) = 200, so the columns start at 23, 273, 523 and
    // 773, each 200 wide.
    const int w = numbers::RoundToInt((clientWidth - 200) * 0.25);
    OneBased<BoardColumn, 4> columns{};
    for (int i = 1; i <= 4; ++i) {
        BoardColumn& c = columns[i];
        c.Left = i == 1 ? 23 : columns[i - 1].Right + 50;
        c.Right = c.Left + w;
        c.Top = 5;
        c.Bottom = clientHeight - 40;
        c.slot = {c.Left - 14, clientHeight - 22, w + 30};
    }
    return columns;
}

int KolumnaPlanszy(int x, int clientWidth) {
    const int q1 = numbers::RoundToInt(clientWidth * 0.25);
    const int q2 = numbers::RoundToInt(clientWidth * 0.5);
    const int q3 = numbers::RoundToInt(clientWidth * 0.75);
    // A pixel exactly on a rounded quarter line belongs to no slot.
    if (x == q1 || x == q2 || x == q3) return 0;
    if (x < q1) return 1;
    if (x < q2) return 2;
    if (x < q3) return 3;
    return 4;
}

std::array<PixelPoint, 5> HighlightFrame(const PixelRect& r) {
    const int left = r.left - 1;
    const int top = r.top - 1;
    // The frame lies one pixel outside the label on the top and left, and two outside on the right
    // and bottom.
    const int right = r.left + r.width + 2;
    const int bottom = r.top + r.height + 2;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}};
}

int FiguresLabelLeft(int k, int clientWidth, int labelWidth, int currentLeft) {
    if (k < 1 || k > 4) return currentLeft;
    // With width 800, k 3 and label 100, middle is 500 and left is 450.
    const double middle = clientWidth * (0.25 * k - 0.125);
    int left = numbers::RoundToInt(middle) - numbers::RoundToInt(labelWidth * 0.5);
    if (k <= 2 && left < 1) left = 1;
    if (k >= 3 && left + labelWidth >= clientWidth) left = clientWidth - labelWidth;
    return left;
}

std::optional<std::string> MarkerCaption(int k, const PlaceArray& Wybrane) {
    if (k < 1 || k > 5) return std::nullopt;
    std::string caption = std::to_string(k) + Wybrane[k].Nazwa.str();
    if (caption.size() > MarkerCaptionLength) caption.resize(MarkerCaptionLength);
    return caption;
}
