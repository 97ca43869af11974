// aurivel-make-title FOLDER
//
// Makes the title picture "czolo.bmp" in FOLDER unless a picture of that name (in any letter
// case, as the program looks it up) is already there. The background is one of the folder's
// world maps and the chart is that of a station from its "Baza.txt"; without them the picture
// falls back on a plain gradient and a built-in station, so the title never depends on the other
// generators having worked.
#include <iostream>
#include <memory>

#include <QGuiApplication>

#include "data/file_lookup.h"
#include "pictures.h"
#include "products.h"
#include "title_picture.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: aurivel-make-title FOLDER\n"
                     "Makes the title picture czolo.bmp in FOLDER unless it is already there.\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];

    // A teacher's own picture may be spelt Czolo.bmp or CZOLO.BMP: the program takes it all the
    // same, so it is left alone just as an exact match is.
    if (const auto existing = FindFileIgnoringCase(folder, title::kTitleFile)) {
        std::cout << "aurivel-make-title: " << existing->filename().string()
                  << " already there, left as it is, in " << folder.string() << '\n';
        return 0;
    }

    // Drawing text needs a QGuiApplication; always offscreen, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int guiArgc = 1; // outlives the application, which keeps a reference to it
    QGuiApplication gui(guiArgc, argv);

    try {
        const title::TitleSources sources = title::GatherSources(folder);
        const media::Product product{
            title::kTitleFile, title::Describe(sources),
            [&sources] { return media::EncodeBmp24(media::ToRgb(title::DrawTitle(sources))); }};
        const media::MakeReport report =
            media::MakeMissing(folder, std::span(&product, 1), std::cout);
        if (!report.failed.empty()) {
            std::cerr << "aurivel-make-title: could not make " << report.failed.front() << '\n';
            return 1;
        }
        if (!report.kept.empty())
            std::cout << "aurivel-make-title: " << title::kTitleFile
                      << " already there, left as it is, in " << folder.string() << '\n';
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "aurivel-make-title: " << e.what() << '\n';
        return 1;
    }
}
