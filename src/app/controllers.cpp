/*
 * Wires the program's controllers to the shared state, the platform, the views and the timers.
 * Each controller gets references to the ones it calls. create then runs the start-up steps of the
 * controllers that have them, in a fixed order.
 */
#include "app/controllers.h"

#include "base/map_view.h"
#include "base/program_state.h"

// Members are built in the order they are declared, and each controller here takes references to
// ones already built. The lambdas capture this and call tour or modes only later, when they run.
Controllers::Controllers(ProgramState& state, const Platform& platform, Views views, Timers timers)
    : photos(state, platform, views.photo), tour(views.map, timers.mapTour),
      thematic(state, views.map, [this] { tour.ZatrzymajPrezentacje(); }),
      map(state, platform, views.map, views.main, thematic, timers.mapBlinking, timers.mapPlacing),
      extraCharts(state, platform, views.extraCharts, map),
      charts(state, platform, views.chart, photos, map, extraCharts),
      stations(state, platform, views.main, views.map, map, charts, photos, views.photo, tour),
      options(state, views.main, views.map, map),
      main(state, platform, views.main, options, views.statistics, views.about),
      modes(state, platform,
            ModeController::Windows{views.main, views.board, views.map, views.chart, views.photo},
            ModeController::Logic{stations, map, charts, extraCharts, photos}),
      board(state, quiz, views.board, views.map),
      score(state, quiz, platform, views.board, views.photo, timers.result),
      answers(state, quiz, platform, views.board, views.map,
              AnswerController::Parts{map, photos, board, score}),
      quizSetup(state, quiz, platform,
                QuizSetupController::Views{views.main, views.board, views.map},
                QuizSetupController::Parts{[this] {
                                               // The test layout is set up before the mode is
                                               // switched to Test.
                                               modes.UkladTestu();
                                               modes.UstawTryb(mode::Test);
                                           },
                                           map, thematic, tour, extraCharts, photos, board}) {}

// main.FormCreate runs first, and its result alone is returned. The other four FormCreate calls
// run whether or not loading succeeded.
bool Controllers::create() {
    bool loaded = main.FormCreate();
    photos.FormCreate();
    charts.FormCreate();
    map.FormCreate();
    tour.FormCreate();
    return loaded;
}
