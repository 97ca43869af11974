#pragma once

#include "widgets/program_module.h"
#include "widgets/svg_module.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes paintings as SVG documents with the SVG module (svg_module.h), loaded at the first
// document.
class SvgWriter {
public:
    // The folders the module is looked for in, in order.
    explicit SvgWriter(QStringList folders);

    // The document; empty when it could not be made.
    QByteArray write(const SvgPainting& painting);
    // Why no document can be made, in Polish, when the module could not be loaded; else empty.
    QString failure() const;

private:
    ProgramModule module_;
};

// The program's writer, over ModuleFolders().
SvgWriter& ProgramSvgWriter();
