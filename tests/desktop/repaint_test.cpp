// The map behind the save dialog: wherever the dialog goes over it, the map's parts that the
// X server shows again are what the map paints there, while the tour moves its marker.
#include "base/window_arrangements.h"
#include "widgets/picture_export.h"

#include "window_frames.h"

#include <QDialog>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// The window's pixels as the X server has them.
QImage ServerPixels(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Whether the server shows the window as painted everywhere but under the dialog.
bool ShownAsPaintedBeside(QWidget& window, const QRect& dialogFrame) {
    const QImage painted = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = ServerPixels(window);
    if (shown.size() != painted.size()) return false;
    const QRect covered = dialogFrame.translated(-window.geometry().topLeft());
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (!covered.contains(x, y) && shown.pixel(x, y) != painted.pixel(x, y)) return false;
    return true;
}

// A picture with detail in both directions, so that a part out of place shows.
QImage DetailedMap(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (y * 53) % 256, (x * y) % 256));
    return picture;
}

class DesktopRepaint : public DesktopFixture {};

} // namespace

TEST_F(DesktopRepaint, TheMapBehindTheSaveDialogShowsItselfAsPainted) {
    writeStations(SpreadStations());
    ASSERT_TRUE(
        DetailedMap(1800, 900).save(QString::fromStdString((folder / "mapa1.bmp").string())));
    start();
    baza().activateWindow();
    QApplication::setActiveWindow(&baza());
    QTest::keyClick(&baza(), Qt::Key_F2);
    waitUntilPlaced();
    ASSERT_TRUE(WaitUntilFramesStand({{&mapa(), ToQRect(MapWindowRect(platform.screen))}}))
        << "the map was arranged";
    mapa().tourItem().trigger();

    std::vector<std::string> wrong;
    bool answered = false;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->deleteLater();
        const QRect map = mapa().frameGeometry();
        const QPoint places[] = {map.topLeft() + QPoint(40, 60), map.center(),
                                 map.topLeft() + QPoint(map.width() / 3, 10),
                                 map.bottomRight() - QPoint(dialog->width(), 120)};
        for (const QPoint& place : places) {
            dialog->move(place);
            program->tourTimer().tickNow(); // the marker moves while the dialog is open
            if (!WaitUntil([&] { return ShownAsPaintedBeside(mapa(), dialog->frameGeometry()); }))
                wrong.push_back(::testing::PrintToString(dialog->frameGeometry()));
        }
        dialog->reject();
        answered = true;
    });
    poll->start(5);
    mapa().pictures().save();
    EXPECT_TRUE(answered) << "the save dialog came";
    EXPECT_EQ(wrong, std::vector<std::string>{}) << "dialog frames beside which the map differed";
}
