#pragma once

#include "cli/environment.h"
#include "cli/run.h"
#include "draw/ppm_file.h"
#include "draw/raster_canvas.h"
#include "temp_folder.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

// aurivel-cli's commands run in the test's process.

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// The command's PNG step stands in as a PPM of the canvas it was given, so the test sees the
// exact pixels.
inline cli::Environment PpmEnvironment() {
    cli::Environment environment;
    environment.encodePng = [](const RasterCanvas& canvas) {
        return std::optional<std::string>(EncodePpm(canvas));
    };
    return environment;
}

inline Result RunCommand(std::vector<std::string> args,
                         const cli::Environment& environment = PpmEnvironment()) {
    std::ostringstream out, err;
    Result result;
    result.status = cli::Run(args, out, err, environment);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// With --data pointing at the folder, after the command's own arguments.
inline Result RunIn(const TempFolder& folder, std::vector<std::string> args,
                    const cli::Environment& environment = PpmEnvironment()) {
    args.push_back("--data");
    args.push_back(folder.path().string());
    return RunCommand(std::move(args), environment);
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
