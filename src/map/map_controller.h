#pragma once

#include "base/colour.h"

class MainView;
class MapView;
class ThematicController;
class Timer;
struct Platform;
struct ProgramState;
struct TStacja;

// The map window's logic: the picture's calibration, the markers and the station points,
// the blinking of the current marker and the map's smaller commands.
class MapController {
public:
    MapController(ProgramState& state, const Platform& platform, MapView& view, MainView& main,
                  ThematicController& thematic, Timer& blinking, Timer& placing);

    // The window is created after the main window has read the options and the database.
    void FormCreate();
    void UstawOknoMapy();
    // Loads the picture named by PlikMapy when that file exists; otherwise it stays.
    void loadPicture();

    // The picture over the client area, calibrated for its size.
    void FormPaint();
    // Everything on the map follows the new size.
    void FormResize();

    // Puts marker 1 on S and writes S's name and location on the main window's station label.
    void OznaczNaMapie(const TStacja& S);
    // Puts markers 1..5 on the test's stations Wybrane[1..5].
    void RozmiescZnaczniki();
    // Every marker that size and colour.
    void UstawZnaczniki(int size, Colour colour);
    // The station caption of S in the map window's title bar.
    void showCaption(const TStacja& S);

    // "Blokuj wskazywanie stacji": blocks or unblocks pointing, with cursors and check mark.
    void PrzelaczWskazywanie();
    // "Mały", "Średni", "Duży" (1..3): the points' size factor, saved at once.
    void choosePointSize(int item);

    // Blinks the current marker.
    void Timer1Timer();
    // Puts the next 50 points on the window; stops once all are there.
    void Timer3Timer();

private:
    ProgramState& state_;
    const Platform& platform_;
    MapView& view_;
    MainView& main_;
    ThematicController& thematic_;
    Timer& blinking_;
    Timer& placing_;
};
