// Charts of many stations into a folder: which stations, the files' names, what happens when
// some cannot be written, and the progress line.
#include "cli/file_names.h"
#include "cli/progress_line.h"
#include "draw/raster_canvas.h"
#include "draw/svg_canvas.h"
#include "fixture.h"
#include "in_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The fixture's stations' files: 4 and 5 share a name, 2 has Polish letters.
const std::map<int, std::string> FixtureFiles = {
    {1, "0001-Stacja.png"},    {2, "0002-Lodz.png"},      {3, "0003-Zakopane.png"},
    {4, "0004-Nowa_Wies.png"}, {5, "0005-Nowa_Wies.png"}, {6, "0006-abc.png"},
};

// Lists only the folder's direct entries, not those of subfolders. The set sorts and deduplicates
// them, so comparisons ignore the order in which the system lists files. A missing folder makes
// the iterator throw rather than give an empty set.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Takes `a` by value, so the caller's vector is untouched and the joined copy is returned. For
// example, Concat({"chart"}, {"1", "3"}) gives {"chart", "1", "3"}.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What `chart NUMBER ... -o FILE` writes for the station alone.
std::string SingleChart(const DataFolder& data, int number, const std::vector<std::string>& options,
                        const std::string& extension) {
    // Each call writes into its own fresh folder, so the bytes returned are only this run's chart.
    // A single-chart run must print nothing on standard output, unlike a folder run, which lists
    // its files.
    TempFolder out;
    const std::string file = (out.path() / ("one" + extension)).string();
    const Result r = RunIn(data, Concat({"chart", std::to_string(number), "-o", file}, options));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    return out.read("one" + extension);
}

} // namespace

// Reference charts for all six stations are made first with the same options, so each file of a
// folder run can be compared byte for byte with its chart alone.
TEST(CliChartFolder, WritesEachStationOnceInTheOrderGivenAsSingleChartsDo) {
    DataFolder data;
    const std::vector<std::string> options = {"--size", "120x90"};
    std::map<int, std::string> single;
    for (int number = 1; number <= 6; ++number)
        single[number] = SingleChart(data, number, options, ".png");

    // `stations` are the arguments as typed; `written` are the station numbers expected, in the
    // order they first appear. For example, {"5", "1-2", "łódź", "1"} gives 5, 1, 2: Łódź names 2
    // again and the last 1 repeats.
    struct Case {
        std::vector<std::string> stations;
        std::vector<int> written;
    } cases[] = {
        {{"1", "3"}, {1, 3}},
        {{"2-4"}, {2, 3, 4}},
        {{"all"}, {1, 2, 3, 4, 5, 6}},
        {{"5", "1-2", "łódź", "1"}, {5, 1, 2}}, // Łódź is 2: each station once, first place
        {{"Zakopane", "6-6", "all"}, {3, 6, 1, 2, 4, 5}},
        {{"4"}, {4}}, // one station into a folder is a folder run too
    };
    // A fresh output folder for each case, so FilesIn sees only the files of this run.
    for (const Case& c : cases) {
        TempFolder out;
        // A missing folder named with the slash is made.
        const std::string folder = (out.path() / "wykresy").string() + "/";
        const Result r =
            RunIn(data, Concat(Concat({"chart"}, c.stations), Concat(options, {"-o", folder})));
        // Labels failures with the first station argument, enough to tell the cases apart.
        const std::string shown = c.stations.front() + "...";
        ASSERT_EQ(r.status, 0) << shown << ": " << r.err;
        EXPECT_EQ(r.err, "") << shown;
        // The listing keeps the order of `written`, since standard output must follow it. The
        // names form a set, since the folder's contents have no order.
        std::vector<std::string> listing;
        std::set<std::string> names;
        for (int number : c.written) {
            listing.push_back(folder + FixtureFiles.at(number));
            names.insert(FixtureFiles.at(number));
        }
        // The folder ends with a slash, so each listed line is the folder's text followed directly
        // by the file's name.
        EXPECT_EQ(Lines(r.out), listing) << shown;
        // Asserted rather than expected: the byte comparisons below read these files, and an extra
        // file would mean a station written twice or under a wrong name.
        ASSERT_EQ(FilesIn(folder), names) << shown;
        for (int number : c.written)
            EXPECT_TRUE(out.read("wykresy/" + FixtureFiles.at(number)) == single[number])
                << shown << ": station " << number << " differs from its chart alone";
    }
}

// The output folder already exists, so it needs no trailing slash. The options mix the
// "--size=200x150" and separate-value forms.
TEST(CliChartFolder, AnExistingFolderTakesSvgChartsWithTheOptionsOfTheLine) {
    DataFolder data;
    data.writeKonf(DataFolder::Konf(0, 1));
    const std::vector<std::string> options = {"--size=200x150", "--scale", "lin", "--colours", "2"};
    TempFolder out; // exists: no slash needed
    const Result r = RunIn(
        data, Concat({"chart", "2", "4", "--format", "svg", "-o", out.path().string()}, options));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{
                                (out.path() / "0002-Lodz.svg").string(),
                                (out.path() / "0004-Nowa_Wies.svg").string(),
                            }));
    EXPECT_EQ(FilesIn(out.path()), (std::set<std::string>{"0002-Lodz.svg", "0004-Nowa_Wies.svg"}));
    // Station numbers start at 1, while the vector starts at 0; hence the `number - 1` below.
    const std::vector<TStacja> stations = FixtureStations();
    for (int number : {2, 4}) {
        const std::string name = number == 2 ? "0002-Lodz.svg" : "0004-Nowa_Wies.svg";
        // Each file is checked twice: once against a chart drawn directly on a canvas, once
        // against a single-chart run with the same options. A folder run may thus neither drop nor
        // add an option.
        SvgCanvas expected(200, 150, system_colours::ButtonFace);
        DrawExpectedChart(expected, stations[static_cast<std::size_t>(number - 1)], 2, 1);
        EXPECT_TRUE(out.read(name) == expected.document()) << name;
        EXPECT_TRUE(out.read(name) == SingleChart(data, number, options, ".svg")) << name;
    }
}

// The number is padded to four digits, and 1000 stands as it is. Letters with accents lose them,
// and ß becomes "ss". Runs of spaces, slashes and other signs become one underscore, with none
// left at either end. "Saint - Denis" gives "Saint-Denis", the spaces beside the hyphen vanishing.
// When nothing is left of the name, as with "..", "/" or "", the file is the number alone.
TEST(CliChartFolder, StationNamesBecomeSafeFileNames) {
    struct Case {
        int number;
        const char* nazwa; // UTF-8
        const char* file;
    } cases[] = {
        {42, "Kraków", "0042-Krakow.png"},
        {1, "Łódź", "0001-Lodz.png"},
        {1000, "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", "1000-ACELNOSZZ_acelnoszz.png"},
        {7, "Straße", "0007-Strasse.png"},
        {7, "Zürich-Flughafen", "0007-Zurich-Flughafen.png"},
        {7, "Škoda Čeřovice Ťrnava", "0007-Skoda_Cerovice_Trnava.png"},
        {7, "São Tomé", "0007-S_o_Tome.png"}, // ã is not in the code page: a sign
        {7, "../../etc/passwd", "0007-etc_passwd.png"},
        {7, "a\\b:c*d?e\"f<g>h|i", "0007-a_b_c_d_e_f_g_h_i.png"},
        {7, ".profile", "0007-profile.png"},
        {7, "..", "0007.png"},
        {7, "/", "0007.png"},
        {7, "", "0007.png"},
        {7, "_x_ y_", "0007-x_y.png"},
        {7, "Saint - Denis", "0007-Saint-Denis.png"},
        {7, "Tab\tNowa\nLinia", "0007-Tab_Nowa_Linia.png"},
        {7, "× ÷ µ §", "0007.png"},
    };
    // The UTF-8 literals are converted with cp1250::FromUtf8 first, because ChartFileName is given
    // the name in the form that function returns, as names read from the database would be.
    for (const Case& c : cases)
        EXPECT_EQ(cli::ChartFileName(c.number, cp1250::FromUtf8(c.nazwa), ".png"), c.file)
            << c.nazwa;

    // However long the name, the file's name stays short.
    EXPECT_EQ(cli::AsciiNamePart(std::string(300, 'a')), std::string(cli::LongestNamePart, 'a'));
    // Each ß expands to "ss", so 40 of them give 80 letters; the cut applies after the expansion.
    EXPECT_EQ(cli::AsciiNamePart(cp1250::FromUtf8("ßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßßß")),
              std::string(cli::LongestNamePart, 's'));
    // A name of 63 letters, a space and a b comes out as the 63 letters alone, with neither an
    // underscore nor the b.
    EXPECT_EQ(cli::AsciiNamePart(std::string(63, 'a') + " b"), std::string(63, 'a'));
}

// Station numbers come from each name's position in the database. "../../ucieczka" is the first
// station and becomes 0001-ucieczka.png, while "..", "" and "~" leave only their numbers.
TEST(CliChartFolder, UnsafeNamesInTheDatabaseStayInsideTheFolder) {
    const char* names[] = {
        "../../ucieczka",          "a/b", ".ukryta", "..", "Łódź Kaliska", "/etc", "", "~",
        "Zażółćgęśląjaźńżółćgęślą"};
    // Stations with only a name set, written to Baza.txt, so the run reads the unsafe names from
    // the database itself.
    std::vector<TStacja> stations;
    for (const char* name : names) {
        TStacja s;
        s.Nazwa.assign(cp1250::FromUtf8(name));
        stations.push_back(s);
    }
    TempFolder data;
    data.write("Baza.txt", database::FormatStations(stations));
    TempFolder out;
    const Result r =
        RunIn(data, {"chart", "all", "--size", "30x20", "-o", (out.path() / "w").string() + "/"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::set<std::string> expected = {"0001-ucieczka.png",
                                            "0002-a_b.png",
                                            "0003-ukryta.png",
                                            "0004.png",
                                            "0005-Lodz_Kaliska.png",
                                            "0006-etc.png",
                                            "0007.png",
                                            "0008.png",
                                            "0009-Zazolcgeslajaznzolcgesla.png"};
    // Besides the expected files, the output folder must hold only "w", and the data folder only
    // Baza.txt: no name made a file outside "w".
    EXPECT_EQ(FilesIn(out.path() / "w"), expected);
    EXPECT_EQ(FilesIn(out.path()), std::set<std::string>{"w"});
    EXPECT_EQ(FilesIn(data.path()), std::set<std::string>{"Baza.txt"});
    // One listed line for each chart written.
    EXPECT_EQ(Lines(r.out).size(), expected.size());
}

// Every mistake ends the run with status 1 and no standard output. The error begins with the
// program's prefix and holds the case's reason.
TEST(CliChartFolder, MistakesAreRefusedBeforeAnythingIsWritten) {
    DataFolder data;
    TempFolder out;
    // A folder that does not exist yet, named with a slash; a run that went ahead would create it.
    const std::string folder = (out.path() / "w").string() + "/";
    const std::string png = (out.path() / "w.png").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"0-3", "-o", folder},
         "zakres „0-3” wychodzi poza bazę; numery stacji w bazie: od 1 do 6."},
        {{"1-7", "-o", folder}, "zakres „1-7” wychodzi poza bazę"},
        {{"1-99999999999", "-o", folder}, "zakres „1-99999999999” wychodzi poza bazę"},
        {{"3-1", "-o", folder},
         "zły zakres „3-1”: pierwszy numer jest większy od ostatniego; podaj np. 1-50."},
        {{"5-", "-o", folder},
         "zły zakres „5-”: podaj numery pierwszej i ostatniej stacji, np. 1-50."},
        {{"1-2-3", "-o", folder}, "zły zakres „1-2-3”"},
        {{"1", "8", "-o", folder}, "nie ma stacji o numerze 8"},
        {{"1", "Nowa", "Wieś", "-o", folder},
         "nie ma stacji o nazwie „Nowa”. Nazwę ze spacjami ujmij w cudzysłów"},
        {{"1", "Nowa Wieś", "-o", folder}, "pasuje do kilku stacji (numery 4, 5)"},
        {{"-o", folder},
         "polecenie „chart” wymaga stacji: numeru w bazie, nazwy, zakresu numerów (np. 1-50) "
         "albo all."},
        {{"1", "2", "-o", png},
         "wykresy 2 stacji zapisuje się do folderu, a „" + png +
             "” nim nie jest: podaj -o FOLDER/ (z ukośnikiem na końcu)."},
        {{"all", "-o", png}, "wykresy 6 stacji zapisuje się do folderu"},
        {{"1", "--format", "svg", "-o", png}, "opcja „--format” dotyczy zapisu do folderu"},
        {{"1", "--format", "jpg", "-o", folder}, "zły format „jpg”: podaj png albo svg."},
        {{"1", "-o", (out.path() / "nie" / "ma").string() + "/"},
         "nie można utworzyć folderu „" + (out.path() / "nie" / "ma").string() +
             "/”: nie ma folderu, w którym miałby powstać."},
        {{"1", "-o", (data.path() / "Baza.txt").string() + "/"},
         "nie można zapisać wykresów w „" + (data.path() / "Baza.txt").string() +
             "/”: to nie jest folder."},
    };
    // Taken once, before all cases; the data folder must match it after the last case.
    const auto before = Snapshot(data);
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        // "--size 30x20" follows the case's own arguments, so a mistake is still found when
        // options come after it.
        const Result r = RunIn(data, Concat(Concat({"chart"}, c.args), {"--size", "30x20"}));
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.out, "") << shown;
        // rfind from position 0 equal to 0 means the error starts with the prefix.
        EXPECT_EQ(r.err.rfind("aurivel-cli: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
        // The output folder stays empty: not even "w" is created, so each refusal comes before
        // anything is made.
        EXPECT_TRUE(FilesIn(out.path()).empty()) << shown;
    }
    EXPECT_TRUE(Snapshot(data) == before) << "the data folder changed";
}

// Charts 2, 3 and 5 have their names taken; 1, 4 and 6 must still be written and listed. The
// errors follow station order and end with the count.
TEST(CliChartFolder, AChartThatCannotBeWrittenIsReportedAndTheOthersAreWritten) {
    DataFolder data;
    TempFolder out, elsewhere;
    elsewhere.write("cel.png", "keep");
    // Names of charts taken: by a folder, by a link out of the folder, by a FIFO that would
    // hold a writer.
    std::filesystem::create_directory(out / "0002-Lodz.png");
    std::filesystem::create_symlink(elsewhere / "cel.png", out / "0003-Zakopane.png");
    // mkfifo returns 0 when the FIFO was made.
    ASSERT_EQ(::mkfifo((out / "0005-Nowa_Wies.png").c_str(), 0644), 0);
    const std::string folder = out.path().string() + "/";

    const Result r = RunIn(data, {"chart", "1-6", "--size", "30x20", "-o", folder});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.out),
              (std::vector<std::string>{folder + "0001-Stacja.png", folder + "0004-Nowa_Wies.png",
                                        folder + "0006-abc.png"}));
    EXPECT_EQ(Lines(r.err), (std::vector<std::string>{
                                "aurivel-cli: nie można zapisać pliku „" + folder +
                                    "0002-Lodz.png”: to jest folder, a nie plik.",
                                "aurivel-cli: nie można zapisać pliku „" + folder +
                                    "0003-Zakopane.png”: to jest dowiązanie symboliczne.",
                                "aurivel-cli: nie można zapisać pliku „" + folder +
                                    "0005-Nowa_Wies.png”: to nie jest zwykły plik.",
                                "aurivel-cli: nie zapisano 3 z 6 wykresów.",
                            }));
    // The link's target keeps its text: writing did not follow the link out of the folder.
    EXPECT_EQ(elsewhere.read("cel.png"), "keep");
    // Still a FIFO: the run did not replace it with a file.
    EXPECT_TRUE(std::filesystem::is_fifo(out / "0005-Nowa_Wies.png"));
}

TEST(CliChartFolder, AFolderThatTakesNoFilesEndsTheRunAtTheFirst) {
    DataFolder data;
    TempFolder out;
    // Root writes into any folder of a disk; /proc takes no new files even from root.
    std::string folder = "/proc/";
    // Without root, the folder is made owner-read and owner-exec only, so creating any file in it
    // fails.
    if (::geteuid() != 0) {
        folder = out.path().string() + "/";
        std::filesystem::permissions(out.path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    }
    const Result r = RunIn(data, {"chart", "all", "--size", "30x20", "-o", folder});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> lines = Lines(r.err);
    // Exactly two lines: the first failure, then the count. The run does not try the other five
    // charts, yet counts all six as not written.
    ASSERT_EQ(lines.size(), 2u) << r.err;
    // Only the start is compared; the rest is the reason the system gives.
    EXPECT_EQ(
        lines[0].rfind("aurivel-cli: nie można zapisać pliku „" + folder + "0001-Stacja.png”: ", 0),
        0u)
        << lines[0];
    EXPECT_EQ(lines[1], "aurivel-cli: nie zapisano 6 z 6 wykresów.");
}

namespace {

// Standard output and error as one terminal sees them: what error gets at once, what output
// gets when it is flushed.
struct Terminal {
    // Both streams write into one screen, so the order in which their text arrives can be checked.
    std::string screen;
    // Has no put area, so each character reaches overflow and appears on the screen at once.
    struct Direct : std::streambuf {
        std::string& screen;
        explicit Direct(std::string& s) : screen(s) {}
        int overflow(int c) override {
            screen += static_cast<char>(c);
            return c;
        }
    };
    // Keeps characters pending until sync, which a flush of its stream calls.
    struct Buffered : std::streambuf {
        std::string& screen;
        std::string pending;
        explicit Buffered(std::string& s) : screen(s) {}
        int overflow(int c) override {
            pending += static_cast<char>(c);
            return c;
        }
        int sync() override {
            screen += pending;
            pending.clear();
            return 0;
        }
    };
    Direct errBuffer{screen};
    Buffered outBuffer{screen};
    std::ostream err{&errBuffer};
    std::ostream out{&outBuffer};
};

} // namespace

// The clock is the lambda returning `now`; at(t) sets it to t after the clock's zero.
TEST(CliProgressLine, AppearsAfterAQuarterSecondAtMostTenTimesASecondAndLeavesNoTrace) {
    using namespace std::chrono_literals;
    Terminal terminal;
    std::chrono::steady_clock::time_point now{};
    auto at = [&](std::chrono::milliseconds t) {
        now = std::chrono::steady_clock::time_point{} + t;
    };
    const std::string first = "\rRysowanie wykresów: 2 z 120";
    {
        // The line is shown for 120 charts, with drawing turned on.
        cli::ProgressLine progress(terminal.err, terminal.out, 120, true, [&] { return now; });
        at(100ms);
        progress.show(1);
        EXPECT_EQ(terminal.screen, "") << "a short run shows nothing";

        at(300ms);
        terminal.out << "w/0001.png\n"; // listed before the line is drawn
        progress.show(2);
        // The listed file appears before the line. Standard output is held until flushed, so it
        // must be flushed before the line is drawn on error.
        EXPECT_EQ(terminal.screen, "w/0001.png\n" + first);
        at(350ms);
        // 350 ms is only 50 ms after the draw at 300 ms, so nothing is redrawn.
        progress.show(3);
        EXPECT_EQ(terminal.screen, "w/0001.png\n" + first) << "redrawn within 100 ms";

        progress.wipe();
        // `first` begins with a carriage return, so `first.size() - 1` blanks cover the rest of
        // it; the blanks are counted in bytes.
        const std::string wiped =
            "w/0001.png\n" + first + "\r" + std::string(first.size() - 1, ' ') + "\r";
        EXPECT_EQ(terminal.screen, wiped);
        at(420ms);
        // 420 ms is 120 ms after the last draw at 300 ms (the show at 350 ms drew nothing), so the
        // line is drawn again.
        progress.show(120);
        EXPECT_EQ(terminal.screen, wiped + "\rRysowanie wykresów: 120 z 120");
    }
    // Wiped at the end: the last thing on the line is a carriage return over blanks.
    EXPECT_EQ(terminal.screen.back(), '\r');
    // The line's destruction wiped it: the screen ends with a blank and a carriage return.
    EXPECT_EQ(terminal.screen.substr(terminal.screen.size() - 2), " \r");

    Terminal quiet;
    {
        // Drawing is off: 120 shows, a second apart, write nothing.
        cli::ProgressLine progress(quiet.err, quiet.out, 120, false, [&] { return now; });
        for (int i = 1; i <= 120; ++i) {
            at(std::chrono::milliseconds(1000 * i));
            progress.show(i);
        }
    }
    EXPECT_EQ(quiet.screen, "") << "off: not a terminal";
}
