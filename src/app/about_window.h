#pragma once

#include "base/window_view.h"
#include "widgets/window_adapter.h"

#include <QDialog>

class QPushButton;

// "O autorze": the program's name and version, its licence and where its data come from, with
// a button to the handbook.
class TAutor : public QDialog, public WindowAdapter<WindowView> {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 369;
    static constexpr int ClientHeight = 164;

    explicit TAutor(WindowPlacer& placer);

    QPushButton& helpButton() { return *helpButton_; }

signals:
    // "Pomoc" was pressed.
    void helpRequested();

private:
    QPushButton* helpButton_;
};
