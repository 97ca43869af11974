#pragma once

#include <QWidget>

struct ProgramState;
struct TStacja;
struct UiPlatform;
class StretchedPicture;

// The photograph of the station in view, stretched over the whole window, with the station's
// caption in the title bar.
class TFotografia : public QWidget {
    Q_OBJECT

public:
    TFotografia(ProgramState& state, const UiPlatform& platform);

    // Loads the station's photograph, or "Brak.bmp" when it has none, while the automatic
    // update is on and unless it was the file handled last.
    void PokazFotografie(const TStacja& S);
    void UstawOknoFotografii();

    StretchedPicture& picture() { return *Image1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgramState& state_;
    const UiPlatform& platform_;
    StretchedPicture* Image1;
};
