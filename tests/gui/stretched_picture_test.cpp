#include "map/map_painting.h"
#include "widgets/stretched_picture.h"

#include "bmp_bytes.h"
#include "temp_folder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A picture with detail in both directions, so that a row or column out of place shows.
QImage Pattern(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (y * 53) % 256, (x * y) % 256));
    return picture;
}

// What the widget shows at the given size.
QImage Shown(StretchedPicture& widget, QSize size) {
    widget.resize(size);
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How far two pictures of one size are apart: the largest difference of a colour channel.
int Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// The decoded picture stretched as the program always drew it.
QImage StretchedDecoded(const QImage& picture, QSize size) {
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter painter(&expected);
    PaintStretchedPicture(painter, picture, QRect(QPoint(0, 0), size));
    return expected;
}

class StretchedPictures : public ::testing::Test {
protected:
    std::filesystem::path save(const QImage& picture, const std::string& name,
                               const char* format = "BMP") {
        const std::filesystem::path file = dir / name;
        EXPECT_TRUE(picture.save(QString::fromStdString(file.string()), format));
        return file;
    }

    TempFolder dir;
    StretchedPicture widget;
};

TEST_F(StretchedPictures, APlainBitmapShowsAsTheDecodedPictureDid) {
    const QImage picture = Pattern(61, 29);
    ASSERT_TRUE(widget.load(save(picture, "plain.bmp"))); // 24 bits, bottom row first
    // Kept in the file's own pixel layout, the smooth stretch rounds a little otherwise; a row,
    // a column or a colour out of place would differ by far more on this pattern.
    constexpr int Rounding = 12;
    for (QSize size : {QSize(61, 29), QSize(30, 14), QSize(200, 90), QSize(17, 40), QSize(61, 29)})
        EXPECT_LE(Difference(Shown(widget, size), StretchedDecoded(picture, size)), Rounding)
            << size.width() << " x " << size.height();
    EXPECT_EQ(widget.image(), picture);
}

// The stretched copy kept for a size is the picture's: another picture loaded, or the same
// picture at another size, is stretched afresh.
TEST_F(StretchedPictures, ANewPictureOfTheSameSizeIsStretchedAfresh) {
    const QImage first = Pattern(20, 10);
    const QImage second = first.mirrored(true, false);
    constexpr int Rounding = 12; // as above; the two pictures differ by far more
    auto shows = [this](const QImage& picture) {
        return Difference(Shown(widget, QSize(50, 30)), StretchedDecoded(picture, QSize(50, 30)));
    };
    ASSERT_TRUE(widget.load(save(first, "first.bmp")));
    EXPECT_LE(shows(first), Rounding);
    ASSERT_TRUE(widget.load(save(second, "second.bmp")));
    EXPECT_LE(shows(second), Rounding);
    widget.loadWhenShown(dir / "first.bmp");
    EXPECT_LE(shows(first), Rounding);
    EXPECT_GT(shows(second), Rounding);
}

TEST_F(StretchedPictures, ABitmapStoredTopRowFirstIsShownUpright) {
    dir.write("top-down.bmp", BmpBytes(9, 5, true));
    dir.write("bottom-up.bmp", BmpBytes(9, 5, false));
    StretchedPicture other;
    ASSERT_TRUE(widget.load(dir / "top-down.bmp"));
    ASSERT_TRUE(other.load(dir / "bottom-up.bmp"));
    EXPECT_EQ(widget.image(), other.image());
    EXPECT_EQ(widget.image().pixel(3, 1), qRgb(7, 1, 3)); // blue x, green y, red 7
    EXPECT_EQ(Shown(widget, QSize(40, 30)), Shown(other, QSize(40, 30)));
}

TEST_F(StretchedPictures, OtherPicturesAreDecoded) {
    const QImage picture = Pattern(12, 7);
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    const struct {
        std::filesystem::path file;
        QImage expected;
    } cases[] = {
        {save(indexed, "indexed.bmp"), indexed.convertToFormat(QImage::Format_RGB32)},
        {save(picture, "picture.png", "PNG"), picture},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(widget.load(c.file)) << c.file;
        EXPECT_EQ(widget.image().convertToFormat(QImage::Format_RGB32), c.expected) << c.file;
        EXPECT_EQ(Shown(widget, QSize(30, 20)), StretchedDecoded(c.expected, QSize(30, 20)));
    }
}

TEST_F(StretchedPictures, AFileThatIsNoPictureLeavesThePictureAsItWas) {
    const QImage picture = Pattern(10, 6);
    ASSERT_TRUE(widget.load(save(picture, "good.bmp")));
    dir.write("bad.bmp", "BM this is no picture");
    for (const char* name : {"bad.bmp", "missing.bmp"})
        EXPECT_FALSE(widget.load(dir / name)) << name;
    EXPECT_EQ(widget.image(), picture);
    EXPECT_FALSE(widget.isEmpty());
}

TEST_F(StretchedPictures, APictureCutShortOnDiskWhileShownIsDrawnWithoutEndingTheProgram) {
    const std::filesystem::path file = save(Pattern(700, 300), "title.bmp");
    ASSERT_TRUE(widget.load(file));
    Shown(widget, QSize(350, 150));
    std::filesystem::resize_file(file, 1000);
    const QImage after = Shown(widget, QSize(351, 151));
    EXPECT_EQ(after.size(), QSize(351, 151));
}

// The title picture keeps only its stretched copy: it shows as a picture that keeps all, at
// every size (its file read again for each), and the picture can still be asked for.
TEST_F(StretchedPictures, APictureKeepingOnlyItsStretchedCopyShowsAsOneKeepingAll) {
    const QImage picture = Pattern(61, 29);
    const std::filesystem::path file = save(picture, "title.bmp");
    StretchedPicture keeping;
    keeping.keepOnlyStretchedCopy();
    ASSERT_TRUE(widget.load(file));
    ASSERT_TRUE(keeping.load(file));
    for (QSize size : {QSize(30, 14), QSize(200, 90), QSize(30, 14)})
        EXPECT_EQ(Shown(keeping, size), Shown(widget, size))
            << size.width() << " x " << size.height();
    EXPECT_FALSE(keeping.isEmpty());
    EXPECT_EQ(keeping.image(), picture);
    EXPECT_EQ(Shown(keeping, QSize(50, 20)), Shown(widget, QSize(50, 20))) << "after image()";
}

// Its file gone, the next size it needs shows nothing rather than a picture out of place; a
// picture that keeps all is drawn on from what it kept.
TEST_F(StretchedPictures, APictureKeepingOnlyItsStretchedCopyWhoseFileWentShowsNothing) {
    const std::filesystem::path file = save(Pattern(40, 20), "title.bmp");
    StretchedPicture keeping;
    keeping.keepOnlyStretchedCopy();
    ASSERT_TRUE(keeping.load(file));
    ASSERT_TRUE(widget.load(file));
    Shown(keeping, QSize(40, 20));
    std::filesystem::remove(file);

    const QImage after = Shown(keeping, QSize(60, 30));
    EXPECT_EQ(after.size(), QSize(60, 30));
    EXPECT_TRUE(keeping.isEmpty());
    EXPECT_TRUE(keeping.image().isNull());
    EXPECT_EQ(Shown(widget, QSize(60, 30)), StretchedDecoded(Pattern(40, 20), QSize(60, 30)));
}

// A picture read on another thread is the picture once asked for; a load after it wins, and a
// file that is no picture leaves the picture as it was.
TEST_F(StretchedPictures, APictureReadInTheBackgroundIsThePictureOnceAskedFor) {
    const QImage first = Pattern(30, 20);
    const QImage second = first.mirrored(true, true);
    const std::filesystem::path firstFile = save(first, "first.bmp");
    const std::filesystem::path secondFile = save(second, "second.bmp");

    widget.loadInBackground(firstFile);
    EXPECT_EQ(widget.image(), first);
    EXPECT_LE(Difference(Shown(widget, QSize(45, 25)), StretchedDecoded(first, QSize(45, 25))), 12);

    widget.loadInBackground(firstFile);
    ASSERT_TRUE(widget.load(secondFile));
    EXPECT_EQ(widget.image(), second);

    dir.write("bad.bmp", "BM this is no picture");
    widget.loadInBackground(dir / "bad.bmp");
    EXPECT_EQ(widget.image(), second);
    EXPECT_FALSE(widget.isEmpty());
}

} // namespace
