/*
 * Carries out the main window's start and its database commands over the shared ProgramState.
 * FormCreate sets defaults and lets the options controller override them, then loads the station
 * database through WczytajBaze. WczytajBaze is also what the sea-level toggle calls to undo a
 * reduction. Sorting and the reduction change state_.Stacje in place and then refill the table.
 */
#include "app/main_controller.h"

#include "app/main_window_layout.h"
#include "app/options_controller.h"
#include "base/main_view.h"
#include "base/platform.h"
#include "base/program_state.h"
#include "base/sounds.h"
#include "base/statistics_view.h"
#include "data/database_file.h"
#include "data/file_lookup.h"
#include "data/polish_words.h"
#include "data/sea_level.h"
#include "data/sort.h"
#include "side/statistics.h"

MainController::MainController(ProgramState& state, const Platform& platform, MainView& main,
                               OptionsController& options, StatisticsView& statistics,
                               WindowView& about)
    : state_(state), platform_(platform), main_(main), options_(options), statistics_(statistics),
      about_(about) {}

bool MainController::FormCreate() {
    main_.setBusy(true);
    main_.place(MainWindowAtStart(platform_.screen));
    // The error_code form keeps a missing or unreadable picture from throwing; the title screen
    // then goes without it.
    std::error_code missing;
    if (const auto title = state_.file("czolo.bmp");
        std::filesystem::is_regular_file(title, missing))
        main_.loadTitlePicture(title);

    // Defaults come first, so that WczytajKonfiguracje, read next, can replace any of them.
    state_.WskazanaStacja = 0;
    state_.Tryb = mode::Title;
    state_.Trudnosc = 1;
    state_.Dzwieki = 1;
    state_.Wskazywanie = 1;
    options_.WczytajKonfiguracje();

    bool loaded = WczytajBaze();
    // The hourglass goes whatever happened: a missing database must not leave it forever.
    main_.setBusy(false);
    // A station is chosen only once a database is in memory.
    if (loaded) state_.NrStacji = 1;
    return loaded;
}

void MainController::playStartSound() {
    GrajDzwiek(state_.file("start.wav"), state_.Dzwieki, *platform_.mainPlayer);
}

bool MainController::WczytajBaze() {
    LoadError error;
    const std::filesystem::path file = state_.file(DatabaseFileName);
    std::optional<int> count = LoadStations(file, state_.Stacje, &error);
    if (!count) {
        std::error_code missing;
        std::string message = error.message;
        // Where it was looked for, when it is nowhere: the user's folder and the shared one.
        if (!std::filesystem::exists(file, missing) && state_.searchedFolders().size() > 1) {
            message += " Szukano w folderach:";
            for (const std::filesystem::path& folder : state_.searchedFolders())
                message += " " + PolishQuoted(folder.string());
            message += ".";
        }
        platform_.messages->showError(message);
        return false;
    }
    state_.LiczbaStacji = *count;
    // Freshly read values are never reduced, whatever the flag said before.
    state_.seaLevel = false;
    main_.rebuildTable();
    return true;
}

void MainController::WypelnijTabele() {
    main_.refillTable();
}

void MainController::Sortuj(int KluczSortowania) {
    main_.setTableBusy(true);
    // The caption shows while the sort runs, and the program title comes back after it.
    main_.setCaption("Sortowanie...");
    SortStations(state_.Stacje, state_.LiczbaStacji, KluczSortowania);
    WypelnijTabele();
    main_.showProgramTitle();
    main_.setTableBusy(false);
}

void MainController::RedukujTemperatury() {
    ReduceToSeaLevel(state_.Stacje, state_.LiczbaStacji);
    // Recorded so that toggleSeaLevel knows the next switch must read the file again.
    state_.seaLevel = true;
    WypelnijTabele();
}

void MainController::toggleSeaLevel() {
    if (!state_.seaLevel) {
        // The mark is set before the reduction, so it matches state_.seaLevel once the reduction
        // is done.
        main_.setSeaLevelMark(true);
        RedukujTemperatury();
        return;
    }
    main_.setSeaLevelMark(false);
    // The file could not be read again: the database keeps its reduced values, and the mark
    // says so, so that switching on again can never reduce them twice.
    if (!WczytajBaze()) main_.setSeaLevelMark(true);
}

void MainController::Rozmieszczenieistatystykastacji2Click() {
    statistics_.showInFront();
    statistics_.showCounts(CountStations(state_.Stacje, state_.LiczbaStacji));
}

void MainController::showAbout() {
    about_.showInFront();
    // The About window plays the same sound as the start, under the same sound setting.
    GrajDzwiek(state_.file("start.wav"), state_.Dzwieki, *platform_.mainPlayer);
}
