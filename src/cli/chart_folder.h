#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

struct ChartStyle;
struct Database;
struct Environment;

// Whether -o names a folder of charts rather than a file: a name ending in '/' or the name of
// an existing folder.
bool IsFolderOutput(const std::string& output);

// Writes the chart of each station (database numbers) into the folder, named by
// ChartFileName, and lists each file on out as it is written, one line each. A folder that
// is missing is made first (not its parents). Existing charts of those names are replaced;
// a symbolic link, a folder or anything but a regular file of such a name is not written
// through.
//
// A chart that cannot be written for a reason of its own (its name taken by a folder, a link
// or a read-only file; its picture not encoded) is reported and the others are still
// written. A failure that every later file would meet too (a full or read-only disk, a
// folder that takes no new files or is gone) is reported and ends the run. Either way the
// run ends with "nie zapisano N z M wykresów." and status 1; all written, status 0.
int WriteChartFolder(const Database& database, const std::vector<int>& numbers,
                     const std::string& folder, const ChartStyle& style,
                     const Environment& environment, std::ostream& out, std::ostream& err);

} // namespace cli
