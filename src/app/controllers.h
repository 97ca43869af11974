#pragma once

#include "app/main_controller.h"
#include "app/mode_controller.h"
#include "app/options_controller.h"
#include "app/station_controller.h"
#include "charts/chart_controller.h"
#include "charts/extra_charts_controller.h"
#include "map/map_controller.h"
#include "map/thematic_controller.h"
#include "map/tour_controller.h"
#include "quiz/answer_controller.h"
#include "quiz/board_controller.h"
#include "quiz/quiz_setup_controller.h"
#include "quiz/quiz_state.h"
#include "quiz/score_controller.h"
#include "side/photo_controller.h"

#include <array>

class BoardView;
class ExtraChartView;
class MainChartView;
class MainView;
class MapView;
class PhotoView;
class StatisticsView;
class Timer;
class WindowView;

// The program's logic over its windows: every controller, each given the views and the other
// controllers it works with. The program builds it over its windows; a test over stand-ins.
class Controllers {
public:
    struct Views {
        MainView& main;
        BoardView& board; // the main window as the test's board
        StatisticsView& statistics;
        PhotoView& photo;
        MainChartView& chart;
        MapView& map;
        std::array<ExtraChartView*, 4> extraCharts;
        WindowView& about;
    };
    struct Timers {
        Timer& mapBlinking; // the map's Timer1
        Timer& mapPlacing;  // the map's Timer3
        Timer& mapTour;     // the map's Timer2
        Timer& result;      // the main window's Timer1: the result button
    };

    Controllers(ProgramState& state, const Platform& platform, Views views, Timers timers);
    Controllers(const Controllers&) = delete;
    Controllers& operator=(const Controllers&) = delete;

    // The windows' creation handlers, in the windows' order; the main window's reads the
    // options and the database the others rely on. Returns whether the database was read.
    bool create();

    // The test's state, beside the program's: zero until the first test.
    QuizState quiz{};

    PhotoController photos;
    TourController tour;
    ThematicController thematic;
    MapController map;
    ExtraChartsController extraCharts;
    ChartController charts;
    StationController stations;
    OptionsController options;
    MainController main;
    ModeController modes;
    BoardController board;
    ScoreController score;
    AnswerController answers;
    QuizSetupController quizSetup;
};
