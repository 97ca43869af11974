// aurivel-make-media FOLDER
//
// Makes the program's own sound effects, grade tunes and pictures in FOLDER, each only if no file
// of its name is there yet, and lists what it made. Everything is synthesised here; nothing is
// downloaded or copied.
#include <iostream>
#include <memory>

#include <QGuiApplication>

#include "pictures.h"
#include "products.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: aurivel-make-media FOLDER\n"
                     "Makes the program's sounds and pictures that are missing from FOLDER.\n";
        return 2;
    }

    // Drawing text needs a QGuiApplication; it is started only when a picture is missing, and
    // always offscreen, so the tool runs without a display.
    int guiArgc = 1; // outlives the application, which keeps a reference to it
    std::unique_ptr<QGuiApplication> gui;
    auto startGui = [&] {
        if (gui || QGuiApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        gui = std::make_unique<QGuiApplication>(guiArgc, argv);
    };

    std::vector<media::Product> products = media::SoundProducts();
    for (media::Product& p : media::PictureProducts(startGui))
        products.push_back(std::move(p));

    try {
        const media::MakeReport report = media::MakeMissing(argv[1], products, std::cout);
        for (const std::string& failure : report.failed)
            std::cerr << "aurivel-make-media: could not make " << failure << '\n';
        std::cout << "aurivel-make-media: " << report.made.size() << " made, " << report.kept.size()
                  << " already there, in " << argv[1] << '\n';
        return report.failed.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "aurivel-make-media: " << e.what() << '\n';
        return 1;
    }
}
