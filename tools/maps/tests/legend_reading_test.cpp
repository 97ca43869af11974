// The legends of the built maps read as the map window shows them: the picture stretched to
// about 920 pixels wide, as on a school's 1280-pixel screen, and read back by OCR.
#include "built_maps.h"
#include "legends.h"
#include "map/map_painting.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace maps;
using namespace maps_test;

namespace {

// The picture as the map window shows it width pixels wide, with the picture's own proportions:
// through the program's own smooth stretching.
QImage Shown(const QImage& picture, int width) {
    const int height = (picture.height() * width + picture.width() / 2) / picture.width();
    QImage shown(width, height, QImage::Format_RGB32);
    QPainter painter(&shown);
    PaintStretchedPicture(painter, picture, shown.rect());
    return shown;
}

// The legend of a map as shown, with its frame and a little of the map round it.
QImage LegendAsShown(MapKind kind, const QImage& shown) {
    const PixelWindow box = *LegendBox(kind, shown.width(), shown.height());
    const QRect framed = QRect(box.Left, box.Top, box.Width, box.Height).adjusted(-3, -3, 3, 3);
    return shown.copy(framed.intersected(shown.rect()));
}

// The words Tesseract reads in a picture with the confidence of a reader who has no doubt, in
// Polish, as sparse text (a legend has no lines of prose). Tesseract works best on letters some
// 30 pixels high, so the picture is first enlarged smoothly, which makes out no detail that is
// not there: a figure the stretching blurred stays blurred.
std::set<std::string> ReadWords(const QImage& picture, const TempFolder& folder) {
    const fs::path image = folder / "legend.png", words = folder / "words";
    picture.scaled(picture.size() * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .save(QString::fromStdString(image.string()));
    const std::string command = "tesseract \"" + image.string() + "\" \"" + words.string() +
                                "\" -l pol --psm 11 tsv >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("tesseract failed: install tesseract-ocr and tesseract-ocr-pol "
                                 "(scripts/install-deps does)");
    // Tab-separated: the word's confidence in the 11th column, the word in the 12th.
    std::ifstream tsv(words.string() + ".tsv");
    std::set<std::string> read;
    std::string line;
    std::getline(tsv, line); // the heading
    while (std::getline(tsv, line)) {
        std::vector<std::string> fields;
        std::istringstream columns(line);
        for (std::string field; std::getline(columns, field, '\t');)
            fields.push_back(field);
        if (fields.size() < 12 || fields[11].empty() || std::stod(fields[10]) < 60) continue;
        // The model takes a small degree sign for an asterisk, which no legend holds.
        std::string word = fields[11];
        for (std::size_t at; (at = word.find('*')) != std::string::npos;)
            word.replace(at, 1, "°");
        read.insert(word);
    }
    return read;
}

std::string Listed(const std::set<std::string>& words) {
    std::string list;
    for (const std::string& word : words)
        list += " \"" + word + "\"";
    return list;
}

// Tesseract misreads a letter or drops a small word now and then at this size: a "lód" right
// after a swatch as "tód", "°C" as "*G", depending on where the stretching falls between the
// picture's pixels. So each legend is read at 920 pixels wide and at 10 pixels either side, and
// a word counts as read when two of the three readings hold it.
constexpr int ShownWidths[] = {910, 920, 930};

} // namespace

TEST(MapLegends, ReadAsTheMapWindowShowsThem) {
    const BuiltMaps& built = TheBuiltMaps();
    ASSERT_EQ(built.run.status, 0) << built.run.errors;
    struct Case {
        MapKind kind;
        std::vector<std::string> words;
    } cases[] = {
        // What the colours are, since the program's own layers use reds for dry or hot stations.
        {MapKind::SeaTemperature,
         {"Temperatura", "wody", "powierzchniowej,", "°C", "0", "5", "10", "15", "20", "25", "30"}},
        {MapKind::Physical,
         {"Wysokość,", "Głębokość,", "m", "lód", "0", "200", "500", "1000", "2000", "3000", "4000",
          "5000", "6000"}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string name = MapFileName(c.kind);
        const QImage picture(QString::fromStdString((built.folder / name).string()));
        ASSERT_FALSE(picture.isNull()) << name;
        std::vector<std::set<std::string>> readings;
        for (int width : ShownWidths)
            readings.push_back(ReadWords(LegendAsShown(c.kind, Shown(picture, width)), folder));
        for (const std::string& word : c.words) {
            const auto times = std::count_if(readings.begin(), readings.end(),
                                             [&](const auto& read) { return read.contains(word); });
            std::string seen;
            for (std::size_t k = 0; k < readings.size(); ++k)
                seen += "\n  at " + std::to_string(ShownWidths[k]) + ":" + Listed(readings[k]);
            EXPECT_GE(times, 2) << name << ": \"" << word << "\" not read" << seen;
        }
    }
}
