#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QByteArray;
class QPainter;

// SVG documents are written with Qt SVG, which lives in a module of its own, loaded at the first
// SVG save, so that the program does not load Qt SVG before the title screen (most lessons save
// no SVG at all). The module exports one function of this type under SvgModuleEntry: it paints
// the painting on an SVG generator and puts the document into bytes, true when that succeeded.
struct SvgPainting {
    QSize size;          // in pixels, also the view box
    QString title;       // the document's title
    QString description; // and its description
    int resolution = 0;  // dots per inch at which texts' point sizes come out; 0: Qt SVG's own
    std::function<void(QPainter&)> paint;
};

using WriteSvgFunction = bool (*)(const SvgPainting& painting, QByteArray& bytes);
inline constexpr const char* SvgModuleEntry = "aurivelWriteSvg";
inline constexpr const char* SvgModuleFile = "aurivel-svg.so";
