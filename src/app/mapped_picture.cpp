/*
 * Opens a plain bitmap file through a memory mapping and wraps its pixel rows in a QImage that
 * reads them where they lie. The picture can then be drawn stretched or copied out decoded. The
 * object owns the mapping, so the rows stay readable for as long as the object lives.
 */
#include "app/mapped_picture.h"

#include <QPainter>

std::unique_ptr<MappedPicture> MappedPicture::open(const std::filesystem::path& file) {
    auto mapped = MappedFile::open(file);
    if (!mapped) return nullptr;
    auto layout = PlainBmpLayout(mapped->data(), mapped->size());
    // A file that fails to map, or that maps but has no plain bitmap layout, gives nothing back.
    if (!layout) return nullptr;
    return std::unique_ptr<MappedPicture>(new MappedPicture(std::move(mapped), *layout));
}

MappedPicture::MappedPicture(std::unique_ptr<MappedFile> file, const BmpLayout& layout)
    : file_(std::move(file)), bottomUp_(layout.bottomUp),
      rows_(file_->data() + layout.pixelOffset, layout.width, layout.height,
            static_cast<qsizetype>(layout.rowBytes), QImage::Format_BGR888) {}

void MappedPicture::paintStretched(QPainter& painter, const QRect& target) const {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Rows stored bottom first are drawn through a mirror rather than turned in memory.
    if (bottomUp_) {
        painter.translate(target.left(), target.top() + target.height());
        painter.scale(1, -1);
        painter.drawImage(QRectF(0, 0, target.width(), target.height()), rows_);
    } else {
        painter.drawImage(target, rows_);
    }
    painter.restore();
}

QImage MappedPicture::decoded() const {
    // The rows are flipped vertically only when they are stored bottom first; the converted image
    // is a copy of its own, apart from the mapping.
    return rows_.mirrored(false, bottomUp_).convertToFormat(QImage::Format_RGB32);
}
