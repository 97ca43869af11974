#pragma once

#include <QImage>
#include <QWidget>

#include <filesystem>

// A picture stretched over the whole control, whatever its aspect ratio.
class StretchedPicture : public QWidget {
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget* parent = nullptr);

    // Loads a picture file; on failure the picture stays as it was and false is returned.
    bool load(const std::filesystem::path& file);
    // The same, but the file is read only when the picture is first shown or asked for: a
    // window that is not on screen yet costs no time to start.
    void loadWhenShown(const std::filesystem::path& file);
    void setImage(const QImage& image);

    const QImage& image() const;
    bool isEmpty() const { return image().isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Reads the file given to loadWhenShown, if any.
    void loadPending() const;

    mutable QImage image_;
    mutable std::filesystem::path pending_;
};
