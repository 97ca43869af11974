#pragma once

#include <QWidget>

class QTextBrowser;
struct ProgramState;

// "Pomoc": the handbook (app/handbook.h) in a window of its own, or, when its file cannot be
// had, what is wrong with the file. F1 opens it from every window of the program, and so does
// the About window's button.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int PreferredWidth = 680;
    static constexpr int PreferredHeight = 620;

    explicit HelpWindow(const ProgramState& state);

    // Shows the handbook, read afresh so that a file put in place meanwhile is shown; when the
    // window is open already, only brings it to the front.
    void open();

    QTextBrowser& browser() { return *browser_; }

private:
    void load();
    // The first time: the preferred size, or less on a small screen, in the middle of the
    // screen the user works on.
    void placeOnScreen();

    const ProgramState& state_;
    QTextBrowser* browser_;
    bool placed_ = false;
};
