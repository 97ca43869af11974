#include "charts/extra_chart_window.h"

#include <QLabel>

TWykresDodatkowy::TWykresDodatkowy(ProgramState& state, int number)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), state_(state), number_(number),
      Obliczenia(new QLabel(QStringLiteral("Obliczenia..."), this)) {
    setWindowTitle(QStringLiteral("Wykres%1").arg(number));
    Obliczenia->move(4, 4);
    Obliczenia->setAutoFillBackground(true);
    QPalette palette = Obliczenia->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight).lighter(160));
    Obliczenia->setPalette(palette);
    Obliczenia->hide();
}
