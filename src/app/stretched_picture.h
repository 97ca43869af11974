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
    void setImage(const QImage& image);

    const QImage& image() const { return image_; }
    bool isEmpty() const { return image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
