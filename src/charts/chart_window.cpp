#include "charts/chart_window.h"

TWykres::TWykres(ProgramState& state)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), state_(state) {
    setWindowTitle(QStringLiteral("Wykres"));
}
