// aurivel-cli: the station data, charts, maps and tables of Aurivel from the command line.
//
// This program loads no window toolkit, so that a chart, a caption or the table comes at once.
// Only maps and worksheets need one, for the fonts of their texts: the map command is handed
// whole to a helper beside this program, aurivel-cli-map, and the worksheet command to
// aurivel-cli-karta; each is this program with Qt.
#include "cli/command_line.h"
#include "cli/environment.h"
#include "cli/messages.h"
#include "cli/png_image.h"
#include "cli/run.h"
#include "data/error_reason.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Runs a helper beside this program in this process's place with the same arguments, so that
// its output, its messages and its exit status are the command's own. Returns only when it
// could not; purpose names the helper in that message ("rysującego mapy").
[[maybe_unused]] int RunHelper(char** argv, const char* name, const char* purpose) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path helper = self.parent_path() / name;
    int code = error.value();
    if (!error) {
        std::string path = helper.string();
        argv[0] = path.data();
        ::execv(path.c_str(), argv);
        code = errno;
    }
    const std::string reason =
        code == ENOENT ? "nie ma go obok tego programu" : PolishErrorReason(code, FileUse::Running);
    cli::Report(std::cerr, std::string("nie można uruchomić programu ") + purpose + " " +
                               cli::Quoted(helper.string()) + ": " + reason + ".");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    [[maybe_unused]] const std::string command = argc > 0 ? cli::CommandName(args) : std::string();
#ifdef AURIVEL_MAP_HELPER
    if (command == "map") return RunHelper(argv, AURIVEL_MAP_HELPER, "rysującego mapy");
#endif
#ifdef AURIVEL_WORKSHEET_HELPER
    if (command == "worksheet")
        return RunHelper(argv, AURIVEL_WORKSHEET_HELPER, "tworzącego karty pracy");
#endif
    cli::Environment environment;
    environment.encodePng = EncodePng;
    environment.showProgress = ::isatty(STDERR_FILENO) == 1;
    return cli::Run(args, std::cout, std::cerr, environment);
}
