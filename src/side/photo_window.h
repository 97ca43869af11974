#pragma once

#include <QWidget>

struct ProgramState;
class StretchedPicture;

// The photograph of the station in view, stretched over the whole window.
class TFotografia : public QWidget {
    Q_OBJECT

public:
    explicit TFotografia(ProgramState& state);
    StretchedPicture& picture() { return *Image1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgramState& state_;
    StretchedPicture* Image1;
};
