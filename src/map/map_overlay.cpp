#include "map/map_overlay.h"

#include "map/station_points.h"

#include <QFontMetrics>
#include <QPaintEvent>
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
QFont inPoints(QFont font, int pointSize) {
    font.setPointSize(std::max(1, pointSize));
    return font;
}

TextSize measure(const QFont& font, const std::string& text) {
    QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

} // namespace

MapOverlay::MapOverlay(const StationPoints& points, QWidget* parent)
    : QWidget(parent), points_(points) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void MapOverlay::setLegend(std::optional<LegendLayout> legend) {
    legend_ = std::move(legend);
    update();
}

void MapOverlay::setTitle(std::optional<std::string> text, const TitleLayout& layout) {
    title_ = std::move(text);
    titleLayout_ = layout;
    update();
}

QFont MapOverlay::labelFont(int pointSize) const {
    return inPoints(font(), pointSize);
}

QFont MapOverlay::titleFont(int pointSize) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    return inPoints(font, pointSize);
}

TextSize MapOverlay::measureLabel(const std::string& text, int pointSize) const {
    return measure(labelFont(pointSize), text);
}

TextSize MapOverlay::measureTitle(const std::string& text, int pointSize) {
    return measure(titleFont(pointSize), text);
}

void MapOverlay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintTitle(painter);
    paintLegend(painter);
    paintPoints(painter, event->rect());
}

void MapOverlay::paintTitle(QPainter& painter) {
    if (!title_) return;
    painter.setFont(titleFont(titleLayout_.pointSize));
    painter.setPen(Qt::red);
    painter.drawText(toQt(titleLayout_.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(*title_));
}

void MapOverlay::paintLegend(QPainter& painter) {
    if (!legend_) return;
    painter.setPen(QPen(Qt::black, 1));
    for (const LegendSwatch& swatch : legend_->swatches) {
        if (swatch.rect.width <= 0 || swatch.rect.height <= 0) continue;
        painter.setBrush(toQt(swatch.fill));
        // The outline covers the rectangle's outer columns and rows, as a shape draws it.
        painter.drawRect(toQt(swatch.rect).adjusted(0, 0, -1, -1));
    }
    for (const LegendLabel& label : legend_->labels) {
        if (!label.shown || label.text.empty()) continue;
        painter.setFont(labelFont(label.pointSize));
        painter.drawText(toQt(label.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(label.text));
    }
}

void MapOverlay::paintPoints(QPainter& painter, const QRect& area) {
    painter.setPen(QPen(Qt::black, 1));
    for (const MapPoint& p : points_) {
        if (!p.placed || !p.visible) continue;
        QRect r = toQt(p.rect);
        if (!r.intersects(area)) continue;
        painter.setBrush(toQt(p.fill));
        // An ellipse covering the columns and rows of its square, as the shapes are drawn.
        painter.drawEllipse(r.adjusted(0, 0, -1, -1));
    }
}
