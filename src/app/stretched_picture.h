#pragma once

#include <QImage>
#include <QWidget>

#include <filesystem>
#include <memory>

class MappedPicture;

// A picture stretched over the whole control, whatever its aspect ratio.
class StretchedPicture : public QWidget {
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget* parent = nullptr);
    ~StretchedPicture() override;

    // Loads a picture file; on failure the picture stays as it was and false is returned. A
    // plain 24-bit bitmap is shown from the file itself, anything else decoded.
    bool load(const std::filesystem::path& file);
    // The same, but the file is read only when the picture is first shown or asked for: a
    // window that is not on screen yet costs no time to start.
    void loadWhenShown(const std::filesystem::path& file);
    void setImage(const QImage& image);

    // The picture, decoded.
    const QImage& image() const;
    bool isEmpty() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Reads the file given to loadWhenShown, if any.
    void loadPending() const;
    bool read(const std::filesystem::path& file) const;

    mutable std::unique_ptr<MappedPicture> mapped_;
    // The decoded picture; for a mapped one, made only when asked for.
    mutable QImage image_;
    mutable std::filesystem::path pending_;
};
