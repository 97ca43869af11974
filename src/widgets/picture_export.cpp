/*
 * Copies a window's picture to the clipboard or saves it as a PNG or SVG file. PictureCommands
 * adds two window-wide shortcut actions that call copy() and save(), and both take their bytes
 * from the PictureSource callbacks. save() asks a replaceable chooser for a path, settles the
 * format from the suffix or the filter, encodes the picture, writes it through SaveAtomically and
 * reports any failure. Every window shares one remembered folder, which becomes the starting point
 * of the next offered file. SurfaceWindowPicture's callbacks capture the window, the surface and
 * the drawing by reference, so all three must outlive the source.
 */
#include "widgets/picture_export.h"

#include "base/platform.h"
#include "draw/svg_canvas.h"
#include "widgets/atomic_save.h"
#include "widgets/qt_platform.h"
#include "widgets/raster_surface.h"
#include "widgets/svg_writer.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace {

// Where the user saved a picture last: one folder for the whole program, as a teacher puts the
// pictures of one lesson together.
QString& lastFolder() {
    // One string for the whole process, empty until the first save that succeeds.
    static QString folder;
    return folder;
}

// The first folder that is available wins: the last save's folder, then the user's pictures folder
// if it exists, then home.
QString startFolder() {
    if (!lastFolder().isEmpty()) return lastFolder();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}

// A caption may hold what a file name cannot: a station called "Nowy Jork/La Guardia".
QString fileNameOf(QString name) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Each listed character and every control character becomes an underscore, so "A/B" gives
    // "A_B".
    for (QChar& c : name)
        if (forbidden.contains(c) || c.category() == QChar::Other_Control) c = u'_';
    name = name.trimmed();
    // Leading dots are stripped so the file is not hidden, and a name of only dots or spaces ends
    // empty and takes the default.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("obraz") : name;
}

// "png" of "Obraz PNG (*.png)".
QString suffixOf(const QString& filter) {
    // "Obraz PNG (*.png)" gives "png)" after "*.", then "png" before ')'; a filter without "*."
    // gives an empty suffix.
    return filter.section(QStringLiteral("*."), 1).section(u')', 0, 0);
}

// The file to write, whether it is SVG rather than PNG, and whether a suffix was appended to the
// name the dialog returned.
struct PictureFile {
    QString path;
    bool svg = false;
    bool suffixAdded = false;
};

// The file's type is its suffix's; a name without a picture's suffix gets the chosen filter's.
PictureFile TargetOf(const ChosenFile& chosen) {
    // The suffix is lower-cased, so "MAP.SVG" is written as SVG; "mapa.jpg" with the PNG filter
    // becomes "mapa.jpg.png" with suffixAdded set.
    const QString suffix = QFileInfo(chosen.path).suffix().toLower();
    if (suffix == suffixOf(SvgFilter)) return {chosen.path, true, false};
    if (suffix == suffixOf(PngFilter)) return {chosen.path, false, false};
    // Any filter other than the SVG one, an empty one included, means PNG.
    const QString filter = chosen.filter == SvgFilter ? SvgFilter : PngFilter;
    return {chosen.path + u'.' + suffixOf(filter), filter == SvgFilter, true};
}

// Qt gives an SVG's size in millimetres at the resolution it drew at, and other programs read
// those at theirs; the size in pixels is what the window showed.
void setSizeInPixels(QByteArray& svg, QSize size) {
    // The span from ` width="` through the closing quote of the height value in the root tag is
    // replaced, so `width="52.9mm" height="35.3mm"` at 640x480 becomes `width="640" height="480"`.
    const QByteArray width = " width=\"", height = " height=\"";
    const qsizetype element = svg.indexOf("<svg");
    if (element < 0) return;
    const qsizetype end = svg.indexOf('>', element);
    const qsizetype from = svg.indexOf(width, element);
    // When either attribute is missing or lies outside the opening tag, the document is left as it
    // was.
    if (end < 0 || from < 0 || from > end) return;
    const qsizetype heightAt = svg.indexOf(height, from);
    if (heightAt < 0 || heightAt > end) return;
    const qsizetype to = svg.indexOf('"', heightAt + height.size());
    if (to < 0 || to > end) return;
    svg.replace(from, to + 1 - from,
                width + QByteArray::number(size.width()) + '"' + height +
                    QByteArray::number(size.height()) + '"');
}

// The drawing in logical pixels: at a pixel ratio above 1 the surface shows another raster.
QImage SurfacePicture(QWidget& window, RasterSurface& surface) {
    const RasterCanvas& drawn = surface.canvas();
    // The canvas pixels are wrapped as 32-bit rows of width*4 bytes, and copy() gives the image
    // pixels of its own, so the canvas can be redrawn or resized afterwards.
    QImage image = QImage(reinterpret_cast<const uchar*>(drawn.bits()), drawn.width(),
                          drawn.height(), drawn.width() * 4, QImage::Format_RGB32)
                       .copy();
    QPainter painter(&image);
    // Visible direct children other than the surface, and other than separate windows, are painted
    // on top at their positions, so a label lying over the chart appears in the picture.
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != &surface && !child->isWindow() && child->isVisible())
            child->render(&painter, child->pos());
    return image;
}

} // namespace

QImage ClientPicture(QWidget& client) {
    // A client of zero size gives a null image, which is returned unchanged.
    QImage image(client.size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    // The window colour fills the image first, so any part the client does not paint has a defined
    // colour.
    image.fill(client.palette().color(QPalette::Window));
    client.render(&image);
    return image;
}

QByteArray SvgOfPainting(QSize size, const std::function<void(QPainter&)>& paint,
                         const QString& title) {
    // The resolution stays 0 when there is no primary screen.
    SvgPainting painting{size, title, QStringLiteral("Aurivel"), 0, paint};
    // Texts were measured at the screen's resolution; the document's point sizes must come
    // out as the same pixels.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        painting.resolution = qRound(screen->logicalDotsPerInchY());
    QByteArray bytes = ProgramSvgWriter().write(painting);
    // The pixel size is written only into a document the writer actually produced.
    if (!bytes.isEmpty()) setSizeInPixels(bytes, size);
    return bytes;
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Any failure gives an empty array, which save() reports as a picture that could not be
    // prepared.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

ChosenFile AskForPictureFile(QWidget* parent, const QString& offered, const QStringList& filters) {
    QFileDialog dialog(parent, QStringLiteral("Zapisz obraz"), offered,
                       filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    // A cancel, or an accepted dialog with no file, gives an empty path, and save() stops there.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

PictureSource SurfaceWindowPicture(QWidget& window, RasterSurface& surface,
                                   const std::function<void(Canvas&)>& drawing) {
    PictureSource source;
    source.raster = [&window, &surface] { return SurfacePicture(window, surface); };
    source.svg = [&window, &surface, &drawing] {
        // Without a drawing callback, the SVG simply holds the raster as shown, as one embedded
        // image.
        if (!drawing) {
            const QImage shown = SurfacePicture(window, surface);
            return SvgOfPainting(shown.size(),
                                 [&shown](QPainter& painter) { painter.drawImage(0, 0, shown); });
        }
        // With a drawing callback, the handlers draw again as vector shapes on a canvas of the
        // surface's size.
        SvgCanvas canvas(surface.width(), surface.height(), surface.background());
        drawing(canvas);
        return QByteArray::fromStdString(canvas.document());
    };
    // "Warsaw - Temperature" offers "Warsaw"; a title without " - " is offered whole.
    source.name = [&window] { return window.windowTitle().section(QStringLiteral(" - "), 0, 0); };
    return source;
}

PictureCommands::PictureCommands(QWidget& window, PictureSource source)
    : QObject(&window), window_(window), source_(std::move(source)),
      copy_(new QAction(QStringLiteral("Kopiuj obraz"), this)),
      save_(new QAction(QStringLiteral("Zapisz obraz…"), this)) {
    // Copy is bound to Ctrl+C and save to Ctrl+S.
    for (auto [item, key] : {std::pair{copy_, Qt::Key_C}, std::pair{save_, Qt::Key_S}}) {
        item->setShortcut(QKeySequence(Qt::CTRL | key));
        item->setShortcutContext(Qt::WindowShortcut);
        item->setShortcutVisibleInContextMenu(true);
        // The keys work in the window, not only in its open menu.
        window.addAction(item);
    }
    connect(copy_, &QAction::triggered, this, &PictureCommands::copy);
    connect(save_, &QAction::triggered, this, &PictureCommands::save);
}

void PictureCommands::addTo(QMenu& menu) {
    if (!menu.actions().isEmpty()) menu.addSeparator();
    menu.addAction(copy_);
    menu.addAction(save_);
}

void PictureCommands::copy() {
    QGuiApplication::clipboard()->setImage(source_.raster());
}

QString PictureCommands::offeredFile() const {
    const QString name = fileNameOf(source_.name ? source_.name() : QString());
    return QDir(startFolder()).filePath(name + u'.' + suffixOf(PngFilter));
}

void PictureCommands::save() {
    // The chooser is AskForPictureFile unless a test has replaced it; the first filter, PNG, is
    // the one the chooser starts with.
    const ChosenFile chosen = chooser_(&window_, offeredFile(), {PngFilter, SvgFilter});
    if (chosen.path.isEmpty()) return;
    const PictureFile target = TargetOf(chosen);
    // The dialog asked about replacing the name as it was given, not this one.
    if (target.suffixAdded && QFileInfo::exists(target.path)) {
        report(target.path, QStringLiteral("plik o tej nazwie już istnieje; wybierz inną nazwę"));
        return;
    }
    const QByteArray bytes = target.svg ? source_.svg() : PngBytes(source_.raster());
    if (bytes.isEmpty()) {
        // Only the SVG writer can say why it failed; an empty PNG gets a general reason.
        const QString cause = target.svg ? ProgramSvgWriter().failure() : QString();
        report(target.path,
               cause.isEmpty() ? QStringLiteral("nie udało się przygotować obrazu") : cause);
        return;
    }
    // SaveAtomically returns an empty string on success, and otherwise the reason for the failure.
    if (const QString failure = SaveAtomically(target.path, bytes); !failure.isEmpty()) {
        report(target.path, failure);
        return;
    }
    // The folder is remembered only after a write that succeeded.
    lastFolder() = QFileInfo(target.path).absolutePath();
}

void PictureCommands::report(const QString& file, const QString& reason) {
    const std::string text = QStringLiteral("Nie można zapisać obrazu do pliku „%1”: %2.")
                                 .arg(QDir::toNativeSeparators(file), reason)
                                 .toStdString();
    // The sink is not owned by this object and must outlive it.
    if (messages_) {
        messages_->showError(text);
        return;
    }
    MessageBoxSink().showError(text);
}
