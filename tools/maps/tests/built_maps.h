#pragma once

// aurivel-make-maps as the set-up runs it, and the maps it draws, drawn once for every test that
// looks at them.
#include "maps_fixtures.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace maps_test {

struct ToolRun {
    int status;
    std::string errors;
};

inline ToolRun RunTool(const fs::path& folder, const fs::path& data, const fs::path& scratch,
                       const std::string& environment = "") {
    fs::path errors = scratch / "stderr.txt";
    std::string command = environment + " \"" + MAKE_MAPS_EXE + "\" \"" + folder.string() +
                          "\" \"" + data.string() + "\" >/dev/null 2>\"" + errors.string() + "\"";
    int status = std::system(command.c_str());
    return {status, ReadFile(errors)};
}

// Stand-ins for the two data files, small and coarse but laid out like the real ones: the sea
// 15 degrees C everywhere, 4000 m deep, with a block of land 500 m high from 10 S to 20 N and
// 0 to 50 E.
inline void WriteSmallData(const fs::path& data) {
    fs::create_directories(data);
    std::vector<float> relief(36 * 19, -4000.0f);
    for (int j = 8; j < 12; ++j)
        for (int i = 0; i < 6; ++i)
            relief[static_cast<std::size_t>(j) * 36 + i] = 500;
    WriteField(data / "etopo5.cdf", "ROSE",
               {{"ETOPO05_Y", Steps(-90, 10, 19)}, {"ETOPO05_X", Steps(0, 10, 36)}}, relief);
    std::vector<float> temperature(2 * 18 * 36, 15.0f);
    temperature[0] = -1e10f;
    WriteField(data / "levitus_climatology.cdf", "TEMP",
               {{"ZAXLEVITR", {0, 10}},
                {"YAXLEVITR", Steps(-85, 10, 18)},
                {"XAXLEVITR", Steps(20.5, 10, 36)}},
               temperature, -1e10f);
}

inline constexpr const char* TeachersOwnMap = "a teacher's own mapa3.bmp";

// A run of the tool on the small data into a folder that already holds a teacher's own
// mapa3.bmp, as after a teacher replaced it: the tool draws mapa1.bmp and mapa2.bmp. The coasts,
// borders and legends are the shipped maps' own; it takes GMT some 10 to 20 s, so the run is
// made once, by the first test that asks for it.
struct BuiltMaps {
    fs::path folder;
    ToolRun run;
};

inline const BuiltMaps& TheBuiltMaps() {
    static const TempFolder scratch;
    static const BuiltMaps built = [] {
        const fs::path folder = scratch.path() / "run", data = scratch.path() / "data";
        WriteSmallData(data);
        fs::create_directories(folder);
        WriteFile(folder / "mapa3.bmp", TeachersOwnMap);
        return BuiltMaps{folder, RunTool(folder, data, scratch.path())};
    }();
    return built;
}

} // namespace maps_test
