/*
 * Tests that SvgCanvas records the same drawing as RasterCanvas by turning its SVG document back
 * into pixels. ParseXml strictly reads the written XML into Elements. Render paints those rects
 * and lines onto a RasterCanvas the way a crisp-edged renderer would, and Differences lists the
 * pixels where that picture and the raster canvas of a Pair disagree. Shapes drops the root and
 * the background rect so tests can check the drawn elements' attributes. The cases cover
 * rectangles, thin and wide lines, far coordinates, lineTo chains and a whole chart.
 */
#include "charts/bar_colours.h"
#include "draw/svg_canvas.h"

#include "canvas_art.h"
#include "charts/chart_renderer.h"
#include "draw/glyphs.h"
#include "draw/raster_canvas.h"
#include "draw/system_colours.h"
#include "stations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One element of the document, with its attributes and how deep it sits (the root is 0).
struct Element {
    // The tag name, as written between '<' and the first character that is not a name character.
    std::string name;
    // Attribute values are kept as written, with no entity decoding; ParseXml rejects '&' in
    // values, so none is needed.
    std::map<std::string, std::string> attributes;
    // The number of elements still open when this one started: 0 for the root and 1 for a shape
    // placed directly in it.
    int depth = 0;

    // Throws rather than giving an empty value, so a test fails with the element and attribute
    // named.
    const std::string& at(const std::string& attribute) const {
        auto found = attributes.find(attribute);
        if (found == attributes.end())
            throw std::runtime_error("<" + name + "> has no " + attribute);
        return found->second;
    }
    // As SVG reads numbers, with a decimal point whatever the locale of the writer.
    double number(const std::string& attribute) const {
        const std::string& text = at(attribute);
        double value = 0;
        // from_chars does not depend on the locale and must use up the whole text, so "3px", " 3"
        // and "3,5" all throw.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size())
            throw std::runtime_error(attribute + "=\"" + text + "\" is not a number");
        return value;
    }
    // Accepts "20" and "20.0" but throws on "20.5". The value is then converted to int without a
    // range check.
    int integer(const std::string& attribute) const {
        double value = number(attribute);
        if (value != std::floor(value))
            throw std::runtime_error(attribute + " is not a whole number");
        return static_cast<int>(value);
    }
};

// A strict reader of the XML the canvas writes: elements with double-quoted attributes and
// nothing but white space between the tags. Anything else, an unclosed or crossed element, a
// repeated attribute or a second root throws.
std::vector<Element> ParseXml(const std::string& text) {
    // The elements in document order, each recorded at its opening tag, so a parent comes before
    // its children.
    std::vector<Element> elements;
    // The names of the elements still open, innermost last; a closing tag must match the last of
    // them.
    std::vector<std::string> open;
    bool rootSeen = false;
    std::size_t i = 0;
    // Only these four characters count as white space between tags and attributes.
    auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    // Name characters cover what the canvas writes, such as "stroke-width" and "xmlns"; the cast
    // keeps isalnum defined for negative chars.
    auto isName = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':';
    };
    // Reports the offset i has reached, which points at the offending character.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(why + " at offset " + std::to_string(i));
    };
    while (true) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        if (i == text.size()) break;
        if (text[i] != '<') fail("text outside a tag");
        ++i;
        // A closing tag takes no attributes or spaces: "</svg>" passes and "</svg >" fails.
        if (i < text.size() && text[i] == '/') {
            ++i;
            std::size_t start = i;
            while (i < text.size() && isName(text[i]))
                ++i;
            std::string name = text.substr(start, i - start);
            if (i == text.size() || text[i] != '>') fail("bad closing tag");
            ++i;
            if (open.empty() || open.back() != name) fail("</" + name + "> closes nothing open");
            open.pop_back();
            continue;
        }
        // Once the root has closed, any further opening tag would be a second root.
        if (open.empty() && rootSeen) fail("a second root");
        rootSeen = true;
        Element element;
        // The depth is taken before this element's own name is pushed, so the root gets 0.
        element.depth = static_cast<int>(open.size());
        std::size_t start = i;
        while (i < text.size() && isName(text[i]))
            ++i;
        element.name = text.substr(start, i - start);
        if (element.name.empty()) fail("no element name");
        bool selfClosing = false;
        // Each pass reads white space and then either the end of the tag or one name="value"
        // attribute.
        while (true) {
            bool spaced = false;
            while (i < text.size() && isSpace(text[i])) {
                ++i;
                spaced = true;
            }
            if (i == text.size()) fail("unfinished tag");
            if (text[i] == '>') {
                ++i;
                break;
            }
            if (text.compare(i, 2, "/>") == 0) {
                i += 2;
                selfClosing = true;
                break;
            }
            // An attribute must follow white space, so 'x="1"y="2"' throws instead of being read
            // as two attributes.
            if (!spaced) fail("attributes run together");
            start = i;
            while (i < text.size() && isName(text[i]))
                ++i;
            std::string attribute = text.substr(start, i - start);
            if (attribute.empty() || text.compare(i, 2, "=\"") != 0) fail("bad attribute");
            i += 2;
            start = i;
            while (i < text.size() && text[i] != '"') {
                // A raw '<' or '&' inside a value means the writer did not escape it, so it is
                // rejected.
                if (text[i] == '<' || text[i] == '&') fail("unescaped character in a value");
                ++i;
            }
            if (i == text.size()) fail("unfinished value");
            // emplace leaves an existing key in place and returns false, which is how a repeated
            // attribute is caught.
            if (!element.attributes.emplace(attribute, text.substr(start, i - start)).second)
                fail("repeated attribute " + attribute);
            ++i;
        }
        // A self-closing element is never pushed, so it needs no closing tag and leaves the depth
        // unchanged.
        if (!selfClosing) open.push_back(element.name);
        elements.push_back(std::move(element));
    }
    // Runs only after the whole text has been read, so an element left open at the end is caught
    // here.
    if (!open.empty()) throw std::runtime_error("<" + open.back() + "> is never closed");
    if (!rootSeen) throw std::runtime_error("no element at all");
    return elements;
}

// Accepts exactly '#' and six lowercase hex digits. The digits are read as one base-16 number for
// fromArgb, so "#0102ff" becomes 0x0102ff.
Colour HexColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("bad colour " + text);
    for (char c : text.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c)) ||
            std::isupper(static_cast<unsigned char>(c)))
            throw std::runtime_error("bad colour " + text);
    return Colour::fromArgb(static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Renders the document the way a renderer drawing crisp, aliased shapes does: a pixel takes
// the colour of the last shape that covers its centre. Rects must lie on whole pixels; a
// line is a stroke with square or round ends.
RasterCanvas Render(const std::string& svg) {
    // elements.at(0) exists because ParseXml throws when there is no element at all.
    const std::vector<Element> elements = ParseXml(svg);
    const Element& root = elements.at(0);
    if (root.name != "svg") throw std::runtime_error("the root is <" + root.name + ">");
    // The starting colour is not one the document sets; every pixel compared with the raster gets
    // its colour from a shape, the background rect first.
    RasterCanvas canvas(root.integer("width"), root.integer("height"), Rgb(1, 2, 3));
    for (std::size_t e = 1; e < elements.size(); ++e) {
        const Element& shape = elements[e];
        // Nested elements or groups throw, because only flat shapes inside the root are painted.
        if (shape.depth != 1) throw std::runtime_error("shapes sit directly in the root");
        std::function<bool(double, double)> covers;
        Colour colour;
        if (shape.name == "rect") {
            // integer() throws on fractional rect coordinates, which enforces that rects sit on
            // whole pixels.
            const int x = shape.integer("x"), y = shape.integer("y");
            const int w = shape.integer("width"), h = shape.integer("height");
            colour = HexColour(shape.at("fill"));
            covers = [=](double px, double py) {
                // Tests pixel centres with strict bounds. For example, x 10 and width 20 cover
                // centres 10.5 to 29.5, which are columns 10 to 29.
                return px > x && px < x + w && py > y && py < y + h;
            };
        } else if (shape.name == "line") {
            const double x1 = shape.number("x1"), y1 = shape.number("y1");
            const double x2 = shape.number("x2"), y2 = shape.number("y2");
            // The stroke reaches half the stroke width on each side of the line and, with square
            // caps, beyond each end.
            const double half = shape.number("stroke-width") / 2;
            const bool square = shape.at("stroke-linecap") == "square";
            if (!square && shape.at("stroke-linecap") != "round")
                throw std::runtime_error("unknown line cap");
            colour = HexColour(shape.at("stroke"));
            const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
            covers = [=](double px, double py) {
                // Rounding in hypot or in the projection can put a centre that lies exactly on the
                // stroke edge a hair outside; the slack keeps it covered.
                constexpr double slack = 1e-9;
                // A zero-length line draws only its cap: a square of side stroke-width, or a disc
                // of that diameter, around the point.
                if (length == 0) {
                    if (square)
                        return std::fabs(px - x1) <= half + slack &&
                               std::fabs(py - y1) <= half + slack;
                    return std::hypot(px - x1, py - y1) <= half + slack;
                }
                // along is how far the centre's projection lies past the start, in pixels along
                // the line; across is its distance from the line. For a horizontal line going
                // right, these are px - x1 and |py - y1|.
                const double along = ((px - x1) * dx + (py - y1) * dy) / length;
                const double across = std::fabs((px - x1) * dy - (py - y1) * dx) / length;
                if (square)
                    return along >= -half - slack && along <= length + half + slack &&
                           across <= half + slack;
                // Beyond either end, a round cap covers centres within half the width of that end
                // point.
                if (along < 0) return std::hypot(px - x1, py - y1) <= half + slack;
                if (along > length) return std::hypot(px - x2, py - y2) <= half + slack;
                return across <= half + slack;
            };
        } else {
            throw std::runtime_error("unexpected <" + shape.name + ">");
        }
        // Shapes are painted in document order, each overwriting the pixels it covers, so the last
        // shape over a pixel decides its colour.
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (covers(x + 0.5, y + 0.5)) canvas.bits()[y * canvas.width() + x] = colour.argb();
    }
    return canvas;
}

// The same drawing on both canvases, the pens and brush set alike first.
struct Pair {
    // Both canvases start at the same size on Paper, so a difference can come only from how each
    // one draws.
    RasterCanvas raster;
    SvgCanvas svg;
    // The same pen colour, brush colour and pen width go to both canvases through the Canvas
    // interface.
    Pair(int w, int h, int penWidth = 1) : raster(w, h, Paper), svg(w, h, Paper) {
        for (Canvas* c : {static_cast<Canvas*>(&raster), static_cast<Canvas*>(&svg)}) {
            c->setPenColour(Ink);
            c->setBrushColour(Fill);
            c->setPenWidth(penWidth);
        }
    }
    // Draws on the raster first and then on the SVG canvas; each gets its own call with identical
    // arguments.
    void draw(const std::function<void(Canvas&)>& drawing) {
        drawing(raster);
        drawing(svg);
    }
};

// The pixels where two pictures of one size differ, as "x,y" texts.
std::vector<std::string> Differences(const RasterCanvas& a, const RasterCanvas& b) {
    // Loops over a's size only, so b must be at least as large.
    std::vector<std::string> differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ.push_back(std::to_string(x) + "," + std::to_string(y));
    return differ;
}

std::vector<Element> Shapes(const SvgCanvas& canvas) {
    // Every document starts with the root and then the background rect, as the first test checks,
    // so the first two elements are always there to skip.
    std::vector<Element> elements = ParseXml(canvas.document());
    return {elements.begin() + 2, elements.end()}; // past the root and the background
}

} // namespace

TEST(SvgCanvasDocument, IsOneSvgElementOfTheCanvasSizeWithABackgroundRect) {
    SvgCanvas canvas(260, 200, system_colours::ButtonFace);
    canvas.setPenColour(Ink);
    canvas.setBrushColour(Fill);
    canvas.rectangle(10, 10, 20, 20);
    canvas.line(0, 5, 7, 9);
    const std::string svg = canvas.document();
    // rfind with position 0 checks for the prefix only; no XML declaration or white space may come
    // before the root.
    EXPECT_EQ(svg.rfind("<svg ", 0), 0u) << "a standalone document starts with its root";

    std::vector<Element> elements;
    // The document must pass the strict reader before any attribute is checked.
    ASSERT_NO_THROW(elements = ParseXml(svg));
    ASSERT_GE(elements.size(), 2u);
    const Element& root = elements[0];
    EXPECT_EQ(root.name, "svg");
    EXPECT_EQ(root.at("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_EQ(root.at("width"), "260");
    EXPECT_EQ(root.at("height"), "200");
    EXPECT_EQ(root.at("viewBox"), "0 0 260 200");
    // crispEdges asks a renderer for the aliased, pixel-centre filling that Render imitates.
    EXPECT_EQ(root.at("shape-rendering"), "crispEdges");

    const Element& background = elements[1];
    EXPECT_EQ(background.name, "rect");
    EXPECT_EQ(background.depth, 1);
    EXPECT_EQ(background.integer("x"), 0);
    EXPECT_EQ(background.integer("y"), 0);
    EXPECT_EQ(background.integer("width"), 260);
    EXPECT_EQ(background.integer("height"), 200);
    // The background rect takes the colour given to the constructor; ButtonFace is written as
    // "#f0f0f0".
    EXPECT_EQ(background.at("fill"), "#f0f0f0");

    // The rectangle, then the line, in the order drawn.
    ASSERT_EQ(elements.size(), 5u);
    // An outlined rectangle gives two rects, the pen's and then the brush's, so with the line the
    // document holds five elements.
    EXPECT_EQ(elements[2].name, "rect");
    EXPECT_EQ(elements[3].name, "rect");
    EXPECT_EQ(elements[4].name, "line");
    // The slanted line is stroked in the pen colour; Ink is written as "#0a141e".
    EXPECT_EQ(elements[4].at("stroke"), "#0a141e");
}

TEST(SvgCanvasDocument, FillForgetsTheDrawingAndEmptyCanvasesStayWellFormed) {
    SvgCanvas canvas(30, 20);
    canvas.rectangle(1, 1, 9, 9);
    // fill drops every shape drawn so far and leaves only a background rect of the new colour.
    canvas.fill(Rgb(1, 2, 255));
    std::vector<Element> elements = ParseXml(canvas.document());
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].at("fill"), "#0102ff");

    // Zero and negative sizes, and a one-pixel canvas, must still give a document that parses and
    // renders.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{-5, 7}, std::pair{1, 1}}) {
        SvgCanvas small(w, h);
        small.rectangle(-10, -10, 10, 10);
        small.line(-3, 0, 3, 0);
        ASSERT_NO_THROW(elements = ParseXml(small.document())) << w << "x" << h;
        // A negative width is written as 0 rather than as a negative number.
        EXPECT_EQ(elements[0].integer("width"), std::max(w, 0));
        EXPECT_EQ(Render(small.document()).width(), std::max(w, 0));
    }
}

TEST(SvgCanvasRectangle, RendersTheRasterCanvasPixelsWhereverItLies) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {
        {1, 1, 6, 5},                         // outline and inside
        {6, 5, 1, 1},                         // corners the other way
        {1, 5, 6, 1},                         // mixed
        {2, 2, 3, 9},                         // one column: all outline
        {2, 2, 4, 9},                         // two columns: all outline
        {2, 2, 5, 5},                         // 3 x 3: one inside pixel
        {3, 3, 3, 9},                         // no width: nothing
        {-4, -3, 5, 4},                       // cut at the left and top: no outline there
        {8, 6, 30, 40},                       // cut at the right and bottom
        {-1, 2, 13, 7},                       // outline just outside on both sides
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, // everything inside
        {20, 20, 40, 40},                     // wholly outside
        {-9, 3, 0, 8},                        // ends just left of the area
    };
    // Each case gets a fresh 12 by 10 Pair, so earlier shapes cannot hide a difference.
    for (const Case& c : cases) {
        Pair pair(12, 10);
        pair.draw([&](Canvas& canvas) { canvas.rectangle(c.x1, c.y1, c.x2, c.y2); });
        const std::string where = std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " +
                                  std::to_string(c.x2) + "," + std::to_string(c.y2);
        // An empty list means that every pixel of the rendered SVG matches the raster canvas.
        EXPECT_EQ(Differences(Render(pair.svg.document()), pair.raster), std::vector<std::string>{})
            << where;
        // Apart from matching the pixels, each emitted rect must be non-empty and fully inside the
        // area, even for the INT_MIN to INT_MAX case.
        for (const Element& shape : Shapes(pair.svg)) {
            EXPECT_EQ(shape.name, "rect") << where;
            EXPECT_GT(shape.integer("width"), 0) << where;
            EXPECT_GT(shape.integer("height"), 0) << where;
            EXPECT_GE(shape.integer("x"), 0) << where;
            EXPECT_GE(shape.integer("y"), 0) << where;
            EXPECT_LE(shape.integer("x") + shape.integer("width"), 12) << where;
            EXPECT_LE(shape.integer("y") + shape.integer("height"), 10) << where;
        }
    }
}

TEST(SvgCanvasRectangle, AnOutlinedRectangleIsAPenRectUnderABrushRect) {
    SvgCanvas canvas(50, 50);
    canvas.setPenColour(Ink);
    canvas.setBrushColour(Fill);
    canvas.rectangle(30, 20, 10, 5); // columns 10..29, rows 5..19
    const std::vector<Element> shapes = Shapes(canvas);
    ASSERT_EQ(shapes.size(), 2u);
    // The pen rect covers the whole rectangle; the brush rect drawn after it is inset by one pixel
    // on every side, leaving a one-pixel outline.
    EXPECT_EQ(shapes[0].at("fill"), "#0a141e");
    EXPECT_EQ(shapes[0].integer("x"), 10);
    EXPECT_EQ(shapes[0].integer("y"), 5);
    EXPECT_EQ(shapes[0].integer("width"), 20);
    EXPECT_EQ(shapes[0].integer("height"), 15);
    // Inset on each side: 20 - 2 = 18 wide and 15 - 2 = 13 high, starting at 11,6.
    EXPECT_EQ(shapes[1].at("fill"), "#c82828");
    EXPECT_EQ(shapes[1].integer("x"), 11);
    EXPECT_EQ(shapes[1].integer("y"), 6);
    EXPECT_EQ(shapes[1].integer("width"), 18);
    EXPECT_EQ(shapes[1].integer("height"), 13);

    // Pen and brush alike (a window's background fill) need one rect.
    canvas.fill(Paper);
    // The brush now matches the pen, so the outline and the inside merge into one rect.
    canvas.setBrushColour(Ink);
    canvas.setPenWidth(3); // outlines stay one pixel whatever the pen
    canvas.rectangle(0, 0, 50, 50);
    // A single rect 50 wide shows that a pen width of 3 changes neither the size nor the count of
    // rects.
    ASSERT_EQ(Shapes(canvas).size(), 1u);
    EXPECT_EQ(Shapes(canvas)[0].integer("width"), 50);
}

// Horizontal and vertical thin lines must give exactly the raster's pixels, drawn as rects. The
// cases include reversed directions, far ends, a zero-length line and a row below the area.
TEST(SvgCanvasThinLine, AlongARowOrColumnItIsTheRasterPixelsWithoutTheEndOne) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {
        {1, 2, 9, 2},
        {9, 2, 1, 2},
        {3, 0, 3, 7},
        {3, 7, 3, 0},
        {5, 5, 6, 5},
        {-50, 4, 50, 4},
        {50, 4, -50, 4},
        {11, 1, 11, 30},
        {4, -3, 4, 0},
        {2, 2, 2, 2},
        {INT_MIN, 9, INT_MAX, 9},
        {0, 12, 10, 12},
    };
    for (const Case& c : cases) {
        Pair pair(12, 10);
        pair.draw([&](Canvas& canvas) { canvas.line(c.x1, c.y1, c.x2, c.y2); });
        const std::string where = std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " +
                                  std::to_string(c.x2) + "," + std::to_string(c.y2);
        EXPECT_EQ(Differences(Render(pair.svg.document()), pair.raster), std::vector<std::string>{})
            << where;
        // No <line> element may appear for a row or column; axis-aligned runs are emitted as
        // rects.
        for (const Element& shape : Shapes(pair.svg))
            EXPECT_EQ(shape.name, "rect") << where;
    }
}

TEST(SvgCanvasThinLine, ASlantedLineRunsFromTheFirstToTheLastPixelDrawn) {
    SvgCanvas canvas(20, 20);
    canvas.setPenColour(Ink);
    canvas.line(2, 3, 5, 9); // 6 steps down: the last pixel drawn is 5 steps on
    std::vector<Element> shapes = Shapes(canvas);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].name, "line");
    // Endpoints are pixel centres, so the start pixel 2,3 is written as 2.5,3.5.
    EXPECT_DOUBLE_EQ(shapes[0].number("x1"), 2.5);
    EXPECT_DOUBLE_EQ(shapes[0].number("y1"), 3.5);
    EXPECT_DOUBLE_EQ(shapes[0].number("x2"), 5.0);
    // The end is 5/6 of the way from the start: 2.5 + 3 × 5/6 = 5.0 and 3.5 + 5 = 8.5. A square
    // cap of half a pixel then covers the last pixel drawn, but not 5,9.
    EXPECT_DOUBLE_EQ(shapes[0].number("y2"), 8.5);
    EXPECT_EQ(shapes[0].at("stroke-width"), "1");
    EXPECT_EQ(shapes[0].at("stroke-linecap"), "square");

    // One step: the start pixel alone.
    canvas.fill(Paper);
    // One step diagonally: the raster draws only 7,7, so the SVG writes a 1 by 1 rect and no line.
    canvas.line(7, 7, 8, 6);
    shapes = Shapes(canvas);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].name, "rect");
    EXPECT_EQ(shapes[0].integer("x"), 7);
    EXPECT_EQ(shapes[0].integer("y"), 7);
    EXPECT_EQ(shapes[0].integer("width"), 1);
}

TEST(SvgCanvasThinLine, ASlantedLineCoversTheRasterPixelsButNeverItsEndPixel) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {
        {0, 0, 9, 9},  {9, 9, 0, 0},  {1, 1, 13, 5},   {13, 5, 1, 1},      {2, 12, 6, 0},
        {0, 6, 5, -1}, {3, 3, 5, 10}, {1, 14, 14, 13}, {-20, -10, 30, 15}, {4, 4, 40, 6},
    };
    for (const Case& c : cases) {
        Pair pair(15, 15);
        pair.draw([&](Canvas& canvas) { canvas.line(c.x1, c.y1, c.x2, c.y2); });
        const RasterCanvas rendered = Render(pair.svg.document());
        const std::string where = std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " +
                                  std::to_string(c.x2) + "," + std::to_string(c.y2);
        // raster counts the Ink pixels of the raster canvas; extra counts the pixels that only the
        // rendered SVG has in Ink.
        int raster = 0, extra = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                const bool inRaster = pair.raster.colourAt(x, y) == Ink;
                const bool inSvg = rendered.colourAt(x, y) == Ink;
                // Every raster pixel must be covered by the SVG, but the SVG may cover more.
                raster += inRaster;
                EXPECT_TRUE(!inRaster || inSvg) << where << ": missing " << x << "," << y;
                extra += inSvg && !inRaster;
            }
        // Where the line passes (nearly) half-way between two pixels a renderer takes both.
        EXPECT_LE(extra, raster / 2 + 1) << where;
        // The end pixel is checked only when it lies inside the 15 by 15 area; there it must never
        // be Ink.
        if (c.x2 >= 0 && c.x2 < 15 && c.y2 >= 0 && c.y2 < 15) {
            EXPECT_NE(rendered.colourAt(c.x2, c.y2), Ink) << where << ": the end pixel";
        }
    }
}

TEST(SvgCanvasWideLine, RoundEndedStrokeThroughPixelCentresCoversTheRasterPixels) {
    struct Case {
        int x1, y1, x2, y2, width;
    } cases[] = {
        {2, 2, 12, 2, 3}, {2, 2, 12, 9, 3}, {12, 9, 2, 2, 3},  {5, 1, 6, 13, 3},
        {0, 0, 1, 1, 3},  {3, 3, 11, 8, 5}, {-8, 4, 30, 7, 3}, {7, 7, 7, 7, 3},
    };
    for (const Case& c : cases) {
        // The pen width is given to both canvases before drawing.
        Pair pair(15, 15, c.width);
        pair.draw([&](Canvas& canvas) { canvas.line(c.x1, c.y1, c.x2, c.y2); });
        const std::string where = std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " +
                                  std::to_string(c.x2) + "," + std::to_string(c.y2) + " width " +
                                  std::to_string(c.width);
        // With round caps, a wide stroke between pixel centres matches the raster pixel for pixel.
        // This holds for slants, reversed ends, far ends and the single point 7,7.
        EXPECT_EQ(Differences(Render(pair.svg.document()), pair.raster), std::vector<std::string>{})
            << where;
    }

    SvgCanvas canvas(20, 20);
    canvas.setPenWidth(3);
    canvas.line(1, 2, 10, 4);
    const std::vector<Element> shapes = Shapes(canvas);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].at("stroke-linecap"), "round");
    EXPECT_EQ(shapes[0].at("stroke-width"), "3");
    // Unlike a thin line, a wide line keeps its full end: both ends sit at pixel centres, 1.5,2.5
    // and 10.5,4.5.
    EXPECT_DOUBLE_EQ(shapes[0].number("x1"), 1.5);
    EXPECT_DOUBLE_EQ(shapes[0].number("y1"), 2.5);
    EXPECT_DOUBLE_EQ(shapes[0].number("x2"), 10.5);
    EXPECT_DOUBLE_EQ(shapes[0].number("y2"), 4.5);
}

TEST(SvgCanvasLines, FarCoordinatesAreCutToTheAreaAndChainsMoveOn) {
    SvgCanvas canvas(100, 80);
    // Coordinates near the int limits must be cut to the area before they are written. Both lines
    // here cross the 100 by 80 area.
    canvas.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX - 7);
    canvas.setPenWidth(3);
    canvas.line(INT_MAX, 40, INT_MIN, 41);
    canvas.line(-500, -500, -400, -300); // wholly outside: left out
    // After clipping, every end lies within 3 pixels of the area, the widest pen in use.
    for (const Element& shape : Shapes(canvas)) {
        ASSERT_EQ(shape.name, "line");
        for (const char* coordinate : {"x1", "x2"}) {
            EXPECT_GE(shape.number(coordinate), -3);
            EXPECT_LE(shape.number(coordinate), 103);
        }
        for (const char* coordinate : {"y1", "y2"}) {
            EXPECT_GE(shape.number(coordinate), -3);
            EXPECT_LE(shape.number(coordinate), 83);
        }
    }
    // The line wholly outside the area adds no element, leaving the two that cross it.
    EXPECT_EQ(Shapes(canvas).size(), 2u);

    // lineTo goes on from where the last line ended.
    Pair pair(12, 12);
    // Each lineTo starts where the previous line ended, beginning at the moveTo point; the chain
    // must match the raster canvas.
    pair.draw([](Canvas& drawn) {
        drawn.moveTo(1, 1);
        drawn.lineTo(8, 1);
        drawn.lineTo(8, 9);
        drawn.lineTo(2, 9);
    });
    EXPECT_EQ(Differences(Render(pair.svg.document()), pair.raster), std::vector<std::string>{});
}

TEST(SvgCanvasChart, RendersNearlyTheRasterChart) {
    TStacja s = SampleStation(7, "Stacja");
    // Monthly temperatures in tenths of a degree, indexed 1 to 12 in TStacja.
    const int T[] = {-120, -80, -20, 60, 130, 180, 210, 195, 140, 80, 10, -60};
    const int O[] = {30, 25, 40, 55, 80, 110, 130, 120, 70, 50, 45, 35};
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = T[m - 1];
        // Precipitation is multiplied by 5 before it is stored.
        s.O[m] = O[m - 1] * 5;
    }
    // Both values of PrecipScale are drawn, each on a fresh Pair.
    for (std::uint8_t scale : {0, 1}) {
        Pair pair(260, 200);
        ChartOptions options;
        // Both canvases are filled with ButtonFace before drawing; Tryb 2 selects the chart mode
        // that RysujWykresWOknie follows.
        options.KolorySlupkow = *BarColourSet(1, system_colours::ButtonShadow);
        options.PrecipScale = scale;
        options.Tryb = 2;
        pair.raster.fill(system_colours::ButtonFace);
        pair.svg.fill(system_colours::ButtonFace);
        pair.draw([&](Canvas& canvas) { RysujWykresWOknie(s, ChartWindow{canvas, {}}, options); });
        const std::vector<std::string> differ =
            Differences(Render(pair.svg.document()), pair.raster);
        // Everything but the slanted strokes of the glyphs is exact: a few pixels of the
        // 52 000 may differ.
        EXPECT_LT(differ.size(), 30u) << "scale " << int{scale};
        // More than 100 shapes means the chart was really drawn, not just the background.
        EXPECT_GT(Shapes(pair.svg).size(), 100u);
    }
}
