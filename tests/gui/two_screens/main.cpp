#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Two offscreen screens side by side, the second of twice the pixel density, so that a window
// can be moved from one ratio to the other. The screens have to be described before the
// application object exists.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = QDir(folder.path()).filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [
        {"name": "ordinary", "x": 0, "y": 0, "width": 1024, "height": 768},
        {"name": "dense", "x": 1024, "y": 0, "width": 1024, "height": 768}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
