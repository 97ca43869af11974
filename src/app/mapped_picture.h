#pragma once

#include "data/bmp_layout.h"
#include "data/mapped_file.h"

#include <QImage>

#include <filesystem>
#include <memory>

class QPainter;
class QRect;

// A plain 24-bit bitmap shown straight from its mapped file: opening one costs neither the
// decoding nor memory of the program's own, however large the picture (a title picture or a
// world map is megabytes once decoded).
class MappedPicture {
public:
    // Nothing for a file that is no such bitmap; a full decoder reads those.
    static std::unique_ptr<MappedPicture> open(const std::filesystem::path& file);

    QSize size() const { return rows_.size(); }
    // The picture stretched over the target, smoothly, as a decoded one is drawn.
    void paintStretched(QPainter& painter, const QRect& target) const;
    // A decoded copy, the right way up.
    QImage decoded() const;

private:
    MappedPicture(std::unique_ptr<MappedFile> file, const BmpLayout& layout);

    std::unique_ptr<MappedFile> file_;
    bool bottomUp_;
    // The file's rows in their stored order, read where they lie in the mapping.
    QImage rows_;
};
