/*
 * Draws the program's pictures with QPainter on RGB32 images and packages them as BMP products.
 * Small helpers each paint one element (gradient ground, fitted text, cloud, rain, sun, star,
 * sparkle), with every size given as a fraction of a radius or of the image, so a drawing scales
 * with the size asked for. DrawGrade and DrawMissingPhoto paint these elements back to front.
 * ToRgb turns the finished image into packed pixels. PictureProducts wraps each drawing in a maker
 * that draws only when it is called.
 */
#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace media {

namespace {

// Rounds the requested size to whole pixels and keeps it at least 1, because a pixel size must be
// positive; for example 0.13 * 200 gives 26 px for the grade name.
QFont BoldFont(double pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return font;
}

// Writes `text` centred in `box`, shrinking the font until it fits the box's width.
void CentredText(QPainter& p, const QRectF& box, const QString& text, double pixelSize,
                 const QColor& colour, const QColor& shadow) {
    // Shrinks the font one pixel at a time while the text is wider than the box, stopping at 8 px
    // even if it still overflows; the shadow offset below uses the requested size, not the shrunk
    // one.
    QFont font = BoldFont(pixelSize);
    while (QFontMetricsF(font).horizontalAdvance(text) > box.width() && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    // A fully transparent shadow is skipped; otherwise it is painted first, shifted down and right
    // by pixelSize / 30 (at least 1 px), so the text lands on top of it.
    if (shadow.alpha() > 0) {
        const double offset = std::max(1.0, pixelSize / 30);
        p.setPen(shadow);
        p.drawText(box.translated(offset, offset), Qt::AlignCenter, text);
    }
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

void Ground(QPainter& p, QSize size, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
}

QPainter::RenderHints Smooth() {
    return QPainter::Antialiasing | QPainter::TextAntialiasing;
}

// A cloud of overlapping circles sitting on a flat base, `r` across from its centre.
void Cloud(QPainter& p, QPointF c, double r, const QColor& fill, const QColor& edge) {
    QPainterPath path;
    path.addEllipse(QPointF(c.x() - 0.45 * r, c.y() + 0.1 * r), 0.42 * r, 0.38 * r);
    path.addEllipse(QPointF(c.x() + 0.05 * r, c.y() - 0.18 * r), 0.55 * r, 0.52 * r);
    path.addEllipse(QPointF(c.x() + 0.52 * r, c.y() + 0.08 * r), 0.42 * r, 0.4 * r);
    path.addRoundedRect(QRectF(c.x() - 0.85 * r, c.y() + 0.02 * r, 1.75 * r, 0.46 * r), 0.22 * r,
                        0.22 * r);
    // The lobes and the base overlap; winding fill plus simplified() merges them into one outline,
    // so the edge pen traces only the outside of the cloud and not the seams between the circles.
    path.setFillRule(Qt::WindingFill);
    path = path.simplified();
    p.setPen(QPen(edge, std::max(1.5, r / 28)));
    p.setBrush(fill);
    p.drawPath(path);
}

void Rain(QPainter& p, QPointF c, double r, int drops, const QColor& colour) {
    // Drops are slanted strokes spread evenly over 1.2 r, with every odd drop 0.18 r lower; with 5
    // drops the x offsets are -0.48 r, -0.24 r, 0, 0.24 r and 0.48 r.
    p.setPen(QPen(colour, std::max(2.0, r / 14), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < drops; ++i) {
        const double x = c.x() - 0.6 * r + 1.2 * r * (i + 0.5) / drops;
        const double y = c.y() + 0.62 * r + (i % 2) * 0.18 * r;
        p.drawLine(QPointF(x, y), QPointF(x - 0.12 * r, y + 0.3 * r));
    }
}

void Sun(QPainter& p, QPointF c, double r, int rays, const QColor& core, const QColor& rim) {
    // Rays are drawn before the disc and run from 1.3 r to 1.75 r, clear of it; 8 rays sit 45
    // degrees apart, and 0 rays leaves only the disc.
    if (rays > 0) {
        p.setPen(QPen(rim, std::max(2.0, r / 5), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < rays; ++i) {
            const double a = 2 * std::numbers::pi * i / rays;
            p.drawLine(QPointF(c.x() + 1.3 * r * std::cos(a), c.y() + 1.3 * r * std::sin(a)),
                       QPointF(c.x() + 1.75 * r * std::cos(a), c.y() + 1.75 * r * std::sin(a)));
        }
    }
    QRadialGradient g(c, r);
    g.setColorAt(0, core);
    g.setColorAt(1, rim);
    p.setPen(QPen(rim.darker(115), std::max(1.0, r / 16)));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Star(QPainter& p, QPointF c, double r, const QColor& fill, const QColor& edge) {
    QPolygonF star;
    // Ten points, 36 degrees apart, alternate between radius r and 0.45 r, starting straight up at
    // -90 degrees, which gives a five-pointed star with one tip on top.
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
        const double d = i % 2 == 0 ? r : 0.45 * r;
        star << QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
    }
    p.setPen(QPen(edge, std::max(1.5, r / 20), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(star);
}

void Sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
    p.setPen(QPen(colour, std::max(1.5, r / 4), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
}

// One grade's colours; kStyles holds them in grade order and is read at index grade - 1.
struct GradeStyle {
    QColor top, bottom; // the ground
    QColor numeral;
};

// Grey and cool at 1, warming through blue and green to gold at 6.
const std::array<GradeStyle, 6> kStyles = {{
    {QColor(0x8b, 0x92, 0x99), QColor(0x61, 0x68, 0x70), QColor(0xee, 0xee, 0xee)},
    {QColor(0x8e, 0xa0, 0xb6), QColor(0x5f, 0x72, 0x8c), QColor(0xf2, 0xf5, 0xf9)},
    {QColor(0x82, 0xb6, 0xd6), QColor(0x3f, 0x81, 0xb0), QColor(0xff, 0xff, 0xff)},
    {QColor(0x7e, 0xd0, 0x8c), QColor(0x2f, 0x9a, 0x4a), QColor(0xff, 0xff, 0xff)},
    {QColor(0xff, 0xc8, 0x57), QColor(0xf0, 0x84, 0x1c), QColor(0xff, 0xff, 0xff)},
    {QColor(0xff, 0xe0, 0x3a), QColor(0xf2, 0x9c, 0x00), QColor(0xff, 0xff, 0xff)},
}};

// Grades 1 to 5 each have their own case, and grade 6 (or any other value) falls to the default
// star. Where a sun and a cloud share the emblem, the sun is painted first so the cloud covers
// part of it.
void Emblem(QPainter& p, int grade, QPointF c, double r) {
    const QColor sunCore(0xff, 0xf6, 0xb0), sunRim(0xff, 0xc1, 0x07);
    switch (grade) {
    case 1:
        Cloud(p, c, r, QColor(0x5e, 0x63, 0x69), QColor(0x44, 0x48, 0x4d));
        Rain(p, c, r, 5, QColor(0x9c, 0xc3, 0xe6));
        break;
    case 2:
        Cloud(p, c, r, QColor(0xb7, 0xbe, 0xc6), QColor(0x7c, 0x85, 0x90));
        Rain(p, c, r, 3, QColor(0xd6, 0xe8, 0xf7));
        break;
    case 3:
        Sun(p, QPointF(c.x() + 0.35 * r, c.y() - 0.35 * r), 0.45 * r, 0, sunCore, sunRim);
        Cloud(p, QPointF(c.x() - 0.1 * r, c.y() + 0.15 * r), 0.85 * r, QColor(0xf4, 0xf6, 0xf8),
              QColor(0x9a, 0xa6, 0xb2));
        break;
    case 4:
        Sun(p, QPointF(c.x() + 0.1 * r, c.y() - 0.1 * r), 0.5 * r, 8, sunCore, sunRim);
        Cloud(p, QPointF(c.x() - 0.35 * r, c.y() + 0.45 * r), 0.5 * r, QColor(0xff, 0xff, 0xff),
              QColor(0xb0, 0xbb, 0xc6));
        break;
    case 5:
        Sun(p, c, 0.55 * r, 12, sunCore, QColor(0xff, 0xb3, 0x00));
        break;
    default: {
        // A white halo that fades to transparent at 1.1 r is laid down before the star and its
        // sparkles.
        QRadialGradient glow(c, 1.1 * r);
        glow.setColorAt(0, QColor(255, 255, 255, 170));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 1.1 * r, 1.1 * r);
        Star(p, c, 0.95 * r, QColor(0xff, 0xd7, 0x00), QColor(0xb8, 0x86, 0x0b));
        Sparkle(p, QPointF(c.x() - 0.95 * r, c.y() - 0.7 * r), 0.16 * r, QColor(255, 255, 255));
        Sparkle(p, QPointF(c.x() + 0.9 * r, c.y() + 0.75 * r), 0.12 * r, QColor(255, 255, 255));
        Sparkle(p, QPointF(c.x() + 0.95 * r, c.y() - 0.85 * r), 0.1 * r, QColor(255, 255, 255));
        break;
    }
    }
}

} // namespace

QString GradeName(int grade) {
    static const std::array<const char*, 6> names = {
        "niedostateczny", "dopuszczający", "dostateczny", "dobry", "bardzo dobry", "celujący"};
    // The range is checked before indexing, so a bad grade never reads outside the table.
    if (grade < 1 || grade > 6) throw std::invalid_argument("grade out of 1..6");
    return QString::fromUtf8(names[static_cast<std::size_t>(grade - 1)]);
}

QImage DrawGrade(int grade, QSize size) {
    // Called first because it throws for a grade outside 1..6, which also guards the kStyles index
    // on the next line.
    const QString name = GradeName(grade);
    const GradeStyle& style = kStyles[static_cast<std::size_t>(grade - 1)];
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(Smooth());
    const double w = size.width(), h = size.height();
    Ground(p, size, style.top, style.bottom);

    // A thin light frame just inside the edge.
    p.setPen(QPen(QColor(255, 255, 255, 110), std::max(1.0, w / 125)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.025 * w, 0.025 * h, 0.95 * w, 0.95 * h), 0.05 * w, 0.05 * w);

    // The radius is 0.22 of the smaller of w and 1.25 h; at 250 x 200 both are 250, so r = 55 px.
    Emblem(p, grade, QPointF(0.72 * w, 0.36 * h), 0.22 * std::min(w, h * 1.25));

    // The numeral fills the left 44 % above the band and is asked for at 0.62 h (124 px at height
    // 200); it shrinks only if it is wider than its box.
    CentredText(p, QRectF(0.04 * w, 0.02 * h, 0.44 * w, 0.72 * h), QString::number(grade), 0.62 * h,
                style.numeral, QColor(0, 0, 0, 90));

    // A darkened strip over the bottom 24 % carries the grade name, inset by 4 % of the width on
    // each side.
    const QRectF band(0, 0.76 * h, w, 0.24 * h);
    p.fillRect(band, QColor(0, 0, 0, 60));
    CentredText(p, band.adjusted(0.04 * w, 0, -0.04 * w, 0), name, 0.13 * h, QColor(255, 255, 255),
                QColor(0, 0, 0, 110));
    return image;
}

QImage DrawMissingPhoto(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(Smooth());
    const double w = size.width(), h = size.height();
    Ground(p, size, QColor(0xdc, 0xe4, 0xee), QColor(0xaf, 0xbf, 0xd1));

    const QColor ink(0x4a, 0x5a, 0x6c);
    const QRectF frame(0.3 * w, 0.14 * h, 0.4 * w, 0.4 * h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xf6, 0xfa));
    p.drawRoundedRect(frame, 0.02 * w, 0.02 * w);

    // The landscape inside the frame: sun, two hills.
    p.save();
    // Clipping lets the sun and hills be simple shapes that overhang the frame's sides; restore()
    // lifts the clip before the outline is drawn.
    p.setClipRect(frame);
    p.setBrush(QColor(0xc5, 0xd3, 0xe2));
    p.drawEllipse(QPointF(frame.left() + 0.72 * frame.width(), frame.top() + 0.3 * frame.height()),
                  0.1 * frame.width(), 0.1 * frame.width());
    QPolygonF back, front;
    back << QPointF(frame.left() + 0.3 * frame.width(), frame.bottom())
         << QPointF(frame.left() + 0.62 * frame.width(), frame.top() + 0.45 * frame.height())
         << QPointF(frame.right() + 0.05 * frame.width(), frame.bottom());
    front << QPointF(frame.left() - 0.05 * frame.width(), frame.bottom())
          << QPointF(frame.left() + 0.32 * frame.width(), frame.top() + 0.3 * frame.height())
          << QPointF(frame.left() + 0.72 * frame.width(), frame.bottom());
    p.setBrush(QColor(0x9a, 0xab, 0xbe));
    p.drawPolygon(back);
    p.setBrush(QColor(0x7b, 0x8d, 0xa2));
    p.drawPolygon(front);
    p.restore();

    // The outline is drawn after the landscape so the hills cannot paint over it.
    p.setPen(QPen(ink, std::max(2.0, w / 90)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 0.02 * w, 0.02 * w);

    CentredText(p, QRectF(0.05 * w, 0.62 * h, 0.9 * w, 0.2 * h), QStringLiteral("Brak fotografii"),
                0.12 * h, ink, QColor(255, 255, 255, 140));
    return image;
}

RgbImage ToRgb(const QImage& image) {
    // Any format is first converted to RGB32; each pixel is then masked to 0xRRGGBB, which drops
    // the alpha byte, and stored row by row from the top.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    RgbImage out{rgb.width(), rgb.height(), {}};
    out.pixels.reserve(static_cast<std::size_t>(rgb.width()) *
                       static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            out.pixels.push_back(line[x] & 0xFFFFFFu);
    }
    return out;
}

std::vector<Product> PictureProducts(std::function<void()> prepare) {
    // Each maker holds its own copies of `prepare` and the drawing function, and calls `prepare`
    // (when it is set) before every drawing.
    auto bitmap = [prepare](std::function<QImage()> draw) {
        return [prepare, draw] {
            if (prepare) prepare();
            return EncodeBmp24(ToRgb(draw()));
        };
    };
    std::vector<Product> products;
    products.push_back({"Brak.bmp", "stand-by picture \"Brak fotografii\"",
                        bitmap([] { return DrawMissingPhoto(); })});
    for (int grade = 1; grade <= 6; ++grade)
        products.push_back(
            {std::to_string(grade) + ".bmp",
             "grade " + std::to_string(grade) + " picture, " + GradeName(grade).toStdString(),
             bitmap([grade] { return DrawGrade(grade); })});
    return products;
}

} // namespace media
