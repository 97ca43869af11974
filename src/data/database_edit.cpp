/*
 * Edits a station database file as text, in blocks of LinesPerStation lines, so that stations not
 * touched keep their bytes. Here only a CR ends a line; blocksOf pads a cut-off last block with
 * empty CR LF lines and keys each block by the Polish sort key of its name line, blockOf formats
 * an added station the same way, and numberAs rewrites a block's first line to its new position.
 * Anything from the first Ctrl+Z on is passed through after the edited data.
 */
#include "data/database_edit.h"

#include "data/database_format.h"
#include "data/polish_order.h"

#include <algorithm>
#include <numeric>

namespace database {

namespace {

constexpr char EndOfText = 26; // Ctrl+Z
constexpr std::string_view LineEnd = "\r\n";

// The file's lines as the loader reads them, each with its own line end: a CR, with an LF
// right after it. The last line may have none.
std::vector<std::string_view> linesOf(std::string_view data) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t cr = data.find('\r', start);
        if (cr == std::string_view::npos) {
            lines.push_back(data.substr(start));
            break;
        }
        std::size_t end = cr + 1 < data.size() && data[cr + 1] == '\n' ? cr + 2 : cr + 1;
        lines.push_back(data.substr(start, end - start));
        start = end;
    }
    return lines;
}

// A line without its end: only a CR ends a line, an LF alone is one of its characters.
std::string_view withoutEnd(std::string_view line) {
    return line.substr(0, line.find('\r'));
}

struct Block {
    std::vector<std::string> lines; // LinesPerStation of them, each with its line end
    std::string key;
};

// Only the first MaxNameLength characters of the name count toward the order.
std::string keyOf(std::string_view nameLine) {
    return PolishSortKey(nameLine.substr(0, std::min(nameLine.size(), MaxNameLength)));
}

std::vector<Block> blocksOf(std::string_view data) {
    std::vector<std::string_view> lines = linesOf(data);
    std::vector<Block> blocks;
    for (std::size_t first = 0; first < lines.size(); first += LinesPerStation) {
        Block b;
        for (std::size_t k = first; k < first + LinesPerStation; ++k) {
            // A line the end of the file cut off reads as empty; written out, it is.
            std::string line(k < lines.size() ? lines[k] : std::string_view{});
            // A line without a CR, the file's last or a padding one, gets CR LF.
            if (line.find('\r') == std::string::npos) line += LineEnd;
            b.lines.push_back(std::move(line));
        }
        // The second line of a block is the station's name.
        b.key = keyOf(withoutEnd(b.lines[1]));
        blocks.push_back(std::move(b));
    }
    return blocks;
}

Block blockOf(const TStacja& station) {
    const std::string text = FormatStations(std::span(&station, 1));
    Block b;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(LineEnd, start) + LineEnd.size();
        b.lines.push_back(text.substr(start, end - start));
        start = end;
    }
    b.key = keyOf(station.Nazwa.view());
    return b;
}

// Leaves the line as it is when it already reads as the position, so " 7" stays for 7; otherwise
// the number is written plainly before the kept line end.
void numberAs(Block& b, int position) {
    std::string& line = b.lines.front();
    const std::string_view value = withoutEnd(line);
    if (ParseInteger(value) == position) return;
    line = std::to_string(position) + line.substr(value.size());
}

} // namespace

int StationCount(std::string_view file) {
    const std::size_t ctrlZ = file.find(EndOfText);
    const std::size_t lines = linesOf(file.substr(0, ctrlZ)).size();
    // Rounds up: 71 lines at 35 a station count as 3.
    return static_cast<int>((lines + LinesPerStation - 1) / LinesPerStation);
}

Insertion InsertStations(std::string_view file, std::span<const TStacja> added) {
    // The min makes the tail substr at the end empty when there is no Ctrl+Z.
    const std::size_t ctrlZ = std::min(file.find(EndOfText), file.size());
    std::vector<Block> old = blocksOf(file.substr(0, ctrlZ));
    std::vector<Block> fresh;
    for (const TStacja& s : added)
        fresh.push_back(blockOf(s));
    std::vector<std::size_t> order(fresh.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps added stations of an equal name in the order given.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return fresh[a].key < fresh[b].key; });

    Insertion result;
    result.numbers.assign(added.size(), 0);
    // merged points into old and fresh, which do not grow after this, so the pointers stay valid.
    std::vector<Block*> merged;
    std::size_t next = 0;
    for (Block& b : old) {
        // An added station goes before an old one only when its key is strictly smaller, so it
        // lands after old stations of an equal name; old stations keep their own order, sorted or
        // not, and numbers gets the 1-based position.
        for (; next < order.size() && fresh[order[next]].key < b.key; ++next) {
            merged.push_back(&fresh[order[next]]);
            result.numbers[order[next]] = static_cast<int>(merged.size());
        }
        merged.push_back(&b);
    }
    for (; next < order.size(); ++next) {
        merged.push_back(&fresh[order[next]]);
        result.numbers[order[next]] = static_cast<int>(merged.size());
    }
    for (std::size_t i = 0; i < merged.size(); ++i) {
        numberAs(*merged[i], static_cast<int>(i + 1));
        for (const std::string& line : merged[i]->lines)
            result.file += line;
    }
    result.file += file.substr(ctrlZ);
    return result;
}

std::string RemoveStations(std::string_view file, const std::vector<int>& numbers) {
    const std::size_t ctrlZ = std::min(file.find(EndOfText), file.size());
    std::vector<Block> blocks = blocksOf(file.substr(0, ctrlZ));
    std::string result;
    int position = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Numbers outside 1..count never match and a repeated number removes its station once; the
        // kept stations are numbered from 1 in their order.
        if (std::find(numbers.begin(), numbers.end(), static_cast<int>(i + 1)) != numbers.end())
            continue;
        numberAs(blocks[i], ++position);
        for (const std::string& line : blocks[i].lines)
            result += line;
    }
    return result + std::string(file.substr(ctrlZ));
}

} // namespace database
