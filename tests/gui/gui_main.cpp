#include <QApplication>
#include <gtest/gtest.h>

// The windows need one application object for the whole run; the tests drive them offscreen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
