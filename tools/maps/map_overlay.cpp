// aurivel-map-overlay MAP.bmp Baza.txt OUT.png
//
// Checks a map picture against the program's calibration: draws every station of a station
// database on the picture where the program would put it, and writes the result as PNG.
// Coastal stations should sit on their coasts.
#include "data/database_format.h"
#include "overlay.h"

#include <QImage>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: aurivel-map-overlay MAP.bmp Baza.txt OUT.png\n");
        return 2;
    }
    QImage picture;
    if (!picture.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "aurivel-map-overlay: cannot read the picture %s\n", argv[1]);
        return 1;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "aurivel-map-overlay: cannot read the station file %s\n", argv[2]);
        return 1;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto stations = std::make_unique<StationArray>();
    int count = database::ReadStations(bytes, *stations);

    int inside = maps::DrawStations(picture, *stations, count);
    if (!picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "aurivel-map-overlay: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("aurivel-map-overlay: %d stations, %d of them on the %d x %d picture, in %s\n",
                count, inside, picture.width(), picture.height(), argv[3]);
    return 0;
}
