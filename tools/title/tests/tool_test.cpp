// The tool run as scripts/prepare-data runs it: a program on the run folder.

#include <gtest/gtest.h>

#include "run_tool.h"

#include "fixture.h"
#include "title_picture.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool with `arguments` (already quoted) after an environment prefix.
ToolRun Tool(const std::string& arguments, const std::string& environment = "") {
    return RunTool(MAKE_TITLE_EXE, arguments, environment);
}

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Decodes the file as BMP; a file that fails to decode gives a null image, so the size checks that
// follow fail instead of reading pixels.
QImage ReadPicture(const fs::path& file) {
    return QImage(QString::fromStdString(file.string()), "BMP");
}

// The run folder does not exist beforehand, so the tool has to make it. With no map and no
// database the output must name the built-in sample, and the chart must be the sample's.
TEST(MakeTitleTool, MakesThePictureInAnEmptyFolderFromItsOwnSample) {
    TempFolder dir;
    const fs::path run = dir / "run"; // made by the tool
    const ToolRun r = Tool(Quoted(run));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("made czolo.bmp"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("built-in sample"), std::string::npos) << r.output;
    EXPECT_EQ(Listing(run), std::vector<std::string>{"czolo.bmp"}); // nothing half-written left

    const std::string bytes = dir.read("run/czolo.bmp");
    // 54 bytes is the size of the BMP file header plus the info header, so a shorter file holds no
    // pixels. Byte 28 is the info header's bits-per-pixel field.
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24); // bits a pixel
    const QImage picture = ReadPicture(run / "czolo.bmp");
    ASSERT_EQ(picture.size(), title::kTitleSize);
    EXPECT_EQ(ChartMismatches(picture, ExpectedChart(title::SampleStation())), 0);

    // The same picture on every run.
    const ToolRun again = Tool(Quoted(dir / "again"));
    ASSERT_EQ(again.status, 0) << again.output;
    // A second run into a fresh folder must give the file byte for byte, so the drawing depends on
    // nothing but its sources.
    EXPECT_EQ(dir.read("again/czolo.bmp"), bytes);
}

// All three maps are present and red. The tool must take mapa2.bmp, by GatherSources' order, and
// the Kraków entry even though Warszawa comes first in the file.
TEST(MakeTitleTool, UsesTheFoldersMapAndStation) {
    TempFolder dir;
    for (const char* map : {"mapa1.bmp", "mapa2.bmp", "mapa3.bmp"})
        WriteMap(dir, map, QColor(200, 40, 40));
    const TStacja krakow = Station("Krak\xF3w", 2); // not the built-in sample's data
    dir.write("Baza.txt", Baza({Station("Warszawa", 1), krakow}));

    const ToolRun r = Tool(Quoted(dir.path()));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("mapa2.bmp"), std::string::npos) << r.output;
    // Names are held in code page 1250 and reported in UTF-8, so the single accented byte in the
    // database appears as two bytes in the output.
    EXPECT_NE(r.output.find("Krak\xC3\xB3w from Baza.txt"), std::string::npos) << r.output;

    const QImage picture = ReadPicture(dir / "czolo.bmp");
    ASSERT_EQ(picture.size(), title::kTitleSize);
    EXPECT_EQ(ChartMismatches(picture, ExpectedChart(krakow)), 0);
    // More than 1000 pixels differing from the sample's chart show that the database's station was
    // drawn, not the fallback.
    EXPECT_GT(ChartMismatches(picture, ExpectedChart(title::SampleStation())), 1000);
    const QColor corner(picture.pixel(1012, 250)); // the red map through its veil
    EXPECT_GT(corner.red(), corner.blue() + 60);
}

// Every letter case of the name counts as the title picture. The tool must report it, make
// nothing, and leave the content, the write time and the listing as they were.
TEST(MakeTitleTool, LeavesAnExistingTitlePictureAlone) {
    for (const char* name : {"czolo.bmp", "Czolo.bmp", "CZOLO.BMP"}) {
        SCOPED_TRACE(name);
        TempFolder dir;
        const std::string own = "BM a teacher's own title picture";
        dir.write(name, own);
        const auto stamp = fs::last_write_time(dir / name);

        const ToolRun r = Tool(Quoted(dir.path()));
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("already there"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("made "), std::string::npos) << r.output;
        EXPECT_EQ(dir.read(name), own);
        EXPECT_EQ(fs::last_write_time(dir / name), stamp);
        EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{name});
    }
}

// DISPLAY and WAYLAND_DISPLAY are removed and the xcb platform is asked for. The tool still
// succeeds because main sets QT_QPA_PLATFORM to offscreen itself before creating the application.
TEST(MakeTitleTool, NeedsNoDisplayWhateverPlatformIsAsked) {
    TempFolder dir;
    const ToolRun r =
        Tool(Quoted(dir.path()), "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(ReadPicture(dir / "czolo.bmp").size(), title::kTitleSize);
}

// Two arguments give the usage status 2. A plain file given as the folder, or a path below one,
// cannot become a folder, and the run ends with status 1 and that message.
TEST(MakeTitleTool, RefusesABadCommandLineOrFolder) {
    TempFolder dir;
    dir.write("plain-file", "x");
    const struct {
        std::string arguments;
        int status;
        const char* says;
    } cases[] = {
        {"a b", 2, "usage"},
        {Quoted(dir / "plain-file"), 1, "cannot make the folder"},
        {Quoted(dir / "plain-file" / "below"), 1, "cannot make the folder"},
    };
    for (const auto& c : cases) {
        const ToolRun r = Tool(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << ": " << r.output;
    }
}

} // namespace
