#pragma once

#include "map/calibration.h"

#include <QWidget>

#include <array>

struct ProgramState;
struct TStacja;
struct UiPlatform;
class ProgramWindows;
class QLabel;
class StretchedPicture;

// The world map: the picture chosen in the options, stretched over the window, with the
// markers of the station in view (browse) or of the test's five stations.
class TMapa : public QWidget {
    Q_OBJECT

public:
    TMapa(ProgramState& state, const UiPlatform& platform, ProgramWindows& windows);

    // Loads the picture named by PlikMapy when that file exists; otherwise the picture stays.
    void LoadPicture();
    // Puts marker 1 on S and writes S's name and location at the foot of the main window.
    void OznaczNaMapie(const TStacja& S);
    // Puts markers 1..5 on the test's stations Wybrane[1..5].
    void RozmiescZnaczniki();
    void UstawOknoMapy();
    // The station caption of S in the title bar.
    void SetCaptionTo(const TStacja& S);

    const mapa::Kalibracja& calibration() const { return kalibracja_; }
    StretchedPicture& picture() { return *Image1; }
    QLabel& marker(int k) { return *markers_.at(static_cast<std::size_t>(k - 1)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormPaint();
    void FormResize();

    ProgramState& state_;
    const UiPlatform& platform_;
    ProgramWindows& windows_;
    StretchedPicture* Image1;
    std::array<QLabel*, 5> markers_{};
    mapa::Kalibracja kalibracja_;
};
