// aurivel-cli-karta: the karta command of aurivel-cli, which runs it in its own place. A
// worksheet has text, set in fonts that go into the PDF, and so needs Qt, which aurivel-cli
// itself never loads. It takes aurivel-cli's whole command line and answers as aurivel-cli
// would.
#include "cli/cli.h"
#include "cli/qt_helper.h"
#include "cli/worksheet_pdf.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    HelperApplication qt;
    cli::Environment environment;
    environment.drawWorksheet = [&](const cli::WorksheetRequest& request) {
        qt.start();
        return DrawWorksheetFile(request);
    };
    return cli::Run(args, std::cout, std::cerr, environment);
}
