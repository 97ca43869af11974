#pragma once

#include <QDialog>

// "O autorze": the program's name and version, its licence and where its data come from.
class TAutor : public QDialog {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 369;
    static constexpr int ClientHeight = 164;

    TAutor();
};
