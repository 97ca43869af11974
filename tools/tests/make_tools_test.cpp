// Every generator that scripts/prepare-data runs takes the run folder as its one argument and
// leaves the files that are already there alone, so that a teacher's own pictures and sounds
// survive every set-up.
#include "run_tool.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One generator: the name its usage line must show, the path to its executable, and every file it
// would make.
struct Generator {
    const char* name;
    const char* executable;
    std::vector<std::string> makes;
};

// The table both tests walk. In each makes list the first name is the one whose write time is
// checked.
const Generator Generators[] = {
    {"aurivel-make-media",
     MAKE_MEDIA_EXE,
     {"start.wav", "Przeg.wav", "starttest.wav", "wskaz.wav", "aplaus.wav", "zle.wav", "woda.wav",
      "1.wav",     "2.wav",     "3.wav",         "4.wav",     "5.mid",      "6.mid",   "Brak.bmp",
      "1.bmp",     "2.bmp",     "3.bmp",         "4.bmp",     "5.bmp",      "6.bmp"}},
    {"aurivel-make-title", MAKE_TITLE_EXE, {"czolo.bmp"}},
    {"aurivel-make-maps", MAKE_MAPS_EXE, {"mapa1.bmp", "mapa2.bmp", "mapa3.bmp"}},
};

// The names of the folder's direct entries, sorted so that two listings compare equal whatever
// order the directory returns them in.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Both a missing argument and a quoted empty one must give status 2 and a usage line that names
// the generator.
TEST(MakeTools, WithoutAFolderTheyShowTheirUsage) {
    for (const Generator& g : Generators) {
        for (const std::string arguments : {"", "''"}) {
            const ToolRun r = RunTool(g.executable, arguments);
            EXPECT_EQ(r.status, 2) << g.name << " " << arguments;
            EXPECT_NE(r.output.find(std::string("usage: ") + g.name), std::string::npos)
                << g.name << ": " << r.output;
        }
    }
}

// Every file a generator makes is planted beforehand with recognisable content. After the run the
// output must say the files were already there, and the contents, the first file's write time and
// the whole listing must be unchanged.
TEST(MakeTools, TheyLeaveATeachersOwnFilesAlone) {
    for (const Generator& g : Generators) {
        SCOPED_TRACE(g.name);
        TempFolder folder;
        for (const std::string& file : g.makes)
            folder.write(file, "a teacher's own " + file);
        const std::vector<std::string> before = Listing(folder.path());
        const auto stamp = fs::last_write_time(folder / g.makes.front());

        const ToolRun r = RunTool(g.executable, Quoted(folder.path()));
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("already there"), std::string::npos) << r.output;
        for (const std::string& file : g.makes)
            EXPECT_EQ(folder.read(file), "a teacher's own " + file);
        EXPECT_EQ(fs::last_write_time(folder / g.makes.front()), stamp);
        EXPECT_EQ(Listing(folder.path()), before) << "nothing made, nothing left behind";
    }
}
