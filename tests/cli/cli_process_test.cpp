// Runs the real aurivel-cli in a child process, in the data folder as its working directory,
// as a teacher would.
#include "base/calibration.h"
#include "data/station_csv.h"
#include "draw/raster_canvas.h"
#include "fixture.h"
#include "map/legend_layout.h"
#include "process.h"

#include <QColor>
#include <QImage>
#ifdef AURIVEL_HAVE_QT_SVG
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The pixels where the picture differs from the canvas; -1 for another size.
int Differences(const QImage& picture, const RasterCanvas& expected) {
    // A size mismatch returns -1 before any pixel is read, so a caller can tell a wrong size apart
    // from any number of differing pixels, including zero.
    if (picture.width() != expected.width() || picture.height() != expected.height()) return -1;
    // Converting to RGB32 first means pixel() returns the same packing whatever format the PNG or
    // SVG rendering came in, and ORing in 0xFF000000 below makes only red, green and blue count.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int differ = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            differ += (rgb.pixel(x, y) | 0xFF000000u) != expected.pixel(x, y);
    return differ;
}

// Two stations whose annual precipitation falls well inside one class each: "Mokra" 720 mm
// (500 to 900, green) on the equator at longitude 0, "Sucha" 48 mm (below 100, red) in the
// north-west. Mokra's July is 25.0 C (20 to 30, red) and its January -5.0 C (-10 to 0, pale
// blue), so a monthly map shows which month it drew.
std::vector<TStacja> MapStations() {
    // The stations are built in memory and written as "Baza.txt" by MapDataFolder, so each map
    // test knows every value the program reads.
    std::vector<TStacja> stations(2);
    stations[0].Nazwa.assign("Mokra");
    stations[0].Szer = 0.0f;
    stations[0].Dlug = 0.0f;
    stations[1].Nazwa.assign("Sucha");
    stations[1].Szer = 40.0f;
    stations[1].Dlug = -100.0f;
    for (int m = 1; m <= 12; ++m) {
        // Monthly values fill indexes 1 to 12. O is 60 each month, so Mokra's year is 12 × 60 =
        // 720. T is in tenths of a degree: 250 is July's 25.0 C and -50 every other month's -5.0
        // C.
        stations[0].O[m] = 60;
        stations[0].T[m] = m == 7 ? 250 : -50;
        // Sucha gets 4 a month, 48 a year, and a steady 100, that is 10.0 C, which the monthly map
        // test expects in orange.
        stations[1].O[m] = 4;
        stations[1].T[m] = 100;
    }
    for (int i = 0; i < 2; ++i) {
        // Lp numbers the stations 1 and 2 in order.
        stations[static_cast<std::size_t>(i)].Lp = i + 1;
        // SumaOpadow is set here, not derived, and it must agree with the months. Because every
        // month is equal it is O[1] × 12: 720 for Mokra and 48 for Sucha.
        stations[static_cast<std::size_t>(i)].SumaOpadow =
            stations[static_cast<std::size_t>(i)].O[1] * 12;
    }
    return stations;
}

// Plain one-colour map pictures: the first 400 x 250, to be stretched; the second 800 x 500.
const QColor FirstMapColour(30, 60, 90);
const QColor SecondMapColour(200, 180, 120);

// It builds on TempFolder rather than DataFolder, so the folder holds only "Baza.txt" and the two
// map pictures, with no Konf.bin unless a test writes one.
struct MapDataFolder : TempFolder {
    MapDataFolder() {
        write("Baza.txt", database::FormatStations(MapStations()));
        // At 400 × 250 the first picture is half of an 800 × 500 map each way, so a correct
        // stretch fills every pixel of such a map with FirstMapColour.
        savePicture("mapa1.bmp", 400, 250, FirstMapColour);
        savePicture("mapa2.bmp", 800, 500, SecondMapColour);
    }
    void savePicture(const std::string& name, int width, int height, const QColor& colour) const {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        // The format is named explicitly, so the file is a BMP whatever its extension.
        picture.save(QString::fromStdString((path() / name).string()), "BMP");
    }
};

// qRgb sets the alpha to full, so these values compare equal to what PixelAt returns.
QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

QRgb PixelAt(const QImage& image, int x, int y) {
    // Forcing the alpha byte to full lets a pixel be compared with qRgb values and QColor::rgb()
    // whatever alpha the decoded image stores.
    return image.pixel(x, y) | 0xFF000000u;
}

// Where a station's point has its centre on a map of that size.
ScreenPoint PointCentre(const TStacja& S, int width, int height) {
    // The expected centre comes from the library's calibration for that map size, so the checked
    // pixel follows whatever geographic-to-screen mapping KalibrujMape computes.
    return KalibrujMape(width, height).GeoNaEkran(S.Szer, S.Dlug);
}

// The middle of swatch i (1..n) of a legend.
std::pair<int, int> SwatchMiddle(const LegendLayout& legend, int i) {
    // i counts from 1, and at() throws for a swatch the legend does not have instead of reading
    // past the vector.
    const PixelRect& r = legend.swatches.at(static_cast<std::size_t>(i - 1)).rect;
    // Halves round down. A swatch at left 400 with width 64 has its middle at x 432.
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// Whether some pixel of the rectangle has that colour, each channel within 40: the core of
// a letter, however the fonts smooth its edges.
bool AnyPixel(const QImage& image, const PixelRect& area, QRgb colour) {
    // The two one-sided tests together bound the absolute difference without abs(). A red of 230
    // against 255 differs by 25 and passes, while 200 against 255 fails.
    auto near = [](int a, int b) { return a - b <= 40 && b - a <= 40; };
    // The bounds are half-open: top to top + height - 1, and left to left + width - 1.
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const QRgb p = PixelAt(image, x, y);
            if (near(qRed(p), qRed(colour)) && near(qGreen(p), qGreen(colour)) &&
                near(qBlue(p), qBlue(colour)))
                return true;
        }
    return false;
}

} // namespace

// DataFolder::Konf(1, 2) stands for a linear scale and the second colour set, and the expected
// chart is drawn from fixture station index 1 to match. The chart must then match pixel for pixel.
TEST(CliProgram, WritesTheChartAsPngFromTheWorkingDirectorysData) {
    DataFolder data;
    data.writeKonf(DataFolder::Konf(1, 2)); // linear scale, second colour set
    TempFolder out;
    RasterCanvas expected(260, 200, system_colours::ButtonFace);
    DrawExpectedChart(expected, FixtureStations()[1], 2, 1);

    // The station is chosen by its Polish name passed as a UTF-8 argument. The data come from the
    // working directory because no --data is given.
    Outcome r = RunCli(
        {"chart", "Łódź", "--size", "260x200", "-o", (out.path() / "w.png").string()}, data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // Bytes 1 to 3 of a PNG file are the letters "PNG", just after the signature's first byte.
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

// No Konf.bin is written here, so the expected chart uses fixture station index 2 with the
// arguments 1, 0.
TEST(CliProgram, WritesTheChartAsSvgOfTheSize) {
    DataFolder data;
    TempFolder out;
    const Outcome r = RunCli(
        {"chart", "Zakopane", "--size", "300x240", "-o", "w.svg", "--data", data.path().string()},
        out.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = out.read("w.svg");
    // rfind with position 0 matches only at the start, so this checks that the file begins with
    // "<svg ".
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
    // The white fill is the background under whatever the SVG leaves undrawn.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    const int differ = Differences(picture, expected);
    // One percent of 300 × 240 is 720 pixels, the allowance for Qt's smoothed slanted strokes.
    EXPECT_LT(differ, 300 * 240 / 100) << "more than 1% of the pixels differ";
    // These points are expected to lie on whole-pixel rects, so they must match exactly despite
    // the smoothing elsewhere.
    for (auto [x, y] : {std::pair{60, 40}, std::pair{60, 140}, std::pair{100, 230}, std::pair{5, 5},
                        std::pair{290, 230}})
        EXPECT_EQ(picture.pixel(x, y) | 0xFF000000u, expected.pixel(x, y)) << x << "," << y;
#endif
}

TEST(CliProgram, PrintsCaptionTableAndStatisticsInUtf8) {
    DataFolder data;
    // The name is given in lower case, yet the caption prints the stored "Łódź" with its capital.
    Outcome r = RunCli({"caption", "łódź"}, data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Łódź - Polska, 1000 m.n.p.m, 51.8 N, 19.5 E \\5\\1\n");

    // Only the header line of the sorted table is compared in full. It is tab-separated, with
    // month columns T1 to T12 and O1 to O12.
    r = RunCli({"table", "--sort", "3"}, data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out.substr(0, r.out.find('\n')),
        "L.p.\t Nazwa\tPołożenie\t Szer.\t Dług.\t Wys.\t Śr.t.\t Amp.t.\t Opady\t  T1\t  T2\t  "
        "T3\t  T4\t  T5\t  T6\t  T7\t  T8\t  T9\t  T10\t  T11\t  T12\t   O1\t   O2\t   O3\t   "
        "O4\t   O5\t   O6\t   O7\t   O8\t   O9\t   O10\t   O11\t   O12\tStrefa\tTyp");
    // The first data row must begin right after the header's newline, so after the sort by column
    // 3 the top row is Łódź with "  1" in the L.p. column.
    EXPECT_EQ(r.out.find("\n  1\tŁódź\tPolska\t51.8 N\t19.5 E\t1000\t"), r.out.find('\n'));

    r = RunCli({"stats"}, data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    // Each zone row carries three counts. The RAZEM totals 6, 3 and 3 cover the six fixture
    // stations.
    EXPECT_NE(
        r.out.find("\nUmiarkowana chłodna\t3\t2\t1\nOkołobiegunowa\t0\t0\t0\nRAZEM\t6\t3\t3\n"),
        std::string::npos)
        << r.out;

    r = RunCli({"--help"}, data.path());
    EXPECT_EQ(r.status, 0);
    // Help goes to standard output with status 0, unlike the errors below.
    EXPECT_EQ(r.out.rfind("Użycie: aurivel-cli", 0), 0u);
}

TEST(CliProgram, ErrorsExitWith1AndAMessageOnStandardError) {
    DataFolder data;
    TempFolder empty;
    // message is a substring that must appear on standard error. Several cases also check the
    // quoted argument the program names.
    struct Case {
        std::vector<std::string> args;
        std::filesystem::path folder;
        std::string message;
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
        {{"map", "--layer", "deszcz", "-o", "w.png"}, data.path(), "nieznana warstwa „deszcz”"},
        {{"map", "--layer", "opady-miesiaca", "-o", "w.png"},
         data.path(),
         "warstwa „opady-miesiaca” wymaga miesiąca"},
        {{"map", "--layer", "amplituda", "--month", "1", "-o", "w.png"},
         data.path(),
         "warstwa „amplituda” nie ma miesiąca"},
        {{"map", "--layer", "temperatura-miesiaca", "--month", "13", "-o", "w.png"},
         data.path(),
         "zły miesiąc „13”"},
        {{"map", "--layer", "opady", "--map", "4", "-o", "w.png"}, data.path(), "zła mapa „4”"},
        {{"map", "--layer", "opady", "-o", "w.png"},
         data.path(),
         "nie ma obrazu mapy „mapa1.bmp” w folderze „" + data.path().string() + "”"},
    };
    for (const Case& c : cases) {
        const Outcome r = RunCli(c.args, c.folder);
        // The empty argument list has no first word, so "(nothing)" names that case in failure
        // messages.
        const std::string shown = c.args.empty() ? "(nothing)" : c.args[0];
        EXPECT_EQ(r.status, 1) << shown;
        EXPECT_EQ(r.out, "") << shown;
        // Each error message starts with the program's name and a colon.
        EXPECT_EQ(r.err.rfind("aurivel-cli: ", 0), 0u) << shown << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << ": " << r.err;
    }
    // Neither the size errors nor the absolute output into a nonexistent folder may leave a w.png
    // behind in the data folder.
    EXPECT_FALSE(data.exists("w.png"));
}

TEST(CliProgram, LeavesTheDataFolderAsItWasWithoutKonfBin) {
    DataFolder data; // no Konf.bin: the program would write the defaults, the companion not
    // Snapshot captures the folder's files and their bytes, so any write, even a rewrite with the
    // same name, shows up.
    const auto before = Snapshot(data);
    const std::vector<std::vector<std::string>> commands = {
        {"table", "--sea-level", "--sort", "9"},
        {"stats"},
        {"caption", "1"},
        {"--help"},
        {"chart", "1", "--size", "200x150", "-o", "/nonexistent-folder/w.png"},
        {"chart", "1", "--size", "0x0", "-o", "w.png"},
    };
    // The statuses are ignored on purpose: failing commands must leave the folder untouched too.
    for (const auto& args : commands)
        RunCli(args, data.path());
    EXPECT_TRUE(Snapshot(data) == before);

    // A successful chart writes its relative output into the working directory, which is the data
    // folder here.
    EXPECT_EQ(RunCli({"chart", "1", "--size", "200x150", "-o", "w.png"}, data.path()).status, 0);
    std::set<std::string> names;
    for (const auto& [name, bytes] : Snapshot(data))
        names.insert(name);
    // Only the picture appears beside "Baza.txt", so running the program never creates Konf.bin.
    EXPECT_EQ(names, (std::set<std::string>{"Baza.txt", "w.png"}));
}

// A FIFO opened like a file would wait for a writer for ever. "Baza.txt" as a FIFO is an error
// at once; "Konf.bin" as a FIFO reads as the defaults and stays a FIFO.
TEST(CliProgram, AFifoInPlaceOfADataFileDoesNotHoldTheProgram) {
    DataFolder data;
    // The regular file is removed first, because mkfifo fails when the name already exists.
    std::filesystem::remove(data / "Baza.txt");
    ASSERT_EQ(::mkfifo((data / "Baza.txt").c_str(), 0644), 0);
    // These runs pass the extra argument 20 to RunCli. The failure text reports a status of 142 as
    // the program having waited on the FIFO.
    Outcome r = RunCli({"stats"}, data.path(), 20);
    EXPECT_EQ(r.status, 1) << "142: the program waited on the FIFO. " << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("aurivel-cli: Nie można wczytać bazy stacji „Baza.txt”", 0), 0u) << r.err;
    // The reason given is that the file is not a regular file, not a generic read failure.
    EXPECT_NE(r.err.find("to nie jest zwykły plik"), std::string::npos) << r.err;

    // fifoOptions has a FIFO for Konf.bin, and noKonf has no Konf.bin at all; their charts are
    // compared below.
    DataFolder fifoOptions;
    ASSERT_EQ(::mkfifo((fifoOptions / "Konf.bin").c_str(), 0644), 0);
    DataFolder noKonf;
    TempFolder out;
    const std::vector<std::string> chart = {"chart", "1", "--size", "120x90", "-o"};
    // The lambda builds "--data <folder>", then the chart arguments ending in "-o", then the
    // output name, so the output lands in the working directory out.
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
    // Identical SVGs show that the FIFO Konf.bin was treated as the defaults, exactly like a
    // missing file.
    EXPECT_EQ(out.read("fifo.svg"), out.read("none.svg"));
    // The program must not have replaced the FIFO with a regular file of defaults.
    EXPECT_TRUE(std::filesystem::is_fifo(fifoOptions / "Konf.bin"));
}

TEST(CliProgram, DrawsTheThematicMapAsPngWithItsPointsLegendAndTitle) {
    MapDataFolder data;
    TempFolder out;
    // The folder is captured before the run so the test can show that drawing a map writes nothing
    // into it.
    const auto before = Snapshot(data);
    const Outcome r = RunCli(
        {"map", "--layer", "opady", "--size", "800x500", "-o", (out.path() / "opady.png").string()},
        data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(Snapshot(data) == before) << "the data folder changed";
    const QImage map((out.path() / "opady.png").c_str(), "PNG");
    ASSERT_EQ(map.size(), QSize(800, 500));

    // The 400 x 250 picture stretched over the whole map.
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{799, 0}, std::pair{20, 300}, std::pair{700, 100}})
        EXPECT_EQ(PixelAt(map, x, y), FirstMapColour.rgb()) << x << "," << y;

    // Each station's point in its class's colour: Mokra green, Sucha red.
    const std::vector<TStacja> stations = MapStations();
    const ScreenPoint wet = PointCentre(stations[0], 800, 500);
    const ScreenPoint dry = PointCentre(stations[1], 800, 500);
    // Mokra's 720 falls in the 500 to 900 class, drawn green, and Sucha's 48 falls below 100,
    // drawn red.
    EXPECT_EQ(PixelAt(map, wet.X, wet.Y), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(map, dry.X, dry.Y), Rgb(255, 0, 0));
    // Points of diameter 12 at 800 x 500 with the default size factor 1.5, outlined in black.
    EXPECT_EQ(PixelAt(map, wet.X + 4, wet.Y), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(map, wet.X + 9, wet.Y), FirstMapColour.rgb());

    // The six swatches of annual precipitation along the bottom, 66 pixels apart from x = 202.
    const LegendLayout legend = LegendaOpadowRocznych(800, 500, {});
    // The six classes run from driest to wettest, red through orange and yellow to three greens.
    const QRgb classes[] = {Rgb(255, 0, 0), Rgb(255, 128, 0), Rgb(255, 255, 0),
                            Rgb(0, 255, 0), Rgb(0, 128, 0),   Rgb(0, 64, 0)};
    for (int i = 1; i <= 6; ++i) {
        auto [x, y] = SwatchMiddle(legend, i);
        EXPECT_EQ(PixelAt(map, x, y), classes[i - 1]) << "swatch " << i;
    }
    // Swatch 4's left edge is 202 + 3 × 66 = 400, and half its width adds 32, giving x 432. Its
    // middle row is 474 + 10.
    EXPECT_EQ(SwatchMiddle(legend, 4), (std::pair{400 + 32, 474 + 10}));
    // Pixel (202, 480) lies on the left edge of swatch 1, which is its black outline.
    EXPECT_EQ(PixelAt(map, 202, 480), Rgb(0, 0, 0)) << "the swatch's outline";

    // The title in red over the legend, around 60 % of the width; the labels in black.
    EXPECT_TRUE(AnyPixel(map, {380, 400, 200, 60}, Rgb(255, 0, 0))) << "no red title";
    // With no red anywhere in the left 300 pixels, the title cannot be left-aligned.
    EXPECT_FALSE(AnyPixel(map, {0, 400, 300, 60}, Rgb(255, 0, 0))) << "the title is off centre";
    EXPECT_TRUE(AnyPixel(map, {190, 450, 420, 23}, Rgb(0, 0, 0))) << "no legend labels";
}

TEST(CliProgram, AZoomedMapIsTheSameMapWithEveryPixelAsABlock) {
    MapDataFolder data;
    TempFolder out;
    const Outcome r = RunCli({"map", "--layer", "opady", "--size", "800x500", "--zoom", "2", "-o",
                              (out.path() / "opady.png").string()},
                             data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage map((out.path() / "opady.png").c_str(), "PNG");
    // A zoom of 2 doubles both sides of the 800 × 500 map.
    ASSERT_EQ(map.size(), QSize(1600, 1000));
    const std::vector<TStacja> stations = MapStations();
    const ScreenPoint wet = PointCentre(stations[0], 800, 500);
    // Each unzoomed coordinate maps to twice itself, so Mokra's centre moves to (2X, 2Y).
    EXPECT_EQ(PixelAt(map, 2 * wet.X, 2 * wet.Y), Rgb(0, 255, 0));
    const LegendLayout legend = LegendaOpadowRocznych(800, 500, {});
    for (int i = 1; i <= 6; ++i) {
        auto [x, y] = SwatchMiddle(legend, i);
        auto [x2, y2] = SwatchMiddle(legend, i);
        // x2, y2 equal x, y, so this compares the two opposite corners of the 2 × 2 block each
        // original swatch pixel became.
        EXPECT_EQ(PixelAt(map, 2 * x, 2 * y), PixelAt(map, 2 * x2 + 1, 2 * y2 + 1)) << i;
    }
    // The swatch's one-pixel outline two pixels wide.
    int outline = 0;
    // Row 960 is 2 × 480. Swatch 1's one-pixel outline at x 202 becomes columns 404 and 405 in
    // this range, so exactly two black pixels are expected.
    for (int x = 396; x < 412; ++x)
        outline += PixelAt(map, x, 960) == Rgb(0, 0, 0);
    EXPECT_EQ(outline, 2);
    // This is the unzoomed label area {190, 450, 420, 23} with every value doubled.
    EXPECT_TRUE(AnyPixel(map, {380, 900, 840, 46}, Rgb(0, 0, 0))) << "no legend labels";

    // SVG: twice as large on the page, the same drawing inside.
    auto svgWidth = [&](const char* zoom) {
        EXPECT_EQ(RunCli({"map", "--layer", "opady", "--size", "800x500", "--zoom", zoom, "-o",
                          (out.path() / "opady.svg").string()},
                         data.path())
                      .status,
                  0);
        const std::string svg = out.read("opady.svg");
        EXPECT_NE(svg.find("viewBox=\"0 0 800 500\""), std::string::npos) << svg.substr(0, 300);
        const std::size_t at = svg.find("<svg width=\"");
        // The 12 characters skipped are `<svg width="`. stod stops at the closing quote, and 0
        // stands for a missing attribute.
        return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + 12));
    };
    const double single = svgWidth("1");
    EXPECT_GT(single, 0);
    // With zoom 2 the page width must be double, within 0.01.
    EXPECT_NEAR(svgWidth("2"), 2 * single, 0.01);
}

TEST(CliProgram, DrawsTheMonthOfAMonthlyMapOnThePictureChosenAtItsOwnSize) {
    MapDataFolder data;
    TempFolder out;
    // The options choose the first picture and large points; --map chooses the second.
    TKonfiguracja konf = DefaultOptions();
    konf.setPointSize(2.0f);
    data.write("Konf.bin", std::string(konf.bytes.begin(), konf.bytes.end()));
    // No --size is given, so the map takes the chosen picture's own size, 800 × 500.
    const Outcome r = RunCli({"--data", data.path().string(), "map", "--map", "2", "--layer",
                              "temperatura-miesiaca", "--month", "7", "-o", "lipiec.png"},
                             out.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const QImage map((out.path() / "lipiec.png").c_str(), "PNG");
    ASSERT_EQ(map.size(), QSize(800, 500)); // the second picture's own size
    EXPECT_EQ(PixelAt(map, 20, 20), SecondMapColour.rgb());

    // July's 25.0 C is red, not January's pale blue; Sucha's 10.0 C is orange.
    const std::vector<TStacja> stations = MapStations();
    const ScreenPoint wet = PointCentre(stations[0], 800, 500);
    const ScreenPoint dry = PointCentre(stations[1], 800, 500);
    // July's 25.0 C falls in the 20 to 30 class, red, and not in January's -10 to 0 pale blue.
    EXPECT_EQ(PixelAt(map, wet.X, wet.Y), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(map, dry.X, dry.Y), Rgb(255, 128, 0));
    // Factor 2.0: radius 8, so 6 pixels out is still the point, 10 out the picture.
    EXPECT_EQ(PixelAt(map, wet.X - 6, wet.Y), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(map, wet.X - 10, wet.Y), SecondMapColour.rgb());

    // Ten swatches 40 pixels apart from x = 200: the fifth pale blue, the eighth red.
    const LegendLayout legend = LegendaTemperaturMiesiecznych(800, 500, {});
    auto [x5, y5] = SwatchMiddle(legend, 5);
    auto [x8, y8] = SwatchMiddle(legend, 8);
    // Swatch 5 starts at 200 + 4 × 40 = 360, and half its width adds 19, giving x 379.
    EXPECT_EQ(x5, 200 + 4 * 40 + 19);
    // The legend shows every class, including the pale blue one that no station uses in July.
    EXPECT_EQ(PixelAt(map, x5, y5), Rgb(192, 255, 255));
    EXPECT_EQ(PixelAt(map, x8, y8), Rgb(255, 0, 0));
}

TEST(CliProgram, DrawsTheThematicMapAsSvgOfTheSameDrawing) {
    MapDataFolder data;
    TempFolder out;
    const std::vector<std::string> args = {"map", "--layer", "opady", "--size", "800x500", "-o"};
    // Both formats are drawn with identical arguments, so the PNG can serve as the reference for
    // the SVG.
    auto run = [&](const std::string& file) {
        std::vector<std::string> withFile = args;
        withFile.push_back((out.path() / file).string());
        return RunCli(withFile, data.path());
    };
    Outcome r = run("opady.svg");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(run("opady.png").status, 0);
    const std::string svg = out.read("opady.svg");
    // The SVG starts with an XML declaration, unlike the chart's SVG, which starts at "<svg ".
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg "), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 800 500\""), std::string::npos);
    EXPECT_NE(svg.find("<title>Roczna suma opadów</title>"), std::string::npos);
    EXPECT_NE(svg.find(">Roczna suma opadów</text>"), std::string::npos);
    // The map picture is embedded as an image stretched over the full 800 × 500 viewBox.
    EXPECT_NE(svg.find("<image x=\"0\" y=\"0\" width=\"800\" height=\"500\""), std::string::npos);

#ifdef AURIVEL_HAVE_QT_SVG
    // The title and the labels are text, which needs fonts to render.
    if (!QGuiApplication::instance()) {
        // The offscreen platform lets the application start without a display. The statics keep
        // argc, argv and the application alive for the rest of the process, and the instance check
        // creates it only once.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "cli_process_tests";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
    }
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(800, 500, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    const QImage png((out.path() / "opady.png").c_str(), "PNG");
    ASSERT_EQ(png.size(), drawn.size());
    // Shapes and the picture agree inside. Qt's renderer smooths what the window draws
    // aliased: the 1-pixel outlines of swatches and points straddle two pixels, and the text
    // is placed to a fraction of a pixel; those are about 2% of this map.
    const std::vector<TStacja> stations = MapStations();
    const LegendLayout legend = LegendaOpadowRocznych(800, 500, {});
    // The probes are two points on the bare picture, each station's centre and each swatch middle,
    // which are places away from outlines and text.
    std::vector<std::pair<int, int>> inside = {{20, 20}, {790, 300}};
    for (const TStacja& S : stations) {
        const ScreenPoint p = PointCentre(S, 800, 500);
        inside.push_back({p.X, p.Y});
    }
    for (int i = 1; i <= 6; ++i)
        inside.push_back(SwatchMiddle(legend, i));
    for (auto [x, y] : inside)
        EXPECT_EQ(PixelAt(drawn, x, y), PixelAt(png, x, y)) << x << "," << y;
    int differ = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 800; ++x)
            differ += PixelAt(drawn, x, y) != PixelAt(png, x, y);
    // Three percent of 800 × 500 is 12 000 pixels, room for the roughly 2% of smoothed outlines
    // and text.
    EXPECT_LT(differ, 800 * 500 * 3 / 100) << "more than 3% of the pixels differ";
#endif
}

TEST(CliProgram, WritesChartsOfManyStationsIntoAFolderAsSingleChartsArePixelForPixel) {
    DataFolder data;
    data.writeKonf(DataFolder::Konf(1, 2));
    TempFolder out;
    const std::vector<TStacja> stations = FixtureStations();
    const std::string folder = (out.path() / "wykresy").string() + "/";
    // "2-3" is a range and "6" a single number. Because the output ends in "/", each chart goes
    // into that folder under a name of its own.
    const Outcome r = RunCli({"chart", "2-3", "6", "--size", "260x200", "-o", folder}, data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Each file is named by its four-digit number and an ASCII form of the station name, and its
    // path is printed on its own line in station order.
    EXPECT_EQ(r.out, folder + "0002-Lodz.png\n" + folder + "0003-Zakopane.png\n" + folder +
                         "0006-abc.png\n");
    const std::map<int, std::string> files = {
        {2, "0002-Lodz.png"}, {3, "0003-Zakopane.png"}, {6, "0006-abc.png"}};
    for (const auto& [number, name] : files) {
        RasterCanvas expected(260, 200, system_colours::ButtonFace);
        // Station numbers start at 1, so number 2 is fixture index 1.
        DrawExpectedChart(expected, stations[static_cast<std::size_t>(number - 1)], 2, 1);
        const QImage picture(QString::fromStdString(folder + name), "PNG");
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(Differences(picture, expected), 0) << name;
        ASSERT_EQ(RunCli({"chart", std::to_string(number), "--size", "260x200", "-o",
                          (out.path() / "one.png").string()},
                         data.path())
                      .status,
                  0);
        // The folder's file must equal, byte for byte, the same station's chart written alone.
        EXPECT_TRUE(out.read("wykresy/" + name) == out.read("one.png")) << name;
    }
}

// The dynamic loader names each library it loads, at start or later, when LD_DEBUG=files.
TEST(CliProgram, LoadsNoQtButForMaps) {
    // ldd lists the libraries the executable is linked against: libspng must be among them and no
    // Qt library.
    const std::string linked = Output(std::string("ldd '") + AURIVEL_CLI_EXE + "'");
    EXPECT_NE(linked.find("libspng"), std::string::npos) << linked;
    EXPECT_EQ(linked.find("libQt"), std::string::npos) << linked;

    DataFolder data;
    TempFolder out;
    const std::vector<std::vector<std::string>> commands = {
        {"chart", "1", "--size", "260x200", "-o", (out.path() / "w.png").string()},
        {"chart", "1", "--size", "260x200", "-o", (out.path() / "w.svg").string()},
        {"chart", "all", "--size", "260x200", "-o", (out.path() / "w").string() + "/"},
        {"caption", "1"},
        {"table"},
        {"stats"},
        {"--help"},
    };
    for (const auto& args : commands) {
        // LD_DEBUG=files makes the dynamic loader trace every library it loads onto standard
        // error, including those loaded after start.
        const Outcome r = RunCli(args, data.path(), 0, {"LD_DEBUG=files"});
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
        // Finding libspng shows the trace really came out, so the absence of libQt below means
        // something.
        EXPECT_NE(r.err.find("libspng"), std::string::npos) << "no loader's trace";
        EXPECT_EQ(r.err.find("libQt"), std::string::npos) << args[0] << " " << args.back();
    }

    // The map command does load it, in its helper: the trace above would show it.
    MapDataFolder maps;
    // The loader's trace reaches the same standard error from the map helper too, so Qt's
    // appearance there shows the helper loading it.
    const Outcome r = RunCli({"map", "--layer", "opady", "-o", (out.path() / "m.png").string()},
                             maps.path(), 0, {"LD_DEBUG=files"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("libQt6Gui"), std::string::npos);
}

namespace {

// A valid 24-bit bitmap of width x height black pixels, its pixels a hole in the file, so
// that even a huge one costs no disk.
void WriteSparseBitmap(const std::filesystem::path& file, std::uint32_t width,
                       std::uint32_t height) {
    // Each row is padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16. At
    // width 7000 the 21 000 bytes need no padding.
    const std::uint32_t row = (width * 3 + 3) / 4 * 4;
    // 54 is the 14-byte file header plus the 40-byte information header. The 64-bit sum is cut to
    // 32 bits when stored, and 7000 × 5000 gives 105 000 054, which fits.
    const std::uint64_t size = 54 + std::uint64_t{row} * height;
    std::string header;
    // Each value is stored little-endian, low byte first, as the bitmap headers require.
    auto put = [&header](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header += "BM";
    put(static_cast<std::uint32_t>(size), 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(width, 4);
    // A positive height stores rows from the bottom up.
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(static_cast<std::uint32_t>(size - 54), 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    {
        std::ofstream out(file, std::ios::binary);
        out << header;
    }
    // resize_file extends the file with zero bytes, which are black 24-bit pixels. On file systems
    // that keep holes, they take no disk.
    std::filesystem::resize_file(file, size);
}

} // namespace

TEST(CliProgram, AMapPictureThatCannotBeReadIsNamedWithTheTrueReason) {
    MapDataFolder data;
    TempFolder out;
    auto run = [&](const char* map) {
        return RunCli({"map", "--layer", "opady", "--map", map, "--size", "100x50", "-o",
                       (out.path() / "m.png").string()},
                      data.path());
    };
    // As large as the program shows: beyond what Qt's reader takes by itself.
    WriteSparseBitmap(data / "mapa3.bmp", 7000, 5000);
    Outcome r = run("3");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(QImage((out.path() / "m.png").c_str()).size(), QSize(100, 50));

    // The same name now holds plain text, and the error names exactly that reason.
    data.write("mapa3.bmp", "To nie jest obraz, tylko tekst.");
    r = run("3");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "aurivel-cli: nie można odczytać obrazu mapy „mapa3.bmp”: to nie jest obraz "
                     "BMP, PNG ani JPEG.\n");

    // The check is skipped as root, since the superuser's read would succeed despite the
    // permissions.
    if (::geteuid() != 0) { // the superuser reads whatever the permissions say
        std::filesystem::permissions(data / "mapa1.bmp", std::filesystem::perms::none);
        r = run("1");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "aurivel-cli: nie można odczytać obrazu mapy „mapa1.bmp”: brak "
                         "uprawnień do odczytu.\n");
    }
}

TEST(CliProgram, AMapWithoutItsHelperBesideTheProgramIsRefused) {
    TempFolder alone;
    // The copy of the program sits in alone without its map helper, and RunCli's last argument
    // runs that copy instead.
    const std::filesystem::path copy = CliWithoutHelpers(alone);
    MapDataFolder data;
    const Outcome r =
        RunCli({"map", "--layer", "opady", "-o", "m.png"}, data.path(), 0, {}, copy.string());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The error names the helper's expected path beside the copied program.
    EXPECT_EQ(r.err, "aurivel-cli: nie można uruchomić programu rysującego mapy „" +
                         (alone / "aurivel-cli-map").string() +
                         "”: nie ma go obok tego programu.\n");
    EXPECT_FALSE(data.exists("m.png"));
    // The other commands do not need it.
    EXPECT_EQ(RunCli({"stats"}, data.path(), 0, {}, copy.string()).status, 0);
}

// With standard error on a terminal a long run shows how far it is, and wipes the line at
// the end; the listing on standard output is unchanged.
TEST(CliProgram, ShowsProgressOnATerminalAndLeavesNoTrace) {
    TempFolder data;
    std::vector<TStacja> many;
    const std::vector<TStacja> six = FixtureStations();
    // MaxStations stations cycle through the six fixtures. The checks below expect 1000 charts.
    for (int i = 0; i < MaxStations; ++i)
        many.push_back(six[static_cast<std::size_t>(i % 6)]);
    data.write("Baza.txt", database::FormatStations(many));
    TempFolder out;
    const std::string listing = (out.path() / "listing").string();
    std::string argv0 = AURIVEL_CLI_EXE;
    std::vector<std::string> argv = {
        argv0, "chart", "all", "--size", "400x300", "-o", (out.path() / "w").string() + "/"};
    std::vector<char*> pointers = Pointers(argv);

    int terminal = -1;
    // forkpty gives the child a new terminal for all three standard streams, and the parent reads
    // that terminal's output through terminal.
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        // Standard output is moved to the listing file, so only standard error stays on the
        // terminal. Any failure exits with 127 before exec.
        const int o = ::open(listing.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || ::dup2(o, 1) < 0 || ::chdir(data.path().c_str()) != 0) ::_exit(127);
        ::alarm(120);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    std::string screen;
    char buffer[4096];
    // Reading stops at end of file or at the error the terminal returns once the child has closed
    // it.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        screen.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(terminal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << screen;

    // Output starts with a carriage return and the progress text, with nothing printed before it.
    EXPECT_EQ(screen.rfind("\rRysowanie wykresów: ", 0), 0u) << screen;
    EXPECT_NE(screen.find(" z 1000"), std::string::npos) << screen;
    // Nothing but the line and its wiping: no message, no newline.
    EXPECT_EQ(screen.find('\n'), std::string::npos) << screen;
    // The final progress line's length is taken from after its carriage return up to the next one.
    const std::size_t last = screen.rfind("\rRysowanie wykresów: ");
    const std::string length = screen.substr(last + 1, screen.find('\r', last + 1) - last - 1);
    // The screen must end with a carriage return, that many spaces and another carriage return,
    // which wipes the line.
    EXPECT_EQ(screen.substr(screen.size() - length.size() - 2),
              "\r" + std::string(length.size(), ' ') + "\r");

    const std::string printed = out.read("listing");
    // The listing still gets one line per chart, 1000 in all, despite the progress shown on the
    // terminal.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1000);
    EXPECT_NE(printed.find((out.path() / "w").string() + "/1000-Nowa_Wies.png\n"),
              std::string::npos);
}

// A name in "Baza.txt" that would retitle the window and clear the screen, and a table that
// is wrong in every one of 240 000 rows, meet the terminal as a teacher's scripts see them.
TEST(CliProgram, NoStationTextSteersTheTerminalAndNoMessageFloodsIt) {
    TempFolder data;
    std::vector<TStacja> stations = FixtureStations();
    // The name and the place carry terminal control bytes. Each command must print them as
    // backslash-x text instead of the raw bytes.
    stations[0].Nazwa.assign("Zla\x1b]0;x\x07\x90");
    stations[0].Polozenie.assign("Kraj\x1b[2J\x81");
    data.write("Baza.txt", database::FormatStations(stations));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"caption", "1"}, {"table"}, {"remove", "1", "--dry-run"}}) {
        const Outcome r = RunCli(args, data.path());
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << args[0];
        EXPECT_EQ(r.out.find('\x07'), std::string::npos) << args[0];
        // A control byte must not reach the output re-encoded as a two-byte UTF-8 character
        // either.
        EXPECT_EQ(r.out.find("\xC2\x90"), std::string::npos) << args[0];
        EXPECT_NE(r.out.find("Zla\\x1b]0;x\\x07\\x90"), std::string::npos) << args[0];
        EXPECT_NE(r.out.find("Kraj\\x1b[2J\\x81"), std::string::npos) << args[0];
    }

    std::string table = station_csv::Template();
    for (int k = 0; k < 240'000; ++k)
        table += "Zła;Polska;95\r\n";
    data.write("zla.csv", table);
    const auto before = Snapshot(data);
    const Outcome r = RunCli({"import", "zla.csv"}, data.path());
    EXPECT_EQ(r.status, 1);
    // The error output stays under 4000 bytes however many rows fail.
    EXPECT_LT(r.err.size(), 4000u);
    // 240 000 - 239 980 = 20 errors are listed before the summary line, which is followed by a
    // statement that nothing was saved.
    EXPECT_NE(r.err.find("\n  … i jeszcze 239980 błędów.\naurivel-cli: niczego nie zapisano."),
              std::string::npos)
        << r.err;
    // A failed import leaves every file in the folder exactly as it was.
    EXPECT_EQ(Snapshot(data), before);
}

TEST(CliProgram, RemovingEveryStationNeedsYes) {
    DataFolder data;
    const auto before = Snapshot(data);
    // Removing all six stations without --yes fails with status 1 and changes nothing.
    Outcome r = RunCli({"remove", "all"}, data.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("wszystkie stacje (6) i zostawiło ją pustą. Niczego nie zmieniono; "
                         "jeśli naprawdę o to chodzi, powtórz je z opcją --yes."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Snapshot(data), before);
    r = RunCli({"remove", "all", "--yes"}, data.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("Usunięto 6 stacji z bazy „")) << r.out;
    // After removal with --yes, the statistics total zero stations.
    EXPECT_NE(RunCli({"stats"}, data.path()).out.find("\nRAZEM\t0\t0\t0\n"), std::string::npos);
}
