#pragma once

#include <QWidget>

struct ProgramState;
class QLabel;

// One of the four extra chart windows, where a pupil keeps charts side by side.
class TWykresDodatkowy : public QWidget {
    Q_OBJECT

public:
    TWykresDodatkowy(ProgramState& state, int number);

    int number() const { return number_; }
    QLabel& figures() { return *Obliczenia; }

private:
    ProgramState& state_;
    int number_;
    QLabel* Obliczenia;
};
