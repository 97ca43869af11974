/*
 * Draws the title picture from sources read once out of the run folder. GatherSources fills a
 * TitleSources with the first readable world map in kMapFiles order and a station from the
 * database, or the built-in sample when there is none. DrawTitle paints the background, the
 * program's name, the help key and the chart's panel with a QPainter, ends the painter, and then
 * copies the station's chart pixel for pixel into the picture's scan lines, so antialiasing never
 * touches it. Describe turns the same sources into the one-line report.
 */
#include "title_picture.h"

#include "charts/bar_colours.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "base/colour.h"
#include "charts/chart_renderer.h"
#include "data/cp1250.h"
#include "data/database_file.h"
#include "data/database_format.h"
#include "data/file_lookup.h"
#include "draw/system_colours.h"

namespace title {

namespace fs = std::filesystem;

// The fallback station. Arrays t and o hold January to December at index 0..11 and are copied into
// T[1..12] and O[1..12]. A test requires the station the shipped database yields to carry the same
// name, place, height and monthly figures.
TStacja SampleStation() {
    TStacja s;
    s.Lp = 1;
    s.Nazwa = "Krak\xF3w";
    s.Polozenie = "Polska";
    s.Szer = 50.045f;
    s.Dlug = 19.481f;
    s.Wys = 237;
    s.SrT = 8.9f;
    s.AmpT = 20.9f;
    s.SumaOpadow = 671;
    s.Strefa = 4;
    s.Typ = 8;
    const std::int32_t t[12] = {-16, -2, 35, 93, 140, 176, 193, 189, 139, 88, 38, -5};
    const std::int32_t o[12] = {38, 32, 38, 46, 79, 77, 98, 72, 66, 51, 41, 33};
    for (int m = 1; m <= 12; ++m) {
        s.T[m] = t[m - 1];
        s.O[m] = o[m - 1];
    }
    return s;
}

namespace {

// Strips spaces and tabs from the end only, since names may carry trailing blanks; a name of
// nothing but blanks comes out empty.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Only a failed open or badbit counts as failure; reaching the end of the file is the normal way
// the read stops.
std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Station text is held as code page 1250 bytes, and QString needs UTF-16.
QString Text(std::string_view cp1250Bytes) {
    return QString::fromStdU16String(cp1250::ToUtf16(cp1250Bytes));
}

// The size is rounded and raised to at least 1, so 0.4 rounds to 0 and becomes 1. The style hint
// lets Qt substitute another sans-serif face.
QFont Font(double pixelSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return font;
}

// The font shrunk until `text` fits `width`.
QFont Fitted(QFont font, const QString& text, double width) {
    // Steps down one pixel at a time but stops at 8, so a text that still does not fit at 8 is
    // left wider than width.
    while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// Text with its left end at `left` and its baseline at `baseline`, over a soft light halo that
// keeps it readable on any part of the map.
void HaloText(QPainter& p, const QFont& font, double left, double baseline, const QString& text,
              const QColor& colour, double halo) {
    // The outline is stroked twice, first wide and faint, then narrower and stronger, so the halo
    // fades outwards. With halo 7 the strokes are 15.4 and 7 px wide. The fill goes last with no
    // pen, so the letters keep their exact shape on top.
    QPainterPath path;
    path.addText(QPointF(left, baseline), font, text);
    p.setBrush(Qt::NoBrush);
    p.setPen(
        QPen(QColor(255, 255, 255, 90), 2.2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 170), halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// The map scaled to cover the whole picture, cut evenly where its shape differs, under a light
// veil that grows stronger towards the name on the left and towards the bottom, most
// of all in the bottom left corner, where the physical map has its legend.
void MapGround(QPainter& p, const QImage& map) {
    // Expanding makes the scaled map at least as large as the picture in both directions. The
    // source rectangle then drops half of the excess on each side, which keeps the centre.
    const QImage cover =
        map.scaled(kTitleSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    p.drawImage(QPoint(0, 0), cover,
                QRect((cover.width() - kTitleSize.width()) / 2,
                      (cover.height() - kTitleSize.height()) / 2, kTitleSize.width(),
                      kTitleSize.height()));
    const QRect all(QPoint(0, 0), kTitleSize);
    // Each veil fills the whole picture, so their alphas stack: first a uniform one, then one
    // fading out by 62% of the width, then one strongest at the bottom, and last a radial one
    // around the bottom left corner.
    p.fillRect(all, QColor(250, 252, 255, 120));
    QLinearGradient veil(0, 0, 0.62 * kTitleSize.width(), 0);
    veil.setColorAt(0, QColor(250, 252, 255, 175));
    veil.setColorAt(0.55, QColor(250, 252, 255, 120));
    veil.setColorAt(1, QColor(250, 252, 255, 0));
    p.fillRect(all, veil);
    QLinearGradient fade(0, 0, 0, kTitleSize.height());
    fade.setColorAt(0, QColor(250, 252, 255, 60));
    fade.setColorAt(0.2, QColor(250, 252, 255, 0));
    fade.setColorAt(0.62, QColor(250, 252, 255, 0));
    fade.setColorAt(0.8, QColor(250, 252, 255, 150));
    fade.setColorAt(1, QColor(250, 252, 255, 215));
    p.fillRect(all, fade);
    QRadialGradient corner(QPointF(0.08 * kTitleSize.width(), kTitleSize.height()),
                           0.34 * kTitleSize.width());
    corner.setColorAt(0, QColor(250, 252, 255, 240));
    corner.setColorAt(0.55, QColor(250, 252, 255, 215));
    corner.setColorAt(1, QColor(250, 252, 255, 0));
    p.fillRect(all, corner);
}

// Without a map: a pale sky with a faint graticule every 30 degrees.
void PlainGround(QPainter& p) {
    const double w = kTitleSize.width(), h = kTitleSize.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xd4, 0xe8, 0xf6));
    sky.setColorAt(0.5, QColor(0xee, 0xf6, 0xfb));
    sky.setColorAt(1, QColor(0xd9, 0xea, 0xdc));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setPen(QPen(QColor(0x6a, 0x8c, 0xaa, 45), 1.2));
    // Eleven vertical lines cut the width into 12 parts and five horizontal lines cut the height
    // into 6, which is 30 degrees each over 360 by 180. The middle line is then drawn again,
    // darker and thicker.
    for (int lon = 1; lon < 12; ++lon)
        p.drawLine(QPointF(lon * w / 12, 0), QPointF(lon * w / 12, h));
    for (int lat = 1; lat < 6; ++lat)
        p.drawLine(QPointF(0, lat * h / 6), QPointF(w, lat * h / 6));
    p.setPen(QPen(QColor(0x6a, 0x8c, 0xaa, 80), 1.6));
    p.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
}

// A thin bar in the colours of the chart's temperature bands, cold to warm.
void BandBar(QPainter& p, const QRectF& bar) {
    QLinearGradient g(bar.left(), 0, bar.right(), 0);
    // Nine stops for bands -5..3, each at (k+5)/8, so -5 sits at 0 and 3 at 1. Cold bands are
    // darkened a little more, by 112 against 104.
    for (int k = -5; k <= 3; ++k) {
        const Colour c = TemperatureBandColour(k);
        g.setColorAt((k + 5) / 8.0, QColor(c.r, c.g, c.b).darker(k < 0 ? 112 : 104));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(bar, bar.height() / 2, bar.height() / 2);
}

// The name's descent ends on the box's bottom edge, so its baseline is box.bottom minus the
// descent. The subtitle, the band bar and the tagline hang below the box at fixed offsets from the
// subtitle's baseline.
void Name(QPainter& p) {
    const QColor ink(0x12, 0x3a, 0x5e);
    const QRect box = kNameBox;
    const QString name = QStringLiteral("Aurivel");
    const QFont big = Fitted(Font(132, true), name, box.width());
    HaloText(p, big, box.left(), box.bottom() - QFontMetricsF(big).descent(), name, ink, 7);

    const QString subtitle = QStringLiteral("Klimaty Ziemi");
    const QFont sub = Fitted(Font(50, true), subtitle, box.width());
    const double subBase = box.bottom() + 62;
    HaloText(p, sub, box.left() + 4, subBase, subtitle, QColor(0x1c, 0x6e, 0x8c), 5);

    BandBar(p, QRectF(box.left() + 6, subBase + 24, 300, 7));

    const QString line = QStringLiteral("Program do nauki geografii");
    const QFont small = Fitted(Font(28, false), line, box.width());
    HaloText(p, small, box.left() + 5, subBase + 72, line, QColor(0x2a, 0x3c, 0x4e), 4);
}

// Aligned the same way as the name and fitted to the box's width, so the text stays inside
// kHelpKeyBox.
void HelpKey(QPainter& p) {
    const QRect box = kHelpKeyBox;
    const QString text = QStringLiteral("F1 – pomoc");
    const QFont font = Fitted(Font(24, false), text, box.width());
    HaloText(p, font, box.left() + 5, box.bottom() - QFontMetricsF(font).descent(), text,
             QColor(0x2a, 0x3c, 0x4e), 4);
}

// The rounded panel the chart sits in, with the station's name above and a key below.
void ChartPanel(QPainter& p, const TStacja& station) {
    const QRect chart = ChartRegion();
    // The panel reaches 16 px beyond the chart on each side, 62 px above it for the name lines and
    // 46 px below it for the key.
    const QRectF panel(chart.left() - 16, chart.top() - 62, chart.width() + 32,
                       chart.height() + 62 + 46);
    const double radius = 16;

    p.setPen(Qt::NoPen);
    // Eight stacked translucent rounded rectangles, each 1 px larger and all shifted 4 px down,
    // make a soft shadow. They are drawn before the face, so the face covers their inner part.
    for (int i = 8; i >= 1; --i) {
        p.setBrush(QColor(10, 30, 50, 7));
        p.drawRoundedRect(panel.adjusted(-i, -i + 4, i, i + 4), radius + i, radius + i);
    }
    // ButtonFace is also the colour the chart's canvas is filled with, so no seam shows where the
    // chart is pasted in.
    const Colour face = system_colours::ButtonFace;
    p.setBrush(QColor(face.r, face.g, face.b));
    p.setPen(QPen(QColor(0xa9, 0xb7, 0xc4), 1.5));
    p.drawRoundedRect(panel, radius, radius);

    const double left = chart.left() + 4;
    const QColor ink(0x1d, 0x2f, 0x40), soft(0x55, 0x66, 0x77);
    const QString name = Text(WithoutTrailingBlanks(station.Nazwa.view()));
    // 150 px are held back on the right for the "klimatogram" label, which sits at about the same
    // height.
    const QFont nameFont = Fitted(Font(30, true), name, chart.width() - 150);
    p.setFont(nameFont);
    p.setPen(ink);
    p.drawText(QPointF(left, chart.top() - 26), name);

    QString where = Text(WithoutTrailingBlanks(station.Polozenie.view()));
    // The comma appears only after a place, so a station without one reads just "237 m n.p.m.".
    if (!where.isEmpty()) where += QStringLiteral(", ");
    where += QString::number(station.Wys) + QStringLiteral(" m n.p.m.");
    p.setFont(Fitted(Font(16, false), where, chart.width() - 8));
    p.setPen(soft);
    p.drawText(QPointF(left, chart.top() - 6), where);

    const QFont label = Font(15, true);
    p.setFont(label);
    p.drawText(QRectF(chart.right() - 160, chart.top() - 54, 156, 30),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("klimatogram"));

    // The key: the red temperature curve and the precipitation bars.
    const double keyY = chart.bottom() + 26;
    const QFont keyFont = Font(16, false);
    p.setFont(keyFont);
    p.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left + 2, keyY - 5), QPointF(left + 26, keyY - 5));
    p.setPen(soft);
    const QString temperature = QStringLiteral("temperatura (°C)");
    p.drawText(QPointF(left + 34, keyY), temperature);
    // The bars start 30 px after the measured end of the temperature label.
    const double barsAt = left + 34 + QFontMetricsF(keyFont).horizontalAdvance(temperature) + 30;
    // Colour 1 of bar set 1, the same set DrawChart uses, so the key's bars match the chart's.
    const Colour bar = BarColourSet(1, system_colours::ButtonShadow).value()[1];
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(bar.r, bar.g, bar.b));
    // The .5 offsets put the 1 px black outline on pixel centres, so it stays crisp under
    // antialiasing.
    p.drawRect(QRectF(barsAt + 0.5, keyY - 13.5, 10, 14));
    p.drawRect(QRectF(barsAt + 13.5, keyY - 8.5, 10, 9));
    p.setPen(soft);
    p.drawText(QPointF(barsAt + 32, keyY), QStringLiteral("opady (mm)"));
}

// Puts every pixel of the chart on the picture as a kChartScale square.
void PlaceChart(QImage& picture, const RasterCanvas& chart) {
    // Writes straight into the scan lines, past the painter, so each chart pixel lands unchanged.
    // One QRgb is one pixel only because the picture is Format_RGB32. The scaled chart must fit
    // inside the picture from kChartAt onwards.
    for (int y = 0; y < chart.height() * kChartScale; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(kChartAt.y() + y));
        for (int x = 0; x < chart.width() * kChartScale; ++x)
            line[kChartAt.x() + x] = chart.pixel(x / kChartScale, y / kChartScale);
    }
}

// A station worth a chart: it has a name and at least one month that is not all zero. A file
// that is no database still reads as stations, of nothing but zeros.
bool Usable(const TStacja& s) {
    // A name of blanks only counts as no name.
    if (WithoutTrailingBlanks(s.Nazwa.view()).empty()) return false;
    for (int m = 1; m <= 12; ++m)
        if (s.T[m] != 0 || s.O[m] != 0) return true;
    return false;
}

} // namespace

// Stations are read into entries 1..count. Each preferred name is searched over the whole file in
// kPreferredStations order, so a later Kraków beats an earlier Warszawa, and a matching entry that
// is not Usable is passed over. Without a match the first usable station is taken, and nullopt is
// returned when there is none.
std::optional<TStacja> PickStation(std::string_view baza) {
    auto stations = std::make_unique<StationArray>();
    const int count = database::ReadStations(baza, *stations);
    for (const char* wanted : kPreferredStations)
        for (int k = 1; k <= count; ++k)
            if (WithoutTrailingBlanks((*stations)[k].Nazwa.view()) == wanted &&
                Usable((*stations)[k]))
                return (*stations)[k];
    for (int k = 1; k <= count; ++k)
        if (Usable((*stations)[k])) return (*stations)[k];
    return std::nullopt;
}

TitleSources GatherSources(const fs::path& folder) {
    TitleSources sources;
    // A file that is missing, does not load, or is smaller than 2x2 gives way to the next name.
    // The one kept is converted to RGB32, and its name is recorded in the letter case found on
    // disk.
    for (const char* file : kMapFiles) {
        const auto found = FindFileIgnoringCase(folder, file);
        if (!found) continue;
        QImage map(QString::fromStdString(found->string()));
        if (map.isNull() || map.width() < 2 || map.height() < 2) continue;
        sources.map = map.convertToFormat(QImage::Format_RGB32);
        sources.mapFile = found->filename().string();
        break;
    }
    // The sample is replaced only when the database file is found, can be read and yields a usable
    // station. stationFromDatabase records which of the two was used.
    sources.station = SampleStation();
    if (const auto found = FindFileIgnoringCase(folder, DatabaseFileName))
        if (const auto bytes = ReadWhole(*found))
            if (const auto station = PickStation(*bytes)) {
                sources.station = *station;
                sources.stationFromDatabase = true;
            }
    return sources;
}

// One line for the report, such as "Aurivel" over mapa2.bmp, chart of ... from Baza.txt. The
// station's name is converted to UTF-8 for it.
std::string Describe(const TitleSources& sources) {
    std::string text = "\"Aurivel\" over ";
    text += sources.map.isNull() ? "a plain gradient (no map found)" : sources.mapFile;
    text += ", chart of " + cp1250::ToUtf8(WithoutTrailingBlanks(sources.station.Nazwa.view()));
    text += sources.stationFromDatabase
                ? " from " + std::string(DatabaseFileName)
                : " (built-in sample, no usable " + std::string(DatabaseFileName) + ")";
    return text;
}

// The canvas is filled with ButtonFace and drawn with bar colour set 1, PrecipScale 0 and Tryb 1,
// the options the tests' ExpectedChart also uses.
RasterCanvas DrawChart(const TStacja& station) {
    RasterCanvas canvas(kChartSize.width(), kChartSize.height(), system_colours::ButtonFace);
    ChartOptions options;
    options.KolorySlupkow = BarColourSet(1, system_colours::ButtonShadow).value();
    options.PrecipScale = 0;
    options.Tryb = 1;
    RysujWykresWOknie(station, ChartWindow{canvas, {}}, options);
    return canvas;
}

QImage DrawTitle(const TitleSources& sources) {
    QImage picture(kTitleSize, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
        if (sources.map.isNull())
            PlainGround(p);
        else
            MapGround(p, sources.map);
        Name(p);
        HelpKey(p);
        ChartPanel(p, sources.station);
    }
    PlaceChart(picture, DrawChart(sources.station));
    return picture;
}

} // namespace title
