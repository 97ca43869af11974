#include "cli/worksheet_pdf.h"

#include "base/calibration.h"
#include "charts/chart_renderer.h"
#include "cli/database.h"
#include "cli/messages.h"
#include "cli/picture_reading.h"
#include "cli/worksheet.h"
#include "draw/svg_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgRenderer>

#include <vector>

namespace {

// Fine enough that text and lines stand where the layout puts them to a few hundredths of a
// millimetre; the charts are shapes, not pixels, whatever this is.
constexpr int Resolution = 1200;
constexpr const char* FontFamily = "Liberation Sans";
// The map is printed at about 300 dots an inch: sharp on paper, small in the file.
constexpr int MapPixelsPerMm = 12;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QFont SheetFont(double points, bool bold = false) {
    QFont font(QString::fromLatin1(FontFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The map picture as it goes onto the sheets: scaled to the print resolution once, and for
// black-and-white printers grey and pale, so that the letters stand out from it. One image for
// every sheet, which the PDF then holds once.
QImage SheetMapImage(const QImage& picture, const cli::MmRect& area, bool pale) {
    QImage image = picture.scaled(static_cast<int>(area.width * MapPixelsPerMm),
                                  static_cast<int>(area.height * MapPixelsPerMm),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!pale) return image.convertToFormat(QImage::Format_RGB888);
    image = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            row[x] = static_cast<uchar>(255 - (255 - row[x]) * 2 / 5);
    }
    return image;
}

// Draws the sheets in millimetres of the printable area on the writer's painter.
class SheetPainter {
public:
    explicit SheetPainter(QPainter& painter) : painter_(painter) {}

    static double device(double mm) { return mm * Resolution / 25.4; }
    static double millimetres(double device) { return device * 25.4 / Resolution; }
    static QRectF device(const cli::MmRect& r) {
        return {device(r.x), device(r.y), device(r.width), device(r.height)};
    }

    void setFont(double points, bool bold = false) { painter_.setFont(SheetFont(points, bold)); }

    // Text in the rectangle, wrapped at blanks; returns the height it took, in millimetres.
    double text(const cli::MmRect& r, const std::string& utf8,
                int flags = Qt::AlignLeft | Qt::AlignTop) {
        QRectF used;
        painter_.drawText(device(r), flags | Qt::TextWordWrap, Text(utf8), &used);
        return millimetres(used.height());
    }

    // The height the text would take in a rectangle of the width, in millimetres.
    double height(double width, const std::string& utf8) const {
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        const QRectF box(0, 0, device(width), device(1000));
        return millimetres(
            metrics.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, Text(utf8)).height());
    }

    // One line of text, in the given size or smaller, down to a size still legible, so that it
    // fits the rectangle's width.
    void fittedLine(const cli::MmRect& r, const std::string& utf8, double points) {
        for (; points > 7; points -= 0.5) {
            setFont(points);
            const QFontMetricsF metrics(painter_.font(), painter_.device());
            if (metrics.horizontalAdvance(Text(utf8)) <= device(r.width)) break;
        }
        painter_.drawText(device(r), Qt::AlignLeft | Qt::AlignVCenter, Text(utf8));
    }

    // A label followed by a line to write on, to the rectangle's right edge, on the label's
    // base line.
    void writingLine(const cli::MmRect& r, const std::string& label) {
        const QRectF area = device(r);
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        const double baseline = area.bottom() - metrics.descent();
        painter_.drawText(QPointF(area.left(), baseline), Text(label));
        const double start = area.left() + metrics.horizontalAdvance(Text(label)) + device(2.0);
        QPen pen(Qt::black);
        pen.setWidthF(device(0.25));
        painter_.save();
        painter_.setPen(pen);
        painter_.drawLine(QPointF(start, baseline), QPointF(area.right(), baseline));
        painter_.restore();
    }

    // The chart as the test board draws it, through the chart renderer's SVG canvas, so that
    // it stays shapes all the way into the PDF.
    bool chart(const cli::MmRect& r, const TStacja& station, const cli::WorksheetRequest& request) {
        SvgCanvas canvas(request.layout.chartPixelsWide, request.layout.chartPixelsHigh);
        RysujWykresWOknie(station, ChartWindow{canvas, {}}, request.options);
        QSvgRenderer svg(QByteArray::fromStdString(canvas.document()));
        if (!svg.isValid()) return false;
        svg.render(&painter_, device(r));
        return true;
    }

    // The legend line: a piece of the curve and a bar in the charts' own colours, each with
    // what it stands for.
    void legend(const cli::MmRect& r, const cli::WorksheetTexts& texts,
                const ChartOptions& options) {
        const ChartLook& look = options.look ? *options.look : ScreenLook();
        const Colour curve = look.curve;
        const Colour bar = options.KolorySlupkow[1];
        const double middle = r.y + r.height / 2;
        painter_.save();
        QPen pen(QColor(curve.r, curve.g, curve.b));
        // The curve's width in the chart's pixels, a third of a millimetre each.
        pen.setWidthF(device(look.curveWidth * 85.0 / 260));
        painter_.setPen(pen);
        painter_.drawLine(QPointF(device(r.x), device(middle)),
                          QPointF(device(r.x + 8), device(middle)));
        QPen outline(Qt::black);
        outline.setWidthF(device(0.2));
        painter_.setPen(outline);
        painter_.setBrush(QColor(bar.r, bar.g, bar.b));
        const double barX = r.x + r.width / 2;
        painter_.drawRect(device(cli::MmRect{barX, middle - 2, 3, 4}));
        painter_.restore();
        setFont(10);
        text({r.x + 10, r.y, r.width / 2 - 12, r.height}, texts.curveLegend,
             Qt::AlignLeft | Qt::AlignVCenter);
        text({barX + 5, r.y, r.width / 2 - 5, r.height}, texts.barsLegend,
             Qt::AlignLeft | Qt::AlignVCenter);
    }

    void footer(const cli::WorksheetLayout& layout, const std::string& text, int page, int pages) {
        painter_.save();
        painter_.setPen(QColor(96, 96, 96));
        setFont(8);
        this->text(layout.footer, text, Qt::AlignLeft | Qt::AlignBottom);
        this->text(layout.footer, "Strona " + std::to_string(page) + " z " + std::to_string(pages),
                   Qt::AlignRight | Qt::AlignBottom);
        painter_.restore();
    }

    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
};

// The five stations on the map: a dot where each lies and its letter beside it, on a white
// box, where it covers no letter placed before it.
class MapLetters {
public:
    MapLetters(SheetPainter& sheet, const cli::MmRect& area, const QImage& picture)
        : sheet_(sheet), area_(area), calibration_(KalibrujMape(picture.width(), picture.height())),
          pictureWidth_(picture.width()), pictureHeight_(picture.height()) {}

    void place(const TStacja& station, char letter) {
        const ScreenPoint pixel = calibration_.GeoNaEkran(station.Szer, station.Dlug);
        const double x = area_.x + (pixel.X + 0.5) * area_.width / pictureWidth_;
        const double y = area_.y + (pixel.Y + 0.5) * area_.height / pictureHeight_;
        QPainter& painter = sheet_.painter();
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const double dot = 0.7;
        painter.drawEllipse(QPointF(SheetPainter::device(x), SheetPainter::device(y)),
                            SheetPainter::device(dot), SheetPainter::device(dot));
        const cli::MmRect box = freeBox(x, y);
        QPen outline(Qt::black);
        outline.setWidthF(SheetPainter::device(0.15));
        painter.setPen(outline);
        painter.setBrush(Qt::white);
        painter.drawRect(SheetPainter::device(box));
        painter.setFont(SheetFont(8, true));
        painter.drawText(SheetPainter::device(box), Qt::AlignCenter,
                         QString(QChar::fromLatin1(letter)));
        painter.restore();
        taken_.push_back(box);
    }

private:
    static bool overlaps(const cli::MmRect& a, const cli::MmRect& b) {
        return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
    }

    // Right of the dot, else left, above, below; the first place free of other letters.
    cli::MmRect freeBox(double x, double y) const {
        const double w = 3.2;
        const double h = 3.6;
        const cli::MmRect places[] = {{x + 1, y - h / 2, w, h},
                                      {x - 1 - w, y - h / 2, w, h},
                                      {x - w / 2, y - 1 - h, w, h},
                                      {x - w / 2, y + 1, w, h}};
        for (const cli::MmRect& box : places) {
            bool free = true;
            for (const cli::MmRect& other : taken_)
                free = free && !overlaps(box, other);
            if (free) return box;
        }
        return places[0];
    }

    SheetPainter& sheet_;
    cli::MmRect area_;
    MapCalibration calibration_;
    int pictureWidth_;
    int pictureHeight_;
    std::vector<cli::MmRect> taken_;
};

void DrawMap(SheetPainter& sheet, const cli::WorksheetRequest& request,
             const cli::WorksheetSheet& sheetData, const QImage& map, const QImage& picture) {
    const cli::MmRect& area = request.layout.map;
    QPainter& painter = sheet.painter();
    painter.drawImage(SheetPainter::device(area), map);
    painter.save();
    QPen frame(Qt::black);
    frame.setWidthF(SheetPainter::device(0.25));
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(SheetPainter::device(area));
    painter.restore();
    MapLetters letters(sheet, area, picture);
    for (int position = 1; position <= 5; ++position) {
        const int place = sheetData.draw.nameOrder[position];
        letters.place(request.database.Stacje[sheetData.draw.stations[place]],
                      cli::ListLetter(position));
    }
}

struct MapPictures {
    QImage picture; // as read, for its size
    QImage printed; // as it goes onto the sheets
};

bool DrawPupilPage(SheetPainter& sheet, const cli::WorksheetRequest& request,
                   const cli::WorksheetSheet& sheetData, const MapPictures& map) {
    const cli::WorksheetLayout& layout = request.layout;
    const cli::WorksheetTexts& texts = sheetData.texts;
    sheet.setFont(16, true);
    sheet.text(layout.title, texts.title);
    sheet.setFont(11);
    sheet.writingLine(layout.nameLine, texts.nameLabel);
    sheet.setFont(10);
    sheet.text(layout.instruction, texts.instruction);
    for (int k = 1; k <= 4; ++k) {
        const cli::ChartCell& cell = layout.cells[static_cast<std::size_t>(k - 1)];
        sheet.setFont(11, true);
        sheet.text(cell.heading, texts.chartHeadings[k]);
        sheet.setFont(8);
        sheet.text(cell.units, texts.temperatureUnit, Qt::AlignLeft | Qt::AlignBottom);
        sheet.text(cell.units, texts.precipitationUnit, Qt::AlignRight | Qt::AlignBottom);
        const TStacja& station = request.database.Stacje[sheetData.draw.stations[k]];
        if (!sheet.chart(cell.chart, station, request)) return false;
        sheet.setFont(11);
        sheet.writingLine(cell.answer, texts.answerLabel);
    }
    sheet.legend(layout.legend, texts, request.options);
    const cli::MmRect& list = layout.list;
    const double line = list.height / 6;
    sheet.setFont(11, true);
    sheet.text({list.x, list.y, list.width, line}, texts.listHeading);
    for (int position = 1; position <= 5; ++position)
        sheet.fittedLine({list.x + 3, list.y + position * line, list.width - 3, line},
                         texts.listEntries[position], 11);
    if (!map.printed.isNull()) DrawMap(sheet, request, sheetData, map.printed, map.picture);
    return true;
}

// One sheet's key: its heading, the four charts' answers and the odd one out.
struct KeyBlock {
    std::vector<std::string> lines;
    std::vector<double> heights; // mm, each line's wrapped height
    double total() const {
        double sum = 0;
        for (double h : heights)
            sum += h + 2;
        return sum + 4;
    }
};

KeyBlock MakeKeyBlock(SheetPainter& sheet, const cli::WorksheetSheet& sheetData, double width) {
    KeyBlock block;
    block.lines.push_back(sheetData.texts.keyHeading);
    for (int k = 1; k <= 4; ++k)
        block.lines.push_back(sheetData.texts.keyEntries[k]);
    block.lines.push_back(sheetData.texts.oddOneOut);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        sheet.setFont(11, i == 0);
        block.heights.push_back(sheet.height(width, block.lines[i]));
    }
    return block;
}

// The key pages: the blocks one after another, a new page where the next would not fit.
std::vector<std::vector<KeyBlock>> KeyPages(SheetPainter& sheet,
                                            const cli::WorksheetRequest& request) {
    const cli::MmRect& body = request.layout.keyBody;
    std::vector<std::vector<KeyBlock>> pages(1);
    double used = 0;
    for (const cli::WorksheetSheet& sheetData : request.sheets) {
        KeyBlock block = MakeKeyBlock(sheet, sheetData, body.width);
        if (used + block.total() > body.height && !pages.back().empty()) {
            pages.emplace_back();
            used = 0;
        }
        used += block.total();
        pages.back().push_back(std::move(block));
    }
    return pages;
}

void DrawKeyPage(SheetPainter& sheet, const cli::WorksheetRequest& request,
                 const std::vector<KeyBlock>& blocks) {
    const cli::WorksheetLayout& layout = request.layout;
    sheet.setFont(16, true);
    sheet.text(layout.keyTitle, request.sheets.front().texts.keyTitle);
    cli::MmRect rest = layout.keyBody;
    for (const KeyBlock& block : blocks) {
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            sheet.setFont(11, i == 0);
            sheet.text(rest, block.lines[i]);
            rest.y += block.heights[i] + 2;
        }
        rest.y += 4;
    }
}

bool DrawPages(QPdfWriter& writer, SheetPainter& sheet, const cli::WorksheetRequest& request,
               const MapPictures& map) {
    const bool sheets = request.pages != cli::WorksheetPages::Keys;
    const bool keys = request.pages != cli::WorksheetPages::Sheets;
    const auto keyPages = keys ? KeyPages(sheet, request) : std::vector<std::vector<KeyBlock>>{};
    const int pages =
        (sheets ? static_cast<int>(request.sheets.size()) : 0) + static_cast<int>(keyPages.size());
    int page = 0;
    auto nextPage = [&] { return page++ == 0 || writer.newPage(); };
    if (sheets) {
        for (const cli::WorksheetSheet& sheetData : request.sheets) {
            if (!nextPage() || !DrawPupilPage(sheet, request, sheetData, map)) return false;
            sheet.footer(request.layout, sheetData.texts.footer, page, pages);
        }
    }
    for (const auto& blocks : keyPages) {
        if (!nextPage()) return false;
        DrawKeyPage(sheet, request, blocks);
        sheet.footer(request.layout, cli::KeyPagesFooter(request.sheets), page, pages);
    }
    return true;
}

// The map picture, or why the sheets go without it.
MapPictures LoadSheetMap(const cli::WorksheetRequest& request, std::string& problem) {
    MapPictures map;
    if (request.mapPicture.empty() || request.pages == cli::WorksheetPages::Keys) return map;
    map.picture = ReadMapPicture(request.mapPicture, problem);
    if (map.picture.isNull()) {
        problem += " Karta nie ma mapy z literami stacji.";
        return map;
    }
    map.printed = SheetMapImage(map.picture, request.layout.map, request.options.look != nullptr);
    return map;
}

} // namespace

cli::DrawnFile DrawWorksheetFile(const cli::WorksheetRequest& request) {
    const cli::DrawnFile failed{std::nullopt, "nie udało się utworzyć pliku PDF karty pracy."};
    if (request.sheets.empty()) return failed;
    std::string warning;
    const MapPictures map = LoadSheetMap(request, warning);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return failed;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        const double margin = request.layout.margin;
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(margin, margin, margin, margin),
                                         QPageLayout::Millimeter));
        const cli::WorksheetTexts& first = request.sheets.front().texts;
        writer.setTitle(
            Text(request.pages == cli::WorksheetPages::Keys ? first.keyTitle : first.title));
        writer.setCreator(QString::fromLatin1(cli::ProgramName));
        QPainter painter;
        if (!painter.begin(&writer)) return failed;
        SheetPainter sheet(painter);
        if (!DrawPages(writer, sheet, request, map)) return failed;
        if (!painter.end()) return failed;
    }
    return {std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), warning};
}
