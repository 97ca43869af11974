#pragma once

#include <QWidget>

struct ProgramState;
class ProgramWindows;
class QLabel;
class RasterSurface;

// One of the four extra chart windows, where a pupil keeps charts side by side. Window k
// shows WykresyDodatkowe[k]; a click shows or hides its annual figures.
class TWykresDodatkowy : public QWidget {
    Q_OBJECT

public:
    TWykresDodatkowy(ProgramState& state, ProgramWindows& windows, int number);

    // Clears the window and draws its station's chart.
    void FormPaint();
    void FormClick();

    bool figuresShown() const { return showFigures_; }
    QLabel& figures() { return *Obliczenia; }
    RasterSurface& surface() { return *surface_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgramState& state_;
    ProgramWindows& windows_;
    int number_;
    RasterSurface* surface_;
    QLabel* Obliczenia;
    bool showFigures_ = false;
    bool afterDoubleClick_ = false;
};
