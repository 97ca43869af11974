#pragma once

#include "base/colour.h"
#include "base/geometry.h"

#include <string>

class Canvas;
struct ButtonGeometry;

// The main window as the test's board: four anonymous charts drawn on its client area, an
// answer slot under each, the "Ocena" menu item with the grade, the label of annual figures
// and the animated result button. Slots are numbered 1..4; other numbers are ignored. Texts
// are UTF-8.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual Canvas& board() = 0;
    virtual void updateBoard() = 0;

    virtual PixelRect slot(int k) const = 0;
    // A slot is one line high; its text is centred.
    virtual void placeSlot(int k, int left, int top, int width) = 0;
    virtual void setSlotCaption(int k, const std::string& text) = 0;
    virtual void setSlotHint(int k, const std::string& text) = 0;

    virtual void setGradeCaption(const std::string& text) = 0;

    // The label of annual figures: sized to its text, placed, shown, hidden.
    virtual void setFiguresText(const std::string& text) = 0;
    virtual PixelRect figures() const = 0;
    virtual void moveFigures(int left, int top) = 0;
    virtual void showFigures(bool shown) = 0;

    virtual void setResultText(const std::string& text) = 0;
    virtual void setResultColour(Colour colour) = 0;
    virtual void showResultButton(const ButtonGeometry& geometry) = 0;
    virtual void hideResultButton() = 0;

    // The window takes the keyboard.
    virtual void takeFocus() = 0;
};
