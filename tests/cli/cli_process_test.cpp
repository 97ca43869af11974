// Runs the real aurivel-cli in a child process, in the data folder as its working directory,
// as a teacher would.
#include "charts/raster_canvas.h"
#include "fixture.h"

#include <QImage>
#ifdef AURIVEL_HAVE_QT_SVG
#include <QPainter>
#include <QSvgRenderer>
#endif

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments in the folder; its output is caught in a folder of its
// own, so that the data folder sees only what the program itself writes. With a time limit in
// seconds, a program still running then is ended by SIGALRM (status 142) instead of hanging.
Outcome RunCli(const std::vector<std::string>& args, const std::filesystem::path& folder,
               unsigned timeLimit = 0) {
    TempFolder capture;
    const std::string out = (capture.path() / "out").string();
    const std::string err = (capture.path() / "err").string();
    std::vector<std::string> argv = {AURIVEL_CLI_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int none = ::open("/dev/null", O_RDONLY);
        if (o < 0 || e < 0 || none < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0 ||
            ::dup2(none, 0) < 0 || ::chdir(folder.c_str()) != 0)
            ::_exit(127);
        if (timeLimit) ::alarm(timeLimit); // outlives execv
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return outcome;
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = capture.read("out");
    outcome.err = capture.read("err");
    return outcome;
}

// The pixels where the picture differs from the canvas; -1 for another size.
int Differences(const QImage& picture, const RasterCanvas& expected) {
    if (picture.width() != expected.width() || picture.height() != expected.height()) return -1;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            differ += (rgb.pixel(x, y) | 0xFF000000u) != expected.pixel(x, y);
    return differ;
}

} // namespace

TEST(CliProgram, WritesTheChartAsPngFromTheWorkingDirectorysData) {
    DataFolder data;
    data.writeKonf(DataFolder::Konf(1, 2)); // linear scale, second colour set
    TempFolder out;
    RasterCanvas expected(260, 200, system_colours::ButtonFace);
    DrawExpectedChart(expected, FixtureStations()[1], 2, 1);

    Outcome r = RunCli(
        {"chart", "Łódź", "--size", "260x200", "-o", (out.path() / "w.png").string()}, data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(out.read("w.png").substr(1, 3), "PNG");
    QImage picture((out.path() / "w.png").c_str(), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(Differences(picture, expected), 0);

    // A relative output goes to the working directory, the data come from --data.
    r = RunCli({"--data", data.path().string(), "chart", "2", "--size", "260x200", "-o", "x.png"},
               out.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Differences(QImage((out.path() / "x.png").c_str(), "PNG"), expected), 0);
}

TEST(CliProgram, WritesTheChartAsSvgOfTheSize) {
    DataFolder data;
    TempFolder out;
    const Outcome r = RunCli(
        {"chart", "Zakopane", "--size", "300x240", "-o", "w.svg", "--data", data.path().string()},
        out.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = out.read("w.svg");
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
    EXPECT_NE(svg.find(" width=\"300\" height=\"240\""), std::string::npos);

#ifdef AURIVEL_HAVE_QT_SVG
    // Qt's renderer smooths the slanted strokes, so the agreement is loose there; the bands,
    // bars, strip and gridlines are whole-pixel rects and come out exact.
    RasterCanvas expected(300, 240, system_colours::ButtonFace);
    DrawExpectedChart(expected, FixtureStations()[2], 1, 0);
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(300, 240));
    QImage picture(300, 240, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    const int differ = Differences(picture, expected);
    EXPECT_LT(differ, 300 * 240 / 100) << "more than 1% of the pixels differ";
    for (auto [x, y] : {std::pair{60, 40}, std::pair{60, 140}, std::pair{100, 230}, std::pair{5, 5},
                        std::pair{290, 230}})
        EXPECT_EQ(picture.pixel(x, y) | 0xFF000000u, expected.pixel(x, y)) << x << "," << y;
#endif
}

TEST(CliProgram, PrintsCaptionTableAndStatisticsInUtf8) {
    DataFolder data;
    Outcome r = RunCli({"caption", "łódź"}, data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Łódź - Polska, 1000 m.n.p.m, 51.8 N, 19.5 E \\5\\1\n");

    r = RunCli({"table", "--sort", "3"}, data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out.substr(0, r.out.find('\n')),
        "L.p.\t Nazwa\tPołożenie\t Szer.\t Dług.\t Wys.\t Śr.t.\t Amp.t.\t Opady\t  T1\t  T2\t  "
        "T3\t  T4\t  T5\t  T6\t  T7\t  T8\t  T9\t  T10\t  T11\t  T12\t   O1\t   O2\t   O3\t   "
        "O4\t   O5\t   O6\t   O7\t   O8\t   O9\t   O10\t   O11\t   O12\tStrefa\tTyp");
    EXPECT_EQ(r.out.find("\n  1\tŁódź\tPolska\t51.8 N\t19.5 E\t1000\t"), r.out.find('\n'));

    r = RunCli({"stats"}, data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(
        r.out.find("\nUmiarkowana chłodna\t3\t2\t1\nOkołobiegunowa\t0\t0\t0\nRAZEM\t6\t3\t3\n"),
        std::string::npos)
        << r.out;

    r = RunCli({"--help"}, data.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Użycie: aurivel-cli", 0), 0u);
}

TEST(CliProgram, ErrorsExitWith1AndAMessageOnStandardError) {
    DataFolder data;
    TempFolder empty;
    struct Case {
        std::vector<std::string> args;
        std::filesystem::path folder;
        const char* message;
    } cases[] = {
        {{}, data.path(), "nie podano polecenia"},
        {{"plot", "1"}, data.path(), "nieznane polecenie „plot”"},
        {{"table", "--frobnicate"}, data.path(), "nieznana opcja „--frobnicate”"},
        {{"chart", "1", "--size", "0x0", "-o", "w.png"}, data.path(), "zły rozmiar „0x0”"},
        {{"chart", "1", "--size", "99999x99999", "-o", "w.png"}, data.path(), "zły rozmiar"},
        {{"chart", "1", "--size", "abc", "-o", "w.png"}, data.path(), "zły rozmiar „abc”"},
        {{"caption", "Warszawa"}, data.path(), "nie ma stacji o nazwie „Warszawa”"},
        {{"stats"}, empty.path(), "Nie można wczytać bazy stacji „Baza.txt”"},
        {{"chart", "1", "--size", "9x9", "-o", "/nonexistent-folder/w.png"},
         data.path(),
         "nie można zapisać pliku „/nonexistent-folder/w.png”: nie ma takiego folderu"},
    };
    for (const Case& c : cases) {
        const Outcome r = RunCli(c.args, c.folder);
        const std::string shown = c.args.empty() ? "(nothing)" : c.args[0];
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("aurivel-cli: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
    }
    EXPECT_FALSE(data.exists("w.png"));
}

TEST(CliProgram, LeavesTheDataFolderAsItWasWithoutKonfBin) {
    DataFolder data; // no Konf.bin: the program would write the defaults, the companion not
    const auto before = Snapshot(data);
    const std::vector<std::vector<std::string>> commands = {
        {"table", "--sea-level", "--sort", "9"},
        {"stats"},
        {"caption", "1"},
        {"--help"},
        {"chart", "1", "--size", "200x150", "-o", "/nonexistent-folder/w.png"},
        {"chart", "1", "--size", "0x0", "-o", "w.png"},
    };
    for (const auto& args : commands)
        RunCli(args, data.path());
    EXPECT_TRUE(Snapshot(data) == before);

    EXPECT_EQ(RunCli({"chart", "1", "--size", "200x150", "-o", "w.png"}, data.path()).status, 0);
    std::set<std::string> names;
    for (const auto& [name, bytes] : Snapshot(data))
        names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"Baza.txt", "w.png"}));
}

// A FIFO opened like a file would wait for a writer for ever. "Baza.txt" as a FIFO is an error
// at once; "Konf.bin" as a FIFO reads as the defaults and stays a FIFO.
TEST(CliProgram, AFifoInPlaceOfADataFileDoesNotHoldTheProgram) {
    DataFolder data;
    std::filesystem::remove(data / "Baza.txt");
    ASSERT_EQ(::mkfifo((data / "Baza.txt").c_str(), 0644), 0);
    Outcome r = RunCli({"stats"}, data.path(), 20);
    EXPECT_EQ(r.status, 1) << "142: the program waited on the FIFO. " << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("aurivel-cli: Nie można wczytać bazy stacji „Baza.txt”", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("to nie jest zwykły plik"), std::string::npos) << r.err;

    DataFolder fifoOptions;
    ASSERT_EQ(::mkfifo((fifoOptions / "Konf.bin").c_str(), 0644), 0);
    DataFolder noKonf;
    TempFolder out;
    const std::vector<std::string> chart = {"chart", "1", "--size", "120x90", "-o"};
    auto withData = [&](const DataFolder& folder, const std::string& output) {
        std::vector<std::string> args = {"--data", folder.path().string()};
        args.insert(args.end(), chart.begin(), chart.end());
        args.push_back(output);
        return args;
    };
    r = RunCli(withData(fifoOptions, "fifo.svg"), out.path(), 20);
    EXPECT_EQ(r.status, 0) << "142: the program waited on the FIFO. " << r.err;
    ASSERT_EQ(RunCli(withData(noKonf, "none.svg"), out.path(), 20).status, 0);
    EXPECT_EQ(out.read("fifo.svg").rfind("<svg ", 0), 0u);
    EXPECT_EQ(out.read("fifo.svg"), out.read("none.svg"));
    EXPECT_TRUE(std::filesystem::is_fifo(fifoOptions / "Konf.bin"));
}
