#pragma once

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <future>

// A picture stretched over the whole control, whatever its aspect ratio. The picture is decoded
// once, and its stretched copy is kept for the control's size, so a repaint only copies pixels.
class StretchedPicture : public QWidget {
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget* parent = nullptr);

    // Loads a picture file; on failure the picture stays as it was and false is returned.
    bool load(const std::filesystem::path& file);
    // The same, but the file is read only when the picture is first shown or asked for: a
    // window that is not on screen yet costs no time to start.
    void loadWhenShown(const std::filesystem::path& file);
    // The same, but the file is read at once on another thread, while the caller goes on to
    // other work; the first paint, or the first question about the picture, waits for it.
    void loadInBackground(const std::filesystem::path& file);

    // From now on only the stretched copy is kept: the decoded picture goes once it is
    // stretched, and its file is read again when another size is needed, or the picture is
    // asked for; the stretched copy goes while the control is hidden. For a picture shown at
    // one size and never asked for, as the title picture, whose decoded copy would otherwise
    // hold 1.5 MB for nothing. A file gone since is no picture: the control shows nothing.
    void keepOnlyStretchedCopy();

    // The picture, decoded; a plain bitmap's in 32 bits, as a decoder gives it.
    QImage image() const;
    bool isEmpty() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Reads the file given to loadWhenShown, or takes what loadInBackground read, if any.
    void loadPending() const;
    bool read(const std::filesystem::path& file) const;
    // A picture read from the file becomes the picture; a null one leaves it as it was.
    bool take(const QImage& picture, const std::filesystem::path& file) const;
    // The decoded picture, read again from its file if it was let go.
    const QImage& decoded() const;
    // The picture stretched over the control at the screen's resolution.
    const QImage& stretched() const;

    mutable QImage image_;
    mutable QImage stretched_;
    mutable std::filesystem::path pending_;
    // The picture loadInBackground is reading, and its file.
    mutable std::future<QImage> reading_;
    mutable std::filesystem::path readingFile_;
    // Where the picture came from, while only its stretched copy is kept.
    mutable std::filesystem::path source_;
    bool keepOnlyStretched_ = false;
};
