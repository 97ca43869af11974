#pragma once

#include "base/photo_view.h"
#include "widgets/window_adapter.h"

#include <QWidget>

class StretchedPicture;

// The photograph of the station in view, stretched over the whole window, with the station's
// caption in the title bar.
class TFotografia : public QWidget, public WindowAdapter<PhotoView> {
    Q_OBJECT

public:
    explicit TFotografia(WindowPlacer& placer);

    bool loadPicture(const std::filesystem::path& file) override;

    StretchedPicture& picture() { return *Image1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    StretchedPicture* Image1;
};
