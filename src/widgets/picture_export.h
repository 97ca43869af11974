#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class Canvas;
class MessageSink;
class QAction;
class QMenu;
class QPainter;
class QWidget;
class RasterSurface;

// A window's picture as it leaves the program, so that a teacher can put a chart or a map into
// a lesson's slides: copied to the clipboard, or saved as a PNG or an SVG file.

// What the client area shows, as an image of its size in logical pixels.
QImage ClientPicture(QWidget& client);

// An SVG document of the size in pixels, with what paint draws on it, under the title. Texts
// come out in the pixels the window measured them in at the screen's resolution. Written by the
// SVG module (svg_writer.h); empty when it could not be made.
QByteArray SvgOfPainting(QSize size, const std::function<void(QPainter&)>& paint,
                         const QString& title = {});

// The image as the bytes of a PNG file; empty when it could not be encoded.
QByteArray PngBytes(const QImage& image);

// The filters of the save dialog, the first the one it starts with.
inline const QString PngFilter = QStringLiteral("Obraz PNG (*.png)");
inline const QString SvgFilter = QStringLiteral("Rysunek SVG (*.svg)");

// The file the user chose and the filter chosen with it; an empty path when they cancelled.
struct ChosenFile {
    QString path;
    QString filter;
};

// Asks where a picture goes: the window asking, the file offered, the filters.
using FileChooser =
    std::function<ChosenFile(QWidget* parent, const QString& offered, const QStringList& filters)>;

// Qt's save dialog, in Polish with Qt's translations. It asks before it replaces a file, and
// adds the chosen filter's suffix to a name without one before it asks.
ChosenFile AskForPictureFile(QWidget* parent, const QString& offered, const QStringList& filters);

// How a window gives its picture.
struct PictureSource {
    std::function<QImage()> raster;  // what the client area shows
    std::function<QByteArray()> svg; // the same as an SVG document
    std::function<QString()> name;   // the name to offer for the file, without a suffix
};

// The picture of a window whose client area is a surface that handlers draw on: the chart
// windows. The raster is the surface's drawing in logical pixels, whatever the screen's pixel
// ratio, with what lies on it (a label of figures). The SVG is the drawing made again as
// vector shapes over the surface's background on an SVG canvas of the client size; until the
// window has a drawing to give (it keeps it, by reference), the SVG holds the picture as
// shown. The name offered is the caption's first part, before " - ": a station caption's name.
PictureSource SurfaceWindowPicture(QWidget& window, RasterSurface& surface,
                                   const std::function<void(Canvas&)>& drawing);

// A window's two picture commands, "Kopiuj obraz" (Ctrl+C) and "Zapisz obraz…" (Ctrl+S).
// Their keys work while the window is active.
class PictureCommands : public QObject {
    Q_OBJECT

public:
    PictureCommands(QWidget& window, PictureSource source);

    // The two items at the end of the menu, after a separator when the menu has other items.
    void addTo(QMenu& menu);

    QAction& copyItem() { return *copy_; }
    QAction& saveItem() { return *save_; }

    // Tests answer the save dialog themselves.
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    // Where a failed save is reported; without one, in a message box.
    void setMessages(MessageSink* messages) { messages_ = messages; }

    // The picture to the clipboard.
    void copy();
    // The picture to a file the user chooses.
    void save();

private:
    QString offeredFile() const;
    void report(const QString& file, const QString& reason);

    QWidget& window_;
    PictureSource source_;
    QAction* copy_;
    QAction* save_;
    FileChooser chooser_ = AskForPictureFile;
    MessageSink* messages_ = nullptr;
};
