#pragma once

#include <QWidget>

struct ProgramState;
class QTableWidget;

// How many stations lie in each climatic zone, in both hemispheres and in each one.
class TStatystyka : public QWidget {
    Q_OBJECT

public:
    explicit TStatystyka(const ProgramState& state);

    // Shows the window in front and counts the stations anew.
    void CountAndShow();

    QTableWidget& grid() { return *StringGrid1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const ProgramState& state_;
    QTableWidget* StringGrid1;
};
