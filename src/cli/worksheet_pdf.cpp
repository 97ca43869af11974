#include "cli/worksheet_pdf.h"

#include "charts/chart_renderer.h"
#include "cli/database.h"
#include "cli/messages.h"
#include "cli/worksheet.h"
#include "draw/svg_canvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QSvgRenderer>

namespace {

// Fine enough that text and lines stand where the layout puts them to a few hundredths of a
// millimetre; the charts are shapes, not pixels, whatever this is.
constexpr int Resolution = 1200;
constexpr const char* FontFamily = "Liberation Sans";

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Draws the sheet in millimetres of the printable area on the writer's painter.
class SheetPainter {
public:
    explicit SheetPainter(QPainter& painter) : painter_(painter) {}

    static double device(double mm) { return mm * Resolution / 25.4; }
    static QRectF device(const cli::MmRect& r) {
        return {device(r.x), device(r.y), device(r.width), device(r.height)};
    }

    void setFont(double points, bool bold = false) {
        QFont font(QString::fromLatin1(FontFamily));
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
    }

    // Text in the rectangle, wrapped at blanks; returns the height it took, in millimetres.
    double text(const cli::MmRect& r, const std::string& utf8,
                int flags = Qt::AlignLeft | Qt::AlignTop) {
        QRectF used;
        painter_.drawText(device(r), flags | Qt::TextWordWrap, Text(utf8), &used);
        return used.height() * 25.4 / Resolution;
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

    void footer(const cli::WorksheetLayout& layout, const std::string& text, int page) {
        painter_.save();
        painter_.setPen(QColor(96, 96, 96));
        setFont(8);
        this->text(layout.footer, text, Qt::AlignLeft | Qt::AlignBottom);
        this->text(layout.footer, "Strona " + std::to_string(page) + " z 2",
                   Qt::AlignRight | Qt::AlignBottom);
        painter_.restore();
    }

private:
    QPainter& painter_;
};

bool DrawPupilPage(SheetPainter& sheet, const cli::WorksheetRequest& request) {
    const cli::WorksheetLayout& layout = request.layout;
    const cli::WorksheetTexts& texts = request.texts;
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
        const TStacja& station = request.database.Stacje[request.draw.stations[k]];
        if (!sheet.chart(cell.chart, station, request)) return false;
        sheet.setFont(11);
        sheet.writingLine(cell.answer, texts.answerLabel);
    }
    const cli::MmRect& list = layout.list;
    const double line = list.height / 6;
    sheet.setFont(11, true);
    sheet.text({list.x, list.y, list.width, line}, texts.listHeading);
    sheet.setFont(11);
    for (int position = 1; position <= 5; ++position)
        sheet.text({list.x + 5, list.y + position * line, list.width - 5, line},
                   texts.listEntries[position]);
    sheet.footer(layout, texts.footer, 1);
    return true;
}

void DrawKeyPage(SheetPainter& sheet, const cli::WorksheetRequest& request) {
    const cli::WorksheetLayout& layout = request.layout;
    const cli::WorksheetTexts& texts = request.texts;
    sheet.setFont(16, true);
    sheet.text(layout.keyTitle, texts.keyTitle);
    sheet.setFont(11);
    // Each entry as high as its wrapped lines, a little space between.
    cli::MmRect rest = layout.keyBody;
    auto entry = [&](const std::string& text) {
        const double used = sheet.text(rest, text) + 4;
        rest.y += used;
        rest.height -= used;
    };
    for (int k = 1; k <= 4; ++k)
        entry(texts.keyEntries[k]);
    rest.y += 2;
    entry(texts.oddOneOut);
    sheet.footer(layout, texts.footer, 2);
}

} // namespace

cli::DrawnFile DrawWorksheetFile(const cli::WorksheetRequest& request) {
    const cli::DrawnFile failed{std::nullopt, "nie udało się utworzyć pliku PDF karty pracy."};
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
        writer.setTitle(Text(request.texts.title));
        writer.setCreator(QString::fromLatin1(cli::ProgramName));
        QPainter painter;
        if (!painter.begin(&writer)) return failed;
        SheetPainter sheet(painter);
        if (!DrawPupilPage(sheet, request)) return failed;
        if (!writer.newPage()) return failed;
        DrawKeyPage(sheet, request);
        if (!painter.end()) return failed;
    }
    return {std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), {}};
}
