#pragma once

#include <QWidget>

struct ProgramState;
class ProgramWindows;
class StretchedPicture;

// The world map: the picture chosen in the options, stretched over the window.
class TMapa : public QWidget {
    Q_OBJECT

public:
    TMapa(ProgramState& state, ProgramWindows& windows);

    // Loads the picture named by PlikMapy when that file exists; otherwise the picture stays.
    void LoadPicture();
    StretchedPicture& picture() { return *Image1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgramState& state_;
    ProgramWindows& windows_;
    StretchedPicture* Image1;
};
