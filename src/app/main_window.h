#pragma once

#include "app/main_menu.h"

#include <QMainWindow>

struct OptionMarks;
struct ProgramState;
struct UiPlatform;
class ProgramWindows;
class QLabel;
class RasterSurface;
class StationTableModel;
class StationTableView;
class StretchedPicture;

// The main window: title screen, station table and, in the test, the test board.
class TBaza : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* ProgramTitle = "Aurivel - Wendrow";

    TBaza(ProgramState& state, UiPlatform& platform, ProgramWindows& windows);

    // Reads "Baza.txt" and rebuilds the table; on failure the error is shown and false given.
    bool WczytajBaze();
    // Writes every station's cells anew after the database changed in place.
    void WypelnijTabele();
    // Sorts the database by a key 1..32 and refills the table.
    void Sortuj(int KluczSortowania);
    // Chooses the station of the table's current row.
    void StringGrid1Click();

    // The foot line of the window in browse mode: the station in view.
    void SetStationLabel(const QString& text);

    // Option commands.
    void SetDifficulty(int difficulty);
    void ToggleSound();
    void ToggleAutoPhoto();
    void ChooseMap(int n);
    void ToggleSeaLevel();
    void ShowStatistics();
    void ShowAbout();
    void Quit();

    const MainMenu& menu() const { return menu_; }
    const TablePopupMenu& tablePopup() const { return popup_; }
    StationTableView& table() { return *StringGrid1; }
    StationTableModel& tableModel() { return *model_; }
    QLabel& bottomLabel() { return *Label1; }
    StretchedPicture& titlePicture() { return *Image1; }
    RasterSurface& client() { return *client_; }
    bool keyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void applyOptionMarks(const OptionMarks& marks);
    void connectMenu();

    ProgramState& state_;
    UiPlatform& platform_;
    ProgramWindows& windows_;
    MainMenu menu_;
    TablePopupMenu popup_;
    RasterSurface* client_;
    StretchedPicture* Image1;
    QLabel* Label1;
    StationTableModel* model_;
    StationTableView* StringGrid1;
    bool keyPreview_ = true;
};
