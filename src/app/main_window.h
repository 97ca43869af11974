#pragma once

#include <QMainWindow>

struct ProgramState;
class QLabel;

// The main window. For now it loads the options and the database and says how many
// stations it read.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(ProgramState& state, QWidget* parent = nullptr);

    QString statusText() const;

private:
    ProgramState& state_;
    QLabel* status_;
};
