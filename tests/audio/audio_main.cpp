#include <QApplication>
#include <gtest/gtest.h>

// The player needs an application object and the windows that repaint during a sound need a
// screen; the offscreen one will do.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
