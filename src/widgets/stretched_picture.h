#pragma once

#include <QImage>
#include <QWidget>

#include <filesystem>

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

    // The picture, decoded; a plain bitmap's in 32 bits, as a decoder gives it.
    QImage image() const;
    bool isEmpty() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Reads the file given to loadWhenShown, if any.
    void loadPending() const;
    bool read(const std::filesystem::path& file) const;
    // The picture stretched over the control at the screen's resolution.
    const QImage& stretched() const;

    mutable QImage image_;
    mutable QImage stretched_;
    mutable std::filesystem::path pending_;
};
