/*
 * Checks map pictures against the calibration. DrawStations marks each station where it falls on a
 * whole picture. AreaAround turns a place and a distance in degrees into a pixel rectangle, and
 * CloseView magnifies that rectangle, ringing and naming the stations inside it. All three place
 * stations with KalibrujMape for the full picture's size, so a close view still uses the whole
 * picture's calibration and only shifts the points by the area's corner.
 */
#include "overlay.h"

#include "base/calibration.h"
#include "data/cp1250.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace maps {

int DrawStations(QImage& picture, const StationArray& stations, int count) {
    // Converting first gives setPixel a single pixel format to write QRgb values into, whatever
    // format the picture was loaded in.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width(), height = picture.height();
    MapCalibration k = KalibrujMape(width, height);
    // The dot grows with the picture: 1800 pixels wide gives max(2, 4) = 4.
    const int radius = std::max(2, width / 450);
    auto put = [&](int x, int y, QRgb colour) {
        if (x >= 0 && y >= 0 && x < width && y < height) picture.setPixel(x, y, colour);
    };

    int inside = 0;
    // Stations are numbered from 1, and count is capped at MaxStations.
    for (int n = 1; n <= std::min(count, MaxStations); ++n) {
        ScreenPoint p = k.GeoNaEkran(stations[n].Szer, stations[n].Dlug);
        // A station counts as inside only if its centre pixel is on the picture, even when part of
        // its dot is drawn.
        if (p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height) ++inside;
        // Positions far outside the picture draw nothing; keep the loops short for them.
        if (p.X < -radius - 1 || p.Y < -radius - 1 || p.X > width + radius || p.Y > height + radius)
            continue;
        // The square reaches one pixel past radius for the rim. With radius 4, d2 up to 16 is red
        // and 17 to 25 is dark.
        for (int dy = -radius - 1; dy <= radius + 1; ++dy) {
            for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
                int d2 = dx * dx + dy * dy;
                if (d2 <= radius * radius)
                    put(p.X + dx, p.Y + dy, qRgb(225, 20, 20));
                else if (d2 <= (radius + 1) * (radius + 1))
                    put(p.X + dx, p.Y + dy, qRgb(20, 20, 20));
            }
        }
        // The centre pixel is drawn last so that it overwrites the red disc.
        put(p.X, p.Y, qRgb(255, 240, 0));
    }
    return inside;
}

QRect AreaAround(const QSize& picture, double lat, double lon, double degrees) {
    MapCalibration k = KalibrujMape(picture.width(), picture.height());
    ScreenPoint northWest =
        k.GeoNaEkran(static_cast<float>(lat + degrees), static_cast<float>(lon - degrees));
    ScreenPoint southEast =
        k.GeoNaEkran(static_cast<float>(lat - degrees), static_cast<float>(lon + degrees));
    // Clipping to the picture means a place off the picture gives an empty rectangle.
    return QRect(QPoint(northWest.X, northWest.Y), QPoint(southEast.X, southEast.Y))
        .intersected(QRect(QPoint(0, 0), picture));
}

QImage CloseView(const QImage& picture, QRect area, int scale, const StationArray& stations,
                 int count, int* inside) {
    area = area.intersected(picture.rect());
    scale = std::max(scale, 1);
    // FastTransformation repeats the nearest pixel, so each pixel becomes a scale x scale block.
    QImage view = picture.copy(area)
                      .convertToFormat(QImage::Format_RGB32)
                      .scaled(area.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    MapCalibration k = KalibrujMape(picture.width(), picture.height());
    QPainter painter(&view);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Liberation Sans");
    // The font is three pixels per unit of scale, kept within 10 to 16. Scale 6 gives 18, clamped
    // to 16.
    font.setPixelSize(std::clamp(scale * 3, 10, 16));
    painter.setFont(font);

    int shown = 0;
    for (int n = 1; n <= std::min(count, MaxStations); ++n) {
        ScreenPoint p = k.GeoNaEkran(stations[n].Szer, stations[n].Dlug);
        if (!area.contains(p.X, p.Y)) continue;
        ++shown;
        // The +0.5 centres the point in its block: column area.left() + 2 at scale 6 gives 15.
        QPointF centre((p.X - area.left() + 0.5) * scale, (p.Y - area.top() + 0.5) * scale);
        // At scale 6 the radius is 9 and the 3-pixel pen's inner edge is at 7.5, clear of the
        // block's corners at about 4.2.
        double radius = scale * 1.5;
        painter.setBrush(Qt::NoBrush);
        // A wide dark ring goes under a thin yellow one, which gives yellow with dark edges.
        painter.setPen(QPen(QColor(20, 20, 20), 3));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(QColor(255, 240, 0), 1.5));
        painter.drawEllipse(centre, radius, radius);

        // The name in white-rimmed black, readable on any colour of the map.
        QString name = QString::fromStdU16String(cp1250::ToUtf16(stations[n].Nazwa.view()));
        QPainterPath text;
        // The text sits 3 pixels right of the ring and a third of the font size lower, roughly
        // level with the station.
        text.addText(centre + QPointF(radius + 3, font.pixelSize() / 3.0), font, name);
        painter.setPen(QPen(Qt::white, 3));
        // A white stroke followed by a black fill draws a white rim around black letters.
        painter.drawPath(text);
        painter.fillPath(text, Qt::black);
    }
    if (inside) *inside = shown;
    return view;
}

} // namespace maps
