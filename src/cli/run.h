#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// aurivel-cli: the program's station data, charts and tables from the command line, for
// teachers who want them in a worksheet or a presentation. It reads "Baza.txt" and
// "Konf.bin" from the data folder and writes only the output file or folder asked for.
namespace cli {

struct Environment;

// Runs one command. args are the command line without the program's name; text goes to out
// (UTF-8), messages to err (UTF-8, Polish). Returns the exit status: 0 done, 1 anything
// wrong, with a message on err.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const Environment& environment);

} // namespace cli
