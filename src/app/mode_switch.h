#pragma once

class ProgramWindows;
class QColor;
struct ProgramState;
struct UiPlatform;

// The program's modes (title screen, browse, test) and the window arrangements that go with
// them.
class ModeSwitch {
public:
    ModeSwitch(ProgramState& state, UiPlatform& platform, ProgramWindows& windows);

    // "&Przeglądanie F2": the table, the map, the chart and the photograph around it, with
    // the table's current station shown everywhere.
    void Przegladanie();
    // Shows and hides the windows and controls of mode 2 (browse) or 3 (test).
    void UstawTryb(int mode);
    // The table and the main window's foot line; the map's first marker always shows.
    void PokazTabele(bool visible);
    // The map's five markers, the "Ocena" item and the key preview of the test.
    void PokazElementyTestu(bool visible);
    // Every map marker that size and colour.
    void UstawZnaczniki(int size, const QColor& colour);

    void UkladPrzegladania();
    void UkladTestu();
    void UstawOknoGlowne();
    void UstawOknaDodatkowe();
    // "Przywróć &domyślne położenie okien": the arrangement of the mode now.
    void PrzywrocUklad();

    // Draws the station in view again, in browse mode: chart, foot line, map caption.
    void OdswiezStacje();
    // The main window became active.
    void MainWindowActivated();

private:
    ProgramState& state_;
    UiPlatform& platform_;
    ProgramWindows& windows_;
};
