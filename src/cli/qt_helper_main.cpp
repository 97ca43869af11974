// aurivel-cli-map and aurivel-cli-karta: the map and worksheet commands of aurivel-cli, which runs
// each in its own place. Maps and worksheets have text, set in fonts, and so need Qt, which
// aurivel-cli itself never loads. A helper takes aurivel-cli's whole command line and answers
// as aurivel-cli would; each is this program with its one drawer (HelperEnvironment).
#include "cli/environment.h"
#include "cli/qt_helper.h"
#include "cli/run.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    HelperApplication qt;
    return cli::Run(args, std::cout, std::cerr, HelperEnvironment(qt));
}
