// The tool run as scripts/prepare-data runs it: a program on a folder.

#include <gtest/gtest.h>

#include "run_tool.h"

#include "file_bytes.h"

namespace {

namespace fs = std::filesystem;

// These are the twenty files a full run is expected to leave behind; the counts 20 and 18 in the
// summaries below follow from this list.
const std::vector<std::string> kAllFiles = {
    "start.wav", "Przeg.wav", "starttest.wav", "wskaz.wav", "aplaus.wav", "zle.wav", "woda.wav",
    "1.wav",     "2.wav",     "3.wav",         "4.wav",     "5.mid",      "6.mid",   "Brak.bmp",
    "1.bmp",     "2.bmp",     "3.bmp",         "4.bmp",     "5.bmp",      "6.bmp"};

// Runs the tool with `arguments` (already quoted) after an environment prefix.
ToolRun Tool(const std::string& arguments, const std::string& environment = "") {
    return RunTool(MAKE_MEDIA_EXE, arguments, environment);
}

TEST(MakeMediaTool, FillsAnEmptyFolderThenReusesItsFiles) {
    TempFolder dir;
    const fs::path run = dir / "run"; // made by the tool
    // The folder does not exist yet, so the first run also has to create it.
    const ToolRun first = Tool(Quoted(run));
    ASSERT_EQ(first.status, 0) << first.output;
    std::map<std::string, std::vector<std::uint8_t>> made;
    for (const std::string& file : kAllFiles) {
        ASSERT_TRUE(fs::is_regular_file(run / file)) << file;
        EXPECT_NE(first.output.find("made " + file + " "), std::string::npos) << file;
        made[file] = ReadBytes(run / file);
    }
    // The folder must hold exactly the listed files and nothing else; czolo.bmp in particular must
    // not be among them.
    EXPECT_EQ(std::distance(fs::directory_iterator(run), fs::directory_iterator()),
              long(kAllFiles.size()));
    EXPECT_FALSE(fs::exists(run / "czolo.bmp"));

    // The second run must not rewrite files that are already there: both their bytes and this
    // modification time must stay as they were.
    const auto stamp = fs::last_write_time(run / "Brak.bmp");
    const ToolRun second = Tool(Quoted(run));
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(second.output.find("made "), std::string::npos) << second.output;
    // 20 is kAllFiles.size(), and all of them are left from the first run.
    EXPECT_NE(second.output.find("0 made, 20 already there"), std::string::npos) << second.output;
    for (const std::string& file : kAllFiles)
        EXPECT_EQ(ReadBytes(run / file), made[file]) << file;
    EXPECT_EQ(fs::last_write_time(run / "Brak.bmp"), stamp);
}

TEST(MakeMediaTool, KeepsATeachersOwnFilesAndMakesTheRest) {
    TempFolder dir;
    WriteBytes(dir / "aplaus.wav", "RIFF my class cheering");
    WriteBytes(dir / "3.bmp", "BM our own picture");
    const ToolRun r = Tool(Quoted(dir.path()));
    ASSERT_EQ(r.status, 0) << r.output;
    // std::end on a string literal points past its terminating NUL, hence the - 1, so the expected
    // bytes match what WriteBytes wrote.
    EXPECT_EQ(ReadBytes(dir / "aplaus.wav"),
              std::vector<std::uint8_t>(std::begin("RIFF my class cheering"),
                                        std::end("RIFF my class cheering") - 1));
    const std::string own = "BM our own picture";
    EXPECT_EQ(ReadBytes(dir / "3.bmp"), std::vector<std::uint8_t>(own.begin(), own.end()));
    EXPECT_EQ(r.output.find("made aplaus.wav"), std::string::npos);
    // Only 18 of the 20 files are made, because the two written above count as already there.
    EXPECT_NE(r.output.find("18 made, 2 already there"), std::string::npos) << r.output;
    for (const std::string& file : kAllFiles)
        EXPECT_TRUE(fs::exists(dir / file)) << file;
}

TEST(MakeMediaTool, NeedsNoDisplayWhateverPlatformIsAsked) {
    TempFolder dir;
    // The prefix removes both display variables while asking Qt for its X11 platform, and the test
    // still expects status 0 and the pictures made.
    const ToolRun r =
        Tool(Quoted(dir.path()), "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir / "6.bmp"));
}

TEST(MakeMediaTool, RefusesABadCommandLineOrFolder) {
    TempFolder dir;
    WriteBytes(dir / "plain-file", "x");
    // Two arguments must give status 2 with usage text. A path that names an existing plain file
    // cannot become a folder, so it must give status 1.
    const struct {
        std::string arguments;
        int status;
        const char* says;
    } cases[] = {
        {"a b", 2, "usage"},
        {Quoted(dir / "plain-file"), 1, "cannot make the folder"},
    };
    for (const auto& c : cases) {
        const ToolRun r = Tool(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << ": " << r.output;
    }
}

} // namespace
