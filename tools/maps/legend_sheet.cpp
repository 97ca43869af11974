/*
 * Draws a LegendSheet with GMT. Drawings turns the sheet into a list of commands (the panel, the
 * swatches if any, one psscale per bar, the texts if any), writing each command's data file into
 * the folder and adding the shared page options plus -O and -K so that the parts form one
 * PostScript page. DrawSheet runs them in order, joins their output into legend.ps, has psconvert
 * render that to a PPM at 72 * scale dots an inch, and reads the picture back. Page turns the
 * sheet's top-down pixel positions into GMT's bottom-up page coordinates.
 */
#include "legend_sheet.h"

#include "gmt.h"
#include "latin2.h"
#include "rings.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace maps {

namespace fs = std::filesystem;

namespace {

using Command = std::vector<std::string>;

constexpr const char* Ink = "45/45/45";
constexpr const char* FramePen = "1p,120/120/120";
constexpr const char* PageFile = "legend.ps";
constexpr const char* PictureName = "legend"; // psconvert adds ".ppm"

// Six significant digits: 0.5 gives "0.5" and 12.0 gives "12".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Flushing and checking the stream makes a failed write throw here.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The sheet is one page of exactly its own size, a point of GMT's a pixel of the layout. GMT
// counts y upwards from the bottom of the page.
class Page {
public:
    // Keeps a reference to the sheet, so a Page must not outlive it.
    explicit Page(const LegendSheet& sheet) : sheet_(sheet) {}

    std::string X(double x) const { return Number(x); }
    // Flips a top-down y: 10 on a page 140 high gives 130.
    std::string Y(double top) const { return Number(sheet_.Height - top); }

    // What every drawing on the page shares: the page, the type, the pens of the colour bars.
    Command Common() const {
        // -R and -JX make one unit one point across a page of exactly the sheet's size, with its
        // origin at 0 so that nothing is shifted. GMT_HISTORY=false keeps each run from depending
        // on an earlier one through GMT's history file.
        const std::string w = std::to_string(sheet_.Width), h = std::to_string(sheet_.Height);
        return {"-R0/" + w + "/0/" + h,
                "-JX" + w + "p/" + h + "p",
                "-P",
                "--PS_MEDIA=Custom_" + w + "x" + h,
                "--MAP_ORIGIN_X=0",
                "--MAP_ORIGIN_Y=0",
                std::string("--PS_CHAR_ENCODING=") + GmtTextEncoding,
                "--FONT_ANNOT_PRIMARY=" + Font(),
                std::string("--MAP_FRAME_PEN=") + FramePen,
                std::string("--MAP_TICK_PEN_PRIMARY=1p,") + Ink,
                "--MAP_TICK_LENGTH_PRIMARY=4p",
                "--MAP_ANNOT_OFFSET_PRIMARY=" + Number(AnnotationGap) + "p",
                "--GMT_HISTORY=false"};
    }

    static std::string Font() { return Number(LegendFontSize) + "p,Helvetica," + Ink; }

    int Width() const { return sheet_.Width; }
    int Height() const { return sheet_.Height; }

private:
    const LegendSheet& sheet_;
};

// A rectangle as a closed polygon, its outline's middle half a pixel inside it so that the
// outline covers its outer pixels.
std::string Rectangle(const Page& page, double x, double y, double width, double height) {
    // With x 0 and width 349, the outline's middle runs at 0.5 and 348.5; top and bottom are
    // flipped through Page::Y.
    const double left = x + 0.5, right = x + width - 0.5, top = y + 0.5, bottom = y + height - 0.5;
    return page.X(left) + " " + page.Y(top) + "\n" + page.X(right) + " " + page.Y(top) + "\n" +
           page.X(right) + " " + page.Y(bottom) + "\n" + page.X(left) + " " + page.Y(bottom) + "\n";
}

Command Panel(const Page& page, const fs::path& folder) {
    // Covers the whole page: white fill, the frame pen, and -L to close the polygon.
    WriteBytes(folder / "panel.txt", Rectangle(page, 0, 0, page.Width(), page.Height()));
    return {"psxy", "panel.txt", "-G255/255/255", std::string("-W") + FramePen, "-L"};
}

Command Swatches(const Page& page, const std::vector<SheetSwatch>& swatches,
                 const fs::path& folder) {
    // Each swatch is a segment whose "> -G" header sets its own fill, so one psxy draws them all
    // with a 1p ink outline.
    std::string polygons;
    for (const SheetSwatch& s : swatches)
        polygons +=
            "> -G" + GmtColour(s.Colour) + "\n" + Rectangle(page, s.X, s.Y, s.Width, s.Height);
    WriteBytes(folder / "swatches.txt", polygons);
    return {"psxy", "swatches.txt", std::string("-W1p,") + Ink, "-L"};
}

Command Bar(const Page& page, const SheetBar& bar, const std::string& paletteFile,
            const fs::path& folder) {
    // Each bar's table gets its own file name, so bars do not overwrite each other's tables.
    WriteBytes(folder / paletteFile, bar.Palette);
    // -Dx places the bar by page coordinates in points, and +jTL puts its top-left corner at X, Y.
    const std::string position = "-Dx" + page.X(bar.X) + "p/" + page.Y(bar.Y) + "p+jTL";
    const std::string size = "+w" + Number(bar.Length) + "p/" + Number(bar.Thickness) + "p";
    Command command = {"psscale", "-C" + paletteFile,
                       position + size + (bar.Vertical ? "+v" : "+h") + (bar.Reversed ? "+r" : "") +
                           (bar.AnnotationsBefore ? "+ma" : "")};
    if (bar.EqualBoxes) command.push_back("-L");
    // With no -B the table's own L flags label the bar.
    if (!bar.Annotation.empty()) command.push_back("-B" + bar.Annotation);
    return command;
}

Command Texts(const Page& page, const std::vector<SheetText>& texts, const fs::path& folder) {
    std::string lines;
    for (const SheetText& t : texts)
        lines += page.X(t.X) + " " + page.Y(t.Y) + " " + t.Anchor + " " + ToLatin2(t.Text) + "\n";
    WriteBytes(folder / "texts.txt", lines);
    return {"pstext", "texts.txt", "-F+f" + Page::Font() + "+j"};
}

// The runs of GMT that draw the sheet, in order, each a part of one PostScript page.
std::vector<Command> Drawings(const LegendSheet& sheet, const fs::path& folder) {
    const Page page(sheet);
    // The panel comes first, so everything after it draws on top.
    std::vector<Command> drawings = {Panel(page, folder)};
    if (!sheet.Swatches.empty()) drawings.push_back(Swatches(page, sheet.Swatches, folder));
    for (std::size_t k = 0; k < sheet.Bars.size(); ++k)
        drawings.push_back(
            Bar(page, sheet.Bars[k], "bar-" + std::to_string(k + 1) + ".cpt", folder));
    if (!sheet.Texts.empty()) drawings.push_back(Texts(page, sheet.Texts, folder));
    for (std::size_t k = 0; k < drawings.size(); ++k) {
        Command& command = drawings[k];
        const Command common = page.Common();
        command.insert(command.end(), common.begin(), common.end());
        // The first command starts the page, since it has no -O, and the last ends it, since it
        // has no -K; a sheet of only the panel gets neither.
        if (k > 0) command.push_back("-O");                   // adds to the page
        if (k + 1 < drawings.size()) command.push_back("-K"); // more to come
    }
    return drawings;
}

} // namespace

std::string GmtColour(Rgb colour) {
    // Each uint8_t is promoted to int, so digits come out: {255, 0, 10} gives "255/0/10".
    return std::to_string(colour.R) + "/" + std::to_string(colour.G) + "/" +
           std::to_string(colour.B);
}

Image DrawSheet(const LegendSheet& sheet, double scale, const fs::path& folder) {
    fs::create_directories(folder);
    std::string page;
    const std::vector<Command> drawings = Drawings(sheet, folder);
    for (std::size_t k = 0; k < drawings.size(); ++k) {
        // Each part goes to its own file and is appended in order, since -K and -O output only
        // forms one page when the parts are joined.
        const fs::path part = folder / ("part-" + std::to_string(k + 1) + ".ps");
        RunGmt(drawings[k], folder, part);
        page += ReadBytes(part);
    }
    WriteBytes(folder / PageFile, page);
    // With one point drawn a pixel, 72 * scale dots an inch gives scale pixels a point: scale 0.5
    // renders at 36.
    RunGmt(
        {"psconvert", PageFile, "-Tm", "-E" + Number(72 * scale), std::string("-F") + PictureName},
        folder);
    return ReadPpm(ReadBytes(folder / (std::string(PictureName) + ".ppm")));
}

} // namespace maps
