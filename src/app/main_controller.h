#pragma once

class MainView;
class OptionsController;
class StatisticsView;
class WindowView;
struct Platform;
struct ProgramState;

// The main window's own part: its creation, which reads the options and the database; the
// database commands (sorting, the sea-level reduction); the statistics and About commands.
class MainController {
public:
    MainController(ProgramState& state, const Platform& platform, MainView& main,
                   OptionsController& options, StatisticsView& statistics, WindowView& about);

    // The creation of the main window, before any other window exists. Returns whether the
    // database was read; the start sound is the caller's, once the window is on screen.
    bool FormCreate();
    void playStartSound();

    // Reads "Baza.txt" and rebuilds the table; on failure the error is shown, the database
    // and the table stay as they were, and false is returned.
    bool WczytajBaze();
    // Writes every station's cells anew after the database changed in place.
    void WypelnijTabele();
    // Sorts the database by a key 1..32 and refills the table.
    void Sortuj(int KluczSortowania);
    // "Temperatury zredukowane do poziomu morza": on reduces, off reads the file again.
    void toggleSeaLevel();
    // "&Statystyka rozmieszczenia stacji".
    void Rozmieszczenieistatystykastacji2Click();
    // "&O autorze".
    void showAbout();

private:
    void RedukujTemperatury();

    ProgramState& state_;
    const Platform& platform_;
    MainView& main_;
    OptionsController& options_;
    StatisticsView& statistics_;
    WindowView& about_;
};
