#include "temp_folder.h"
#include "widgets/program_module.h"
#include "widgets/svg_writer.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

QString Text(const std::filesystem::path& folder) {
    return QString::fromStdString(folder.string());
}

// A square on a white page, as a window's picture paints.
SvgPainting Square(bool* painted = nullptr) {
    return {QSize(40, 30), QStringLiteral("Kraków"), QStringLiteral("Aurivel"), 96,
            [painted](QPainter& painter) {
                if (painted) *painted = true;
                painter.fillRect(0, 0, 40, 30, Qt::white);
                painter.fillRect(10, 10, 8, 8, QColor(200, 20, 20));
            }};
}

} // namespace

// The build folder is where programs run from the build tree find the modules; the tests are
// such programs.
TEST(SvgWriter, TheBuiltModuleWritesTheDocument) {
    TempFolder empty;
    QStringList folders = ModuleFolders();
    folders.prepend(Text(empty.path()));
    SvgWriter writer(folders);

    const QByteArray svg = writer.write(Square());

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid()) << svg.toStdString();
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 40, 30));
    EXPECT_TRUE(svg.contains("<title>Kraków</title>"));
    EXPECT_TRUE(svg.contains("fill=\"#c81414\""));
    EXPECT_TRUE(writer.failure().isEmpty());
}

// Without the module nothing is painted and no document is made, and the reason names the
// module and where it was looked for.
TEST(SvgWriter, AMissingModuleIsAClearReason) {
    TempFolder empty;
    SvgWriter writer({Text(empty.path())});
    bool painted = false;

    EXPECT_TRUE(writer.write(Square(&painted)).isEmpty());
    EXPECT_FALSE(painted);
    const std::string reason = writer.failure().toStdString();
    EXPECT_NE(reason.find("modułu zapisu SVG „aurivel-svg.so”"), std::string::npos) << reason;
    EXPECT_NE(reason.find(empty.path().string()), std::string::npos) << reason;
    EXPECT_TRUE(writer.write(Square()).isEmpty()) << "and stays so";
}

// A file of the module's name that is not a library gives the loader's reason, unless a later
// folder holds a good copy.
TEST(SvgWriter, ABrokenCopyIsReportedOrPassedOver) {
    TempFolder broken;
    broken.write("aurivel-svg.so", "not a library");

    SvgWriter alone({Text(broken.path())});
    EXPECT_TRUE(alone.write(Square()).isEmpty());
    EXPECT_EQ(alone.failure().toStdString().find("nie ma go"), std::string::npos)
        << alone.failure().toStdString();
    EXPECT_FALSE(alone.failure().isEmpty());

    QStringList folders = ModuleFolders();
    folders.prepend(Text(broken.path()));
    SvgWriter further(folders);
    EXPECT_TRUE(QSvgRenderer(further.write(Square())).isValid());
    EXPECT_TRUE(further.failure().isEmpty());
}

// An installed program loads modules only from beside itself and from the package's folder.
TEST(ModuleFolders, AnInstalledProgramNeverLooksInTheBuildFolder) {
    const QStringList built = ModuleFolders();
    SetProgramInstalled(true);
    const QStringList installed = ModuleFolders();
    SetProgramInstalled(false);

    ASSERT_EQ(installed.size(), 2);
    EXPECT_TRUE(installed[1].endsWith("/../lib/aurivel/modules"));
    EXPECT_EQ(built.mid(0, 2), installed);
    EXPECT_EQ(built.size(), 3);
}
