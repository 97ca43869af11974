#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QSize>

#include "bmp.h"
#include "products.h"

// The program's pictures, drawn with QPainter on an offscreen image. Text needs a
// QGuiApplication for its fonts; the offscreen platform is enough.
namespace media {

// Both kinds of picture are shown stretched to the photograph window, which takes 28 % of the
// screen's width and 40 % of its height: about 1.25 : 1 on the common wide screens.
constexpr QSize kMissingPhotoSize{320, 256};
constexpr QSize kGradeSize{250, 200};

// Brak.bmp: a framed landscape pictogram over "Brak fotografii" on a soft grey-blue ground.
QImage DrawMissingPhoto(QSize size = kMissingPhotoSize);

// 1.bmp .. 6.bmp: the big numeral, the grade's Polish name below it and a weather emblem, from a
// grey rain cloud at 1 to a golden star at 6, on a ground that warms and brightens with the grade.
// Throws std::invalid_argument for a grade outside 1..6.
QImage DrawGrade(int grade, QSize size = kGradeSize);

// The grade's name as written on school reports: "niedostateczny" .. "celujący".
QString GradeName(int grade);

RgbImage ToRgb(const QImage& image);

// Brak.bmp and 1.bmp .. 6.bmp. `prepare` runs before the first picture is drawn, so a caller can
// start the QGuiApplication only when a picture is really missing.
std::vector<Product> PictureProducts(std::function<void()> prepare = {});

} // namespace media
