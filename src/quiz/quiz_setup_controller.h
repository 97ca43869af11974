#pragma once

#include <functional>

class BoardController;
class BoardView;
class ExtraChartsController;
class MainView;
class MapController;
class MapView;
class PhotoController;
class ThematicController;
class TourController;
struct Platform;
struct ProgramState;
struct QuizState;

// "&Test F3": a fresh test in any mode. Five stations are drawn by the difficulty, the charts
// of the first four go on the board with an empty slot under each, and five markers go on the
// map; the fifth station is the odd one out.
class QuizSetupController {
public:
    struct Views {
        MainView& main;
        BoardView& board;
        MapView& map;
    };
    struct Parts {
        // The windows take the test's arrangement and the program its mode: the main window's
        // part, which the composition root hands over.
        std::function<void()> enterTestMode;
        MapController& map;
        ThematicController& thematic;
        TourController& tour;
        ExtraChartsController& extraCharts;
        PhotoController& photos;
        BoardController& board;
    };

    QuizSetupController(ProgramState& state, QuizState& test, const Platform& platform, Views views,
                        Parts parts);

    void TestF31Click();

private:
    // The first steps, up to the draw: the other activities stop, the windows take the test's
    // places.
    void prepare();
    // Draws the stations; false, with "Błąd" shown and the reason told, when the database
    // gives no test.
    bool draw();
    // The points, the highlighted slot and the markers of a new test.
    void resetTest();
    // With the stations drawn: the board, the markers, the slots, the current station.
    void open();

    ProgramState& state_;
    QuizState& test_;
    const Platform& platform_;
    Views views_;
    Parts parts_;
    // A test has been opened in this run: its board and markers stand.
};
