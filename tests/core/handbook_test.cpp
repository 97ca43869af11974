// The handbook: how its file is read, and the shipped data/Pomoc.html against the program's own
// rules, so that what it tells the pupil stays what the program does.

#include "app/handbook.h"
#include "data/cp1250.h"
#include "data/database_file.h"
#include "data/station_text.h"
#include "quiz/grades.h"
#include "side/statistics.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// No HTML, and a problem that names the file and says the part.
void ExpectProblemHas(const HandbookText& handbook, const std::string& part) {
    // Both checks run on every case, so a problem must lack HTML and also contain both the case's
    // words and the quoted file name.
    EXPECT_TRUE(handbook.html.empty());
    EXPECT_NE(handbook.problem.find(part), std::string::npos) << handbook.problem;
    // The name is searched with the Polish quotation marks „ and ”, so a message that quotes it
    // with ASCII quotes does not match.
    EXPECT_NE(handbook.problem.find("„Pomoc.html”"), std::string::npos) << handbook.problem;
}

// Each spelling gets its own fresh folder, so only one file exists at a time, and the read has to
// find it whatever its case.
TEST(HandbookFile, IsReadUnderAnyCaseOfItsName) {
    for (const char* name : {"Pomoc.html", "pomoc.html", "POMOC.HTML"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        folder.write(name, "<h1>Pomoc</h1>");
        const HandbookText handbook = ReadHandbook(folder.path());
        EXPECT_EQ(handbook.html, "<h1>Pomoc</h1>");
        EXPECT_EQ(handbook.problem, "");
    }
}

TEST(HandbookFile, EveryFileThatIsNoHandbookIsNamedInPolish) {
    const struct {
        const char* what;
        std::function<void(const TempFolder&)> make;
        const char* problem;
    } cases[] = {
        {"missing", [](const TempFolder&) {}, "Nie ma pliku"},
        {"empty", [](const TempFolder& f) { f.write("Pomoc.html", ""); }, "jest pusty"},
        {"a folder", [](const TempFolder& f) { fs::create_directory(f / "Pomoc.html"); },
         "jest folderem"},
        {"a FIFO, which must not keep the window waiting",
         [](const TempFolder& f) { ::mkfifo((f / "Pomoc.html").c_str(), 0644); },
         "nie jest zwykłym plikiem"},
        {"a link to itself",
         [](const TempFolder& f) { fs::create_symlink("Pomoc.html", f / "Pomoc.html"); },
         "Nie można otworzyć pliku „Pomoc.html”: dowiązania symboliczne tworzą pętlę."},
        {"over the limit",
         [](const TempFolder& f) {
             // resize_file pads the three bytes with zeros up to one byte past HandbookSizeLimit,
             // so the file is not empty and is refused only for its size.
             f.write("Pomoc.html", "<p>");
             fs::resize_file(f / "Pomoc.html", HandbookSizeLimit + 1);
         },
         "jest za duży"},
    };
    // Each case builds its file in a new folder, so nothing made by an earlier case is left for a
    // later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        c.make(folder);
        ExpectProblemHas(ReadHandbook(folder.path()), c.problem);
    }
}

// Together with the over-the-limit case, this sets the boundary: exactly HandbookSizeLimit bytes
// are read whole, and one byte more is refused.
TEST(HandbookFile, AFileOfExactlyTheLimitIsRead) {
    TempFolder folder;
    folder.write("Pomoc.html", "<p>");
    fs::resize_file(folder / "Pomoc.html", HandbookSizeLimit);
    const HandbookText handbook = ReadHandbook(folder.path());
    EXPECT_EQ(handbook.problem, "");
    EXPECT_EQ(handbook.html.size(), HandbookSizeLimit);
    // The size shows that nothing was cut off, and the first three bytes show that the content is
    // the file's own.
    EXPECT_EQ(handbook.html.substr(0, 3), "<p>");
}

// Where to look is part of the message: the folder given, or the working directory spelt out.
TEST(HandbookFile, AMissingFileNamesTheFolderItWasLookedFor) {
    TempFolder folder;
    ExpectProblemHas(ReadHandbook(folder.path()), folder.path().string());

    const fs::path before = fs::current_path();
    // The working directory belongs to the whole process, so it is set back right after the read
    // and before anything is checked.
    fs::current_path(folder.path());
    const HandbookText here = ReadHandbook({});
    fs::current_path(before);
    // The working directory is expected in canonical form, with links resolved, and not as the
    // path the folder was made under.
    ExpectProblemHas(here, fs::canonical(folder.path()).string());

    folder.write("Pomoc.html", "<p>tu</p>");
    fs::current_path(folder.path());
    const HandbookText found = ReadHandbook({});
    fs::current_path(before);
    EXPECT_EQ(found.html, "<p>tu</p>");
}

// ---- The shipped handbook.

std::string ShippedHandbook() {
    TempFolder copy;
    fs::copy_file(fs::path(AURIVEL_SOURCE_DIR) / "data" / HandbookFileName,
                  copy / HandbookFileName);
    const HandbookText handbook = ReadHandbook(copy.path());
    // If the shipped file cannot be read, this check fails and the empty HTML makes the later
    // checks fail too.
    EXPECT_EQ(handbook.problem, "");
    return handbook.html;
}

// The text of an element's content: tags dropped, runs of white space one blank.
std::string PlainText(const std::string& html) {
    std::string text;
    bool inTag = false;
    for (char c : html) {
        // '<' is noticed before the character is added and '>' only after it, so both brackets are
        // dropped along with the tag.
        if (c == '<') inTag = true;
        if (!inTag) {
            const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
            // Example: "\n <b>8</b>\n  pkt " gives "8 pkt": the leading blanks are dropped because
            // text is still empty, the run of blanks becomes one, and the loop below removes the
            // trailing blank.
            if (!blank)
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        }
        if (c == '>') inTag = false;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The data rows of the table with that id, each as its cells' texts; heading rows (th) left out.
std::vector<std::vector<std::string>> TableRows(const std::string& html, const std::string& id) {
    std::vector<std::vector<std::string>> rows;
    // The id must be the first attribute, written right after "<table".
    const std::size_t start = html.find("<table id=\"" + id + "\"");
    if (start == std::string::npos) return rows;
    const std::size_t end = html.find("</table>", start);
    // Only a bare <tr> starts a row. A missing </table> leaves end at npos, so the rows run to the
    // end of the document.
    for (std::size_t row = html.find("<tr>", start); row < end; row = html.find("<tr>", row + 1)) {
        std::vector<std::string> cells;
        const std::size_t rowEnd = html.find("</tr>", row);
        // Only <td> cells are collected; a row of <th> cells yields no cells and is dropped below.
        for (std::size_t cell = html.find("<td>", row); cell < rowEnd;
             cell = html.find("<td>", cell + 1)) {
            const std::size_t cellEnd = html.find("</td>", cell);
            // cell + 4 skips the four characters of "<td>".
            cells.push_back(PlainText(html.substr(cell + 4, cellEnd - cell - 4)));
        }
        if (!cells.empty()) rows.push_back(cells);
    }
    return rows;
}

// A whole number, or the two ends of a range "a–b"; nullopt for other text.
std::optional<std::pair<int, int>> Points(const std::string& text) {
    // This is an en dash, which takes three bytes in UTF-8, so dash.size() is 3 and not 1.
    const std::string dash = "–";
    try {
        std::size_t used = 0;
        // "8–12" gives from 8 with used 1, matches the dash at position 1, and then parses "12".
        // "7" gives (7, 7), "7 pkt" fails at the dash check, and text without a leading number
        // makes stoi throw, which returns nullopt.
        const int from = std::stoi(text, &used);
        if (used == text.size()) return std::pair(from, from);
        if (text.compare(used, dash.size(), dash) != 0) return std::nullopt;
        const std::string rest = text.substr(used + dash.size());
        const int to = std::stoi(rest, &used);
        if (used != rest.size()) return std::nullopt;
        return std::pair(from, to);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// How many continuation bytes follow a leading byte of UTF-8; -1 for a byte that leads none.
int ContinuationBytes(unsigned char lead) {
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above would encode past
    // U+10FFFF; continuation bytes 0x80 to 0xBF also return -1 because they cannot lead.
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead < 0xE0) return 1;
    if (lead >= 0xE0 && lead < 0xF0) return 2;
    if (lead >= 0xF0 && lead < 0xF5) return 3;
    return -1;
}

bool ValidUtf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        int more = ContinuationBytes(static_cast<unsigned char>(bytes[i]));
        if (more < 0) return false;
        // Each following byte must have the form 10xxxxxx, and ++i steps past it, so the outer
        // loop resumes after the whole sequence.
        for (; more > 0; --more)
            if (++i >= bytes.size() || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
                return false;
    }
    return true;
}

TEST(ShippedHandbook, IsUtf8AndNeedsNothingFromOutside) {
    const std::string html = ShippedHandbook();
    EXPECT_TRUE(ValidUtf8(html));
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    // No picture, style sheet or script is fetched: the window shows the file alone.
    for (const char* outside : {"src=", "<link", "url(", "@import", "<script"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;

    // Every link leads to a place in the handbook itself.
    std::set<std::string> ids;
    // The leading space keeps attributes that merely end in "id" out of the set.
    for (std::size_t at = html.find(" id=\""); at != std::string::npos;
         at = html.find(" id=\"", at + 1))
        ids.insert(html.substr(at + 5, html.find('"', at + 5) - at - 5));
    int links = 0;
    for (std::size_t at = html.find("href=\""); at != std::string::npos;
         at = html.find("href=\"", at + 1), ++links) {
        const std::string target = html.substr(at + 6, html.find('"', at + 6) - at - 6);
        ASSERT_FALSE(target.empty());
        // Only links within the document are accepted: a target must start with '#' and name a
        // collected id.
        EXPECT_EQ(target[0], '#') << target;
        EXPECT_TRUE(ids.count(target.substr(1))) << target;
    }
    // links counts every href, so a handbook with no links at all fails here instead of passing
    // the loop without checking anything.
    EXPECT_GT(links, 0);
}

TEST(ShippedHandbook, GivesTheGradeOfEveryScoreAsTheTestDoes) {
    const auto rows = TableRows(ShippedHandbook(), "oceny");
    std::set<int> stated;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        if (const auto points = Points(row[0])) {
            // A row for a single score must name one number, so a range is refused here.
            ASSERT_EQ(points->first, points->second) << row[0];
            EXPECT_EQ(row[1], TekstOceny(points->first)) << row[0];
            stated.insert(points->first);
        } else {
            // The row of every other score.
            for (int other : {7, 0, -3, 21})
                EXPECT_EQ(row[1], TekstOceny(other)) << row[0];
        }
    }
    // Every score from 8 to 20 needs its own row.
    for (int points = 8; points <= 20; ++points)
        EXPECT_TRUE(stated.count(points)) << points;
}

TEST(ShippedHandbook, GivesTheFinalGradeOfEveryScoreAsTheTestDoes) {
    const auto rows = TableRows(ShippedHandbook(), "ocena-koncowa");
    std::map<int, std::string> stated;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        const auto points = Points(row[0]);
        ASSERT_TRUE(points) << row[0];
        // A range such as "0–7" is expanded to each score, and emplace fails for a score that is
        // already stated, so overlapping rows are caught.
        for (int p = points->first; p <= points->second; ++p)
            EXPECT_TRUE(stated.emplace(p, row[1]).second) << "stated twice: " << p;
    }
    for (int points = 0; points <= 20; ++points) {
        ASSERT_TRUE(stated.count(points)) << points;
        // The picture's name is the cell text with ".bmp" added.
        EXPECT_EQ(stated[points] + ".bmp", FinalGradeFor(points)->picture) << points;
    }
    // With exactly 21 entries, no score outside 0 to 20 was stated either.
    EXPECT_EQ(stated.size(), 21u);
}

TEST(ShippedHandbook, NamesTheZonesAsTheStatisticsWindowDoes) {
    const auto rows = TableRows(ShippedHandbook(), "strefy-klimatyczne");
    ASSERT_EQ(rows.size(), 6u);
    for (int zone = 1; zone <= 6; ++zone) {
        // The rows must come in zone order: zone k is row k − 1.
        const auto& row = rows[static_cast<std::size_t>(zone - 1)];
        EXPECT_EQ(row.at(0), std::to_string(zone));
        EXPECT_EQ(row.at(1), StatisticsRowHeading(zone));
    }
}

// The example caption is the one the program writes for that station of the shipped database.
TEST(ShippedHandbook, ExplainsACaptionTheProgramReallyWrites) {
    const std::string html = ShippedHandbook();
    // The example is the first <p><code> in the file, and 9 is the length of "<p><code>".
    const std::size_t start = html.find("<p><code>");
    ASSERT_NE(start, std::string::npos);
    const std::string example =
        html.substr(start + 9, html.find("</code>", start) - start - 9); // name - place, ...
    auto stations = std::make_unique<StationArray>();
    const auto count =
        LoadStations(fs::path(AURIVEL_SOURCE_DIR) / "data" / DatabaseFileName, *stations);
    ASSERT_TRUE(count);
    bool found = false;
    // Stations are counted from 1, and the loop stops at the first caption that matches.
    for (int k = 1; k <= *count && !found; ++k)
        found = cp1250::ToUtf8(StationCaption((*stations)[k])) == example;
    EXPECT_TRUE(found) << example;
    // And its zone and type are the ones the text then explains.
    EXPECT_NE(html.find("<code>\\4\\8</code> to strefa 4 (umiarkowana ciepła) i typ 8"),
              std::string::npos);
}

} // namespace
