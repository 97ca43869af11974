/*
 * Builds the fixed-size "O autorze" dialog. It holds a bold, enlarged name-and-version label with
 * the help button beside it, then licence and data-source text. A press of the button is only
 * passed on as the helpRequested signal.
 */
#include "app/about_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The constructor registers the dialog with the window placer through WindowAdapter and creates
// the help button as a child of the dialog.
TAutor::TAutor(WindowPlacer& placer)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), WindowAdapter<WindowView>(
                                                                           *this, placer),
      helpButton_(new QPushButton(QStringLiteral("Pomoc"), this)) {
    setWindowTitle(QStringLiteral("O autorze"));
    // The size is fixed to the class constants, so the layout below has to fit within 369 x 164.
    setFixedSize(ClientWidth, ClientHeight);

    auto* layout = new QVBoxLayout(this);
    auto* name =
        new QLabel(QStringLiteral("Aurivel %1").arg(QStringLiteral(AURIVEL_VERSION)), this);
    QFont big = name->font();
    // The name label is five points larger than the default font and set bold.
    big.setPointSize(big.pointSize() + 5);
    big.setBold(true);
    name->setFont(big);
    // The button beside the name, where the fixed size has room for it.
    auto* top = new QHBoxLayout;
    top->addWidget(name);
    top->addStretch();
    top->addWidget(helpButton_);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Klimaty Ziemi na lekcjach geografii.\n"
                                                "Licencja: MIT."),
                                 this));
    auto* credits =
        new QLabel(QStringLiteral("Dane: WMO Climatological Standard Normals 1991–2020 "
                                  "(WMO / NOAA NCEI). Mapy: klimatologia oceanów Levitusa "
                                  "i ETOPO5 (NOAA)."),
                   this);
    credits->setWordWrap(true);
    layout->addWidget(credits);
    // The final stretch keeps the text at the top when the fixed height leaves spare room.
    layout->addStretch();

    // The dialog does nothing itself on the click: whoever listens to helpRequested opens the
    // handbook.
    connect(helpButton_, &QPushButton::clicked, this, &TAutor::helpRequested);
}
