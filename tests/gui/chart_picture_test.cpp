/*
 * Checks the Copy and Save picture commands of the chart window, the map and an extra chart
 * window. Keys go in through pressKey and save dialogs are answered by answerDialog, both from
 * PictureFixture. Results are read back from the clipboard, from the files in `saved` and from the
 * recorded error messages. windows() pairs each of two windows with its PictureCommands, the image
 * its chart should give and the name the save dialog should offer, so the looping tests run the
 * same checks on both.
 */
#include "file_size_limit.h"
#include "picture_fixture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

#include <optional>

namespace {

// One caption per action in menu order, with each separator written as an em dash so the expected
// lists below show where it falls.
QStringList menuCaptions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return captions;
}

} // namespace

class ChartPictures : public PictureFixture {
protected:
    struct Window {
        const char* what;
        QWidget* window;
        PictureCommands* commands;
        QImage expected; // the chart in the window's client size, in logical pixels
        QString offeredName;
    };
    // Built afresh on each call from `state`, so the expected pictures use the options as they
    // stand when a test asks. Station 4 is expected at 320 x 240 in the chart window and station 2
    // at 300 x 200 in the extra one.
    std::vector<Window> windows() {
        return {
            {"chart window", &chart(), &chart().pictures(),
             ChartPicture(state->Stacje[4], {320, 240}, ChartOptionsOf(*state)), "Stacja 4.png"},
            {"extra chart window", &extra(), &extra().pictures(),
             ChartPicture(state->Stacje[2], {300, 200}, ChartOptionsOf(*state)), "Lima_Callao.png"},
        };
    }
};

TEST_F(ChartPictures, CtrlCPutsTheChartOnTheClipboard) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.what);
        // Emptied first so that an image left by the previous window cannot pass for this one's
        // copy.
        QGuiApplication::clipboard()->clear();
        pressKey(*w.window, Qt::Key_C);
        const QImage copied = QGuiApplication::clipboard()->image();
        // Size is asserted before the pixel comparison so DifferentPixels only ever compares
        // images of equal size.
        ASSERT_EQ(copied.size(), w.expected.size());
        EXPECT_EQ(DifferentPixels(copied, w.expected), 0);
    }
}

TEST_F(ChartPictures, TheFiguresShownAreInTheExtraChartsPicture) {
    QTest::mouseClick(&extra().surface(), Qt::LeftButton);
    ASSERT_TRUE(extra().figuresShown());
    pressKey(extra(), Qt::Key_C);
    // Converted to Rgb32 so that pixel() gives plain RGB values for the comparison with white.
    const QImage copied = Rgb32(QGuiApplication::clipboard()->image());
    const QRect label = extra().figures().geometry();
    int white = 0;
    for (int y = label.top(); y <= label.bottom(); ++y)
        for (int x = label.left(); x <= label.right(); ++x)
            white += QColor(copied.pixel(x, y)) == Qt::white;
    // More than half the label's rectangle must be white. For a 100 x 20 label that means over
    // 1000 white pixels, which shows the label itself was copied along with the chart.
    EXPECT_GT(white, label.width() * label.height() / 2) << "the label's own background";
}

TEST_F(ChartPictures, CtrlSWritesAPngOfTheChartUnderTheStationsName) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.what);
        answerDialog(*w.commands, "wykres.png", PngFilter);
        pressKey(*w.window, Qt::Key_S);
        // Only the file name of the path the dialog was opened with is compared, so the folder it
        // suggests does not matter.
        EXPECT_EQ(QFileInfo(offered).fileName(), w.offeredName);
        QImage written;
        ASSERT_TRUE(written.load(QString::fromStdString((saved / "wykres.png").string()), "PNG"));
        EXPECT_EQ(DifferentPixels(written, w.expected), 0);
    }
    // Checked once after both windows, so neither save may have reported an error.
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(ChartPictures, AChartSavedAsSvgIsTheChartInVectorShapes) {
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.what);
        // A ".svg" name with the PNG filter must still give SVG, because the name's suffix decides
        // the type.
        answerDialog(*w.commands, "wykres.svg", PngFilter); // the name's suffix decides
        pressKey(*w.window, Qt::Key_S);
        const QByteArray svg = FileBytes(saved / "wykres.svg");
        ASSERT_TRUE(QSvgRenderer(svg).isValid());
        // The SVG's own size must equal the expected image's size in logical pixels.
        EXPECT_EQ(QSvgRenderer(svg).defaultSize(), w.expected.size());
        EXPECT_FALSE(svg.contains("<image")) << "shapes, not the picture embedded";
        // On a Polish desktop too (see gui_polish_locale_tests): "9,5" is no SVG number.
        const QRegularExpression decimalComma(R"(="[^"]*[0-9],)");
        EXPECT_FALSE(decimalComma.match(QString::fromUtf8(svg)).hasMatch())
            << decimalComma.match(QString::fromUtf8(svg)).captured().toStdString();
        // Qt's renderer smooths the slanted strokes; the bands, bars, strip and gridlines are
        // whole-pixel rects and come out exact.
        const QImage drawn = RenderedSvg(svg, w.expected.size());
        const int all = w.expected.width() * w.expected.height();
        // Fewer than 1% of pixels may differ: under 768 of 76800 at 320 x 240, and under 600 of
        // 60000 at 300 x 200.
        EXPECT_LT(DifferentPixels(drawn, w.expected), all / 100);
        // These spots get no allowance and must match exactly. At 320 x 240 the corner points are
        // (5,5) and (315,235).
        for (QPoint p : {QPoint(60, 40), QPoint(60, w.expected.height() - 30), QPoint(5, 5),
                         QPoint(w.expected.width() - 5, w.expected.height() - 5)})
            EXPECT_EQ(ColourAt(drawn, p), ColourAt(w.expected, p)) << p.x() << "," << p.y();
    }
}

// A bare name takes the filter's suffix. A ".svg" or ".png" suffix, in any case, is kept and
// decides the type. An unknown suffix such as ".v2" is kept, with the filter's suffix added after
// it.
TEST_F(ChartPictures, TheFileTypeComesFromTheNameOrElseTheFilter) {
    struct Case {
        const char* name;
        QString filter;
        const char* written;
        bool svg;
    } cases[] = {
        {"lekcja", SvgFilter, "lekcja.svg", true},
        {"lekcja", PngFilter, "lekcja.png", false},
        {"slajd.SVG", PngFilter, "slajd.SVG", true},
        {"slajd.png", SvgFilter, "slajd.png", false},
        {"klimat.v2", SvgFilter, "klimat.v2.svg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerDialog(chart().pictures(), c.name, c.filter);
        pressKey(chart(), Qt::Key_S);
        const QByteArray bytes = FileBytes(saved / c.written);
        ASSERT_FALSE(bytes.isEmpty());
        // The type is told by the first bytes: SVG must begin directly with "<svg", and PNG with
        // its signature.
        EXPECT_EQ(bytes.startsWith("<svg"), c.svg);
        EXPECT_EQ(bytes.startsWith("\x89PNG"), !c.svg);
    }
    EXPECT_TRUE(messages.errors.empty());
}

// The dialog gave back "lekcja", but the file to be written is lekcja.png, which the dialog never
// asked about replacing. The save must refuse with one "już istnieje" error and leave the file as
// it was.
TEST_F(ChartPictures, ANameTheDialogDidNotAskAboutReplacesNothing) {
    saved.write("lekcja.png", "slajd nauczyciela");
    answerDialog(chart().pictures(), "lekcja", PngFilter);
    pressKey(chart(), Qt::Key_S);
    EXPECT_EQ(saved.read("lekcja.png"), "slajd nauczyciela");
    ASSERT_EQ(messages.errors.size(), 1u);
    EXPECT_TRUE(messages.errors[0].contains("już istnieje")) << messages.errors[0].toStdString();
}

TEST_F(ChartPictures, ACancelledDialogWritesNothing) {
    bool asked = false;
    // An empty ChosenFile stands for a cancel. `asked` proves the chooser was really consulted, so
    // an empty folder can't come from the command doing nothing.
    chart().pictures().setFileChooser([&asked](QWidget*, const QString&, const QStringList&) {
        asked = true;
        return ChosenFile{};
    });
    pressKey(chart(), Qt::Key_S);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(std::filesystem::is_empty(saved.path()));
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(ChartPictures, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    saved.write("plik", "to nie folder");
    saved.write("stary.png", "stary obraz");
    struct Case {
        const char* name;
        const char* reason;
        // The first two cases fail on a path whose folder is missing or is a file. The third fails
        // partway through writing, once the 64-byte file size limit is reached.
        rlim_t sizeLimit; // 0: none
    } cases[] = {
        {"brak/obraz.png", "nie ma takiego folderu", 0},
        {"plik/obraz.png", "nie jest folderem", 0},
        {"stary.png", "zapis na dysk się nie powiódł", 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.errors.clear();
        answerDialog(chart().pictures(), c.name, PngFilter);
        {
            // The limit exists only inside these braces, around the single key press.
            std::optional<FileSizeLimit> full;
            if (c.sizeLimit) full.emplace(c.sizeLimit);
            pressKey(chart(), Qt::Key_S);
        }
        ASSERT_EQ(messages.errors.size(), 1u);
        const QString& message = messages.errors[0];
        const QString file = QString::fromStdString((saved / c.name).string());
        // The message names the full path in Polish quotation marks, followed by the reason.
        EXPECT_TRUE(message.startsWith("Nie można zapisać obrazu do pliku „" + file + "”: "))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    }
    // The failed write over stary.png must not have touched it.
    EXPECT_EQ(saved.read("stary.png"), "stary obraz");
    EXPECT_EQ(saved.read("plik"), "to nie folder");
    // No temporary file is left beside them.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(saved.path()))
        ++files;
    // Exactly "plik" and "stary.png" may remain.
    EXPECT_EQ(files, 2);
}

TEST_F(ChartPictures, PopupMenusEndWithThePictureCommands) {
    // The window's own items come first, then a separator, then Copy and Save.
    EXPECT_EQ(menuCaptions(chart().popupMenu()),
              (QStringList{"Kolory słupków opadowych", "Skala opadów", "—", "Kopiuj obraz",
                           "Zapisz obraz…"}));
    EXPECT_EQ(menuCaptions(mapa().popupMenu()),
              (QStringList{"Blokuj wskazywanie stacji", "Narysuj wykres w nowym oknie",
                           "Wybierz mapę...", "—", "Kopiuj obraz", "Zapisz obraz…"}));
    // The extra window's menu holds only the two picture commands, with no separator before them.
    EXPECT_EQ(menuCaptions(extra().popupMenu()), (QStringList{"Kopiuj obraz", "Zapisz obraz…"}));
    for (PictureCommands* commands :
         {&chart().pictures(), &mapa().pictures(), &extra().pictures()}) {
        EXPECT_EQ(commands->copyItem().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        EXPECT_EQ(commands->saveItem().shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_TRUE(commands->copyItem().isShortcutVisibleInContextMenu());
        EXPECT_TRUE(commands->saveItem().isShortcutVisibleInContextMenu());
    }
}

TEST_F(ChartPictures, ARightClickOnAnExtraChartOpensItsMenuNotAClick) {
    activate(extra());
    const bool figures = extra().figuresShown();
    const std::uint8_t next = state->NastepneOkno;
    const QPoint at(40, 40);
    // Press, context menu event, release: the sequence a real right click delivers. Neither the
    // figures nor NastepneOkno may change, which a left click would do.
    QTest::mousePress(&extra().surface(), Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, extra().surface().mapToGlobal(at));
    QApplication::sendEvent(&extra().surface(), &menu);
    QTest::mouseRelease(&extra().surface(), Qt::RightButton, {}, at);
    // The menu's appearance is polled rather than checked at once, and the menu is closed
    // afterwards so no popup is left open.
    EXPECT_TRUE(WaitUntil([this] { return extra().popupMenu().isVisible(); }));
    extra().popupMenu().close();
    EXPECT_EQ(extra().figuresShown(), figures);
    EXPECT_EQ(state->NastepneOkno, next);
}
