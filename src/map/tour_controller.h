#pragma once

class MapView;
class Timer;

// The menu of the station tour: "Start prezentacji" and its tempo. The tour itself, one
// station a tick, runs the chain of a chosen station (StationController::Timer2Timer).
class TourController {
public:
    // The tempo items: "Szybkie", "Umiarkowane", "Powolne".
    static constexpr int Fast = 1;
    static constexpr int Moderate = 2;
    static constexpr int Slow = 3;

    TourController(MapView& view, Timer& timer);

    // The timer runs from the map window's creation, at the moderate tempo.
    void FormCreate();
    // "Start prezentacji": starts the tour, or stops it when it runs.
    void Przegld1Click();
    // A tempo item 1..3; the tour goes on at the new tempo. The tempo is not stored.
    void chooseTempo(int item);
    // Stops the tour and shows marker 1, which a thematic map may have covered.
    void ZatrzymajPrezentacje();

    bool running() const { return running_; }

private:
    MapView& view_;
    Timer& timer_;
    bool running_ = false;
};
