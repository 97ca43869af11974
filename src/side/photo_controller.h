#pragma once

class PhotoView;
struct Platform;
struct ProgramState;
struct TStacja;

// The photograph of the station in view: its file named after the station, or "Brak.bmp"
// when it has none, loaded while the automatic update is on and unless it was the file
// handled last.
class PhotoController {
public:
    PhotoController(ProgramState& state, const Platform& platform, PhotoView& view);

    void FormCreate();
    void UstawOknoFotografii();

    // By the automatic-update option.
    void PokazFotografie(const TStacja& S);
    // With the automatic update on for this one request, whatever the option says: the
    // map's clicks show a photograph even while the option is off.
    void showPhotograph(const TStacja& S);

private:
    void show(const TStacja& S, bool automatic);

    ProgramState& state_;
    const Platform& platform_;
    PhotoView& view_;
};
