// aurivel-cli: the station data, charts and tables of Aurivel from the command line.
#include "cli/cli.h"
#include "cli/png_image.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    cli::Environment environment;
    environment.encodePng = EncodePng;
    return cli::Run(args, std::cout, std::cerr, environment);
}
