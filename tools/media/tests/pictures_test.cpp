/*
 * Checks the media pictures by reading their pixels back through Qt. It covers EncodeBmp24 read by
 * Qt's BMP reader at several widths, the six grade pictures and the missing-photo picture, and the
 * products list. The grade and missing-photo pictures are judged by counting bright or inked
 * pixels inside given regions rather than by comparing exact images. It also checks the grade
 * names and their saturation rising with the grade, and confirms that PictureProducts draws
 * nothing until a product's make is called.
 */
#include "pictures.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {

// Pixels in `box` that differ from `ground` by more than `by` in any channel.
int Ink(const QImage& image, QRect box, QRgb ground, int by) {
    // QRect's right() and bottom() are the last pixel inside the box, so both loops run up to them
    // inclusive.
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(ground)) > by ||
                std::abs(qGreen(c) - qGreen(ground)) > by ||
                std::abs(qBlue(c) - qBlue(ground)) > by)
                ++n;
        }
    return n;
}

// Counts pixels whose HSL lightness, from 0 to 255, is above the given threshold.
int Brighter(const QImage& image, QRect box, int lightness) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += QColor(image.pixel(x, y)).lightness() > lightness;
    return n;
}

TEST(BmpWriter, QtReadsBackEveryPixelWhateverTheRowPadding) {
    // Widths 1, 2, 3 and 5 cover every row-padding remainder, and 250 gives a wide row.
    for (int width : {1, 2, 3, 5, 250}) {
        SCOPED_TRACE(width);
        media::RgbImage image{width, 3, {}};
        for (int i = 0; i < width * 3; ++i)
            image.pixels.push_back(std::uint32_t(i * 2654435761u) & 0xFFFFFF);
        const auto bytes = media::EncodeBmp24(image);
        QImage read;
        ASSERT_TRUE(read.loadFromData(bytes.data(), int(bytes.size()), "BMP"));
        ASSERT_EQ(read.size(), QSize(width, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, image.at(x, y)) << x << "," << y;
    }
}

TEST(GradePictures, ShowTheNumeralAndTheNameInTheirPlaces) {
    for (int grade = 1; grade <= 6; ++grade) {
        SCOPED_TRACE(grade);
        const QImage image = media::DrawGrade(grade);
        ASSERT_EQ(image.size(), media::kGradeSize);
        const int w = image.width(), h = image.height();
        // The numeral: near-white strokes in the left half, well clear of the emblem.
        EXPECT_GT(Brighter(image, QRect(0.06 * w, 0.1 * h, 0.4 * w, 0.55 * h), 230), 800);
        // The name: white letters on the darker band at the bottom, wider the longer the name.
        const QRect band(0.02 * w, 0.8 * h, 0.96 * w, 0.16 * h);
        const int letters = Brighter(image, band, 235);
        // At least 40 bright pixels for each character of the name. QString::size counts UTF-16
        // units.
        EXPECT_GT(letters, 40 * media::GradeName(grade).size()) << letters;
    }
}

TEST(GradePictures, GrowMoreColourfulWithTheGrade) {
    double previous = -1;
    for (int grade = 1; grade <= 6; ++grade) {
        const QImage image = media::DrawGrade(grade);
        double saturation = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                saturation += QColor(image.pixel(x, y)).hsvSaturationF();
        // The mean saturation per pixel must rise strictly from grade to grade, starting above -1.
        saturation /= image.width() * image.height();
        EXPECT_GT(saturation, previous) << "grade " << grade;
        previous = saturation;
    }
}

TEST(GradePictures, NamesAreThePolishGradesAndOthersAreRefused) {
    const char* names[] = {"niedostateczny", "dopuszczający", "dostateczny",
                           "dobry",          "bardzo dobry",  "celujący"};
    for (int grade = 1; grade <= 6; ++grade)
        EXPECT_EQ(media::GradeName(grade), QString::fromUtf8(names[grade - 1]));
    // Values below 1, above 6 and negative are refused by both the name and the drawing.
    for (int bad : {0, 7, -1}) {
        EXPECT_THROW(media::GradeName(bad), std::invalid_argument);
        EXPECT_THROW(media::DrawGrade(bad), std::invalid_argument);
    }
}

TEST(MissingPhoto, ShowsThePictogramAndTheWords) {
    const QImage image = media::DrawMissingPhoto();
    ASSERT_EQ(image.size(), media::kMissingPhotoSize);
    const int w = image.width(), h = image.height();
    // The ground colour is sampled at the left edge, at the same height as the words.
    const QRgb ground = image.pixel(2, h * 7 / 10); // left of the words, same height
    // Dark letters of "Brak fotografii" across the middle of the lower part.
    EXPECT_GT(Ink(image, QRect(0.1 * w, 0.64 * h, 0.8 * w, 0.16 * h), ground, 60), 800);
    // The frame pictogram above it.
    EXPECT_GT(Ink(image, QRect(0.3 * w, 0.14 * h, 0.4 * w, 0.4 * h), image.pixel(2, h / 3), 40),
              3000);
    // Corners stay plain ground.
    EXPECT_EQ(Ink(image, QRect(0, 0, 20, 20), image.pixel(10, 10), 12), 0);
}

TEST(PictureProducts, AreTwentyFourBitBitmapsOfTheirNames) {
    int prepared = 0;
    // The callback counts the pictures prepared, so the test can see when drawing happens.
    const auto products = media::PictureProducts([&] { ++prepared; });
    std::vector<std::string> names;
    for (const media::Product& p : products)
        names.push_back(p.file);
    EXPECT_EQ(names, (std::vector<std::string>{"Brak.bmp", "1.bmp", "2.bmp", "3.bmp", "4.bmp",
                                               "5.bmp", "6.bmp"}));
    EXPECT_EQ(prepared, 0); // nothing drawn until asked

    for (const media::Product& p : products) {
        SCOPED_TRACE(p.file);
        const auto bytes = p.make();
        ASSERT_GT(bytes.size(), 54u);
        // Bytes 28–29 are the little-endian bits-per-pixel field.
        EXPECT_EQ(bytes[28], 24); // bits a pixel
        EXPECT_EQ(bytes[29], 0);
        QImage read;
        ASSERT_TRUE(read.loadFromData(bytes.data(), int(bytes.size()), "BMP"));
        EXPECT_EQ(read.size(), p.file == "Brak.bmp" ? media::kMissingPhotoSize : media::kGradeSize);
    }
    // Seven calls to make give seven preparations in all.
    EXPECT_EQ(prepared, 7);
}

} // namespace
