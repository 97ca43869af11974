#include <QApplication>
#include <gtest/gtest.h>

// The windows on a screen of twice the usual pixel density. The ratio has to be set before the
// application object exists.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
