#include "map/map_painting.h"

#include "map/station_points.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {

QColor toQt(Colour c) {
    return QColor(c.r, c.g, c.b);
}

QRect toQt(const PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// A font cannot be set in less than one point; a map too small for the sizes computed from
// it gets the smallest type there is.
QFont arial(int pointSize, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    font.setPointSize(std::max(1, pointSize));
    return font;
}

TextSize measure(const QFont& font, const std::string& text) {
    QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

} // namespace

QFont LegendLabelFont(int pointSize) {
    return arial(pointSize, false);
}

QFont MapTitleFont(int pointSize) {
    return arial(pointSize, true);
}

TextSize MeasureLegendText(const std::string& text, int pointSize) {
    return measure(LegendLabelFont(pointSize), text);
}

TextSize MeasureMapTitle(const std::string& text, int pointSize) {
    return measure(MapTitleFont(pointSize), text);
}

void PaintStretchedPicture(QPainter& painter, const QImage& picture, const QRect& target) {
    if (picture.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.restore();
}

void PaintMapTitle(QPainter& painter, const std::string& text, const TitleLayout& layout) {
    painter.setFont(MapTitleFont(layout.pointSize));
    painter.setPen(Qt::red);
    painter.drawText(toQt(layout.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(text));
}

void PaintLegend(QPainter& painter, const LegendLayout& legend) {
    painter.setPen(QPen(Qt::black, 1));
    for (const LegendSwatch& swatch : legend.swatches) {
        if (swatch.rect.width <= 0 || swatch.rect.height <= 0) continue;
        painter.setBrush(toQt(swatch.fill));
        // The outline covers the rectangle's outer columns and rows, as a shape draws it.
        painter.drawRect(toQt(swatch.rect).adjusted(0, 0, -1, -1));
    }
    for (const LegendLabel& label : legend.labels) {
        if (!label.shown || label.text.empty()) continue;
        painter.setFont(LegendLabelFont(label.pointSize));
        painter.drawText(toQt(label.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(label.text));
    }
}

void PaintStationPoints(QPainter& painter, const StationPoints& points, const QRect& area) {
    painter.setPen(QPen(Qt::black, 1));
    for (const MapPoint& p : points) {
        if (!p.placed || !p.visible) continue;
        QRect r = toQt(p.rect);
        if (!r.intersects(area)) continue;
        painter.setBrush(toQt(p.fill));
        // An ellipse covering the columns and rows of its square, as the shapes are drawn.
        painter.drawEllipse(r.adjusted(0, 0, -1, -1));
    }
}
