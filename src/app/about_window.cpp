#include "app/about_window.h"

#include <QLabel>
#include <QVBoxLayout>

TAutor::TAutor(WindowPlacer& placer)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), WindowAdapter<WindowView>(
                                                                           *this, placer) {
    setWindowTitle(QStringLiteral("O autorze"));
    setFixedSize(ClientWidth, ClientHeight);

    auto* layout = new QVBoxLayout(this);
    auto* name =
        new QLabel(QStringLiteral("Aurivel %1").arg(QStringLiteral(AURIVEL_VERSION)), this);
    QFont big = name->font();
    big.setPointSize(big.pointSize() + 5);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name);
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
    layout->addStretch();
}
