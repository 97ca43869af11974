#pragma once

#include "base/window_view.h"
#include "widgets/window_adapter.h"

#include <QDialog>

// "O autorze": the program's name and version, its licence and where its data come from.
class TAutor : public QDialog, public WindowAdapter<WindowView> {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 369;
    static constexpr int ClientHeight = 164;

    explicit TAutor(WindowPlacer& placer);
};
