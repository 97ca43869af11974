/*
 * Looks up the SVG module's entry through ProgramModule and calls it to write documents; one
 * writer serves the whole program.
 */
#include "widgets/svg_writer.h"

#include <utility>

SvgWriter::SvgWriter(QStringList folders)
    : module_(std::move(folders), SvgModuleFile, SvgModuleEntry) {}

QByteArray SvgWriter::write(const SvgPainting& painting) {
    // A null entry, when the module could not be loaded, gives an empty document, as a failed
    // write does.
    auto writeSvg = reinterpret_cast<WriteSvgFunction>(module_.entry());
    QByteArray bytes;
    if (!writeSvg || !writeSvg(painting, bytes)) return {};
    return bytes;
}

QString SvgWriter::failure() const {
    if (module_.failure().isEmpty()) return {};
    return QStringLiteral("nie można wczytać modułu zapisu SVG „%1”: %2")
        .arg(QString::fromLatin1(module_.file()), module_.failure());
}

SvgWriter& ProgramSvgWriter() {
    // A function-local static is made at the first call.
    static SvgWriter writer(ModuleFolders());
    return writer;
}
