// aurivel-cli: the station data, charts, maps and tables of Aurivel from the command line.
//
// This program loads no window toolkit, so that a chart, a caption or the table comes at once.
// Only maps need one, for the fonts of their titles and legends: the map command is handed
// whole to a helper beside this program, aurivel-cli-map, which is this program with Qt.
#include "cli/cli.h"
#include "cli/messages.h"
#include "cli/png_image.h"

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

#ifdef AURIVEL_MAP_HELPER
// Runs the helper in this process's place with the same arguments, so that its output, its
// messages and its exit status are the command's own. Returns only when it could not.
int RunMapHelper(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path helper = self.parent_path() / AURIVEL_MAP_HELPER;
    int code = error.value();
    if (!error) {
        std::string name = helper.string();
        argv[0] = name.data();
        ::execv(name.c_str(), argv);
        code = errno;
    }
    const std::string reason = code == ENOENT ? "nie ma go obok tego programu"
                               : code == EACCES
                                   ? "brak uprawnień do uruchomienia"
                                   : std::error_code(code, std::generic_category()).message();
    cli::Report(std::cerr, "nie można uruchomić programu rysującego mapy " +
                               cli::Quoted(helper.string()) + ": " + reason + ".");
    return 1;
}
#endif

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef AURIVEL_MAP_HELPER
    if (argc > 0 && cli::CommandName(args) == "map") return RunMapHelper(argv);
#endif
    cli::Environment environment;
    environment.encodePng = EncodePng;
    environment.showProgress = ::isatty(STDERR_FILENO) == 1;
    return cli::Run(args, std::cout, std::cerr, environment);
}
