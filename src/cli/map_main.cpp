// aurivel-cli-map: the map command of aurivel-cli, which runs it in its own place. Maps need
// fonts, and so Qt with an application object; keeping them here lets aurivel-cli start
// without loading Qt at all. It takes aurivel-cli's whole command line and answers as
// aurivel-cli would.
#include "cli/cli.h"
#include "cli/map_file.h"
#include "cli/qt_helper.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    HelperApplication qt;
    cli::Environment environment;
    environment.drawMap = [&](const cli::MapRequest& request) {
        qt.start();
        return DrawMapFile(request);
    };
    return cli::Run(args, std::cout, std::cerr, environment);
}
