#pragma once

#include <QWidget>

struct ProgramState;

// The chart window: the climate chart of the station in view. It stays above the other
// windows.
class TWykres : public QWidget {
    Q_OBJECT

public:
    explicit TWykres(ProgramState& state);

private:
    ProgramState& state_;
};
