#pragma once

class MainView;
class MapController;
class MapView;
struct ProgramState;

// The options of the main window's menu, which are saved to "Konf.bin" at once, and the map
// commands shared with the map's pop-up menu.
class OptionsController {
public:
    OptionsController(ProgramState& state, MainView& main, MapView& map, MapController& mapLogic);

    // Reads "Konf.bin" (the defaults when there is none) and shows what it holds in the menu.
    // Expects Dzwieki = Trudnosc = 1 from the start-up.
    void WczytajKonfiguracje();

    // "Ł&atwy - dydaktyczny", "&Losowy", "&Trudny": 1..3.
    void chooseDifficulty(int difficulty);
    // A difficulty 1..3 for this run only, as the command line gives it: checked in the menu
    // like a choice there, but "Konf.bin" keeps its own.
    void takeDifficulty(int difficulty);
    // "Włączone &efekty dźwiękowe".
    void toggleSound();
    // "&Automatyczna aktualizacja fotografii".
    void toggleAutoPhoto();
    // Map command n (1..3), from the main menu or the map's pop-up menu.
    void chooseMap(int n);

private:
    void save();

    ProgramState& state_;
    MainView& main_;
    MapView& map_;
    MapController& mapLogic_;
};
