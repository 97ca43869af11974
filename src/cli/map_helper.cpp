/*
 * Gives aurivel-cli-map an environment whose drawMap starts Qt only when a map is actually drawn.
 */
#include "cli/environment.h"
#include "cli/map_file.h"
#include "cli/qt_helper.h"

// aurivel-cli-map draws maps.
cli::Environment HelperEnvironment(HelperApplication& qt) {
    cli::Environment environment;
    environment.drawMap = [&qt](const cli::MapRequest& request) {
        qt.start();
        return DrawMapFile(request);
    };
    return environment;
}
